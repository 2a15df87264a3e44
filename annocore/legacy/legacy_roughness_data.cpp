// The older roughness symbol's records, layout string, grip move and transforms.
#include "annocore/legacy/legacy_roughness_data.h"

#include <cmath>
#include <cwchar>
#include <numbers>

#include "annocore/legacy/legacy_leader_angles.h"
#include "db/filers/dwg_filer.h"
#include "draftlib/number_text.h"

namespace {

// Files the roughness symbol's data in two record forms, keeps its text widths and scale in a
// layout string, and moves it by grip or matrix. The symbol is held as a position, a bar point, a
// rotation and a side, and the transforms derive rotation and side again from the moved points.
// Widths are held both in the layout string and in m_dWidth, so a change of size has to reach
// both. The first form puts a transform's scale into the sizes themselves; the V2 form gathers it
// in m_dScale, which travels as the second word of the layout.
constexpr double kPi = std::numbers::pi;
// The bar point lies 60 degrees on from the rotation on side 1 and, half a turn further, 240
// degrees on from it on side 2. The transforms subtract these angles to get the rotation back.
constexpr double k60 = 1.0471975511965976;   // pi / 3
constexpr double k240 = 4.1887902047863905;  // 4 pi / 3

// The order of the fields is the file format, and ReadBody must match it field for field. The
// word, when written, stands just before the side.
void WriteBody(AcDbDwgFiler* filer, const LegacyRoughnessData& d, bool withWord) {
    filer->writeVector3d(d.m_vNormal);
    filer->writePoint3d(d.m_ptPosition);
    filer->writePoint3d(d.m_ptBar);
    if (withWord) filer->writeInt32(kRoughnessFormatWord);
    for (Adesk::Int32 value : {d.m_iSide, d.m_iLayKind, d.m_iBaseKind, d.m_iAllRound, d.m_iColor, d.m_iTextColor})
        filer->writeInt32(value);
    for (double value : {d.m_dRotation, d.m_dShortHeight, d.m_dLongHeight, d.m_dTextHeight}) filer->writeDouble(value);
    for (const std::wstring& text : d.m_sText) filer->writeString(text.c_str());
    filer->writeString(d.m_sLayout.c_str());
    filer->writeDouble(d.m_dWidthFactor);
}

// Reads up to the width factor; true when the record carried the word.
bool ReadBody(AcDbDwgFiler* filer, LegacyRoughnessData& d) {
    filer->readVector3d(&d.m_vNormal);
    filer->readPoint3d(&d.m_ptPosition);
    filer->readPoint3d(&d.m_ptBar);
    filer->readInt32(&d.m_iSide);
    // The first integer is either the side itself or the word; when it is the word, the real side
    // is the next one. From there on both forms read alike.
    const bool word = d.m_iSide == kRoughnessFormatWord;
    if (word) filer->readInt32(&d.m_iSide);
    for (Adesk::Int32* value : {&d.m_iLayKind, &d.m_iBaseKind, &d.m_iAllRound, &d.m_iColor, &d.m_iTextColor})
        filer->readInt32(value);
    for (double* value : {&d.m_dRotation, &d.m_dShortHeight, &d.m_dLongHeight, &d.m_dTextHeight})
        filer->readDouble(value);
    for (std::wstring& text : d.m_sText) dwgReadText(filer, text);
    dwgReadText(filer, d.m_sLayout);
    filer->readDouble(&d.m_dWidthFactor);
    return word;
}

// The world direction of a frame angle in the symbol's frame (side 1 its own, else
// turned half a turn).
double WorldAngle(const LegacyRoughnessData& d, double frameAngle) {
    // With rotation 0, a frame angle of 120 degrees points to 120 on side 1 and to 300 on side 2.
    return d.m_iSide == 1 ? d.m_dRotation + frameAngle : d.m_dRotation + frameAngle + kPi;
}

}  // namespace

void WriteRoughnessRecord(AcDbDwgFiler* filer, const LegacyRoughnessData& d) {
    // The word and the closing m_dTextHeight0 go together: a reader that finds the word expects
    // that extra number at the end.
    const bool word = d.m_iFormat == kRoughnessFormatWord;
    WriteBody(filer, d, word);
    if (word) filer->writeDouble(d.m_dTextHeight0);
}

