// Curve pieces: construction, evaluation, extents, intersections and snap helpers.
#include "db/entities/curve_parts.h"
#include "ge/circle_math.h"

#include <algorithm>
#include <cmath>

namespace curvegeom {

namespace {

// Slack in radians for parameters that rounding has pushed just past the end of an arc.
constexpr double kAngleEps = 1e-9;

// A zero vector comes back unchanged instead of being divided by zero; arbitraryAxes relies on
// that to detect a missing normal.
AcGeVector3d unit(const AcGeVector3d& v) {
    const double len = v.length();
    return len > 0.0 ? v / len : v;
}

// Local frame of an arc piece: unit axes along the major and minor directions and the
// semi-axis lengths.
struct ConicFrame {
    AcGePoint3d center;
    AcGeVector3d e1, e2, n;
    double a = 1.0, b = 1.0;
};

// The normal and the major axis must be perpendicular, otherwise e2 is not of unit length. With
// normal +Z, major axis (0, 4, 0) and ratio 0.5 this gives a = 4, b = 2 and e2 = (-1, 0, 0).
ConicFrame frameOf(const CurvePiece& p) {
    ConicFrame f;
    f.center = p.center;
    f.n = unit(p.normal);
    f.a = p.majorAxis.length();
    f.e1 = unit(p.majorAxis);
    f.e2 = f.n.crossProduct(f.e1);
    f.b = f.a * p.ratio;
    return f;
}

// Splits a point into u and v within the plane of the arc and its signed height h above that
// plane.
void local(const ConicFrame& f, const AcGePoint3d& pt, double& u, double& v, double& h) {
    const AcGeVector3d d = pt - f.center;
    u = d.dotProduct(f.e1);
    v = d.dotProduct(f.e2);
    h = d.dotProduct(f.n);
}

double paramOf(const ConicFrame& f, const AcGePoint3d& pt) {
    double u, v, h;
    local(f, pt, u, v, h);
    // Dividing by the semi-axes turns the ellipse into a unit circle, so the result is the
    // parameter pointAtParam takes and not the visible angle. With a = 4 and b = 2, the point
    // (2.83, 1.41) has parameter 45 degrees although it is seen at about 26.6.
    return normalizeAngle(std::atan2(v / f.b, u / f.a));
}

bool paramInRange(const CurvePiece& p, double t) {
    if (p.isClosed()) return true;
    // Measuring from the start makes arcs across angle zero work: for 350 to 370 degrees, t = 5
    // lies 15 past the start, within the span of 20.
    const double rel = normalizeAngle(t - p.startParam);
    const double span = p.endParam - p.startParam;
    // A point a hair before the start folds to almost a full turn, so that end of the scale has to
    // count as a hit too.
    return rel <= span + kAngleEps || rel >= kTwoPi - kAngleEps;
}

// The floor of 1 keeps scaled tolerances from shrinking to nothing on tiny pieces.
double sizeOf(const CurvePiece& p) {
    return p.isLine() ? std::max(1.0, p.start.distanceTo(p.end)) : std::max(1.0, p.radius());
}

// Whether a point found on piece p lies within its bounds (or anywhere when extended).
bool withinPiece(const CurvePiece& p, bool extended, const AcGePoint3d& pt, double tol) {
    if (extended) return true;
    if (p.isLine()) {
        const AcGeVector3d d = p.end - p.start;
        const double len2 = d.lengthSqrd();
        if (len2 == 0.0) return pt.distanceTo(p.start) <= tol;
        const double s = (pt - p.start).dotProduct(d) / len2;
        // Turns the distance tolerance into a fraction of the line: for length 10, a tolerance of
        // 0.001 becomes 0.0001.
        const double eps = tol / std::sqrt(len2);
        return s >= -eps && s <= 1.0 + eps;
    }
    // Only the parameter is tested here, so the point must already be known to lie on the curve.
    return paramInRange(p, paramOf(frameOf(p), pt));
}

// Finds the closest points of the two infinite lines and accepts them if they coincide. For
// (0,0)-(1,0) and (3,-1)-(3,1) it gets s = 12 / 4 = 3 and u = 2 / 4 = 0.5, so the point is (3, 0);
// that s is past the end of a is left to withinPiece.
std::vector<AcGePoint3d> lineLine(const CurvePiece& a, const CurvePiece& b, double tol) {
    const AcGeVector3d d1 = a.end - a.start;
    const AcGeVector3d d2 = b.end - b.start;
    const AcGeVector3d r = a.start - b.start;
    const double aa = d1.dotProduct(d1), bb = d1.dotProduct(d2), cc = d2.dotProduct(d2);
    const double dd = d1.dotProduct(r), ee = d2.dotProduct(r);
    const double denom = aa * cc - bb * bb;
    // denom equals aa * cc times the squared sine of the angle between the lines, which makes the
    // test independent of their lengths. Parallel lines give no point, even where they overlap,
    // and neither do lines of zero length.
    if (aa == 0.0 || cc == 0.0 || std::fabs(denom) <= 1e-12 * aa * cc) return {};
    const double s = (bb * ee - cc * dd) / denom;
    const double u = (aa * ee - bb * dd) / denom;
    const AcGePoint3d p = a.start + d1 * s;
    const AcGePoint3d q = b.start + d2 * u;
    const double scale = std::max({1.0, std::sqrt(aa), std::sqrt(cc)});
    // In space the lines may pass each other without meeting; a gap above the tolerance means they
    // are skew.
    if (p.distanceTo(q) > tol * scale * 10.0) return {};
    return {p + (q - p) * 0.5};
}

std::vector<AcGePoint3d> lineConic(const CurvePiece& line, const CurvePiece& arc, double tol) {
    const ConicFrame f = frameOf(arc);
    double u0, v0, h0, u1, v1, h1;
    local(f, line.start, u0, v0, h0);
    local(f, line.end, u1, v1, h1);
    const double scale = std::max(sizeOf(line), sizeOf(arc));
    std::vector<AcGePoint3d> out;
    const AcGeVector3d d = line.end - line.start;
    // With both ends in the plane of the arc the problem is a flat quadratic; otherwise the line
    // can pierce the plane at one point at most.
    if (std::fabs(h0) <= tol * scale * 10.0 && std::fabs(h1) <= tol * scale * 10.0) {
        const double du = u1 - u0, dv = v1 - v0;
        const double ia = 1.0 / (f.a * f.a), ib = 1.0 / (f.b * f.b);
        // Putting u0 + s * du and v0 + s * dv into the ellipse equation gives A * s² + B * s + C =
        // 0. For the line (0,0)-(1,1) and semi-axes 4 and 2: A = 0.3125, B = 0, C = -1, so s is
        // about ±1.789.
        const double A = du * du * ia + dv * dv * ib;
        const double B = 2.0 * (u0 * du * ia + v0 * dv * ib);
        const double C = u0 * u0 * ia + v0 * v0 * ib - 1.0;
        if (A == 0.0) return out;
        double disc = B * B - 4.0 * A * C;
        // Rounding can push the discriminant of a tangent slightly to either side of zero. Inside
        // this band one touching point is reported, neither none nor two almost equal ones.
        const double discTol = 1e-10 * std::max(1.0, B * B);
        if (disc < -discTol) return out;
        if (disc < discTol) {
            out.push_back(line.start + d * (-B / (2.0 * A)));
            return out;
        }
        disc = std::sqrt(disc);
        out.push_back(line.start + d * ((-B - disc) / (2.0 * A)));
        out.push_back(line.start + d * ((-B + disc) / (2.0 * A)));
        return out;
    }
    const double dh = h1 - h0;
    if (std::fabs(dh) < 1e-15) return out;
    // Height changes linearly along the line, so it reaches zero at -h0 / dh: with h0 = -2 and h1
    // = 3 that is 0.4 of the way.
    const AcGePoint3d p = line.start + d * (-h0 / dh);
    double u, v, h;
    local(f, p, u, v, h);
    const double value = (u * u) / (f.a * f.a) + (v * v) / (f.b * f.b) - 1.0;
    // Piercing the plane isn't enough; the point must also satisfy the ellipse equation.
    if (std::fabs(value) <= 1e-7) out.push_back(p);
    return out;
}

bool coplanar(const CurvePiece& a, const CurvePiece& b, double tol) {
    const AcGeVector3d na = unit(a.normal), nb = unit(b.normal);
    // The length of the cross product ignores direction, so opposite normals still count as the
    // same plane.
    if (na.crossProduct(nb).length() > 1e-9) return false;
    return std::fabs((b.center - a.center).dotProduct(na)) <= tol * std::max(sizeOf(a), sizeOf(b)) * 10.0;
}

std::vector<AcGePoint3d> circleCircle(const CurvePiece& a, const CurvePiece& b, double tol) {
    const ConicFrame f = frameOf(a);
    double u, v, h;
    local(f, b.center, u, v, h);
    const double r1 = a.radius(), r2 = b.radius();
    const double d = std::hypot(u, v);
    const double scale = std::max(r1, r2);
    // Concentric circles have no single line of centres, and d is a divisor below. Identical
    // circles therefore give no points either.
    if (d <= tol * scale) return {};
    // Either the circles are too far apart or one lies wholly inside the other.
    if (d > r1 + r2 + tol * scale || d < std::fabs(r1 - r2) - tol * scale) return {};
    // Distance from the centre of a to the common chord. For radii 3 and 5 with centres 5 apart it
    // is (9 - 25 + 25) / 10 = 0.9, and half the chord is sqrt(9 - 0.81), about 2.86.
    const double along = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
    const double h2 = r1 * r1 - along * along;
    const double across = h2 > 0.0 ? std::sqrt(h2) : 0.0;
    const double ux = u / d, vy = v / d;
    const AcGePoint3d base = f.center + f.e1 * (ux * along) + f.e2 * (vy * along);
    if (across <= tol * scale) return {base};
    const AcGeVector3d perp = f.e1 * (-vy) + f.e2 * ux;
    return {base + perp * across, base - perp * across};
}

// Coplanar conics in general position: walk the whole of a, find where it crosses b's
// ellipse and refine by bisection.
std::vector<AcGePoint3d> conicConic(const CurvePiece& a, const CurvePiece& b) {
    const ConicFrame fb = frameOf(b);
    // Negative inside the ellipse of b, zero on it and positive outside, so a change of sign marks
    // a crossing.
    auto value = [&](double t) {
        double u, v, h;
        local(fb, a.pointAtParam(t), u, v, h);
        return (u * u) / (fb.a * fb.a) + (v * v) / (fb.b * fb.b) - 1.0;
    };
    std::vector<AcGePoint3d> out;
    const int steps = 1440;
    double t0 = 0.0, v0 = value(t0);
    for (int i = 1; i <= steps; ++i) {
        const double t1 = kTwoPi * i / steps;
        const double v1 = value(t1);
        if (v0 == 0.0) {
            out.push_back(a.pointAtParam(t0));
        } else if ((v0 < 0.0) != (v1 < 0.0) && v1 != 0.0) {
            double lo = t0, hi = t1, vlo = v0;
            // Halving 80 times narrows the quarter-degree step to the limit of a double. lo keeps
            // the sign it started with, and hi stays on the other side.
            for (int k = 0; k < 80; ++k) {
                const double mid = 0.5 * (lo + hi);
                const double vm = value(mid);
                if ((vm < 0.0) == (vlo < 0.0)) { lo = mid; vlo = vm; } else { hi = mid; }
            }
            out.push_back(a.pointAtParam(0.5 * (lo + hi)));
        }
        t0 = t1;
        v0 = v1;
    }
    return out;
}

AcGePoint3d nearestOnPiece(const CurvePiece& p, const AcGePoint3d& pt) {
    if (p.isLine()) {
        const AcGeVector3d d = p.end - p.start;
        const double len2 = d.lengthSqrd();
        if (len2 == 0.0) return p.start;
        const double s = std::clamp((pt - p.start).dotProduct(d) / len2, 0.0, 1.0);
        return p.start + d * s;
    }
    const ConicFrame f = frameOf(p);
    if (p.isCircular()) {
        double u, v, h;
        local(f, pt, u, v, h);
        // On the axis of the circle all its points are equally near and the angle has no meaning,
        // so one of the ends is returned.
        if (u != 0.0 || v != 0.0) {
            const double t = normalizeAngle(std::atan2(v, u));
            // The point in the same direction is the nearest if the arc covers it; otherwise it is
            // the closer end.
            if (paramInRange(p, t)) return p.pointAtParam(t);
        }
        const AcGePoint3d s = p.startPoint(), e = p.endPoint();
        return pt.distanceTo(s) <= pt.distanceTo(e) ? s : e;
    }
    // Ellipse: sample, then narrow down around the best sample.
    const int steps = 720;
    const double span = p.endParam - p.startParam;
    double best = p.startParam, bestDist = pt.distanceTo(p.pointAtParam(best));
    for (int i = 1; i <= steps; ++i) {
        const double t = p.startParam + span * i / steps;
        const double dist = pt.distanceTo(p.pointAtParam(t));
        if (dist < bestDist) { bestDist = dist; best = t; }
    }
    // The minimum is sought within one sample on either side of the best one, without leaving the
    // arc.
    double lo = std::max(p.startParam, best - span / steps), hi = std::min(p.endParam, best + span / steps);
    for (int k = 0; k < 100; ++k) {
        // Each pass drops the third next to the worse of the two probes. After 100 passes the
        // bracket is about 2.5e-18 of its first width.
        const double m1 = lo + (hi - lo) / 3.0, m2 = hi - (hi - lo) / 3.0;
        if (pt.distanceTo(p.pointAtParam(m1)) < pt.distanceTo(p.pointAtParam(m2))) hi = m2; else lo = m1;
    }
    return p.pointAtParam(0.5 * (lo + hi));
}

}  // namespace

double normalizeAngle(double angle) { return ge_circle::foldAngle(angle); }

// Counter-clockwise sweep from start to end: 350 to 10 degrees gives 20. Equal angles mean a full
// turn, never an empty arc.
double sweepAngle(double start, double end) {
    const double s = normalizeAngle(end - start);
    return s <= 1e-12 ? kTwoPi : s;
}

CurvePiece CurvePiece::line(const AcGePoint3d& from, const AcGePoint3d& to) {
    CurvePiece p;
    p.kind = Kind::Line;
    p.start = from;
    p.end = to;
    return p;
}

CurvePiece CurvePiece::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                   double startAngle, double endAngle) {
    AcGeVector3d x, y, z;
    arbitraryAxes(normal, x, y, z);
    CurvePiece p;
    p.kind = Kind::Arc;
    p.center = center;
    p.normal = z;
    p.majorAxis = x * radius;
    p.ratio = 1.0;
    p.startParam = normalizeAngle(startAngle);
    // The start is folded but the end is not, so it is always above the start and may pass a full
    // turn: 270 to 90 degrees is stored as 270 to 450. paramInRange and midPoint depend on that
    // order.
    p.endParam = p.startParam + sweepAngle(startAngle, endAngle);
    return p;
}

