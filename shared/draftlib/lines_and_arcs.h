// Feet of perpendiculars, ray and line intersections, tangent points, and circles and
// arcs through three points or from a polyline bulge. Lines are intersected by the
// geometry library (its default tolerance); its Boolean says whether they meet.
#pragma once

#include "ge/linear_ent3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

// out = where the line through the point, at right angles (+pi/2 about Z) to the given
// line, meets it; (0,0,0) when they do not meet. Returns out.
AcGePoint3d& GetFootOnLine(AcGePoint3d& out, const AcGePoint3d& point, AcGeLine3d line);
// The same for the line start-end; sets z to 0 in all three (the caller's) points first.
AcGePoint3d& GetFootOnLine2P(AcGePoint3d& out, AcGePoint3d& point, AcGePoint3d& start, AcGePoint3d& end);
// The foot along the line direction's perpendicular vector; the intersection Boolean.
bool GetPerpendicularFoot(AcGePoint3d& out, const AcGePoint3d& point, AcGeLine3d line);
bool GetPerpendicularFoot2P(AcGePoint3d& out, const AcGePoint3d& point, const AcGePoint3d& start,
                            const AcGePoint3d& end);
// Intersects the line through base along direction with the line; out written on true.
bool IntersectRayWithLine(const AcGePoint3d& base, const AcGeVector3d& direction, AcGeLine3d line,
                          AcGePoint3d& out);
// The two tangent points from an outside point to the circle; nothing written when the
// point lies inside. Returns 0 in both cases.
int GetTangentPoints(const AcGePoint3d& point, const AcGePoint3d& centre, double radius, AcGePoint3d& tangent1,
                     AcGePoint3d& tangent2);

// The circle through three points: 1 and the centre, with start and end set so that the
// counter-clockwise arc from start to end passes through p2; 0 (nothing written) for
// collinear points.
int GetCircleCenter3P(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, AcGePoint3d& centre,
                      AcGePoint3d& start, AcGePoint3d& end);
// As GetCircleCenter3P, plus the arc's bulge tan(sweep / 4), never negative.
int GetArcBulge3P(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, AcGePoint3d& centre,
                  AcGePoint3d& start, AcGePoint3d& end, double& bulge);
// The centre of the arc of included angle 4 atan|bulge| over the chord p1-p2; a
// positive bulge runs clockwise from p1 to p2. Start and end come back in
// counter-clockwise order. Returns 1. A bulge of 0 is no valid input.
int GetBulgeArcCenter(const AcGePoint3d& p1, const AcGePoint3d& p2, double bulge, AcGePoint3d& centre,
                      AcGePoint3d& start, AcGePoint3d& end);
