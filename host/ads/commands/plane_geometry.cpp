// Circles, bulges and fit curves.
#include "ads/commands/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace planegeom {

namespace {

// Computes circles, converts arcs between tangent, three-point and bulge form, and builds a smooth
// curve of arc pairs through given points. circleThrough is the base: it supplies the tangents at
// the fit points and the centre for bulgeThrough. fitCurve first settles one tangent per point,
// then places a joint inside each segment and turns both halves into bulges through signedAngle
// and bulgeOfSweep. Since neighbouring segments share the tangent at their common point, the curve
// has no kink there.
double cross(const AcGeVector2d& u, const AcGeVector2d& v) { return u.x * v.y - u.y * v.x; }
double dot(const AcGeVector2d& u, const AcGeVector2d& v) { return u.x * v.x + u.y * v.y; }
// A zero vector yields (1,0), so callers get a unit vector even where points coincide.
AcGeVector2d unit(const AcGeVector2d& v) {
    const double l = std::hypot(v.x, v.y);
    return l > 0 ? AcGeVector2d(v.x / l, v.y / l) : AcGeVector2d(1, 0);
}

// The tangent of the curve at points[i]: along the circle through it and its neighbours,
// or along the chord where they are in line.
AcGeVector2d tangentAt(const AcGePoint2d& prev, const AcGePoint2d& p, const AcGePoint2d& next) {
    auto circle = circleThrough(prev, p, next);
    if (!circle) return unit(next - prev);
    AcGeVector2d radial = p - circle->center;
    AcGeVector2d t(-radial.y, radial.x);
    // The perpendicular to the radius can point either way; it is turned to agree with the
    // direction of travel from prev to next.
    if (dot(t, next - prev) < 0) t = AcGeVector2d(-t.x, -t.y);
    return unit(t);
}

// The tangent at an open end: the circle through the first three points.
AcGeVector2d endTangentOfThree(const AcGePoint2d& end, const AcGePoint2d& second, const AcGePoint2d& third,
                               bool atStart) {
    auto circle = circleThrough(end, second, third);
    if (!circle) return unit(atStart ? second - end : end - second);
    AcGeVector2d radial = end - circle->center;
    AcGeVector2d t(-radial.y, radial.x);
    // At the far end the points are passed backwards, second being the one before the end, so the
    // difference is swapped to keep the tangent along the direction of travel.
    const AcGeVector2d along = atStart ? second - end : end - second;
    if (dot(t, along) < 0) t = AcGeVector2d(-t.x, -t.y);
    return unit(t);
}

}  // namespace