CurvePiece CurvePiece::fullCircle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) {
    CurvePiece p = circularArc(center, radius, normal, 0.0, 0.0);
    p.startParam = 0.0;
    p.endParam = kTwoPi;
    return p;
}

CurvePiece CurvePiece::ellipticalArc(const AcGePoint3d& center, const AcGeVector3d& normal,
                                     const AcGeVector3d& majorAxis, double ratio, double startParam,
                                     double endParam) {
    CurvePiece p;
    p.kind = Kind::Arc;
    p.center = center;
    p.normal = unit(normal);
    p.majorAxis = majorAxis;
    p.ratio = ratio;
    const double span = endParam - startParam;
    // A span of zero is read as the whole ellipse, just like a full turn. A negative span is
    // wrapped forwards by sweepAngle.
    if (span >= kTwoPi - 1e-12 || std::fabs(span) <= 1e-12) {
        p.startParam = 0.0;
        p.endParam = kTwoPi;
    } else {
        p.startParam = normalizeAngle(startParam);
        p.endParam = p.startParam + sweepAngle(startParam, endParam);
    }
    return p;
}

bool CurvePiece::isClosed() const { return kind == Kind::Arc && endParam - startParam >= kTwoPi - 1e-12; }

// Carries its length, radius times ratio, so pointAtParam can use it without scaling.
AcGeVector3d CurvePiece::minorAxis() const { return unit(normal).crossProduct(majorAxis) * ratio; }

