// A steel section bent to a full ring or to an arc, drawn about its centre as plain
// geometry (no line data): the outer and inner outline of the visible width w and the
// thickness line t inside the inner one, hidden when the dashed flag is 2. The outline
// is hidden too when visible is not 1.
#pragma once

#include "ads/resbuf.h"

// Circles of radius R and R - w, the circle R - w + t, and a horizontal and a vertical
// centre line through the centre overshooting R by the spacing unit.
void DrawSteelRing(const ads_point centre, double radius, int dashedFlag, double width, double thickness,
                   int visible);
// Arcs of radius R, R - w and R - w + t counter-clockwise from angle 0 to the included
// angle (degrees), and the two end lines joining the R and R - w arcs. No centre lines.
void DrawSteelArc(const ads_point centre, double radius, double includedAngle, int dashedFlag, double width,
                  double thickness, int visible);
