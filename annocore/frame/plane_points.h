// Points and lines of the plane geometry helpers: distances, polar points, perpendicular
// feet, orthogonal snapping, line intersections and point sorting.
#pragma once

#include "ge/ge_arrays.h"
#include "ge/point3d.h"

class AcDbLine;

// The 3D distance.
double PointDistance(const AcGePoint3d& p, const AcGePoint3d& q);
// out = base moved by the distance in the direction of the angle (XY plane).
void PolarPoint(const AcGePoint3d& base, double angle, double distance, AcGePoint3d& out);
// out = the foot of the perpendicular from p onto the infinite line through a and b;
// a itself when a and b are equal.
void PerpendicularFoot(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p, AcGePoint3d& out);
// The distance from p to the infinite line through a and b.
double DistanceToLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p);
// Makes q horizontal or vertical to p by the octant of the angle from p to q (at exactly
// 45 degrees vertical); only that one coordinate of q changes.
void SnapOrthogonal(const AcGePoint3d& p, AcGePoint3d& q);
// Appends the intersections of two lines: the first line's ends when the second lies on
// its line, else the points on the first line's segment where the second line's
// infinite line crosses it.
void IntersectLines(const AcDbLine* line1, const AcDbLine* line2, AcGePoint3dArray& points);
// 1 and p and q exchanged when q sorts before p: mode 0 by x, 1 by y, any other by y and
// then x; 0 otherwise.
int SwapPointsIfBefore(AcGePoint3d& p, AcGePoint3d& q, int mode);
// Sorts ascending by the mode's key (SwapPointsIfBefore); equal keys may change order.
void SortPoints(AcGePoint3dArray& points, int mode);