AcGePoint3d CurvePiece::pointAtParam(double t) const {
    return center + majorAxis * std::cos(t) + minorAxis() * std::sin(t);
}

AcGePoint3d CurvePiece::startPoint() const { return isLine() ? start : pointAtParam(startParam); }
AcGePoint3d CurvePiece::endPoint() const { return isLine() ? end : pointAtParam(endParam); }

AcGePoint3d CurvePiece::midPoint() const {
    if (isLine()) return start + (end - start) * 0.5;
    if (isCircular()) return pointAtParam(0.5 * (startParam + endParam));
    // Ellipse: the point halfway along the length.
    const int steps = 512;
    // acc[i] is the length of the chords from the start up to sample i.
    std::vector<double> acc(steps + 1, 0.0);
    AcGePoint3d prev = pointAtParam(startParam);
    for (int i = 1; i <= steps; ++i) {
        const AcGePoint3d cur = pointAtParam(startParam + (endParam - startParam) * i / steps);
        acc[i] = acc[i - 1] + prev.distanceTo(cur);
        prev = cur;
    }
    const double half = acc[steps] / 2.0;
    for (int i = 1; i <= steps; ++i) {
        if (acc[i] >= half) {
            // Interpolates within the step where the running length passes half. The lower limit
            // on the divisor avoids 0 / 0 when the step has no length.
            const double f = (half - acc[i - 1]) / std::max(1e-300, acc[i] - acc[i - 1]);
            return pointAtParam(startParam + (endParam - startParam) * (i - 1 + f) / steps);
        }
    }
    return endPoint();
}

