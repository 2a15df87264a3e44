// The straight and circular pieces a BOUNDARY pick works on, on plain values: where two
// pieces meet, where a point lies along a piece, the part between two such places, the
// direction a piece leaves its start in, and the area and inside tests of loops of pieces.
#pragma once

#include <array>
#include <vector>

#include "ge/point2d.h"

namespace planegeom {

// A piece from start to end: straight when bulge is 0, otherwise the circular arc whose
// bulge is tan(sweep / 4), positive for counter-clockwise (the arc then lies to the right
// of the chord), as a polyline segment carries it.
struct BoundarySegment {
    AcGePoint2d start;
    AcGePoint2d end;
    double bulge = 0.0;
};

// A circle as two half circles, counter-clockwise from the point right of the centre.
std::array<BoundarySegment, 2> circleHalves(const AcGePoint2d& center, double radius);

// Points where the two pieces cross or touch, found by the curve intersections of the
// host's entities.
std::vector<AcGePoint2d> meetingPoints(const BoundarySegment& a, const BoundarySegment& b, double tolerance);

// Where p lies along the piece: 0 at the start, 1 at the end (by length); false when p is
// farther than the tolerance from the piece.
bool positionOn(const BoundarySegment& piece, const AcGePoint2d& p, double tolerance, double& at);

AcGePoint2d pointAt(const BoundarySegment& piece, double at);
// The part of the piece between two positions along it.
BoundarySegment partBetween(const BoundarySegment& piece, double from, double to);
AcGePoint2d midPoint(const BoundarySegment& piece);

// The direction the piece leaves its start in (radians) and its signed curvature there
// (positive when it turns left): together they order pieces leaving one point.
double startDirection(const BoundarySegment& piece);
double curvature(const BoundarySegment& piece);
// How a piece leaves its start, for ordering the pieces that leave one point
// counter-clockwise: by direction in [0, 2pi), and where two leave in one direction (closer
// than kSameDirection) by curvature, the one turning more to the left further round.
struct LeavingKey {
    double direction;
    double curvature;
};
constexpr double kSameDirection = 1e-7;
LeavingKey leavingKey(const BoundarySegment& piece);
bool leavesBefore(const LeavingKey& a, const LeavingKey& b);
// Whether the two leave alike (one direction, one curvature, each within its rounding):
// pieces drawn over one another, or one piece's way back.
bool leaveAlike(const LeavingKey& a, const LeavingKey& b);
// The sweep of an arc piece, signed like its bulge (0 for a straight piece).
double sweepOf(const BoundarySegment& piece);
// Centre and radius of an arc piece.
void circleOf(const BoundarySegment& piece, AcGePoint2d& center, double& radius);

// Area enclosed by a closed chain of pieces, positive when it runs counter-clockwise.
double loopArea(const std::vector<BoundarySegment>& loop);
// Whether p lies inside the closed chain of pieces.
bool loopContains(const std::vector<BoundarySegment>& loop, const AcGePoint2d& p);

}  // namespace planegeom
