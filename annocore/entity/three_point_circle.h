// The circle through three points in a plane parallel to the XY plane, found where the
// perpendicular bisectors of the first two sides meet. The older balloon entities draw
// with it.
#pragma once

#include "ge/point3d.h"

// 1 with the centre and the radius (the distance from p1); 0 when the points lie on one
// line or two of them coincide: there is no such circle, and centre and radius are left
// as they were.
int CircleFrom3Points(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, AcGePoint3d& centre,
                      double& radius);