Acad::ErrorStatus ReadRoughnessRecord(AcDbDwgFiler* filer, LegacyRoughnessData& d) {
    if (ReadBody(filer, d)) {
        d.m_iFormat = kRoughnessFormatWord;
        filer->readDouble(&d.m_dTextHeight0);
    } else {
        // A record without the word has no such field, so the text height read stands in for it.
        d.m_dTextHeight0 = d.m_dTextHeight;
    }
    return filer->filerStatus();
}

void WriteRoughnessRecordV2(AcDbDwgFiler* filer, const LegacyRoughnessData& d) {
    // This form has the word and the trailing height in each record, whatever m_iFormat says.
    WriteBody(filer, d, true);
    filer->writeDouble(d.m_dTextHeight0);
}

Acad::ErrorStatus ReadRoughnessRecordV2(AcDbDwgFiler* filer, LegacyRoughnessData& d) {
    ReadBody(filer, d);
    filer->readDouble(&d.m_dTextHeight0);
    // The scale has no field of its own; it is recovered from the layout just read.
    d.m_dScale = RoughnessScaleOfLayout(d.m_sLayout);
    return filer->filerStatus();
}

// Fills the widths from the first word of the layout and stops at the first entry that is not a
// finite number. Entries not reached keep what the caller put there, so callers set them to 0
// first: "1.5,,2" yields 1.5 and leaves the others.
void ReadRoughnessWidths(const std::wstring& layout, double (&widths)[kRoughnessTexts]) {
    const wchar_t* at = layout.c_str();
    for (int i = 0; i < kRoughnessTexts; ++i) {
        if (i > 0) {
            if (*at != L',') return;
            ++at;
        }
        wchar_t* end = nullptr;
        const double value = std::wcstod(at, &end);
        if (end == at || !std::isfinite(value)) return;
        widths[i] = value;
        at = end;
    }
}

std::wstring FormatRoughnessLayout(const double (&widths)[kRoughnessTexts], bool withScale, double scale) {
    std::wstring text;
    for (int i = 0; i < kRoughnessTexts; ++i) {
        // No blank follows the comma, so the widths stay one word and the scale after the blank is
        // the second, as RoughnessScaleOfLayout expects.
        if (i > 0) text += L',';
        text += FixedPointText(widths[i]);
    }
    if (withScale) text += L" " + FixedPointText(scale);
    return text;
}

double RoughnessScaleOfLayout(const std::wstring& layout) {
    // The second word: words are separated by blanks; a line feed also ends one.
    size_t at = layout.find_first_not_of(L' ');
    if (at == std::wstring::npos) return 1.0;
    at = layout.find_first_of(L" \n", at);
    // A layout of one word, or one whose first word ends at a line feed, has no scale: "1,2 2.5"
    // gives 2.5, while "1,2" gives 1.
    if (at == std::wstring::npos || layout[at] == L'\n') return 1.0;
    at = layout.find_first_not_of(L' ', at);
    if (at == std::wstring::npos) return 1.0;
    const size_t end = layout.find_first_of(L" \n", at);
    const std::wstring word = layout.substr(at, end == std::wstring::npos ? std::wstring::npos : end - at);
    const double scale = std::wcstod(word.c_str(), nullptr);
    // Text that is no number converts to 0 and so also counts as 1. The result is never 0, which
    // keeps the later division by the scale possible.
    return scale == 0.0 || !std::isfinite(scale) ? 1.0 : scale;
}

// Multiplies the widths in both places and the four sizes by x. m_dScale itself is not changed,
// just written into the new layout, so a caller that changes the scale does so first.
void RescaleRoughness(LegacyRoughnessData& d, double x) {
    double widths[kRoughnessTexts] = {};
    ReadRoughnessWidths(d.m_sLayout, widths);
    for (double& w : widths) w *= x;
    for (double& w : d.m_dWidth) w *= x;
    d.m_sLayout = FormatRoughnessLayout(widths, true, d.m_dScale);
    for (double* size : {&d.m_dShortHeight, &d.m_dLongHeight, &d.m_dTextHeight, &d.m_dTextHeight0}) *size *= x;
}

