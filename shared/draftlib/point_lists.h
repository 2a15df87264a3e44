// Point lists: arcs, bulged polylines and Bezier curves as points, open polylines
// offset to one side with mitred corners, and where a polyline runs inside a convex
// polygon. Output arrays are emptied first.
#pragma once

#include "ge/ge_arrays.h"
#include "ge/point3d.h"

// Points along the counter-clockwise arc about chords of about `step` (16 chords when the
// arc is shorter than one step), ending at the end point.
void ArcToPoints(AcGePoint3dArray& points, const AcGePoint3d& centre, double radius, double startAngle,
                 double endAngle, double step);
void ArcToPoints3P(AcGePoint3dArray& points, const AcGePoint3d& centre, const AcGePoint3d& start,
                   const AcGePoint3d& end, double step);
// The polyline with its arcs (bulge in the x of each carrier; a positive bulge runs
// clockwise from the vertex to the next) replaced by points; a negative step gives six
// chords per arc.
void BulgePolylineToPoints(AcGePoint3dArray& points, AcGePoint3dArray vertices, AcGePoint3dArray carriers,
                           double step);
// The open polyline offset by the distance to the side of the first segment that the side
// point lies on (corners mitred).
void OffsetPolylineToSide(AcGePoint3dArray& points, AcGePoint3dArray vertices, double distance,
                          const AcGePoint3d& side);
// The same with each segment moved towards the side point on its own side.
void OffsetPolylineToward(AcGePoint3dArray& points, AcGePoint3dArray vertices, double distance,
                          const AcGePoint3d& side);

AcGePoint3d& GetBezierPoint(AcGePoint3d& point, AcGePoint3dArray controls, double t);
// n points at t = i / n, then the last control point; n <= 0 means 10.
void BezierToPoints(AcGePoint3dArray& points, AcGePoint3dArray controls, int n);
// n + 1 points of a cubic curve (exactly four control points, n > 0; else nothing).
void CubicBezierByPowers(AcGePoint3dArray& points, AcGePoint3dArray controls, int n);
void CubicBezierByBernstein(AcGePoint3dArray& points, AcGePoint3dArray controls, int n);
void CubicBezierByPowers4P(AcGePoint3dArray& points, const AcGePoint3d& p0, const AcGePoint3d& p1,
                           const AcGePoint3d& p2, const AcGePoint3d& p3, int n);
void CubicBezierByBernstein4P(AcGePoint3dArray& points, const AcGePoint3d& p0, const AcGePoint3d& p1,
                              const AcGePoint3d& p2, const AcGePoint3d& p3, int n);

// The indices of the polyline's vertices strictly inside the convex polygon, and where
// it enters and leaves it: the crossing points in order of travel with, for each, the
// index of the vertex that ends its segment.
void ClipByConvexPolygon(AcGePoint3dArray polyline, AcGePoint3dArray polygon, AcGeIntArray& inside,
                         AcGePoint3dArray& crossings, AcGeIntArray& crossingIndices);
