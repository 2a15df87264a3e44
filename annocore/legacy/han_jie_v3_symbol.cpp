// The whole third-format weld symbol through a drawing context: leader and arrowhead,
// reference line at any angle, identification dashes, flag and circle, three-sided signs,
// texts, contours, both sides' weld symbols, staggered mark and tail. The order of the
// drawing calls is the order of the entities an explode makes.
#include <cmath>
#include <numbers>
#include <string>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/frame/symbol_lookups.h"
#include "annocore/legacy/han_jie_v3.h"
#include "annocore/legacy/weld_axis_row.h"
#include "draftlib/plane_vectors.h"

namespace {

// Draws a weld symbol as a fixed series of context calls, starting at the arrow tip and moving
// along the leader to the base and then through the zones of the reference line. Each zone starts
// where the running sum of m_dSegment has got to. V points from the base to the line's far end,
// while D and N are chosen so that signs and texts keep the same sense whichever side the leader
// comes from. The context holds the current colour between calls, so a part that needs another
// colour sets it before it draws.
constexpr Adesk::UInt16 kNoBackground = 65535;

AcGeVector3d Unit(const AcGePoint3d& from, const AcGePoint3d& to) {
    AcGeVector3d u;
    GetUnitVector3d(u, from, to);
    return u;
}

AcGePoint3d Mid(const AcGePoint3d& p, const AcGePoint3d& q) {
    AcGePoint3d m;
    GetMidPoint(m, p, q);
    return m;
}

AcGeVector3d Turned(AcGeVector3d v, double angle) { return v.rotateBy(angle, AcGeVector3d::kZAxis); }

// Keeps the low 16 bits of the colour: 256 stays 256, while 65535 becomes -1.
void SetColour(DimDrawContext& context, Adesk::Int32 colour) {
    context.colorIndex = static_cast<Adesk::Int16>(static_cast<Adesk::UInt16>(colour));
}

// The height of a contour over a weld symbol, in units of h.
double ContourLevel(int symbol) {
    // 16 has to be tested first, since the last test of the next line takes 14 and up. Code 0, no
    // symbol, falls through to 1.1.
    if (symbol == 16) return 0.6;
    if (symbol == 1 || symbol == 3 || symbol == 4 || symbol == 9 || symbol == 11 || symbol >= 14) return 0.96;
    return 1.1;
}

}  // namespace