void MoveRoughnessGrip(LegacyRoughnessData& d, const AcGeVector3d& offset) {
    AcGePoint3d& P = d.m_ptPosition;
    const AcGePoint3d Q = P + offset;
    const double a = d.m_dRotation;
    // For an upright surface line the tangent has no usable value, so the symbol slides in y
    // alone, and the side follows from whether the grip went right (2) or left (1).
    if (std::fabs(a - kPi / 2) < 0.0001) {
        d.m_iSide = Q.x > P.x ? 2 : 1;
        P.y = Q.y;
    } else {
        const double e = LeaderAngle(P, Q);
        const double t = std::tan(a);
        // The flatter lines take x from the grip and work out y, the steeper ones the reverse,
        // which keeps the tangent from blowing up the result. At 45 degrees from (0,0), an offset
        // of (2,5) lands on (2,2); at 60 degrees, (1,3) lands on about (1.73,3).
        const bool alongX = (a >= 0 && a <= kPi / 4) || (a >= 3 * kPi / 4 && a <= kPi);
        // A surface line the slide cannot follow (a rotation outside 0 to pi with a zero
        // tangent) refuses the move.
        if (!std::isfinite(t) || (!alongX && std::fabs(t) < 1e-9)) return;
        // Side 1 is the half turn counter-clockwise from the surface line. With rotation 0, a grip
        // straight above is at 90 degrees and gives 1, one straight below at 270 gives 2.
        d.m_iSide = a < e && e < a + kPi ? 1 : 2;
        if (alongX) {
            // The dependent coordinate goes first because it needs the old value of the other one;
            // swapped, the difference would be 0.
            P.y += (Q.x - P.x) * t;
            P.x = Q.x;
        } else {
            P.x += (Q.y - P.y) / t;
            P.y = Q.y;
        }
    }
    d.m_bUseStoredWidths = 1;
}

namespace {

// The transforms work the rotation and side out again from the moved points. A result
// that only differs by rounding from what the symbol had (after a move, say) keeps the
// symbol's own values, so that moving by nothing changes nothing. A half turn with the
// other side is the same symbol.
void KeepConfirmedRotation(LegacyRoughnessData& d, double rotation, Adesk::Int32 side) {
    // Example: rotation 0 on side 1 has its bar at 60 degrees. If rounding leaves it a hair below,
    // TransformRoughness works out 180 degrees on side 2. That is half a turn apart with the other
    // side, so the old pair is put back.
    const double apart = std::fabs(d.m_dRotation - rotation);
    const bool same = d.m_iSide == side ? apart < 1e-9 : (side == 1 || side == 2) && std::fabs(apart - kPi) < 1e-9;
    if (!same) return;
    d.m_dRotation = rotation;
    d.m_iSide = side;
}

}  // namespace

void TransformRoughness(LegacyRoughnessData& d, const AcGeMatrix3d& transform) {
    const double rotation = d.m_dRotation;
    const Adesk::Int32 side = d.m_iSide;
    // Equal diagonal entries stand for a move, a turn about z or an even scale. A mirror in x has
    // -1 and 1 there, so the sizes are left alone.
    if (std::fabs(transform(0, 0) - transform(1, 1)) < 1e-6) {
        const double s = transform.scale();
        double widths[kRoughnessTexts] = {};
        ReadRoughnessWidths(d.m_sLayout, widths);
        for (double& w : widths) w *= s;
        for (double& w : d.m_dWidth) w *= s;
        d.m_sLayout = FormatRoughnessLayout(widths, false, 1.0);
        for (double* size : {&d.m_dShortHeight, &d.m_dLongHeight, &d.m_dTextHeight, &d.m_dTextHeight0}) *size *= s;
    }
    d.m_ptPosition.transformBy(transform);
    d.m_ptBar.transformBy(transform);
    // The rotation kept between 0 and 180 degrees; the side tells where the V opens.
    const double dir = LeaderAngle(d.m_ptPosition, d.m_ptBar);
    // Both sides sort the bar's direction into the same ranges: 90 degrees gives rotation 30 on
    // side 1, 270 gives 30 on side 2, and 30 gives 150 on side 2. They differ at the limit of 240
    // alone, where a symbol on side 1 goes to rotation 0 on side 2 and one on side 2 to 180 on
    // side 1.
    if (d.m_iSide == 1) {
        if (dir > k60 && dir < k240) {
            d.m_dRotation = dir - k60;
        } else if (dir >= k240) {
            d.m_dRotation = dir - k240;
            d.m_iSide = 2;
        } else {
            d.m_dRotation = dir + 2 * k60;
            d.m_iSide = 2;
        }
    } else if (dir > k240) {
        d.m_dRotation = dir - k240;
    } else if (dir <= k60) {
        d.m_dRotation = dir + 2 * k60;
    } else {
        d.m_dRotation = dir - k60;
        d.m_iSide = 1;
    }
    KeepConfirmedRotation(d, rotation, side);
    d.m_vNormal.transformBy(transform);
    // A scaling matrix stretches the normal as well, so it is brought back to length 1.
    d.m_vNormal.normalize();
    d.m_bUseStoredWidths = 1;
}

