// Intersections of one pair of shapes in the XY plane: segment a-b, unbounded line
// through a and b, circle (centre, r) and arc (centre, r, start, end; counter-clockwise
// from start to end, passing angle 0 when end < start). Chains hold 3D-point items
// (5009) owned by the caller; null means no point. Points coincide when x and y each
// differ by less than 1e-4; directions agree within 0.001 radian.
#pragma once

#include "ads/resbuf.h"

// 1 when the point lies on the arc (on its circle within 1e-4 and inside its sweep, the
// end points included).
int PointOnArc(const ads_point point, const ads_point centre, double radius, double startAngle, double endAngle);
// 1 when the direction p3->p4 lies strictly between the two directions of the line
// p1-p2 (angle(p1, p2) and angle(p2, p1), the smaller first): which side it points to.
int SideOfLine(const ads_point p1, const ads_point p2, const ads_point p3, const ads_point p4);

// Unbounded line and circle: both points, or the touching point.
resbuf* IntersectLineCircle(const ads_point a, const ads_point b, const ads_point centre, double radius);
int IntersectLineCirclePts(const ads_point a, const ads_point b, const ads_point centre, double radius,
                           ads_point first, ads_point second, int& count);
// Where the segment crosses the circle (arc); a touching point is no crossing.
resbuf* SegmentCircleCrossings(const ads_point a, const ads_point b, const ads_point centre, double radius);
resbuf* SegmentArcCrossings(const ads_point a, const ads_point b, const ads_point centre, double radius,
                            double startAngle, double endAngle);
// The segment's intersections with the circle (arc), a touching point counted once.
resbuf* IntersectSegmentCircle(const ads_point a, const ads_point b, const ads_point centre, double radius);
resbuf* IntersectSegmentArc(const ads_point a, const ads_point b, const ads_point centre, double radius,
                            double startAngle, double endAngle);

// Two circles: one touching point or two crossing points.
resbuf* IntersectCircles(const ads_point c1, double r1, const ads_point c2, double r2);
// As IntersectCircles; also refuses a radius or a centre distance below 1e-4.
int IntersectCirclesPts(const ads_point c1, double r1, const ads_point c2, double r2, ads_point first,
                        ads_point second, int& count);
// Circle-circle points on the arc; on both arcs.
resbuf* IntersectCircleArc(const ads_point circleCentre, double circleRadius, const ads_point arcCentre,
                           double arcRadius, double startAngle, double endAngle);
resbuf* IntersectArcs(const ads_point c1, double r1, double start1, double end1, const ads_point c2, double r2,
                      double start2, double end2);
