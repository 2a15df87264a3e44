// Layout and parts of the older roughness symbol.
#include "annocore/legacy/legacy_roughness_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "annocore/frame/symbol_lookups.h"
#include "annocore/frame/text_extents.h"
#include "draftlib/entity_services.h"
#include "gi/text_style.h"

namespace {

// Turns the symbol's sizes, rotation, side and texts into a list of parts in two steps.
// LayoutRoughness settles the text widths first, because the top line and the anchors depend on
// them, then places outline, anchors and lay mark, and writes everything back into the data
// record. RoughnessPicture only reads that record, so it must run after a layout. The geometry is
// built in a frame that makes a half turn with the side, so one set of formulas serves both sides.
constexpr double kPi = std::numbers::pi;
constexpr double k60 = 1.0471975511965976;
constexpr double kSnapBand = 0.0001;
// Laying out just below the quarter turn keeps the tests against pi/2 from flipping on rounding:
// 1.57085 would otherwise count as turned and 1.57075 not.
constexpr double kSnappedRotation = 1.5706963267948966;  // pi/2 less the band
constexpr double kInscribedRadius = 0.33564850240713606;  // of h1

// atan(y / x), with 0 / 0 taken as 0 and y / 0 as a quarter turn.
double Atan(double y, double x) {
    // An h1 of 0 makes the unit b below 0 and brings x = 0 here; the test avoids the division and
    // still gives a usable angle.
    if (x == 0.0) return y == 0.0 ? 0.0 : std::copysign(kPi / 2, y);
    return std::atan(y / x);
}

// The symbol's frame at P: u along the surface line, v towards where the V opens.
struct SymbolFrame {
    AcGePoint3d P;
    AcGeVector3d u;
    AcGeVector3d v;
    AcGeVector3d dir(double angle) const { return u * std::cos(angle) + v * std::sin(angle); }
    static AcGePoint3d flat(AcGePoint3d p) {
        p.z = 0.0;
        return p;
    }
    // Polar coordinates about P: angle 0 runs along u and pi/2 towards v. The result is put at z
    // 0.
    AcGePoint3d at(double distance, double angle) const { return flat(P + dir(angle) * distance); }
};

}  // namespace

double GetCucaoTextWidth(const ACHAR* text, const ACHAR*, double height) {
    AcDbObjectId standard;
    GetTextStyleId(L"Standard", standard);
    AcGeVector3d offset;
    return MeasureText(CString(text ? text : L""), standard, height, offset).x;
}

RoughnessMeasure StandardRoughnessMeasure() {
    return [](const std::wstring& text, double height) { return GetCucaoTextWidth(text.c_str(), L"standard", height); };
}

AcGePoint2d GetCucaoTextExtents(const ACHAR* text, const ACHAR* styleName, double height) {
    AcDbObjectId styleId;
    // The order matters: the null test guards the dereference, and the style lookup comes last, so
    // styleId is filled whenever the code below is reached.
    if (!text || !*text || height < 0.2 || GetTextStyleId(styleName ? styleName : L"standard", styleId) != Acad::eOk)
        return AcGePoint2d(0, 0);
    AcGiTextStyle style;
    if (LoadCucaoTextStyle(style, styleId, height) != Acad::eOk) return AcGePoint2d(0, 0);
    return style.extents(text, Adesk::kFalse, -1, Adesk::kFalse, nullptr);
}

Acad::ErrorStatus LoadCucaoTextStyle(AcGiTextStyle& style, AcDbObjectId styleId, double size) {
    return LoadGiTextStyle(style, styleId, size);
}

