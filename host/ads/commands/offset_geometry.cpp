// Offsets of polylines.
#include "ads/commands/offset_geometry.h"

#include <cmath>
#include <optional>

namespace planegeom {

namespace {

// Offsets a polyline by shifting the ends of its segments along their normals and then choosing
// one point per vertex from the shifted ends. offsetVertices gets the end tangents of an arc by
// turning its chord with rotated, and leftNormal makes them unit normals, so the sign of the
// distance picks the side. Straight neighbours meet where their lines cross, other neighbours
// halfway between their ends. nearestSegment and sideOfSegment work on the original vertices and
// can tell which segment a point belongs to and on which side it lies.
AcGeVector2d rotated(const AcGeVector2d& v, double angle) {
    return AcGeVector2d(v.x * std::cos(angle) - v.y * std::sin(angle), v.x * std::sin(angle) + v.y * std::cos(angle));
}

// A zero-length tangent gives a zero normal, so a segment whose ends coincide is not shifted and
// no division by zero occurs.
AcGeVector2d leftNormal(const AcGeVector2d& tangent) {
    const double length = std::hypot(tangent.x, tangent.y);
    return length > 0 ? AcGeVector2d(-tangent.y / length, tangent.x / length) : AcGeVector2d(0, 0);
}

struct Segment {
    AcGePoint2d start, end;  // offset ends
    bool straight = true;
};

// Solves for the point of a's line that lies on b's line. t is not limited to 0..1, because at an
// outer corner the lines meet beyond the segments: (0,-1)-(10,-1) and (11,0)-(11,5) give t = 55 /
// 50 = 1.1 and the corner (11,-1). Parallel lines give none.
std::optional<AcGePoint2d> crossing(const Segment& a, const Segment& b) {
    const AcGeVector2d u = a.end - a.start, v = b.end - b.start;
    const double denominator = u.x * v.y - u.y * v.x;
    if (std::fabs(denominator) < 1e-12) return std::nullopt;
    const AcGeVector2d w = b.start - a.start;
    const double t = (w.x * v.y - w.y * v.x) / denominator;
    return a.start + u * t;
}

AcGePoint2d midpoint(const AcGePoint2d& a, const AcGePoint2d& b) { return AcGePoint2d((a.x + b.x) / 2, (a.y + b.y) / 2); }

}  // namespace

int sideOfSegment(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& point) {
    const double cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

size_t nearestSegment(const std::vector<Vertex>& vertices, bool closed, const AcGePoint2d& point) {
    const size_t n = vertices.size(), segments = closed ? n : n - 1;
    size_t best = 0;
    double bestDistance = INFINITY;
    for (size_t i = 0; i < segments; ++i) {
        const AcGePoint2d a = vertices[i].point, b = vertices[(i + 1) % n].point;
        const AcGeVector2d ab = b - a;
        const double length2 = ab.x * ab.x + ab.y * ab.y;
        double t = length2 > 0 ? ((point.x - a.x) * ab.x + (point.y - a.y) * ab.y) / length2 : 0;
        // Clamping keeps the foot on the segment. For the point (11,4) and the segment
        // (0,0)-(10,0), t = 1.1 becomes 1 and the distance is measured to the end (10,0).
        t = std::fmax(0, std::fmin(1, t));
        const double d = point.distanceTo(a + ab * t);
        // Strictly less, so of equally near segments the first one wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

std::vector<Vertex> offsetVertices(const std::vector<Vertex>& vertices, bool closed, double signedDistance) {
    const size_t n = vertices.size();
    if (n < 2) return vertices;
    const size_t count = closed ? n : n - 1;
    std::vector<Segment> segments(count);
    for (size_t i = 0; i < count; ++i) {
        const AcGePoint2d a = vertices[i].point, b = vertices[(i + 1) % n].point;
        // A bulge is the tangent of a quarter of the sweep, and chord and end tangents differ by
        // half the sweep. Bulge 1 from (10,0) to (-10,0) gives pi/2: the start tangent points up,
        // its left normal is (-1,0), and distance 2 moves the start to (8,0).
        const double halfSweep = 2 * std::atan(vertices[i].bulge);
        const AcGeVector2d chord = b - a;
        segments[i].start = a + leftNormal(rotated(chord, -halfSweep)) * signedDistance;
        segments[i].end = b + leftNormal(rotated(chord, halfSweep)) * signedDistance;
        segments[i].straight = vertices[i].bulge == 0.0;
    }
    // Copying the input carries the bulges over; only the points are replaced below.
    std::vector<Vertex> result(vertices);
    for (size_t k = 0; k < n; ++k) {
        const bool hasBefore = closed || k > 0, hasAfter = closed || k < count;
        if (!hasBefore) {
            result[k].point = segments[0].start;
        } else if (!hasAfter) {
            result[k].point = segments[count - 1].end;
        } else {
            // The modulo makes vertex 0 of a closed polyline follow the last segment.
            const Segment& before = segments[(k + count - 1) % count];
            const Segment& after = segments[k % count];
            std::optional<AcGePoint2d> corner;
            if (before.straight && after.straight) corner = crossing(before, after);
            // Where straight neighbours are in line, or an arc joins tangentially, the two shifted
            // ends coincide and the midpoint is that same point.
            result[k].point = corner ? *corner : midpoint(before.end, after.start);
        }
    }
    return result;
}

}  // namespace planegeom