double CurvePiece::length() const {
    if (isLine()) return start.distanceTo(end);
    if (isCircular()) return radius() * (endParam - startParam);
    // Ellipse length has no elementary formula, so chords are added up; the sum stays slightly
    // below the true length.
    const int steps = 1024;
    double total = 0.0;
    AcGePoint3d prev = pointAtParam(startParam);
    for (int i = 1; i <= steps; ++i) {
        const AcGePoint3d cur = pointAtParam(startParam + (endParam - startParam) * i / steps);
        total += prev.distanceTo(cur);
        prev = cur;
    }
    return total;
}

// Derives the entity axes from the normal alone, as DXF does, so stored angles and coordinates
// mean the same whenever they are read back. A zero normal falls back to world Z.
void arbitraryAxes(const AcGeVector3d& normal, AcGeVector3d& xAxis, AcGeVector3d& yAxis, AcGeVector3d& zAxis) {
    zAxis = unit(normal);
    if (zAxis.isZeroLength()) zAxis = AcGeVector3d::kZAxis;
    constexpr double kLimit = 1.0 / 64.0;
    // Close to world Z, crossing with Z would give a vector too short to trust for direction, so
    // world Y is used. The normal (0, 0, -1) yields X = (-1, 0, 0) and Y = (0, 1, 0).
    if (std::fabs(zAxis.x) < kLimit && std::fabs(zAxis.y) < kLimit)
        xAxis = unit(AcGeVector3d::kYAxis.crossProduct(zAxis));
    else
        xAxis = unit(AcGeVector3d::kZAxis.crossProduct(zAxis));
    yAxis = unit(zAxis.crossProduct(xAxis));
}

