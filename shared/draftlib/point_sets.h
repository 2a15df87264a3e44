// Point sets and number arrays: polygon areas, perimeters and extents, sorting points
// by distance or along a direction, searching within a tolerance, sorting and
// reversing numbers, and the common whole divisor of a set of lengths. Arrays passed
// by value are the function's own copies.
#pragma once

#include "ads/resbuf.h"
#include "ge/ge_arrays.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

// Areas over all edges including the closing one; 0 for fewer than 3 vertices.
double GetPolygonArea(AcGePoint3dArray vertices);
double GetChainPolygonArea(const resbuf* vertices);
// 3D edge lengths including the closing edge; 0 for an empty set.
double GetPolygonPerimeter(AcGePoint3dArray vertices);
double GetChainPerimeter(const resbuf* vertices);
// Minimum and maximum x and y; the outputs are left alone for an empty set.
void GetPointsExtents(AcGePoint3dArray points, AcGePoint2d& minimum, AcGePoint2d& maximum);

// Reorders the items' point values by 3D distance to the reference: nearest first when
// mode is 1, farthest first otherwise. Links and type codes are not touched.
void SortChainByDistance(resbuf* points, const AcGePoint3d& reference, int mode);
// Sorts in place, nearest first; points at equal distance keep their order.
void SortPointsByDistance(AcGePoint3dArray& points, const AcGePoint3d& reference);
// Sorts in place by position along the direction (points closer than 1e-6 in the XY
// plane are not compared); returns the number of points - 1.
int SortPointsAlongVector(AcGePoint3dArray& points, const AcGeVector3d& direction);

int IsPointNearAny(AcGePoint3dArray points, const AcGePoint3d& point, double tolerance);
int FindPointNear(AcGePoint3dArray points, const AcGePoint3d& point, int& index, double tolerance);
int IsValueNearAny(AcGeDoubleArray values, double value, double tolerance);
int FindValueNear(AcGeDoubleArray values, double value, int& index, double tolerance);

AcGeDoubleArray& ReverseDoubles(AcGeDoubleArray& values);
void SortDoubles(AcGeDoubleArray& sorted, AcGeDoubleArray values);
void SortInts(AcGeIntArray& sorted, AcGeIntArray values);
// The largest whole c, 1 <= c < the first value, that divides every value without a
// remainder; 0 for an empty array or when there is none.
int GetCommonDivisor(AcGeDoubleArray values);
