// The weld symbol's drawing entry: the leader with its bends and arrowhead, the frame of
// the reference line (its x axis never points left or straight down, so the row always
// reads left to right; the leader then meets the line at its right end), the row of both
// sides, the tail with its text, the all-around circle and the field-weld flag.
#include "annocore/entity/dim_entity.h"

#include <cmath>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/kinds/marker_text_style.h"
#include "draftlib/plane_vectors.h"

namespace {

// Draws a weld symbol in drawing coordinates around ptBase1, where the leader meets the reference
// line. DrawHanJie draws the leader, asks CalcHanJieLineLength how long the line must be, builds a
// frame for the row and hands it to DrawHanJieSymbols. The tail, circle and flag follow outside
// that frame, placed along the line's true direction. The drawing context is shared by these
// steps, and each one sets its own colour before it draws.
AcGeVector3d Turned(const AcGeVector3d& v, double angle) {
    AcGeVector3d turned = v;
    return turned.rotateBy(angle, AcGeVector3d::kZAxis);
}

// A direction that runs to the left, or straight down.
bool RunsBackwards(const AcGeVector3d& v) { return v.x < -0.01 || (v.x <= 0.01 && v.y < 0); }

// The code in sMarkIM picks a suffix, and another value leaves the text bare: "3" with "#1#" gives
// "3-△". DrawHanJie asks for the text when sMarkI is not empty, so a suffix does not appear alone.
CString TailText(const HanJieParam& p) {
    if (p.sMarkIM == L"#1#") return p.sMarkI + L"-△";
    if (p.sMarkIM == L"#2#") return p.sMarkI + L"-O";
    if (p.sMarkIM == L"#3#") return p.sMarkI + L"-W";
    return p.sMarkI;
}

void DrawLeader(DimDrawContext& context, const HanJieParam& p) {
    context.colorIndex = static_cast<Adesk::Int16>(p.iColorC);
    const AcGePoint3dArray& bends = p.ptAddPoints;
    // The arrowhead follows the leader's first stretch, so it is aimed at the first bend rather
    // than at ptBase1.
    const AcGePoint3d& towards = bends.isEmpty() ? p.ptBase3 : bends[0];
    AcGeVector3d axis;
    GetUnitVector3d(axis, p.ptBase0, towards);
    const AcGeVector3d across = Turned(axis, M_PI / 2);
    AcGePoint3d from = p.ptBase0;
    for (int i = 0; i < bends.length(); ++i) {
        context.DrawLine(from, bends[i]);
        from = bends[i];
    }
    context.DrawLine(from, p.ptBase1);

    const double size = p.dArrowSize;
    const AcGePoint3d back = p.ptBase0 + axis * size;
    // The head is a third as wide as it is long: size 3 gives corners 3 back from the tip and 0.5
    // to each side.
    const AcGePoint3d p1 = back + across * (size / 6), p2 = back - across * (size / 6);
    if (p.iArrow == 0) {
        context.DrawSolidTriangle(p.ptBase0, p1, p2);
    } else {
        context.DrawLine(p.ptBase0, p1);
        context.DrawLine(p.ptBase0, p2);
    }
}

void DrawTail(DimDrawContext& context, const HanJieParam& p, const AcGeVector3d& u, double length,
              int leaderAtRight) {
    const double h = p.dHeight, t = p.dTxtHeight;
    context.colorIndex = static_cast<Adesk::Int16>(p.iTxtColor);
    context.textHeight = t;
    // The text is anchored one text height beyond the line's end. On a line that runs backwards it
    // is right-aligned, so it grows away from the line instead of back over it.
    context.DrawText(leaderAtRight ? 2 : 1, p.ptBase1 + u * (length + t), u, TailText(p), 0.0,
                     static_cast<Adesk::UInt16>(-1));
    context.colorIndex = static_cast<Adesk::Int16>(p.iColorC);
    const AcGePoint3d end = p.ptBase1 + u * length;
    const AcGePoint3d fork = end + u * h;
    const AcGeVector3d m = Turned(u, M_PI / 2);
    // Each prong goes h along and h across, at 45 degrees: h 4 opens the fork to 8.
    context.DrawLine(end, fork + m * h);
    context.DrawLine(end, fork - m * h);
}

void DrawFlag(DimDrawContext& context, const HanJieParam& p) {
    const double h = p.dHeight;
    AcGeVector3d v;
    GetUnitVector3d(v, p.ptBase1, p.ptBase2);
    // The turn changes sign for a backward line, so the flag stays above: (1,0) and (-1,0) both
    // give (0,1).
    const AcGeVector3d up = Turned(v, RunsBackwards(v) ? -M_PI / 2 : M_PI / 2);
    const AcGePoint3d s1 = p.ptBase1 + up * h;
    const AcGePoint3d s2 = s1 + up * h;
    context.colorIndex = static_cast<Adesk::Int16>(p.iColor);
    context.DrawLine(p.ptBase1, s2);
    // With h 4 the staff is 8 high and the flag fills its upper half, its tip 6 along the line.
    context.DrawSolidTriangle(s1, s2, s1 + v * (1.5 * h));
}

}  // namespace

void CZRVDimEntity::DrawHanJie(DimDrawContext& context) const {
    const HanJieParam& p = KindBlock<HanJieParam>();
    // Must come before DrawTail, which sets the text height and colour but not the style.
    context.textStyleId = MarkerTextStyle(p.sTextStyle);
    DrawLeader(context, p);

    AcGeVector3d u;
    GetUnitVector3d(u, p.ptBase1, p.ptBase2);
    // The length comes from the contents; ptBase2 gives just the direction.
    const double length = CalcHanJieLineLength();
    const int leaderAtRight = RunsBackwards(u) ? 1 : 0;
    // The frame starts at the line's left end. With ptBase1 (20,20), u (-1,0) and length 10 it
    // starts at (10,20) and x is (1,0).
    const AcGePoint3d origin = leaderAtRight ? p.ptBase1 + u * length : p.ptBase1;
    AcGeVector3d x;
    GetUnitVector3d(x, origin, p.ptBase1);
    // On a forward line origin and ptBase1 coincide and yield no direction, so u is used.
    if (!leaderAtRight) x = u;
    const AcGeVector3d y = Turned(x, M_PI / 2);
    AcGeMatrix3d placement;
    placement.setToAlignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                 AcGeVector3d::kZAxis, origin, x, y, AcGeVector3d::kZAxis);
    DrawHanJieSymbols(context, placement, leaderAtRight);

    if (!p.sMarkI.IsEmpty()) DrawTail(context, p, u, length, leaderAtRight);
    if (p.iMarkB == 1) {
        context.colorIndex = static_cast<Adesk::Int16>(p.iColor);
        context.DrawCircle(p.ptBase1, p.dDiameter * 0.5, 0);
    }
    if (p.iMarkA == 1) DrawFlag(context, p);
}
