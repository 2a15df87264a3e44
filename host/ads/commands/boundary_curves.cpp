// Boundary pieces: lines by their end points, arcs by centre, radius and signed sweep.
#include "ads/commands/boundary_curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "db/entities/curve_parts.h"
#include "ge/circle_math.h"

namespace planegeom {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

bool isStraight(const BoundarySegment& piece) { return piece.bulge == 0.0; }

double startAngleOf(const BoundarySegment& piece, const AcGePoint2d& center) {
    return std::atan2(piece.start.y - center.y, piece.start.x - center.x);
}

double lengthOf(const BoundarySegment& piece) {
    if (isStraight(piece)) return piece.start.distanceTo(piece.end);
    AcGePoint2d center;
    double radius = 0;
    circleOf(piece, center, radius);
    return radius * std::fabs(sweepOf(piece));
}

// Crossings of the ray from p towards +x with an arc piece, counted on the parts of the
// arc between its top and bottom points, where its height runs one way; the ends take
// the vertices' own heights so that neighbouring pieces count a vertex once.
bool arcCrossesRay(const BoundarySegment& piece, const AcGePoint2d& p) {
    AcGePoint2d center;
    double radius = 0;
    circleOf(piece, center, radius);
    const double sweep = sweepOf(piece), turn = sweep > 0 ? 1.0 : -1.0;
    const double start = startAngleOf(piece, center);
    struct Stop {
        double offset, y;
    };
    std::vector<Stop> stops = {{0.0, piece.start.y}};
    for (const double extreme : {std::numbers::pi / 2, 3 * std::numbers::pi / 2}) {
        const double offset = ge_circle::foldAngle((extreme - start) * turn);
        if (offset > 1e-12 && offset < std::fabs(sweep) - 1e-12)
            stops.push_back({offset, extreme < std::numbers::pi ? center.y + radius : center.y - radius});
    }
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.offset < b.offset; });
    stops.push_back({std::fabs(sweep), piece.end.y});
    bool crosses = false;
    for (size_t i = 1; i < stops.size(); ++i) {
        if ((stops[i - 1].y > p.y) == (stops[i].y > p.y)) continue;
        const double middle = start + turn * (stops[i - 1].offset + stops[i].offset) / 2;
        const double dy = p.y - center.y;
        const double x = center.x + (std::cos(middle) > 0 ? 1 : -1) * std::sqrt(std::max(0.0, radius * radius - dy * dy));
        if (p.x < x) crosses = !crosses;
    }
    return crosses;
}

}  // namespace

std::array<BoundarySegment, 2> circleHalves(const AcGePoint2d& center, double radius) {
    const AcGePoint2d right(center.x + radius, center.y), left(center.x - radius, center.y);
    return {BoundarySegment{right, left, 1.0}, BoundarySegment{left, right, 1.0}};
}

double sweepOf(const BoundarySegment& piece) { return 4.0 * std::atan(piece.bulge); }

void circleOf(const BoundarySegment& piece, AcGePoint2d& center, double& radius) {
    const curvegeom::BulgeArc arc = curvegeom::bulgeToArc(piece.start, piece.end, piece.bulge);
    center = arc.center;
    radius = arc.radius;
}

std::vector<AcGePoint2d> meetingPoints(const BoundarySegment& a, const BoundarySegment& b, double tolerance) {
    std::vector<AcGePoint2d> found;
    const AcGeTol tol(tolerance, tolerance);
    if (isStraight(a) && isStraight(b)) {
        const AcGeVector2d r = a.end - a.start, q = b.end - b.start;
        const double denominator = cross(r, q);
        if (std::fabs(denominator) > 1e-12 * r.length() * q.length())
            found.push_back(a.start + r * (cross(b.start - a.start, q) / denominator));
    } else if (isStraight(a) || isStraight(b)) {
        const BoundarySegment& line = isStraight(a) ? a : b;
        const BoundarySegment& arc = isStraight(a) ? b : a;
        AcGePoint2d center;
        double radius = 0, at[2];
        circleOf(arc, center, radius);
        const AcGeVector2d along = line.end - line.start;
        const int n = ge_circle::lineCircleParams(line.start, along, center, radius, at, tol);
        for (int i = 0; i < n; ++i) found.push_back(line.start + along * at[i]);
    } else {
        AcGePoint2d c1, c2, points[2];
        double r1 = 0, r2 = 0;
        circleOf(a, c1, r1);
        circleOf(b, c2, r2);
        const int n = ge_circle::circleCirclePoints(c1, r1, c2, r2, points, tol);
        found.assign(points, points + n);
    }
    std::vector<AcGePoint2d> onBoth;
    double at = 0;
    for (const AcGePoint2d& p : found)
        if (positionOn(a, p, tolerance, at) && positionOn(b, p, tolerance, at)) onBoth.push_back(p);
    return onBoth;
}

