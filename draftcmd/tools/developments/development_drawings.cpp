// Drawing of the sheet-metal developments.
#include "draftcmd/tools/developments/development_drawings.h"

#include <cmath>
#include <string>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/tools/developments/development_geometry.h"
#include "draftcmd/tools/developments/development_pens.h"
#include "draftcmd/parts/part_styles.h"
#include "draftlib/number_text.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/number_vars_kit.h"

using namespace development;

namespace {

// Turns the measures from the geometry functions into host commands for three flat patterns. Each
// function works out its corner points from P, then draws outlines, centre lines and dimensions in
// turn. The pen is shared state that applies to whatever is drawn next, so the order of pen
// changes and drawing calls matters. Distances of dimensions and labels scale with DIMTXT, read at
// the start of the functions that use it.
constexpr double kPi = 3.14159265358979323846;
constexpr const ACHAR* kEnter = L"";

// A radius dimension of the arc just drawn, picked at `pick`, with the leader's default.
void DimensionLastArcRadius(const ads_point pick, const std::wstring& text) {
    // Takes the newest entity of the drawing, so nothing may be drawn between the arc and this
    // call.
    ads_name arc;
    if (acdbEntLast(arc) != RTNORM) return;
    // The entity and its pick point go in as one list, the form of an entity selection; the final
    // E leaves the DIM mode.
    acedCommandS(RTSTR, L"._DIM", RTSTR, L"rad", RTLB, RTENAME, arc, RT3DPOINT, pick, RTLE, RTSTR, text.c_str(), RTSTR,
                 kEnter, RTSTR, L"E", RTNONE);
}

}  // namespace

void DrawConeDevelopment(const ads_point P, double r, double R, double h) {
    ConeSector sector;
    if (!ConeSectorOf(r, R, h, sector)) return;
    const double L1 = sector.innerRadius, L2 = sector.outerRadius, theta = sector.sweep;
    // The A points lie below the X axis and the B points above it, so counter-clockwise from A to
    // B crosses +X. A sweep of 113.84 degrees puts them at 303.08 and 56.92 degrees.
    const Point A1 = At(P, 2 * kPi - theta / 2, L1), B1 = At(P, theta / 2, L1);
    const Point A2 = At(P, 2 * kPi - theta / 2, L2), B2 = At(P, theta / 2, L2);

    ThickPen();
    CmdArc(A1, P, B1);
    // The two radius dimensions are picked a quarter sweep to either side of the axis, which keeps
    // them apart.
    DimensionLastArcRadius(At(P, -theta / 4, L1), L"R" + Decimal(L1, 2));
    CmdArc(A2, P, B2);
    DimensionLastArcRadius(At(P, theta / 4, L2), L"R" + Decimal(L2, 2));
    CmdLine(A1, A2);
    CmdLine(B1, B2);
    CentrePen();
    CmdLine(P, A1);
    CmdLine(P, B1);

    // The centre pen is still in use here, so the linetype is changed before the angle dimension
    // is drawn.
    SetGroupLinetype(L"continuous");
    const std::wstring angle = Decimal(theta * 180 / kPi, 2) + L"%%d";
    const Point location = At(P, 0, L1 / 2);
    // The empty first answer asks for a vertex and two points instead of objects; "non" keeps
    // running object snaps from shifting each point.
    acedCommandS(RTSTR, L"._DIM1", RTSTR, L"ANG", RTSTR, kEnter, RTSTR, L"non", RT3DPOINT, P, RTSTR, L"non", RT3DPOINT,
                 static_cast<const double*>(A1), RTSTR, L"non", RT3DPOINT, static_cast<const double*>(B1), RTSTR,
                 L"non", RT3DPOINT, static_cast<const double*>(location), RTSTR, angle.c_str(), RTSTR, kEnter,
                 RTNONE);
}

void DrawCylinderDevelopment(const ads_point P, double r, double h) {
    const double t = GetRealVar(L"DIMTXT");
    const double C = 2 * kPi * r;
    const Point A = At(P, kPi / 2, C / 2), B = At(P, 3 * kPi / 2, C / 2);
    const Point A2 = At(A, 0, h), B2 = At(B, 0, h);

    ThickPen();
    CmdLine(A, B);
    CmdLine(B, B2);
    CmdLine(B2, A2);
    CmdLine(A2, A);
    // The height is dimensioned 2t above the top edge.
    DimensionOnce(L"hor", A, A2, At(A, kPi / 2, 2 * t), L"");
    DimensionOnce(L"ver", B2, A2, At(B2, 0, 3 * t), Decimal(C, 2));

    CentrePen();
    // Starts t before the left edge; the length 2t + h then leaves t beyond the right one.
    const Point start = At(P, kPi, t);
    CmdLine(start, At(start, 0, 2 * t + h));
}

void DrawBentTubeDevelopment(const ads_point P, double D, double R, double alpha, int count) {
    // A count below 1 would make the step below meaningless or divide by zero.
    if (count < 1) return;
    const double t = GetRealVar(L"DIMTXT");
    const double r = D / 2, C = kPi * D, step = C / count;
    const Point end = At(P, 0, C);
    ThickPen();
    CmdLine(P, end);

    // The dimension positions start at the two ends of the base line and move outwards as the loop
    // goes on.
    Point left = Offset(P, 0, 0), right = end, previous = Offset(P, 0, 0);
    // Runs to count inclusive, so both ends of the circumference get a generator.
    for (int i = 0; i <= count; ++i) {
        const double x = i * step;
        const double y = BentTubeGeneratorHeight(x, r, R, alpha);
        const Point top = Offset(P, x, y), foot = Offset(P, x, 0);
        if (i == 0) {
            CmdLine(P, top);
        } else {
            // The curve is approximated by straight pieces between neighbouring generator tops.
            CmdLine(previous, top);
            CentrePen();
            CmdLine(top, foot);
            // The next curve piece, or the closing edge after the loop, needs the thick pen again.
            ThickPen();
        }
        previous = top;
        Point* location = &right;
        // x / r is the angle round the tube: generators up to half a turn are dimensioned on the
        // left, the others on the right.
        if (x / r <= kPi) {
            left = At(left, kPi, 2 * t);
            location = &left;
        } else {
            right = At(right, 0, 2 * t);
        }
        DimensionOnce(L"VER", P, top, *location, Decimal(y, 2));
        const Point label = At(foot, 3 * kPi / 2, t);
        TopLeftText(label, t, std::to_wstring(i));
    }
    // After the loop previous holds the top of the last generator, so this closes the outline.
    CmdLine(previous, end);
    // Trailing zeros kept whatever DIMZIN says: "12x26.180(=314.16)".
    const std::wstring base =
        std::to_wstring(count) + L"x" + FixedPointText(step, 3) + L"(=" + FixedPointText(C, 2) + L")";
    // The labels hang from t to 2t below the base line, so 4t leaves them clear.
    DimensionOnce(L"hor", P, end, At(P, 3 * kPi / 2, 4 * t), base);
}
