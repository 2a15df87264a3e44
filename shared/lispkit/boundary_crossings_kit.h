// Intersections of a probing segment, arc or circle with a boundary given as three shape
// lists, sorted along the probing shape. The shape lists are resbuf chains read item by
// item, each up to its first break in pattern:
//   segments: point pairs (5009 or 5002 items), one pair per segment;
//   circles:  a point followed by a real radius (5001);
//   arcs:     a point followed by three reals: radius, start angle, end angle.
// The crossing routines resolve hits at boundary vertices so that a point moving along
// the segment crosses a closed boundary as often as it passes from inside to outside.
// Results are chains of 3D points owned by the caller; null when there is none.
#pragma once

#include "ads/resbuf.h"

// All intersections, sorted by distance from p1.
resbuf* IntersectSegmentWithShapes(const ads_point p1, const ads_point p2, const resbuf* segments,
                                   const resbuf* circles, const resbuf* arcs);
// As IntersectSegmentWithShapes; a boundary segment missed by the exact test is
// lengthened by 100 units at both ends and its hit kept when it lies on one of its ends.
resbuf* IntersectSegmentWithShapesLoose(const ads_point p1, const ads_point p2, const resbuf* segments,
                                        const resbuf* circles, const resbuf* arcs);
// The crossing points with vertex hits resolved, sorted by distance from p1; a touching
// circle or arc counts as a crossing point.
resbuf* SegmentBoundaryCrossings(const ads_point p1, const ads_point p2, const resbuf* segments,
                                 const resbuf* circles, const resbuf* arcs);
// The same with touching circles and arcs not counted.
resbuf* SegmentBoundaryCrossingsNoTangent(const ads_point p1, const ads_point p2, const resbuf* segments,
                                          const resbuf* circles, const resbuf* arcs);
// The arc's intersections, sorted along the arc from its start angle.
resbuf* IntersectArcWithShapes(const ads_point centre, double radius, double startAngle, double endAngle,
                               const resbuf* segments, const resbuf* circles, const resbuf* arcs);
// The circle's intersections, sorted counter-clockwise from angle 0.
resbuf* IntersectCircleWithShapes(const ads_point centre, double radius, const resbuf* segments,
                                  const resbuf* circles, const resbuf* arcs);
