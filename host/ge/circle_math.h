// Plain planar circle computations shared by the 2D and 3D arcs: the circle through
// three points, and the meeting points of a circle with a line or another circle.
// Touching within the point tolerance counts as one meeting point.
#pragma once

#include "ge/ge_tolerance.h"
#include "ge/point2d.h"

namespace ge_circle {

// False when the points are (nearly) collinear or two of them coincide.
bool circleThrough3Points(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c,
                          AcGePoint2d& center, double& radius, const AcGeTol& tol);

// Parameters t (point = origin + t * vector) where the line meets the circle; returns 0-2.
int lineCircleParams(const AcGePoint2d& origin, const AcGeVector2d& vector, const AcGePoint2d& center,
                     double radius, double params[2], const AcGeTol& tol);

// Meeting points of two circles; returns 0-2 (0 also for concentric circles).
int circleCirclePoints(const AcGePoint2d& c1, double r1, const AcGePoint2d& c2, double r2,
                       AcGePoint2d points[2], const AcGeTol& tol);

// Folds an angle into [0, 2pi).
double foldAngle(double angle);

// Whether the angle lies on the sweep that starts at start and runs sweep radians
// counter-clockwise, with slack radians of play at both ends.
bool angleOnSweep(double angle, double start, double sweep, double slack);

}  // namespace ge_circle