void LayoutRoughness(LegacyRoughnessData& d, const RoughnessMeasure& measure, bool withScale) {
    if (d.m_bUseStoredWidths) {
        // The request holds for one layout only; the next one measures again, so that later text
        // changes reach the widths.
        d.m_bUseStoredWidths = 0;
        // The stored widths are the measured ones rounded to six places: a width the
        // symbol still holds unrounded, and that the string is the rounding of, is used
        // as it is (the text then stands where it stood).
        double stored[kRoughnessTexts] = {};
        // Starting from the held widths means that a string with fewer than six numbers leaves the
        // remaining widths unchanged.
        for (int i = 0; i < kRoughnessTexts; ++i) stored[i] = d.m_dWidth[i];
        ReadRoughnessWidths(d.m_sLayout, stored);
        // With 3.14159265 held and 3.141593 in the string, the difference of 3.5e-7 is within the
        // tolerance of about 2.1e-6 and the held width stays; a string value of 3.2 replaces it.
        for (int i = 0; i < kRoughnessTexts; ++i)
            if (std::fabs(stored[i] - d.m_dWidth[i]) > 5e-7 * (1.0 + std::fabs(stored[i]))) d.m_dWidth[i] = stored[i];
    } else {
        for (int i = 0; i < kRoughnessTexts; ++i)
            d.m_dWidth[i] = d.m_sText[i].empty() ? 0.0 : measure(d.m_sText[i], i == 0 ? d.m_dTextHeight0 : d.m_dTextHeight);
        // Rewritten after each measuring so that the string always matches the widths just used.
        // The branch above leaves the string as it was.
        d.m_sLayout = FormatRoughnessLayout(d.m_dWidth, withScale, d.m_dScale);
    }
    const double th = d.m_dTextHeight;
    // The top line spans the widest of texts 3 to 5 plus one text height: widths 6, 9 and 0 with
    // th 3.5 give 12.5. Without these texts it is h2 long for an all-round symbol, else 0, and the
    // picture then leaves out E.
    if (!d.m_sText[3].empty() || !d.m_sText[4].empty() || !d.m_sText[5].empty())
        d.m_dTopLength = std::max({d.m_dWidth[3], d.m_dWidth[4], d.m_dWidth[5]}) + th;
    else
        d.m_dTopLength = d.m_iAllRound == 1 ? d.m_dLongHeight : 0.0;

    const bool snapped = std::fabs(d.m_dRotation - kPi / 2) < kSnapBand;
    const double a = snapped ? kSnappedRotation : d.m_dRotation;
    SymbolFrame f{d.m_ptPosition, {}, {}};
    // The other side reverses both axes, a half turn and not a mirror image. At rotation 0, u and
    // v are (1,0) and (0,1) for side 1, and (-1,0) and (0,-1) otherwise.
    if (d.m_iSide == 1) {
        f.u = AcGeVector3d(std::cos(a), std::sin(a), 0);
        f.v = AcGeVector3d(-std::sin(a), std::cos(a), 0);
    } else {
        f.u = AcGeVector3d(-std::cos(a), -std::sin(a), 0);
        f.v = AcGeVector3d(std::sin(a), -std::cos(a), 0);
    }
    const double h1 = d.m_dShortHeight, h2 = d.m_dLongHeight;
    // The offsets below are multiples of this unit, so they grow with h1.
    const double b = h1 / 15;
    const double sin60 = std::sin(k60);
    // Dividing a height by sin 60 gives the leg's length, so its end lies exactly that height off
    // the surface line: h1 = 3 needs a leg of 3.464. S and B share the height h1, which makes the
    // bar parallel to the line.
    d.m_ptShortEnd = f.at(h1 / sin60, 2 * k60);
    d.m_ptBar = f.at(h1 / sin60, k60);
    d.m_ptTop = f.at(h2 / sin60, k60);
    d.m_ptTopEnd = SymbolFrame::flat(d.m_ptTop + f.u * d.m_dTopLength);
    // The distance comes to two thirds of h1, the centroid of the triangle P, B, S.
    d.m_ptCentre = SymbolFrame::flat(d.m_ptPosition + f.v * ((h1 / (2 * sin60)) / sin60));
    // The polar form stands for 12b along u and 3b along v; h1 = 15 gives 12 and 3.
    d.m_ptLayBase = f.at(std::sqrt(153.0) * b, Atan(0.25, 1.0));

    const double* w = d.m_dWidth;
    const AcGePoint3d& B = d.m_ptBar;
    const AcGePoint3d& T = d.m_ptTop;
    auto from = [&](const AcGePoint3d& base, double distance, double angle) {
        return SymbolFrame::flat(base + f.dir(angle) * distance);
    };
    // Taking off the width keeps the text's end next to the symbol 1.25 h1 from P, however long
    // the text is.
    d.m_ptAnchor[0] = SymbolFrame::flat(f.at(1.25 * h1, kPi) - f.u * w[0]);
    const double rise1 = 7.5 * b + th;
    const double d1 = std::sqrt(1.65 * b * b + rise1 * rise1);
    d.m_ptAnchor[1] = SymbolFrame::flat(from(B, d1, kPi - Atan(rise1, 1.5 * b)) - f.u * w[1]);
    const double d2 = std::sqrt(11.890000000000002) * b;
    d.m_ptAnchor[2] = SymbolFrame::flat(from(B, d2, kPi - Atan(2.1333333333333333, 1.0)) - f.u * w[2]);
    // This is 8b along u and 4b along v from T, which puts the text above the top line.
    d.m_ptAnchor[3] = from(T, std::sqrt(80.0) * b, Atan(0.5, 1.0));
    // The text height is part of the drop because the anchor is at the text's foot: its top then
    // stays 4b below the top line.
    const double drop = 4 * b + th;
    d.m_ptAnchor[4] = from(T, std::sqrt(drop * drop + 64 * b * b), -Atan(drop, 8 * b));
    // h2 / tan 60 is T's distance along u, so text 5 starts at the same u as texts 3 and 4, but 3b
    // off the surface line.
    const double k = h2 / std::tan(k60) + 8 * b;
    d.m_ptAnchor[5] = f.at(std::sqrt(k * k + 9 * b * b), Atan(3 * b, k));
    d.m_ptLayLetter = d.m_ptLayBase;
    // Turned texts read against u: their insertion point is the box's far corner.
    const bool turned = (d.m_iSide == 1 && a >= kPi / 2) || (d.m_iSide != 1 && a < kPi / 2);
    // This test must agree with the text rotation in RoughnessPicture. For side 1 and rotation 2.0
    // the texts are drawn at 2.0 + pi, against u; moving the anchor by the width along u and the
    // height along v makes them cover the same box.
    if (turned) {
        for (int i = 0; i < kRoughnessTexts; ++i)
            d.m_ptAnchor[i] = SymbolFrame::flat(d.m_ptAnchor[i] + f.u * w[i] + f.v * (i == 0 ? d.m_dTextHeight0 : th));
        // The lay letter is not measured; its width is taken as 0.75 of its height.
        d.m_ptLayLetter = SymbolFrame::flat(d.m_ptLayLetter + f.u * (0.75 * th) + f.v * th);
    }

    const AcGePoint3d& M = d.m_ptLayBase;
    AcGePoint3d* L = d.m_ptLay;
    // Kinds 2 to 4 are line marks built from M. Other kinds leave the points of an earlier layout
    // in place, and the picture does not read them then.
    switch (d.m_iLayKind) {
        case 2:
            L[0] = M + f.u * th;
            L[1] = M + f.v * (0.7 * th);
            L[2] = L[1] + f.u * th;
            break;
        case 3:
            L[0] = M + f.u * th;
            L[1] = M + f.u * (0.5 * th);
            L[2] = L[1] + f.v * (0.7 * th);
            break;
        case 4:
            L[0] = M + f.u * (0.7 * th);
            L[1] = M + f.v * th;
            L[2] = L[1] + f.u * (0.7 * th);
            break;
        default: break;
    }
    // Stored only after the turn was decided from a. The exact pi/2 passes the <= test in
    // RoughnessPicture, so the texts get no extra half turn.
    if (snapped) d.m_dRotation = kPi / 2;
    static const wchar_t* const kLetters[] = {L"M", L"C", L"R", L"P"};
    d.m_sLayLetter = d.m_iLayKind >= 5 && d.m_iLayKind <= 8 ? kLetters[d.m_iLayKind - 5] : L"";
}