bool positionOn(const BoundarySegment& piece, const AcGePoint2d& p, double tolerance, double& at) {
    const double length = lengthOf(piece);
    if (length <= tolerance) return false;
    const double slack = tolerance / length;
    if (isStraight(piece)) {
        const AcGeVector2d r = piece.end - piece.start, w = p - piece.start;
        if (std::fabs(cross(r, w)) / length > tolerance) return false;
        at = (w.x * r.x + w.y * r.y) / (length * length);
    } else {
        AcGePoint2d center;
        double radius = 0;
        circleOf(piece, center, radius);
        if (std::fabs(p.distanceTo(center) - radius) > tolerance) return false;
        const double sweep = sweepOf(piece);
        const double turn = std::atan2(p.y - center.y, p.x - center.x) - startAngleOf(piece, center);
        double offset = ge_circle::foldAngle(sweep > 0 ? turn : -turn);
        // Just before the start reads as a small negative offset, not as almost a full turn.
        if (offset > (std::fabs(sweep) + kTwoPi) / 2) offset -= kTwoPi;
        at = offset / std::fabs(sweep);
    }
    return at >= -slack && at <= 1 + slack;
}

AcGePoint2d pointAt(const BoundarySegment& piece, double at) {
    if (at <= 0) return piece.start;
    if (at >= 1) return piece.end;
    if (isStraight(piece)) return piece.start + (piece.end - piece.start) * at;
    AcGePoint2d center;
    double radius = 0;
    circleOf(piece, center, radius);
    const double angle = startAngleOf(piece, center) + sweepOf(piece) * at;
    return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
}

BoundarySegment partBetween(const BoundarySegment& piece, double from, double to) {
    if (from <= 0 && to >= 1) return piece;
    const double bulge = isStraight(piece) ? 0.0 : std::tan(sweepOf(piece) * (to - from) / 4);
    return {pointAt(piece, from), pointAt(piece, to), bulge};
}

AcGePoint2d midPoint(const BoundarySegment& piece) { return pointAt(piece, 0.5); }

double startDirection(const BoundarySegment& piece) {
    const AcGeVector2d chord = piece.end - piece.start;
    return std::atan2(chord.y, chord.x) - 2.0 * std::atan(piece.bulge);
}

double curvature(const BoundarySegment& piece) {
    if (isStraight(piece)) return 0.0;
    AcGePoint2d center;
    double radius = 0;
    circleOf(piece, center, radius);
    return (piece.bulge > 0 ? 1.0 : -1.0) / radius;
}

LeavingKey leavingKey(const BoundarySegment& piece) {
    double direction = std::fmod(startDirection(piece), kTwoPi);
    if (direction < 0) direction += kTwoPi;
    if (direction > kTwoPi - kSameDirection) direction = 0;
    return {direction, curvature(piece)};
}

namespace {

// Curvatures of one circle worked out from different parts of it differ in their last bits.
bool sameCurvature(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

bool leavesBefore(const LeavingKey& a, const LeavingKey& b) {
    if (std::fabs(a.direction - b.direction) <= kSameDirection && !sameCurvature(a.curvature, b.curvature))
        return a.curvature < b.curvature;
    return a.direction < b.direction;
}

bool leaveAlike(const LeavingKey& a, const LeavingKey& b) {
    return std::fabs(a.direction - b.direction) <= kSameDirection && sameCurvature(a.curvature, b.curvature);
}

double loopArea(const std::vector<BoundarySegment>& loop) {
    double area = 0;
    for (const BoundarySegment& piece : loop) {
        area += (piece.start.x * piece.end.y - piece.end.x * piece.start.y) / 2;
        if (isStraight(piece)) continue;
        AcGePoint2d center;
        double radius = 0;
        circleOf(piece, center, radius);
        const double sweep = std::fabs(sweepOf(piece));
        // The circular segment between chord and arc: a counter-clockwise arc bulges to
        // the right of its chord and adds it, a clockwise one takes it away.
        area += (piece.bulge > 0 ? 1 : -1) * radius * radius * (sweep - std::sin(sweep)) / 2;
    }
    return area;
}

bool loopContains(const std::vector<BoundarySegment>& loop, const AcGePoint2d& p) {
    bool in = false;
    for (const BoundarySegment& piece : loop) {
        const AcGePoint2d &a = piece.start, &b = piece.end;
        if (!isStraight(piece)) {
            if (arcCrossesRay(piece, p)) in = !in;
        } else if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

}  // namespace planegeom
