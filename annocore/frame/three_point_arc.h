// The arc through three points, as centre, radius and angles for an arc entity and as
// the bulge of a polyline segment from the first point to the last.
#pragma once

#include "ge/point3d.h"

// 1 and the arc through a, m and b (taken in the XY plane): the start and end angles run
// counter-clockwise (the end may exceed 2pi), and the bulge belongs to the segment from a
// to b (positive when it turns counter-clockwise). 0 when m lies within 0.001 chords of
// the line a-b or a and b are closer than 0.001 view heights.
int ArcFrom3Points(const AcGePoint3d& a, const AcGePoint3d& m, const AcGePoint3d& b, AcGePoint3d& centre,
                   double& radius, double& startAngle, double& endAngle, double& bulge);