AcGeMatrix3d ocsToWorld(const AcGeVector3d& normal) {
    AcGeVector3d x, y, z;
    arbitraryAxes(normal, x, y, z);
    AcGeMatrix3d m;
    // The origin stays at the world origin, so elevation has to be passed as the z of a point.
    m.setCoordSystem(AcGePoint3d::kOrigin, x, y, z);
    return m;
}

AcGeMatrix3d worldToOcs(const AcGeVector3d& normal) { return ocsToWorld(normal).inverse(); }

// The points must differ and the bulge must not be zero, since the chord and the sine are
// divisors; bulgeSegment filters out both cases. From (10, 10) to (0, 10) with bulge 1: sweep pi,
// radius 5, centre (5, 10), angles 0 to pi.
BulgeArc bulgeToArc(const AcGePoint2d& from, const AcGePoint2d& to, double bulge) {
    BulgeArc arc;
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double chord = std::hypot(dx, dy);
    const double sweep = 4.0 * std::atan(std::fabs(bulge));
    arc.radius = chord / (2.0 * std::sin(sweep / 2.0));
    // Distance from the chord midpoint to the centre, towards the left for a positive bulge.
    const double sagittaToCenter = arc.radius * std::cos(sweep / 2.0);
    const double mx = (from.x + to.x) / 2.0, my = (from.y + to.y) / 2.0;
    const double nx = -dy / chord, ny = dx / chord;  // left normal of the chord
    const double side = bulge > 0.0 ? 1.0 : -1.0;
    arc.center = AcGePoint2d(mx + nx * sagittaToCenter * side, my + ny * sagittaToCenter * side);
    const double a0 = std::atan2(from.y - arc.center.y, from.x - arc.center.x);
    const double a1 = std::atan2(to.y - arc.center.y, to.x - arc.center.x);
    arc.clockwise = bulge < 0.0;
    // Angles are always given counter-clockwise, so a clockwise arc has its ends exchanged and the
    // flag remembers the direction of travel.
    if (arc.clockwise) {
        arc.startAngle = normalizeAngle(a1);
        arc.endAngle = normalizeAngle(a0);
    } else {
        arc.startAngle = normalizeAngle(a0);
        arc.endAngle = normalizeAngle(a1);
    }
    return arc;
}

