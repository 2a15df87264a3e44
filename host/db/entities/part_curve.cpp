// Curve parameters, points and distances from curve pieces.
#include "db/entities/part_curve.h"

#include <cmath>

using namespace curvegeom;

namespace curveparams {

namespace {

// Length of piece p from its start to its own parameter t.
double lengthTo(const CurvePiece& p, double t) {
    // A line's own parameter runs from 0 to 1, so t is already the fraction of its length.
    if (p.isLine()) return p.start.distanceTo(p.end) * t;
    // Radius times swept angle: radius 2 from 0 to pi/2 gives about 3.14.
    if (p.isCircular()) return p.radius() * (t - p.startParam);
    // An elliptical piece is measured by cutting a copy off at t, so the caller's piece keeps its
    // end.
    CurvePiece part = p;
    part.endParam = t;
    return part.length();
}

// Parameter of the point at distance d along piece p.
double paramAtLength(const CurvePiece& p, double d) {
    const double len = p.length();
    if (p.isLine()) return len > 0.0 ? d / len : 0.0;
    if (p.isCircular()) return p.startParam + d / p.radius();
    // The arc length of an ellipse has no elementary inverse, but it grows with the parameter, so
    // bisection finds it. Sixty halvings shrink even a full turn to less than a double can
    // resolve.
    double lo = p.startParam, hi = p.endParam;
    for (int k = 0; k < 60; ++k) {
        const double mid = 0.5 * (lo + hi);
        if (lengthTo(p, mid) < d) lo = mid; else hi = mid;
    }
    return 0.5 * (lo + hi);
}

// Index parameters: piece i's part of the curve runs from i to i + 1. The local parameter
// of piece p a fraction f along it, and the fraction of a local parameter.
double localAtFraction(const CurvePiece& p, double f) {
    return p.isLine() ? f : p.startParam + f * (p.endParam - p.startParam);
}
double fractionAtLocal(const CurvePiece& p, double t) {
    return p.isLine() ? t : (t - p.startParam) / (p.endParam - p.startParam);
}
// The piece an index parameter falls in (the last one for the curve's end), and the
// fraction along it.
const CurvePiece& pieceAtIndexParam(const Pieces& pieces, double param, double& fraction) {
    // The curve's end belongs to no further piece: with 3 pieces, parameter 3.0 gives index 3,
    // which becomes 2 with fraction 1.0. The list must not be empty.
    size_t i = static_cast<size_t>(std::floor(param));
    if (i >= pieces.size()) i = pieces.size() - 1;
    fraction = param - static_cast<double>(i);
    return pieces[i];
}
// The point of piece p at its local parameter t.
AcGePoint3d pointAtLocal(const CurvePiece& p, double t) {
    return p.isLine() ? p.start + (p.end - p.start) * t : p.pointAtParam(t);
}

// Local parameter (0..1 for lines, angle for arcs) of a point on piece p.
double localParam(const CurvePiece& p, const AcGePoint3d& pt) {
    if (p.isLine()) {
        const AcGeVector3d d = p.end - p.start;
        const double len2 = d.lengthSqrd();
        // Projects the point onto the line without clamping. A result outside 0 to 1 means the
        // foot lies beyond an end, which paramAtPoint relies on to reject the piece. A line of no
        // length gives 0.
        return len2 > 0.0 ? (pt - p.start).dotProduct(d) / len2 : 0.0;
    }
    const AcGeVector3d e1 = p.majorAxis.normal();
    const AcGeVector3d e2 = p.normal.normal().crossProduct(e1);
    const AcGeVector3d v = pt - p.center;
    const double a = p.majorAxis.length(), b = a * p.ratio;
    // Dividing by the half axes maps the ellipse to a unit circle, so this is the ellipse
    // parameter and not the polar angle. With half axes 2 and 1, the point (1.414, 0.707) gives
    // pi/4, though its polar angle is about 26.6 degrees.
    double t = normalizeAngle(std::atan2(v.dotProduct(e2) / b, v.dotProduct(e1) / a));
    // Moves the angle into the arc's own range, which may pass a full turn: for an arc from 5.5 to
    // 7.0, an angle of 0.5 becomes 6.78.
    if (t < p.startParam - 1e-9) t += kTwoPi;
    // Handles a point a hair before the start of an arc beginning at 0: its angle comes out just
    // under a full turn and is brought back next to 0.
    if (t > p.endParam + 1e-9 && t - kTwoPi >= p.startParam - 1e-9) t -= kTwoPi;
    return t;
}

double pieceStart(const CurvePiece& p) { return p.isLine() ? 0.0 : p.startParam; }
double pieceEnd(const CurvePiece& p) { return p.isLine() ? 1.0 : p.endParam; }

}  // namespace

double startParam(const Pieces& pieces, ParamKind kind) {
    if (pieces.empty() || kind != ParamKind::Angle) return 0.0;
    return pieces.front().startParam;
}

// Distance and Angle look at the first piece alone, so they suit curves of one piece. Index counts
// pieces: four of them end at 4.0.
double endParam(const Pieces& pieces, ParamKind kind) {
    if (pieces.empty()) return 0.0;
    switch (kind) {
    case ParamKind::Distance: return pieces.front().length();
    case ParamKind::Angle: return pieces.front().endParam;
    case ParamKind::Index: return static_cast<double>(pieces.size());
    }
    return 0.0;
}

Acad::ErrorStatus pointAtParam(const Pieces& pieces, ParamKind kind, double param, AcGePoint3d& point) {
    if (pieces.empty()) return Acad::eDegenerateGeometry;
    const double eps = 1e-9;
    if (param < startParam(pieces, kind) - eps || param > endParam(pieces, kind) + eps) return Acad::eInvalidInput;
    switch (kind) {
    case ParamKind::Distance: {
        const CurvePiece& p = pieces.front();
        const double len = p.length();
        point = len > 0.0 ? p.start + (p.end - p.start) * (param / len) : p.start;
        return Acad::eOk;
    }
    case ParamKind::Angle:
        point = pieces.front().pointAtParam(param);
        return Acad::eOk;
    case ParamKind::Index: {
        double f = 0.0;
        const CurvePiece& p = pieceAtIndexParam(pieces, param, f);
        point = pointAtLocal(p, localAtFraction(p, f));
        return Acad::eOk;
    }
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus paramAtPoint(const Pieces& pieces, ParamKind kind, const AcGePoint3d& point, double& param) {
    if (pieces.empty()) return Acad::eDegenerateGeometry;
    // The tolerance grows with the coordinates, as their rounding error does: 1e-6 near the
    // origin, 0.003 at (1000, 2000, 0).
    const double tol = 1e-6 * std::max(1.0, std::fabs(point.x) + std::fabs(point.y) + std::fabs(point.z));
    // The first matching piece wins. A joint between pieces 0 and 1 gives 1.0 from the end of
    // piece 0, the same value piece 1 would give for its start; the joint of a closed curve gives
    // 0.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const CurvePiece& p = pieces[i];
        const double t = localParam(p, point);
        if (t < pieceStart(p) - 1e-9 || t > pieceEnd(p) + 1e-9) continue;
        // localParam gives a parameter for points off the curve too, so the point is computed back
        // and its distance decides.
        const AcGePoint3d on = pointAtLocal(p, t);
        if (on.distanceTo(point) > tol) continue;
        switch (kind) {
        case ParamKind::Distance: param = t * p.length(); break;
        case ParamKind::Angle: param = t; break;
        case ParamKind::Index: param = static_cast<double>(i) + fractionAtLocal(p, t); break;
        }
        return Acad::eOk;
    }
    return Acad::ePointNotOnEntity;
}

Acad::ErrorStatus distAtParam(const Pieces& pieces, ParamKind kind, double param, double& dist) {
    if (pieces.empty()) return Acad::eDegenerateGeometry;
    if (param < startParam(pieces, kind) - 1e-9 || param > endParam(pieces, kind) + 1e-9) return Acad::eInvalidInput;
    switch (kind) {
    case ParamKind::Distance: dist = param; return Acad::eOk;
    case ParamKind::Angle: dist = lengthTo(pieces.front(), param); return Acad::eOk;
    case ParamKind::Index: {
        dist = 0.0;
        size_t i = 0;
        for (; i < pieces.size() && static_cast<double>(i + 1) <= param; ++i) dist += pieces[i].length();
        if (i < pieces.size()) {
            const CurvePiece& p = pieces[i];
            const double f = param - static_cast<double>(i);
            dist += lengthTo(p, localAtFraction(p, f));
        }
        return Acad::eOk;
    }
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus paramAtDist(const Pieces& pieces, ParamKind kind, double dist, double& param) {
    if (pieces.empty()) return Acad::eDegenerateGeometry;
    if (dist < -1e-9) return Acad::eInvalidInput;
    double remaining = dist;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const CurvePiece& p = pieces[i];
        const double len = p.length();
        // The last piece is entered whatever remains, so that a distance beyond the curve's end is
        // refused there.
        if (remaining <= len + 1e-9 || i + 1 == pieces.size()) {
            if (remaining > len + 1e-9) return Acad::eInvalidInput;
            const double t = paramAtLength(p, std::min(remaining, len));
            switch (kind) {
            case ParamKind::Distance: param = std::min(remaining, len); break;
            case ParamKind::Angle: param = t; break;
            case ParamKind::Index: param = static_cast<double>(i) + fractionAtLocal(p, t); break;
            }
            return Acad::eOk;
        }
        remaining -= len;
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus firstDeriv(const Pieces& pieces, ParamKind kind, double param, AcGeVector3d& deriv) {
    if (pieces.empty()) return Acad::eDegenerateGeometry;
    if (param < startParam(pieces, kind) - 1e-9 || param > endParam(pieces, kind) + 1e-9) return Acad::eInvalidInput;
    // Derivative of center + major axis * cos t + minor axis * sin t, for circles and ellipses
    // alike.
    auto arcDeriv = [](const CurvePiece& p, double t) {
        return p.majorAxis * -std::sin(t) + p.minorAxis() * std::cos(t);
    };
    switch (kind) {
    case ParamKind::Distance: {
        const AcGeVector3d d = pieces.front().end - pieces.front().start;
        // The parameter is a distance here, so the derivative has length 1; a line of no length
        // has no direction and gives the zero vector.
        deriv = d.isZeroLength() ? d : d.normal();
        return Acad::eOk;
    }
    case ParamKind::Angle:
        deriv = arcDeriv(pieces.front(), param);
        return Acad::eOk;
    case ParamKind::Index: {
        double f = 0.0;
        const CurvePiece& p = pieceAtIndexParam(pieces, param, f);
        // The index parameter crosses a piece in one unit, so the derivative by angle is scaled by
        // the sweep. A quarter circle of radius 2 gives a length of 2 * pi/2 = pi.
        deriv = p.isLine() ? p.end - p.start : arcDeriv(p, localAtFraction(p, f)) * (p.endParam - p.startParam);
        return Acad::eOk;
    }
    }
    return Acad::eInvalidInput;
}

double enclosedArea(const Pieces& pieces) {
    if (pieces.empty()) return 0.0;
    // Green's theorem in the plane of the first piece's normal, on a fine polygon.
    const AcGeVector3d n = pieces.front().isLine() ? AcGeVector3d::kZAxis : pieces.front().normal.normal();
    AcGeVector3d x, y, z;
    arbitraryAxes(n, x, y, z);
    std::vector<AcGePoint3d> poly;
    for (const CurvePiece& p : pieces) {
        if (p.isLine()) {
            poly.push_back(p.start);
            continue;
        }
        const int steps = 256;
        // Stops one step short of the arc's end, since the next piece's start or the final point
        // supplies it. With 256 chords a full circle comes out about 0.01 percent small.
        for (int k = 0; k < steps; ++k) poly.push_back(p.pointAtParam(p.startParam + (p.endParam - p.startParam) * k / steps));
    }
    poly.push_back(pieces.back().endPoint());
    double twice = 0.0;
    for (size_t k = 0; k < poly.size(); ++k) {
        const AcGePoint3d& a = poly[k];
        // The index wraps round, so an open curve is closed by the chord from its end to its
        // start.
        const AcGePoint3d& b = poly[(k + 1) % poly.size()];
        const double ax = a.asVector().dotProduct(x), ay = a.asVector().dotProduct(y);
        const double bx = b.asVector().dotProduct(x), by = b.asVector().dotProduct(y);
        twice += ax * by - bx * ay;
    }
    // The sum is twice the signed area, negative for clockwise order, so the absolute value makes
    // the direction irrelevant. A unit square sums to 2 or -2 and gives 1.
    return std::fabs(twice) / 2.0;
}

}  // namespace curveparams
