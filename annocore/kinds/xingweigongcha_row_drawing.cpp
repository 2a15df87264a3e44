// One row of a tolerance frame: its part of the outline, the characteristic symbol cell
// (consecutive rows of one characteristic share one merged cell, the symbol drawn once in
// its middle), the value cell with its prefix and modifier and up to three datum cells.
// The row is drawn in its own frame (origin at the middle of its starting edge, x along
// the row, y across it) and carried into the drawing by its placement matrix.
#include <algorithm>
#include <cmath>

#include "annocore/entity/dim_entity.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "annocore/kinds/symbol_pen.h"
#include "annocore/kinds/xingweigongcha_texts.h"
#include "draftlib/plane_vectors.h"

namespace {

using P = XingWeiGongChaParam;

AcGePoint3d At(const AcGePoint3d& s, double h, double x, double y) { return s + AcGeVector3d(x * h, y * h, 0); }

// The filled head on the upper end p of a slanted line ending at q.
void RunOutArrow(SymbolPen& pen, const AcGePoint3d& p, const AcGePoint3d& q, double h) {
    AcGeVector3d d;
    GetUnitVector3d(d, p, q);
    const AcGePoint3d base = p + d * (0.3 * h);
    const AcGeVector3d n = AcGeVector3d(-d.y, d.x, 0) * (0.047 * h);
    pen.SolidTriangle(base + n, p, base - n);
}

// The symbol of characteristic code 1-14 centred on s; other codes draw nothing.
void DrawCharacteristicSymbol(SymbolPen& pen, int code, const AcGePoint3d& s, double h) {
    auto line = [&](double x1, double y1, double x2, double y2) { pen.Line(At(s, h, x1, y1), At(s, h, x2, y2)); };
    constexpr double kProfileRadius = 0.3713;
    constexpr double kProfileDrop = -0.1713;
    switch (code) {
    case 1:
        pen.Line(s + AcGeVector3d(h / 6.25, 0, 0), s - AcGeVector3d(h / 6.25, 0, 0));
        break;
    case 2:
        line(-0.2, 0.2, 0.3, 0.2);
        line(0.3, 0.2, 0.2, -0.2);
        line(0.2, -0.2, -0.3, -0.2);
        line(-0.3, -0.2, -0.2, 0.2);
        break;
    case 3:
        pen.Circle(s, 0.32 * h);
        break;
    case 4:
        pen.Circle(s, 0.2 * h);
        line(-0.1, 0.35, -0.3, -0.35);
        line(0.3, 0.35, 0.1, -0.35);
        break;
    case 5:
    case 6:
        pen.Arc(At(s, h, 0, kProfileDrop), kProfileRadius * h, 0.0, M_PI);
        if (code == 6) line(-kProfileRadius, kProfileDrop, kProfileRadius, kProfileDrop);
        break;
    case 7:
        line(-0.1, 0.35, -0.3, -0.35);
        line(0.3, 0.35, 0.1, -0.35);
        break;
    case 8:
        line(-0.35, -0.3, 0.35, -0.3);
        line(0, -0.3, 0, 0.3);
        break;
    case 9:
        line(-0.3, -0.3, 0.3, 0.3);
        line(-0.3, -0.3, 0.3, -0.3);
        break;
    case 10:
        line(-0.35, 0, 0.35, 0);
        line(0, -0.35, 0, 0.35);
        pen.Circle(s, 0.2 * h);
        break;
    case 11:
        pen.Circle(s, 0.2 * h);
        pen.Circle(s, 0.35 * h);
        break;
    case 12:
        line(-0.35, 0, 0.35, 0);
        line(-0.17, 0.18, 0.17, 0.18);
        line(-0.17, -0.18, 0.17, -0.18);
        break;
    case 13:
        line(0.1, 0.35, -0.1, -0.35);
        RunOutArrow(pen, At(s, h, 0.1, 0.35), At(s, h, -0.1, -0.35), h);
        break;
    case 14:
        line(-0.125, 0.35, -0.325, -0.35);
        line(-0.325, -0.35, 0.125, -0.35);
        RunOutArrow(pen, At(s, h, -0.125, 0.35), At(s, h, -0.325, -0.35), h);
        line(0.325, 0.35, 0.125, -0.35);
        RunOutArrow(pen, At(s, h, 0.325, 0.35), At(s, h, 0.125, -0.35), h);
        break;
    default:
        break;
    }
}

}  // namespace