CurvePiece bulgeSegment(const AcGePoint2d& from, const AcGePoint2d& to, double bulge, double elevation,
                        const AcGeVector3d& normal) {
    const AcGeMatrix3d toWorld = ocsToWorld(normal);
    auto world = [&](double x, double y) {
        AcGePoint3d p(x, y, elevation);
        p.transformBy(toWorld);
        return p;
    };
    // Coinciding vertices become a line of zero length, whatever the bulge.
    if (std::fabs(bulge) < 1e-12 || (from.x == to.x && from.y == to.y))
        return CurvePiece::line(world(from.x, from.y), world(to.x, to.y));
    // The piece is stored counter-clockwise, so for a negative bulge its start point is the vertex
    // passed as to.
    const BulgeArc arc = bulgeToArc(from, to, bulge);
    return CurvePiece::circularArc(world(arc.center.x, arc.center.y), arc.radius, normal, arc.startAngle,
                                   arc.endAngle);
}

void growExtents(const CurvePiece& piece, AcGePoint3d& minPoint, AcGePoint3d& maxPoint) {
    auto add = [&](const AcGePoint3d& p) {
        minPoint.set(std::min(minPoint.x, p.x), std::min(minPoint.y, p.y), std::min(minPoint.z, p.z));
        maxPoint.set(std::max(maxPoint.x, p.x), std::max(maxPoint.y, p.y), std::max(maxPoint.z, p.z));
    };
    if (piece.isLine()) {
        add(piece.start);
        add(piece.end);
        return;
    }
    add(piece.startPoint());
    add(piece.endPoint());
    const AcGeVector3d m = piece.majorAxis, n = piece.minorAxis();
    for (int axis = 0; axis < 3; ++axis) {
        // Each coordinate follows mk * cos t + nk * sin t, which peaks at atan2(nk, mk) and is
        // lowest half a turn away. On a quarter arc of radius 2 from angle 0, x peaks at 0 and y
        // at 90 degrees; the opposite extremes are off the arc and are skipped.
        const double mk = m[axis], nk = n[axis];
        // The curve is flat along this axis, and the end points have already covered it.
        if (mk == 0.0 && nk == 0.0) continue;
        const double t = std::atan2(nk, mk);
        for (double cand : {t, t + kPi})
            if (paramInRange(piece, normalizeAngle(cand))) add(piece.pointAtParam(cand));
    }
}

bool extentsOf(const Pieces& pieces, AcGePoint3d& minPoint, AcGePoint3d& maxPoint) {
    // With no pieces the output points are left untouched, so the result must be checked before
    // they are used.
    if (pieces.empty()) return false;
    constexpr double big = 1e300;
    // Reversed limits make the first point added replace both corners.
    minPoint.set(big, big, big);
    maxPoint.set(-big, -big, -big);
    for (const CurvePiece& p : pieces) growExtents(p, minPoint, maxPoint);
    return true;
}

void appendUnique(std::vector<AcGePoint3d>& points, const AcGePoint3d& point, double tolerance) {
    // The tolerance grows with the coordinates: at x = 1000 and 1e-9, points within 1e-4 count as
    // one. The first one found is kept.
    const double scale = std::max({1.0, std::fabs(point.x), std::fabs(point.y), std::fabs(point.z)});
    for (const AcGePoint3d& p : points)
        if (p.distanceTo(point) <= tolerance * scale * 100.0) return;
    points.push_back(point);
}