void DrawHanJieV3Symbol(const HanJieV3Data& weld, AcDbObjectId linetype, DimDrawContext& context) {
    const double h = weld.m_dSymbolHeight, th = weld.m_dTextHeight;
    const double ga = weld.m_dGapAlong, gc = weld.m_dGapAcross;
    const WeldMarks& m = weld.m_iMark;
    const WeldTexts& texts = weld.m_szText;
    const std::array<double, 7>& s = weld.m_dSegment;
    const AcGePoint3d &a = weld.m_ptArrow, &b = weld.m_ptBase, &k = weld.m_ptBend, &q = weld.m_ptDirection;

    AcDbObjectId standard;
    if (GetTextStyleId(L"Standard", standard) == 0) context.textStyleId = standard;
    context.textHeight = th;
    SetColour(context, weld.m_iLineColor);
    context.linetypeId = linetype;
    const double length = HanJieV3LineLength(weld);

    AcGeVector3d u;
    // A bend less than 1 drawing unit from the leader's middle, whatever h is, counts as straight.
    // Otherwise the arrowhead follows the first leg, A to K.
    if (Mid(a, b).distanceTo(k) < 1.0) {
        context.DrawLine(a, b);
        u = Unit(a, b);
    } else {
        context.DrawLine(a, k);
        context.DrawLine(k, b);
        u = Unit(a, k);
    }
    const AcGeVector3d r = Turned(u, std::numbers::pi / 2);
    const AcGePoint3d c = a + 0.4 * h * u;
    const AcGePoint3d c1 = c + 0.0705 * h * r, c2 = c - 0.0705 * h * r;
    if (weld.m_iFilled == 1) {
        // The first corner given again as the fourth makes the quad a triangle.
        context.DrawSolidQuad(a, c1, c2, a);
    } else {
        context.DrawLine(a, c1);
        context.DrawLine(a, c2);
    }

    // The layout runs from the line's left (or lower) end O along D; N is its upper side.
    const AcGeVector3d v = Unit(b, q);
    // Within 0.01 of vertical the sign of y decides, so (0.005, -1) is turned to run upward and
    // (0.02, -1) stays as it is.
    const bool reversed = v.x < -0.01 || (v.x <= 0.01 && v.y < 0);
    const AcGeVector3d d = reversed ? Unit(q, b) : v;
    // Either way N is D turned by +90 degrees: for V = (-1, 0) the turn by -90 gives (0, 1).
    const AcGeVector3d n = Turned(v, reversed ? -std::numbers::pi / 2 : std::numbers::pi / 2);
    const AcGePoint3d o = reversed ? b + length * v : b;
    const AcGePoint3d f = b + length * v;
    context.DrawLine(o, o + length * d);

    SetColour(context, weld.m_iDashColor);
    const int dashed = m[kDashedLine];
    // Signs and texts on the dashed side move 0.2 h further out to clear the dashes.
    const double up = dashed == 1 ? 0.2 * h : 0.0, down = dashed == -1 ? 0.2 * h : 0.0;
    if (dashed == 1 || dashed == -1) {
        const AcGePoint3d start = o + (dashed == 1 ? 0.2 * h : -0.2 * h) * n;
        const int count = WeldDashCount(length, h);
        // Makes the last dash end with the line: 4 dashes take 3 pitches and 0.75 of another, so
        // the length is divided by 3.75. A count of 0 or 1 takes h instead.
        const double pitch = count > 1 ? length / (count - 0.25) : h;
        for (int i = 0; i < count; ++i)
            context.DrawLine(start + i * pitch * d, start + (i * pitch + 0.75 * pitch) * d);
    }

    SetColour(context, weld.m_iSymbolColor);
    if (m[kFieldFlag] == 1) {
        // Measured from the base along V, not from O along D, so the flag stays at the leader's
        // end of a reversed line.
        const AcGePoint3d g = b + h * n;
        context.DrawLine(b, g);
        context.DrawSolidQuad(g, g + 1.5 * h * v, g + h * n, g);
    }
    if (m[kAllAround] == 1) context.DrawCircle(b, 0.4 * h, 0);

    // Contours, weld symbols and dashes are left out of the test, so a symbol with nothing else is
    // centred. A mark of 2 draws no flag but still ends the centring.
    bool centred = true;
    for (WeldMark mark : {kFieldFlag, kAllAround, kUpperBracket, kLowerBracket, kUpperLeftText, kLowerLeftText,
                          kUpperRightText, kLowerRightText, kStaggered, kTail})
        if (m[mark] != 0) centred = false;
    const AcGePoint3d x1 = o + s[0] * d;
    const double bracket = 0.7 * th;
    if (m[kUpperBracket] == 1) {
        const AcGePoint3d p = x1 + (up + gc) * n;
        context.DrawLine(p, p + bracket * d);
        context.DrawLine(p, p + th * n);
        context.DrawLine(p + th * n, p + th * n + bracket * d);
    }
    if (m[kLowerBracket] == 1) {
        const AcGePoint3d p = x1 - (down + gc) * n;
        context.DrawLine(p, p + bracket * d);
        context.DrawLine(p, p - th * n);
        context.DrawLine(p - th * n, p - th * n + bracket * d);
    }

    auto text = [&](int index, const AcGePoint3d& anchor, int alignment, const AcGeVector3d& direction) {
        // The text colour stays set on return, so signs drawn after a text need their own colour
        // again.
        SetColour(context, weld.m_iTextColor);
        const std::wstring copy = texts[index];
        context.DrawText(alignment, anchor, direction, copy.c_str(), 0.0, kNoBackground);
    };
    const AcGePoint3d leftTexts = x1 + (s[1] + s[2] - ga) * d;
    if (m[kUpperLeftText] == 1 && !texts[0].empty()) text(0, leftTexts + (gc + up) * n, 5, d);
    if (m[kLowerLeftText] == 1 && !texts[1].empty()) text(1, leftTexts - (gc + down) * n, 8, d);

    SetColour(context, weld.m_iSymbolColor);
    const AcGePoint3d x2 = centred ? o + (length / 2 - h / 2) * d : x1 + (s[1] + s[2]) * d;
    for (bool upper : {true, false}) {
        const int code = m[upper ? kUpperContour : kLowerContour];
        if (code == 0) continue;
        const int symbol = m[upper ? kUpperSymbol : kLowerSymbol];
        const AcGeVector3d w0 = upper ? n : -n;
        const AcGePoint3d p = x2 + (ContourLevel(symbol) * h + (upper ? up : down)) * w0;
        // The contour of symbol 10 slopes at 45 degrees, from 1.1 h above the line down to 0.3 h.
        const AcGePoint3d e = symbol == 10 ? p + 0.8 * h * d - 0.8 * h * w0 : p + h * d;
        if (code == 1) {
            context.DrawLine(p, e);
            continue;
        }
        // Points away from the reference line on both sides, square to the contour even where that
        // slopes.
        const AcGeVector3d w = Turned(Unit(p, e), upper ? std::numbers::pi / 2 : -std::numbers::pi / 2);
        const AcGePoint3d middle = Mid(p, e);
        // Code 2 bows toward N on either side, code 3 toward -N; other codes draw as the
        // upper side's 3 and the lower side's 2.
        if (code == (upper ? 2 : 3)) context.DrawArc3P(p, middle + 0.16 * h * w, e, kAcGiArcSimple);
        else context.DrawArc3P(p + 0.16 * h * w, middle, e + 0.16 * h * w, kAcGiArcSimple);
    }

    SetColour(context, weld.m_iSymbolColor);
    if (m[kUpperSymbol] != 0)
        DrawHanJieV3SideMark(weld, context, x2 + 0.5 * h * d + up * n, m[kUpperSymbol], d, n);
    if (m[kLowerSymbol] != 0)
        DrawHanJieV3SideMark(weld, context, x2 + 0.5 * h * d - down * n, m[kLowerSymbol], d, -n);

    const AcGePoint3d x3 = x2 + s[3] * d;
    if (m[kUpperRightText] != 0 && !texts[2].empty()) text(2, x3 + (gc + up) * n, 4, d);
    if (m[kLowerRightText] != 0 && !texts[3].empty()) text(3, x3 - (gc + down) * n, 7, d);

    const AcGePoint3d x4 = x3 + s[4] * d;
    if (m[kStaggered] != 0) {
        SetColour(context, weld.m_iSymbolColor);
        const AcGePoint3d p1 = x4 + (h + up) * n, p2 = x4 - (h + down) * n;
        context.DrawLine(p1, p1 + h * d);
        context.DrawLine(p1 + h * d, p2);
        context.DrawLine(p2, p2 + h * d);
        // Without dashes both texts stand 0.2 h further out, unlike up and down, which are then 0.
        const double e4 = dashed == -1 ? 0.0 : 0.2 * h, e5 = dashed == 1 ? 0.0 : 0.2 * h;
        if (!texts[4].empty()) text(4, x4 + 1.5 * h * d + (gc + e4) * n, 4, d);
        if (!texts[5].empty()) text(5, x4 + 1.5 * h * d - (gc + e5) * n, 7, d);
    }

    if (m[kTail] != 0) {
        SetColour(context, weld.m_iLineColor);
        context.DrawLine(f, f + h * v + h * n);
        context.DrawLine(f, f + h * v - h * n);
        // Drawn even when the string is empty, so a tail always adds a text.
        text(6, f + th * v, reversed ? 2 : 1, v);
    }
}
