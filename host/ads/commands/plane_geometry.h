// Plane geometry of the drawing commands on plain values: circles through points, arcs
// given by tangents or centres as polyline bulges, and the fit curve of a polyline (two
// arcs per segment, tangent at the vertices).
#pragma once

#include <optional>
#include <vector>

#include "ge/point2d.h"
#include "ge/vector2d.h"

namespace planegeom {

struct Circle {
    AcGePoint2d center;
    double radius = 0.0;
};

// None when the points are (nearly) on one line.
std::optional<Circle> circleThrough(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c);
// The signed angle from u to v, in (-pi, pi].
double signedAngle(const AcGeVector2d& u, const AcGeVector2d& v);
// The bulge of an arc of the given sweep (counter-clockwise positive).
double bulgeOfSweep(double sweep);
// The arc from a to b that leaves a along tangent: its bulge.
double bulgeFromStartTangent(const AcGePoint2d& a, const AcGeVector2d& tangent, const AcGePoint2d& b);
// The arc from a to b that arrives at b along tangent: its bulge.
double bulgeFromEndTangent(const AcGePoint2d& a, const AcGePoint2d& b, const AcGeVector2d& tangent);
// The arc from a to c through b: its bulge.
double bulgeThrough(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c);
// The direction in which a segment with the bulge arrives at b.
AcGeVector2d endTangent(const AcGePoint2d& a, const AcGePoint2d& b, double bulge);

struct Vertex {
    AcGePoint2d point;
    double bulge = 0.0;
};
// The fit curve through the vertices: each segment becomes two arcs meeting at an added
// vertex, with one tangent at every original vertex.
std::vector<Vertex> fitCurve(const std::vector<AcGePoint2d>& points, bool closed);

}  // namespace planegeom