// The pair functions treat both pieces as unbounded; the ends are applied afterwards, so extending
// a piece merely skips its check. Arcs in different planes give no points.
std::vector<AcGePoint3d> intersect(const CurvePiece& a, bool extendA, const CurvePiece& b, bool extendB,
                                   double tolerance) {
    std::vector<AcGePoint3d> raw;
    if (a.isLine() && b.isLine()) {
        raw = lineLine(a, b, tolerance);
    } else if (a.isLine()) {
        raw = lineConic(a, b, tolerance);
    } else if (b.isLine()) {
        raw = lineConic(b, a, tolerance);
    } else if (coplanar(a, b, tolerance)) {
        raw = (a.isCircular() && b.isCircular()) ? circleCircle(a, b, tolerance) : conicConic(a, b);
    }
    std::vector<AcGePoint3d> out;
    const double scale = std::max(sizeOf(a), sizeOf(b));
    for (const AcGePoint3d& p : raw)
        if (withinPiece(a, extendA, p, tolerance * scale * 100.0) && withinPiece(b, extendB, p, tolerance * scale * 100.0))
            appendUnique(out, p, tolerance);
    return out;
}

std::vector<AcGePoint3d> intersectCurves(const Pieces& a, bool extendA, const Pieces& b, bool extendB,
                                         double tolerance) {
    // Extending a chain opens only its first and last pieces. Inner ones keep their bounds, or
    // their full circles and lines would add points away from the curve.
    auto extended = [](const Pieces& pieces, size_t i, bool extend) {
        if (!extend) return false;
        if (pieces.size() == 1) return true;
        return i == 0 || i + 1 == pieces.size();
    };
    std::vector<AcGePoint3d> out;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            for (const AcGePoint3d& p : intersect(a[i], extended(a, i, extendA), b[j], extended(b, j, extendB), tolerance))
                appendUnique(out, p, tolerance);
    return out;
}

AcGePoint3d nearestPoint(const Pieces& pieces, const AcGePoint3d& point) {
    AcGePoint3d best = point;
    // A negative distance marks that nothing has been found yet. With no pieces the point itself
    // is returned, and of equally near pieces the first wins.
    double bestDist = -1.0;
    for (const CurvePiece& p : pieces) {
        const AcGePoint3d q = nearestOnPiece(p, point);
        const double d = q.distanceTo(point);
        if (bestDist < 0.0 || d < bestDist) { bestDist = d; best = q; }
    }
    return best;
}

std::vector<AcGePoint3d> perpendicularFeet(const Pieces& pieces, const AcGePoint3d& point) {
    std::vector<AcGePoint3d> out;
    for (const CurvePiece& p : pieces) {
        if (p.isLine()) {
            const AcGeVector3d d = p.end - p.start;
            const double len2 = d.lengthSqrd();
            if (len2 == 0.0) continue;
            const double s = (point - p.start).dotProduct(d) / len2;
            // A foot beyond the ends is dropped, not clamped as in nearestOnPiece, because there
            // the connection would no longer be perpendicular.
            if (s >= -1e-12 && s <= 1.0 + 1e-12) appendUnique(out, p.start + d * s, 1e-9);
        } else if (p.isCircular()) {
            const ConicFrame f = frameOf(p);
            double u, v, h;
            local(f, point, u, v, h);
            // From the centre every radius is perpendicular, so there is no particular foot to
            // offer.
            if (u == 0.0 && v == 0.0) continue;
            const double t = std::atan2(v, u);
            // The line through the centre meets the circle at right angles on the near and the far
            // side, and both count if the arc covers them.
            for (double cand : {t, t + kPi})
                if (paramInRange(p, normalizeAngle(cand))) appendUnique(out, p.pointAtParam(cand), 1e-9);
        }
    }
    return out;
}

std::vector<AcGePoint3d> quadrantPoints(const CurvePiece& piece) {
    std::vector<AcGePoint3d> out;
    if (piece.isLine()) return out;
    for (int k = 0; k < 4; ++k) {
        // Quarter turns are counted from the major axis, not from the start of the arc. An arc
        // from 0 to 180 degrees gives three points.
        const double t = k * kPi / 2.0;
        if (paramInRange(piece, t)) appendUnique(out, piece.pointAtParam(t), 1e-9);
    }
    return out;
}

}  // namespace curvegeom
