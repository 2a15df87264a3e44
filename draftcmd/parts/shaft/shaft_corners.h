// The corner points of a shaft segment's end treatments: where a chamfer of a given axial
// length and angle meets the end face and the contour, and the tangent points and centre
// of a fillet of a given radius, for two lines meeting at a corner. Plain geometry.
#pragma once

#include "ads/resbuf.h"

// Corner lines A (a1 to a2) and B (b1 to b2) meet at K. The chamfer spans the axial length
// c along A and meets B at the depth the angle (degrees from the axis) gives, also on a
// tapered contour. onB and onA are the chamfer's ends. False for parallel lines.
bool ComputeChamferPoints(const ads_point a1, const ads_point a2, const ads_point b1, const ads_point b2, double c,
                          double angle, ads_point onB, ads_point onA);
// The fillet of radius r in the corner of A and B: a tangent point, the centre and the
// other tangent point; the first lies on the line of the larger direction angle when the
// angle between them is at most a half turn. False for parallel or opposed lines.
bool ComputeFilletPoints(const ads_point a1, const ads_point a2, const ads_point b1, const ads_point b2, double r,
                         ads_point tangent1, ads_point centre, ads_point tangent2);
// The crossing of the two infinite lines; false when they are parallel.
bool CrossingOfLines(const ads_point a1, const ads_point a2, const ads_point b1, const ads_point b2, ads_point at);