int CZRVDimEntity::DrawXingWeiGongChaFrame(DimDrawContext& context, int row, AcGeMatrix3d placement,
                                           double rowWidth, const double widths[5],
                                           double previousRowWidth) const {
    const P& p = m_xingWeiGongCha;
    const double h = p.dHeight;
    const double t = p.dTxtHeight;
    // A stored count above the block's four rows counts as four.
    const int rows = std::min(p.iRow, P::kRows);
    const int code = p.*P::kXingWei[row];
    SymbolPen pen(context, placement);

    pen.SetColor(p.iBorColor);
    if (row == 0) pen.Line(AcGePoint3d(0, h / 2, 0), AcGePoint3d(rowWidth, h / 2, 0));
    if (row == rows - 1) pen.Line(AcGePoint3d(0, -h / 2, 0), AcGePoint3d(rowWidth, -h / 2, 0));
    pen.Line(AcGePoint3d(0, h / 2, 0), AcGePoint3d(0, -h / 2, 0));

    const AcDbObjectId style = ToleranceTextStyle(p);
    pen.SetColor(p.iColor);
    double x0 = 0.0;
    for (int c = 0; c < 5; ++c) {
        const double w = widths[c];
        if (!(w > 0.0)) continue;
        if (c == 0) {
            AcGePoint3d s(x0 + w / 2, 0, 0);
            const bool continuation = row > 0 && p.*P::kXingWei[row - 1] == code;
            const bool groupStart = !continuation && row < rows - 1 && p.*P::kXingWei[row + 1] == code;
            if (row > 0) {
                pen.SetColor(p.iBorColor);
                pen.Line(AcGePoint3d(continuation ? w : 0.0, h / 2, 0),
                         AcGePoint3d(std::max(rowWidth, previousRowWidth), h / 2, 0));
            }
            if (groupStart) {
                s.y -= h / 2;
                for (int next = row + 2; next < rows && p.*P::kXingWei[next] == code; ++next) s.y -= h / 2;
            }
            if (!continuation) {
                pen.SetColor(p.iColor);
                DrawCharacteristicSymbol(pen, code, s, h);
            }
        } else if (c == 1) {
            const CString& value = p.*P::kValue[row];
            if (!value.IsEmpty()) {
                const int prefix = p.*P::kValueC[row];
                const int modifier = p.*P::kValueF[row];
                const CString text = PrefixedToleranceValue(p, row);
                const double tw = GetTextExtentsAnno(text, style, t).x;
                AcGePoint3d textPoint(x0 + w / 2 - tw / 2, 0, 0);
                AcGePoint3d modifierPoint;
                if (prefix == 3 || modifier != 0) {
                    const double group = tw + (prefix == 3 ? 1.5 * t : 0.0) + (modifier != 0 ? h : 0.0);
                    const double margin = (w - group) / 2;
                    textPoint.set(x0 + margin, 0, 0);
                    if (prefix == 3) {
                        pen.SetColor(p.iColor);
                        const AcGePoint3d a(x0 + margin, -t / 2, 0), b(x0 + margin + t, -t / 2, 0);
                        const AcGePoint3d c2(x0 + margin + t, t / 2, 0), d(x0 + margin, t / 2, 0);
                        pen.Line(a, b);
                        pen.Line(b, c2);
                        pen.Line(c2, d);
                        pen.Line(d, a);
                        textPoint.x += 1.5 * t;
                    }
                    modifierPoint.set(x0 + w - margin - 0.38 * h, 0, 0);
                }
                DrawXingWeiGongChaCell(context, text, textPoint, modifier, modifierPoint, placement);
            }
        } else {
            const int slot = c - 2;
            const CString& text = p.*P::kBase[row][slot];
            const int flag = p.*P::kBaseFH[row][slot];
            AcGePoint3d textPoint(x0 + t / 2, 0, 0);
            const AcGePoint3d modifierPoint(x0 + w - h / 2, 0, 0);
            if (!text.IsEmpty()) {
                AcGeVector3d offset;
                const double tw = MeasureText(text, style, t, offset).x;
                const double need = tw + t + (flag != 0 ? h : 0.0);
                if (h > need) textPoint.x = x0 + w / 2 - tw / 2;
                textPoint += AcGeVector3d(offset.x, 0, offset.z);
            }
            DrawXingWeiGongChaCell(context, text, textPoint, flag, modifierPoint, placement);
        }
        x0 += w;
        pen.SetColor(p.iBorColor);
        pen.Line(AcGePoint3d(x0, h / 2, 0), AcGePoint3d(x0, -h / 2, 0));
    }
    return 0;
}
