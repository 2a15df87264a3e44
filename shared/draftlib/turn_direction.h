// Turn direction and orientation in the XY plane: twice the signed triangle area, the
// clockwise test of a three-point path (turn direction decided at 1e-7), the
// orientation of a polygon given as a point chain or array, and point-in-convex-polygon
// tests.
#pragma once

#include "ads/resbuf.h"
#include "ge/ge_arrays.h"
#include "ge/point2d.h"
#include "ge/point3d.h"

// Twice the signed area of the triangle; positive when p1 -> p2 -> p3 runs
// counter-clockwise. z is ignored.
double GetSignedArea2x(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
double GetSignedArea2x2d(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3);

// 1 when p1 -> p2 -> p3 turns clockwise or runs straight on, else 0.
int IsClockwiseTurn(const ads_point p1, const ads_point p2, const ads_point p3);
int IsClockwiseTurn3d(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
// -1 for fewer than 2 vertices, 0 for 2; else the turn at the lowest vertex.
int IsChainClockwise(const resbuf* vertices);
int IsPolygonClockwise(AcGePoint3dArray vertices);

// 1 inside, 0 on the line of an edge, -1 outside, RTERROR for fewer than 3 vertices.
// `count` is the number of edges tested, `index` the position of the last tested
// edge's second vertex.
int PointInConvexPolygon(const AcGePoint3d& point, const resbuf* vertices, int& count, int& index);
// 1 strictly inside; 0 on an edge line or outside; -1 for fewer than 3 vertices.
int IsInsideConvexPolygon(const AcGePoint3d& point, AcGePoint3dArray vertices);
