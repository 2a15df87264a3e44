// The drawing of the roughness symbol, both layouts: the V of a short and a long leg, a bar
// or an inscribed circle, the top line from the long leg with its all-round circle, the
// lay mark (strokes or a letter), the value texts over the V, the text beside the short
// leg, and the texts above and below the top line. Texts read left to right or upwards.
// The second layout stacks the lines of sPara1 (split at "</P>") below the top line, lets
// the long leg grow with them, and draws sPara2 "√" as a small basic symbol in
// parentheses after the top line.
#include "annocore/entity/dim_entity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "db/db.h"
#include "db/tables/style_table_records.h"
#include "shared/draftlib/plane_vectors.h"
#include "shared/draftlib/string_split.h"

namespace {

constexpr Adesk::UInt16 kNoBackground = 65535;
constexpr int kMiddleCentre = 0;
constexpr int kMiddleLeft = 1;
constexpr int kMiddleRight = 2;

// The named style, else "standard", else the null id (the host's default style).
AcDbObjectId RoughnessTextStyle(const CString& name) {
    AcDbObjectId id;
    if (GetTextStyleId(name, id) == 0 || GetTextStyleId(L"standard", id) == 0) return id;
    return AcDbObjectId();
}

double WidthFactor(AcDbObjectId styleId) {
    AcDbTextStyleTableRecord* style = nullptr;
    if (acdbOpenObject(style, styleId, AcDb::kForRead) != Acad::eOk) return 1.0;
    const double factor = style->xScale();
    style->close();
    return factor;
}

AcGePoint2d Measured(const CString& text, AcDbObjectId style, double height) {
    AcGeVector3d offset;
    return MeasureText(text, style, height, offset);
}

AcGePoint3d Mid(const AcGePoint3d& a, const AcGePoint3d& b) {
    AcGePoint3d m;
    return GetMidPoint(m, a, b);
}

AcGeVector3d Unit(const AcGePoint3d& from, const AcGePoint3d& to) {
    AcGeVector3d v;
    return GetUnitVector3d(v, from, to);
}

const wchar_t* LayLetter(int wen) {
    switch (wen) {
    case 6: return L"C";
    case 7: return L"R";
    case 8: return L"P";
    default: return L"M";
    }
}

// The lines of the second layout's sPara1: split at "</P>" when it holds one, else the
// whole text; none for an empty text.
void ParagraphLines(const CString& text, CStringArray& lines) {
    lines.RemoveAll();
    if (text.IsEmpty()) return;
    if (text.Find(L"</P>") >= 0) SplitStringBy(text, L"</P>", lines);
    else lines.Add(text);
}

// The small basic symbol in parentheses after the top line: a box 0.8 h wide and h high
// from the top line's level down, F beyond the top line's end; the check mark upright
// for the reader.
void DrawParenthesisedSymbol(DimDrawContext& context, const AcGePoint3d& a3, const AcGeVector3d& x,
                             const AcGeVector3d& y, double w, double f, double h, bool turned) {
    const AcGePoint3d q0 = a3 + x * (w + f);
    const AcGePoint3d q1 = q0 - y * h;
    const AcGePoint3d q2 = q1 + x * (0.8 * h);
    const AcGePoint3d q3 = q2 + y * h;
    const double c = 0.8 * h / 10.0;
    context.DrawArc3P(q0 + x * c, Mid(q0, q1), q1 + x * c, kAcGiArcSimple);
    context.DrawArc3P(q3 - x * c, Mid(q2, q3), q2 - x * c, kAcGiArcSimple);
    const AcGePoint3d& bl = turned ? q3 : q1;
    const AcGePoint3d& br = turned ? q0 : q2;
    const AcGePoint3d& tl = turned ? q2 : q0;
    const AcGePoint3d& tr = turned ? q1 : q3;
    const AcGeVector3d up = Unit(bl, tl);
    const AcGeVector3d right = Unit(bl, br);
    const AcGePoint3d tip = bl + right * (0.8 * h / 3.0) + up * c;
    const AcGePoint3d shortEnd = bl + right * c + up * (0.4 * h);
    const AcGePoint3d longEnd = tr + Unit(tr, tl) * (2 * c) + Unit(tr, br) * c;
    context.DrawLine(tip, shortEnd);
    context.DrawLine(tip, longEnd);
}

void DrawRoughness(const CuCaoDuParam& p, bool secondLayout, DimDrawContext& context) {
    const double cos30 = std::cos(std::numbers::pi / 6.0);
    const double tan30 = std::tan(std::numbers::pi / 6.0);
    const double h1 = p.dHeight1;
    const AcDbObjectId style = RoughnessTextStyle(p.sTextStyle);
    const double widthFactor = WidthFactor(style);
    auto styleWidth = [&](const CString& text) { return GetTextExtentsAnno(text, style, p.dTxtHeight1).x; };

    CStringArray lines;
    if (secondLayout) ParagraphLines(p.sPara1, lines);
    double h2 = p.dHeight2;
    if (lines.GetSize() >= 2) {
        h2 = 0.0;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            h2 += GetTextExtentsAnno(lines[i], style, p.dTxtHeight1).y + p.dTxtHeight3;
    }
    const double f = p.dTxtHeight1;
    const double f2 = p.dTxtHeight2;
    const double gap = p.dTxtHeight3;
    const double d4 = p.dTxtHeight4;
    const AcGePoint3d& p0 = p.ptBase0;

    const double l1 = h1 / cos30;
    const double l2 = h2 / cos30;
    const double r = (l1 / 2.0) * tan30;
    const AcGePoint3d a1 = p0 + Unit(p0, p.ptBase1) * l1;
    const AcGePoint3d a2 = p0 + Unit(p0, p.ptBase2) * l1;
    const AcGePoint3d a3 = p0 + Unit(p0, p.ptBase3) * l2;
    const AcGeVector3d x = Unit(a1, a2);
    const AcGePoint3d barMiddle = Mid(a1, a2);
    const AcGePoint3d c = barMiddle + Unit(barMiddle, p0) * r;
    const AcGeVector3d y = Unit(p0, c);
    const AcGePoint3d b = Mid(p0, a1) + x * l1;
    const double g = h2 / 5.0;
    const bool widened = p.iWen > 1 && g < f / 2.0;
    const double k = widened ? f / 2.0 - g : 0.0;
    const AcGePoint3d t = a3 + x * (g + k);

    const bool turned = x.x < -0.01 || (x.x <= 0.01 && x.y < 0);
    const AcGeVector3d dir = turned ? -x : x;

    const double wC = p.sContent.IsEmpty() ? 0.0 : styleWidth(p.sContent);
    double w = wC;
    if (secondLayout) {
        for (INT_PTR i = 0; i < lines.GetSize(); ++i) w = std::max(w, styleWidth(lines[i]));
    } else {
        const double wP1 = p.sPara1.IsEmpty() ? 0.0 : styleWidth(p.sPara1) + gap;
        const double wP2 = p.sPara2.IsEmpty() ? 0.0 : styleWidth(p.sPara2) + gap;
        w = std::max({wC, wP1, wP2});
    }
    if (std::fabs(w) < 1e-6) w = p.iCornerCircle == 1 ? h2 : 0.0;
    else w += g;
    if (widened) w += f / 2.0 - g;

    context.colorIndex = static_cast<Adesk::Int16>(p.iColor);
    context.DrawLine(p0, a1);
    context.DrawLine(p0, a3);
    if (p.iShape == 1) context.DrawLine(a1, a2);
    else if (p.iShape == 2) context.DrawCircle(c, r, 0);
    if (w > 0) {
        context.DrawLine(a3, a3 + x * w);
        if (p.iCornerCircle == 1) context.DrawCircle(a3, r, 0);
    }
    if (p.iWen == 2) {
        const AcGePoint3d up = b + y * (0.35 * f);
        const AcGePoint3d down = b - y * (0.35 * f);
        context.DrawLine(up, up + x * f);
        context.DrawLine(down, down + x * f);
    } else if (p.iWen == 3) {
        const AcGePoint3d q = b + x * (f / 2.0) - y * (f / 2.0);
        context.DrawLine(q, q + y * f);
        context.DrawLine(q + x * (f / 2.0), q - x * (f / 2.0));
    } else if (p.iWen == 4) {
        const AcGePoint3d q = b + x * (f / 2.0);
        context.DrawLine(q + (x + y) * (f / 2.0), q - (x + y) * (f / 2.0));
        context.DrawLine(q + (y - x) * (f / 2.0), q + (x - y) * (f / 2.0));
    }

    context.textStyleId = style;
    context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
    context.textHeight = f;
    // Code a lies on the -X side of its anchor, code b on the +X side, turned or not.
    const int codeA = turned ? kMiddleLeft : kMiddleRight;
    const int codeB = turned ? kMiddleRight : kMiddleLeft;
    auto draw = [&](int code, const AcGePoint3d& at, const CString& text) {
        context.DrawText(code, at, dir, text, 0.0, kNoBackground);
    };
    auto height = [&](const CString& text) { return Measured(text, style, f).y; };

    if (!p.sValueA1.IsEmpty() && !p.sValueA2.IsEmpty()) {
        draw(codeA, a2 + y * (1.5 * height(p.sValueA1) + 2 * gap), p.sValueA1);
        draw(codeA, a2 + y * (0.5 * height(p.sValueA2) + gap), p.sValueA2);
    } else {
        double h = 0.0;
        if (!p.sValue.IsEmpty()) {
            const AcGePoint2d size = Measured(p.sValue, style, f);
            h = size.y;
            if (p.sValueA1.IsEmpty() && size.x * widthFactor < h1)
                draw(kMiddleCentre, barMiddle + y * (0.5 * h + gap), p.sValue);
            else
                draw(codeA, a2 + y * (0.5 * h + gap), p.sValue);
        }
        if (!p.sValueA1.IsEmpty()) draw(codeA, a2 + y * (1.5 * height(p.sValueA1) + 2 * gap), p.sValueA1);
    }

    if (p.iWen > 4) {
        context.colorIndex = static_cast<Adesk::Int16>(p.iColor);
        context.textHeight = f2;
        draw(codeB, b, LayLetter(p.iWen));
    }
    if (!p.sWork.IsEmpty()) {
        context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
        context.textHeight = f2;
        AcGePoint3d at = Mid(p0, a1) - x * (l1 / 2.0);
        if (d4 > 1e-6) at -= y * (h1 / 2.0 - f2 / 2.0 - d4);
        draw(codeA, at, p.sWork);
    }
    context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
    context.textHeight = f;
    if (!p.sContent.IsEmpty()) draw(codeB, t + y * (height(p.sContent) / 2.0 + gap), p.sContent);

    if (secondLayout) {
        AcGePoint3d below;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
            if (i == 0) below = t - y * (height(lines[0]) / 2.0 + gap);
            if (!lines[i].IsEmpty()) draw(codeB, below, lines[i]);
            if (i + 1 < lines.GetSize()) below -= y * (height(lines[i + 1]) + gap);
        }
        if (p.sPara2 == L"√") DrawParenthesisedSymbol(context, a3, x, y, w, f, h2, turned);
        return;
    }
    const double firstBelow = !p.sPara1.IsEmpty() ? height(p.sPara1) : !p.sPara2.IsEmpty() ? height(p.sPara2) : 0.0;
    AcGePoint3d below = t - y * (firstBelow / 2.0 + gap);
    if (!p.sPara1.IsEmpty()) {
        draw(codeB, below, p.sPara1);
        if (!p.sPara2.IsEmpty()) below -= y * (GetTextExtentsAnno(p.sPara2, style, f).y + gap);
    }
    if (!p.sPara2.IsEmpty()) draw(codeB, below, p.sPara2);
}

}  // namespace

void CZRVDimEntity::DrawCuCaoDu(DimDrawContext& context) const { DrawRoughness(KindBlock<CuCaoDuParam>(), false, context); }

void CZRVDimEntity::DrawCuCaoDuV2(DimDrawContext& context) const { DrawRoughness(KindBlock<CuCaoDuV2Param>(), true, context); }
