/*
 * Each drawing function sets a drafting key before it issues its circle, arc or line commands, and
 * a key governs what is drawn after it. The order is therefore outline, then thickness line, then,
 * for a ring, the centre cross. The arc's end points come from one polar helper, and the entities
 * are left loose in the drawing for the caller to collect.
 */
#include "draftcmd/parts/steel/bent_steel_forms.h"

#include <cmath>

#include "draftcmd/parts/centre_axes.h"
#include "draftcmd/parts/part_styles.h"
#include "lispkit/command_wrappers_kit.h"

namespace {

void PointAt(const ads_point centre, double radius, double radians, ads_point out) {
    out[0] = centre[0] + radius * std::cos(radians);
    out[1] = centre[1] + radius * std::sin(radians);
    out[2] = centre[2];
}

void UseOutline(int visible) { UseDraftingKey(L"粗实线层", L"continuous", visible); }

// The thickness line's style: hidden for the dashed flag 2, else the outline's.
void UseThicknessStyle(int dashedFlag) {
    // With a flag other than 2 the key set by UseOutline stays in force, so the thickness line
    // then follows visible as well.
    if (dashedFlag == 2) UseDraftingKey(L"虚线层", L"dashed", 1);
}

}  // namespace

void DrawSteelRing(const ads_point centre, double radius, int dashedFlag, double width, double thickness,
                   int visible) {
    UseOutline(visible);
    CmdCircle(centre, radius);
    CmdCircle(centre, radius - width);
    UseThicknessStyle(dashedFlag);
    // With radius 300, width 37 and thickness 4.5 the three circles have radii 300, 263 and 267.5.
    CmdCircle(centre, radius - width + thickness);
    UseDraftingKey(L"点划线层", L"center", 1);
    const double reach = radius + PartSpacingUnit();
    DrawCentreCross(centre, reach, reach, reach, reach);
}

void DrawSteelArc(const ads_point centre, double radius, double includedAngle, int dashedFlag, double width,
                  double thickness, int visible) {
    const double end = includedAngle * 3.14159265358979323846 / 180.0;
    ads_point outer0, outer1, inner0, inner1, thick0, thick1;
    PointAt(centre, radius, 0, outer0);
    PointAt(centre, radius, end, outer1);
    PointAt(centre, radius - width, 0, inner0);
    PointAt(centre, radius - width, end, inner1);
    PointAt(centre, radius - width + thickness, 0, thick0);
    PointAt(centre, radius - width + thickness, end, thick1);
    UseOutline(visible);
    CmdArc(outer0, centre, outer1);
    CmdArc(inner0, centre, inner1);
    CmdLine(outer0, inner0);
    CmdLine(outer1, inner1);
    UseThicknessStyle(dashedFlag);
    CmdArc(thick0, centre, thick1);
}