LegacyPicture RoughnessPicture(const LegacyRoughnessData& d, bool forExplode) {
    LegacyPicture picture;
    const auto colour = static_cast<Adesk::Int16>(d.m_iColor);
    const auto textColour = static_cast<Adesk::Int16>(d.m_iTextColor);
    // Beyond a quarter turn the texts get half a turn more, so that they do not stand upside down.
    const double rotation = d.m_dRotation <= kPi / 2 ? d.m_dRotation : d.m_dRotation + kPi;
    auto circle = [&](const AcGePoint3d& centre, double radius) {
        picture.push_back(LegacyCircle(centre, radius, d.m_vNormal, colour));
    };
    auto lines = [&](std::vector<AcGePoint3d> points) { picture.push_back(LegacyChain(std::move(points), colour)); };
    auto text = [&](const AcGePoint3d& at, const std::wstring& value, double height, double factor,
                    Adesk::Int16 inColour) {
        LegacyPrimitive p = LegacyText(at, value, height, factor, inColour);
        p.rotation = rotation;
        picture.push_back(std::move(p));
    };

    if (d.m_iBaseKind == 2) circle(d.m_ptCentre, kInscribedRadius * d.m_dShortHeight);
    std::vector<AcGePoint3d> outline;
    // With a length of 0, E coincides with T and would add a segment without length.
    if (d.m_dTopLength != 0.0) outline.push_back(d.m_ptTopEnd);
    outline.insert(outline.end(), {d.m_ptTop, d.m_ptBar, d.m_ptPosition, d.m_ptShortEnd});
    // The chain has ended at S; going back to B draws the bar that closes the triangle.
    if (d.m_iBaseKind == 1) outline.push_back(d.m_ptBar);
    lines(std::move(outline));
    if (d.m_iAllRound == 1) circle(d.m_ptTop, d.m_dLongHeight / 5);
    for (int i = 0; i < kRoughnessTexts; ++i)
        if (!d.m_sText[i].empty())
            text(d.m_ptAnchor[i], d.m_sText[i], i == 0 ? d.m_dTextHeight0 : d.m_dTextHeight, d.m_dWidthFactor,
                 textColour);
    const AcGePoint3d& M = d.m_ptLayBase;
    const AcGePoint3d* L = d.m_ptLay;
    switch (d.m_iLayKind) {
        case 2:
        case 3:
            lines({M, L[0]});
            lines({L[1], L[2]});
            break;
        case 4:
            // For kind 4 the points are joined crosswise, unlike kinds 2 and 3: M to L[2] and L[0]
            // to L[1] form an X.
            lines({M, L[2]});
            lines({L[0], L[1]});
            break;
        default:
            if (d.m_iLayKind >= 5 || d.m_iLayKind < -1)
                text(d.m_ptLayLetter, d.m_sLayLetter, d.m_dTextHeight, forExplode ? d.m_dWidthFactor : 1.0, colour);
            break;
    }
    return picture;
}