std::optional<Circle> circleThrough(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c) {
    const double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    const double scale = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y), std::fabs(c.x),
                                   std::fabs(c.y), 1.0});
    // d is four times the signed area of the triangle and grows with the square of the
    // coordinates, so the limit does too: at coordinates near 1e6 it is about 1. The floor of 1.0
    // in scale keeps the limit above zero near the origin.
    if (std::fabs(d) < 1e-12 * scale * scale) return std::nullopt;
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    Circle circle;
    circle.center = AcGePoint2d((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                                (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d);
    circle.radius = std::hypot(a.x - circle.center.x, a.y - circle.center.y);
    return circle;
}

double signedAngle(const AcGeVector2d& u, const AcGeVector2d& v) { return std::atan2(cross(u, v), dot(u, v)); }

// A half circle gives tan(pi/4) = 1, a straight segment 0. The value grows without bound as the
// sweep nears a full turn.
double bulgeOfSweep(double sweep) { return std::tan(sweep / 4.0); }

// The angle from the tangent to the chord is half the sweep, hence the factor 2. Leaving (0,0)
// along (1,0) for (1,1) makes pi/4, a sweep of pi/2 and a bulge of about 0.414.
double bulgeFromStartTangent(const AcGePoint2d& a, const AcGeVector2d& tangent, const AcGePoint2d& b) {
    return bulgeOfSweep(2.0 * signedAngle(tangent, b - a));
}

double bulgeFromEndTangent(const AcGePoint2d& a, const AcGePoint2d& b, const AcGeVector2d& tangent) {
    return bulgeOfSweep(2.0 * signedAngle(b - a, tangent));
}

double bulgeThrough(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c) {
    auto circle = circleThrough(a, b, c);
    // Points in line give a straight segment from a to c, even when b lies outside it.
    if (!circle) return 0.0;
    // The sweep from a to c that passes b.
    const double sa = std::atan2(a.y - circle->center.y, a.x - circle->center.x);
    const double sb = std::atan2(b.y - circle->center.y, b.x - circle->center.x);
    const double sc = std::atan2(c.y - circle->center.y, c.x - circle->center.x);
    auto ccw = [](double from, double to) {
        double s = to - from;
        while (s < 0) s += 2 * M_PI;
        return s;
    };
    const double toC = ccw(sa, sc);
    // If b is not met before c going counter-clockwise, the arc runs the other way and the sweep
    // is negative. For (1,0), (0,-1), (-1,0), b lies at 3pi/2 and c at pi, so the sweep is pi -
    // 2pi = -pi and the bulge -1.
    const double sweep = ccw(sa, sb) < toC ? toC : toC - 2 * M_PI;
    return bulgeOfSweep(sweep);
}

// Inverse of bulgeFromEndTangent: the chord direction is turned by half the sweep. With bulge 1
// and a chord along (1,0) the arrival direction is (0,1).
AcGeVector2d endTangent(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
    const AcGeVector2d chord = unit(b - a);
    const double half = 2.0 * std::atan(bulge);  // half the sweep
    const double c = std::cos(half), s = std::sin(half);
    return AcGeVector2d(chord.x * c - chord.y * s, chord.x * s + chord.y * c);
}

std::vector<Vertex> fitCurve(const std::vector<AcGePoint2d>& points, bool closed) {
    std::vector<Vertex> out;
    const size_t n = points.size();
    // Fewer than three points define no circle, so they come back joined by straight segments.
    if (n < 3) {
        for (const auto& p : points) out.push_back({p, 0.0});
        return out;
    }
    std::vector<AcGeVector2d> tangents(n);
    for (size_t i = 0; i < n; ++i) {
        if (closed || (i > 0 && i + 1 < n)) {
            tangents[i] = tangentAt(points[(i + n - 1) % n], points[i], points[(i + 1) % n]);
        }
    }
    if (!closed) {
        tangents[0] = endTangentOfThree(points[0], points[1], points[2], true);
        tangents[n - 1] = endTangentOfThree(points[n - 1], points[n - 2], points[n - 3], false);
    }
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const AcGePoint2d& p1 = points[i];
        const AcGePoint2d& p2 = points[(i + 1) % n];
        const AcGeVector2d& t1 = tangents[i];
        const AcGeVector2d& t2 = tangents[(i + 1) % n];
        const AcGeVector2d v = p2 - p1;
        const AcGeVector2d t = t1 + t2;
        // alpha is the distance from each end along its tangent to q1 and q2, chosen so that q1
        // and q2 lie 2 * alpha apart. Squaring that condition gives denom * alpha^2 + 2 * dot(v,
        // t) * alpha - dot(v, v) = 0.
        const double denom = 2.0 * (1.0 - dot(t1, t2));
        double alpha;
        // With equal tangents the quadratic term vanishes and the linear equation is solved
        // instead. If the chord is also at right angles to the tangent, half its length is used,
        // which gives an S of two half circles.
        if (std::fabs(denom) < 1e-12) {
            const double vt = dot(v, t2);
            alpha = std::fabs(vt) > 1e-12 ? dot(v, v) / (4.0 * vt) : std::hypot(v.x, v.y) / 2.0;
        } else {
            const double vt = dot(v, t);
            // The root with the plus sign is the one that is not negative. For p1 (0,0), p2 (2,0)
            // and tangents (0,1), (0,-1), denom is 4 and alpha sqrt(16) / 4 = 1.
            alpha = (-vt + std::sqrt(vt * vt + denom * dot(v, v))) / denom;
        }
        const AcGePoint2d q1 = p1 + t1 * alpha;
        const AcGePoint2d q2 = p2 - t2 * alpha;
        // Midway, the joint is alpha away from both q1 and q2, so each arc has equal tangent
        // lengths and both touch the line q1-q2 there. In the example above the joint is (1,1).
        const AcGePoint2d joint((q1.x + q2.x) / 2.0, (q1.y + q2.y) / 2.0);
        out.push_back({p1, bulgeFromStartTangent(p1, t1, joint)});
        out.push_back({joint, bulgeFromEndTangent(joint, p2, t2)});
    }
    // A closed curve needs no last vertex, because its last arc runs back to the first one.
    if (!closed) out.push_back({points[n - 1], 0.0});
    return out;
}

}  // namespace planegeom