void TransformRoughnessV2(LegacyRoughnessData& d, const AcGeMatrix3d& transform) {
    const double oldRotation = d.m_dRotation;
    const Adesk::Int32 oldSide = d.m_iSide;
    // The length of a leg that rises to the short height at 60 degrees, about 4.04 for a height of
    // 3.5 at scale 1. The sizes are held without the scale, so it is multiplied in here.
    const double reach = d.m_dScale * d.m_dShortHeight / std::sin(k60);
    const double toShort = WorldAngle(d, 2 * k60);
    // The end of the short leg has to be taken from the old position, rotation and side, before
    // anything moves. Carried through the matrix with the other two points, it shows a turn or a
    // mirror directly.
    AcGePoint3d S(d.m_ptPosition.x + reach * std::cos(toShort), d.m_ptPosition.y + reach * std::sin(toShort),
                  d.m_ptBar.z);
    const bool uniform = std::fabs(transform(0, 0) - transform(1, 1)) < 1e-6;
    if (uniform) {
        d.m_dScale *= transform.scale();
        // The sizes are scaled up here and divided back at the end, so that the growth remains in
        // m_dScale and in the layout. Scale 2 under a matrix of scale 3 becomes 6: a height of 3.5
        // goes to 21 and returns to 3.5.
        RescaleRoughness(d, d.m_dScale);
    }
    d.m_ptPosition.transformBy(transform);
    d.m_ptBar.transformBy(transform);
    S.transformBy(transform);
    const int side = d.m_iSide;
    // The line between the two leg ends runs along the surface when they are equally high. On side
    // 2 the ends are swapped round, so the order is reversed to get the same direction.
    double a = side == 2 ? LeaderAngle(d.m_ptBar, S) : LeaderAngle(S, d.m_ptBar);
    // Brings the direction into 0 to 180 degrees: 270 becomes 90.
    if (a > kPi) a -= kPi;
    d.m_dRotation = a;
    const AcGePoint3d m((S.x + d.m_ptBar.x) / 2, (S.y + d.m_ptBar.y) / 2, 0);
    const AcGePoint3d& P = d.m_ptPosition;
    // The side follows from where the tip lies against the middle of the leg ends: to the right is
    // 1, to the left is 2, and with the two in line the height decides.
    if (P.x > m.x)
        d.m_iSide = 1;
    else if (std::fabs(P.x - m.x) > 1e-6)
        d.m_iSide = 2;
    else
        d.m_iSide = P.y > m.y ? 1 : 2;
    // At rotation 0 the height test answers the wrong way round: on side 1 the ends lie above the
    // tip, which gives 2, so it is turned back to 1. At 180 degrees the test is right as it
    // stands.
    if (std::fabs(a) < 1e-6) d.m_iSide = d.m_iSide == 1 ? 2 : 1;
    KeepConfirmedRotation(d, oldRotation, oldSide);
    d.m_vNormal.transformBy(transform);
    d.m_vNormal.normalize();
    // A scale of 0 cannot be divided out again, so the sizes then stay as they are.
    if (uniform && d.m_dScale != 0.0) RescaleRoughness(d, 1.0 / d.m_dScale);
    d.m_bUseStoredWidths = 1;
}
