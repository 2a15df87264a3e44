// Measures, point classification, relations, merging and intersections of fixed
// segments.
#include "draftlib/fixed_line.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "draftlib/lines_and_arcs.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/turn_direction.h"
#include "ge/linear_ent3d.h"

namespace {

constexpr double kTolerance = 1e-6;
constexpr double kParallelTolerance = 1e-4;

bool samePoint(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < kTolerance; }

bool isOnSegmentPlace(int place) {
    return place == AcGeFixedLine::kAtStart || place == AcGeFixedLine::kAtEnd || place == AcGeFixedLine::kOnSegment;
}

AcGePoint3d flattened(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

}  // namespace

void AcGeFixedLine::InitLine(const AcGePoint3d& start, const AcGePoint3d& end) {
    m_kind = kStraight;
    m_start = start;
    m_end = end;
}

void AcGeFixedLine::InitArc(const AcGePoint3d& centre, const AcGePoint3d& start, const AcGePoint3d& end) {
    m_kind = kArc;
    m_centre = centre;
    m_start = start;
    m_end = end;
}

void AcGeFixedLine::Reverse() { std::swap(m_start, m_end); }

AcGeVector3d& AcGeFixedLine::GetDirection(AcGeVector3d& out) const { return GetUnitVector3d(out, m_start, m_end); }

double AcGeFixedLine::GetLength() const {
    if (m_kind == kArc) return GetArcLength(m_centre, m_start, m_end);
    return m_start.distanceTo(m_end);
}

double AcGeFixedLine::GetLengthToPoint(const AcGePoint3d& point) const {
    if (m_kind == kArc) return radius() * GetAngleDelta(GetAngle(m_centre, m_start), GetAngle(m_centre, point));
    return m_start.distanceTo(point);
}

double AcGeFixedLine::GetLengthFromPoint(const AcGePoint3d& point) const {
    return GetLength() - GetLengthToPoint(point);
}

double AcGeFixedLine::DistanceTo(const AcGePoint3d& point) const {
    AcGePoint3d nearest;
    if (m_kind == kArc) return point.distanceTo(GetClosestPoint(nearest, point));
    if (!GetPerpendicularFoot2P(nearest, point, m_start, m_end)) return 0.0;
    return point.distanceTo(nearest);
}

AcGePoint3d& AcGeFixedLine::GetClosestPoint(AcGePoint3d& out, const AcGePoint3d& point) const {
    out.set(0, 0, 0);
    if (m_kind == kArc) {
        AcGeVector3d towards;
        GetUnitVector3d(towards, m_centre, point);
        out = m_centre + towards * radius();
        return out;
    }
    AcGePoint3d foot;
    if (GetPerpendicularFoot2P(foot, point, m_start, m_end)) out = foot;
    return out;
}

int AcGeFixedLine::ClassifyPoint(const AcGePoint3d& point) const {
    if (samePoint(m_start, point)) return kAtStart;
    if (samePoint(m_end, point)) return kAtEnd;
    if (m_kind == kArc) {
        double a = point.distanceTo(m_centre);
        double r = radius();
        if (std::fabs(a - r) >= kTolerance) return a > r ? kRightOrOutside : kLeftOrInside;
        double around = GetArcLength(m_centre, m_start, point) + GetArcLength(m_centre, point, m_end);
        if (std::fabs(around - GetArcLength(m_centre, m_start, m_end)) < kTolerance) return kOnSegment;
        return point.distanceTo(m_start) < point.distanceTo(m_end) ? kBeforeStart : kBeyondEnd;
    }
    double length = m_start.distanceTo(m_end);
    if (DistanceTo(point) < kTolerance) {
        if (m_start.distanceTo(point) + point.distanceTo(m_end) - length < kTolerance) return kOnSegment;
        if (m_end.distanceTo(point) + length - m_start.distanceTo(point) < kTolerance) return kBeyondEnd;
        return kBeforeStart;
    }
    return GetSignedArea2x(m_start, m_end, point) > 0 ? kLeftOrInside : kRightOrOutside;
}

bool AcGeFixedLine::onBoth(const AcGeFixedLine& other, const AcGePoint3d& point) const {
    return isOnSegmentPlace(ClassifyPoint(point)) && isOnSegmentPlace(other.ClassifyPoint(point));
}

int AcGeFixedLine::IntersectWith(AcGeFixedLine other, AcGePoint3d& out, int flag) const {
    AcGeLine3d mine(m_start, m_end);
    AcGeLine3d theirs(other.m_start, other.m_end);
    AcGePoint3d meet;
    bool meets = mine.intersectWith(theirs, meet);
    if (meets) out = meet;
    if (!flag) return meets ? 1 : 0;
    return meets && onBoth(other, meet) ? 1 : 0;
}

int AcGeFixedLine::GetRelation(AcGeFixedLine other) const {
    const AcGePoint3d& s = other.m_start;
    const AcGePoint3d& e = other.m_end;
    bool sameEnds = (samePoint(s, m_start) && samePoint(e, m_end)) || (samePoint(e, m_start) && samePoint(s, m_end));
    if (m_kind == kArc) {
        bool sameCentre = samePoint(other.m_centre, m_centre);
        if (sameEnds && sameCentre) return 0;
        if (!sameCentre) return 5;
        double mineRadius = radius();
        double theirRadius = other.m_centre.distanceTo(s);
        if (std::fabs(theirRadius - mineRadius) < kTolerance) return 1;
        return theirRadius > mineRadius ? 3 : 2;
    }
    if (sameEnds) return 0;
    double d1 = DistanceTo(s);
    double d2 = DistanceTo(e);
    double delta = std::fabs(d1 - d2);
    if (delta < kTolerance && d1 < kTolerance) return 1;
    double f1 = GetSignedArea2x(m_start, m_end, s);
    double f2 = GetSignedArea2x(m_start, m_end, e);
    if (f1 * f2 > 0 && delta < kParallelTolerance) return f1 > 0 ? 2 : 3;
    AcGePoint3d crossing;
    return IntersectWith(other, crossing, 1) == 1 ? 4 : 5;
}

int AcGeFixedLine::MergeWith(AcGeFixedLine other, AcGePoint3d& outStart, AcGePoint3d& outEnd, int flag) const {
    if (m_kind != other.m_kind) return 0;
    int relation = GetRelation(other);
    if (relation == 0) {
        outStart = m_start;
        outEnd = m_end;
        return 1;
    }
    bool merges = relation == 1 || (flag && (relation == 2 || relation == 3));
    if (!merges) return 0;

    const AcGePoint3d s = other.m_start, e = other.m_end, S = m_start, E = m_end;
    auto result = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
        outStart = a;
        outEnd = b;
        return 1;
    };
    int h = ClassifyPoint(s);
    int l = ClassifyPoint(e);
    switch (h) {
    case kAtStart:
        if (l == kBeforeStart) return result(e, E);
        if (l == kOnSegment) return result(s, E);
        return result(s, e);
    case kAtEnd:
        if (l == kBeforeStart) return result(e, E);
        if (l == kOnSegment) return result(S, E);
        return result(S, e);
    case kOnSegment:
        if (l == kBeforeStart) return result(e, E);
        if (l == kBeyondEnd) return result(S, e);
        return result(S, E);
    case kBeforeStart:
        if (isOnSegmentPlace(l)) return result(s, E);
        if (l == kBeyondEnd) return result(s, e);
        if (l == kBeforeStart && flag) return s.distanceTo(S) <= e.distanceTo(S) ? result(e, E) : result(s, E);
        return 0;
    case kBeyondEnd:
        if (isOnSegmentPlace(l)) return result(S, e);
        if (l == kBeforeStart) return result(e, s);
        if (l == kBeyondEnd && flag) return s.distanceTo(E) <= e.distanceTo(E) ? result(S, e) : result(S, s);
        return 0;
    default:
        return 1;  // off the line: nothing to merge, nothing written
    }
}

int AcGeFixedLine::intersectCircles(const AcGeFixedLine& other, AcGePoint3d& point1, AcGePoint3d& point2) const {
    double R = radius();
    double rho = other.m_centre.distanceTo(other.m_start);
    double t = m_centre.x, u = m_centre.y, v = other.m_centre.x, w = other.m_centre.y;
    double z = m_start.z;
    if (w == u) {
        // The common chord is upright: x = x0.
        if (v == t) return 0;
        double x0 = (R * R - rho * rho + v * v - t * t) / (2 * (v - t));
        double rest = R * R - (x0 - t) * (x0 - t);
        if (rest <= 0) return 0;
        double dy = std::sqrt(rest);
        point1.set(x0, u + dy, z);
        point2.set(x0, u - dy, z);
        return 2;
    }
    double A = (v - t) / (w - u);
    double o = (R * R - rho * rho - (t * t + u * u - v * v - w * w)) / (2 * w - 2 * u);
    double K = A * A + 1;
    double B = 2 * u * A - 2 * o * A - 2 * t;
    double D = B * B - 4 * K * (o * o - 2 * u * o - R * R + t * t + u * u);
    if (D <= 0) return 0;
    double x1 = (std::sqrt(D) - B) / (2 * K);
    double x2 = (-B - std::sqrt(D)) / (2 * K);
    point1.set(x1, o - x1 * A, z);
    point2.set(x2, o - x2 * A, z);
    return 2;
}

int AcGeFixedLine::GetIntersections(AcGeFixedLine other, int& count, AcGePoint3d& point1, AcGePoint3d& point2,
                                    int filter) {
    count = 0;
    AcGePoint3d found[2];
    if (m_kind == kStraight && other.m_kind == kStraight) {
        m_start.z = 0;
        m_end.z = 0;
        other.m_start = flattened(other.m_start);
        other.m_end = flattened(other.m_end);
        AcGeLine3d mine(m_start, m_end);
        AcGeLine3d theirs(other.m_start, other.m_end);
        if (!mine.intersectWith(theirs, found[0])) return 0;
        count = 1;
        point1 = found[0];
    } else if (m_kind == kArc && other.m_kind == kArc) {
        count = intersectCircles(other, found[0], found[1]);
        if (count == 0) return 0;
        point1 = found[0];
        point2 = found[1];
    } else if ((m_kind == kStraight && other.m_kind == kArc) || (m_kind == kArc && other.m_kind == kStraight)) {
        const AcGeFixedLine& line = m_kind == kStraight ? *this : other;
        const AcGeFixedLine& arc = m_kind == kArc ? *this : other;
        AcGePoint3d foot(0, 0, 0);
        if (!GetPerpendicularFoot2P(foot, arc.m_centre, line.m_start, line.m_end)) foot.set(0, 0, 0);
        double tau = foot.distanceTo(arc.m_centre);
        double r = arc.radius();
        if (std::fabs(tau - r) < kTolerance) {
            count = 1;
            found[0] = foot;
        } else if (tau > r) {
            return 0;
        } else {
            double lambda = std::sqrt(r * r - tau * tau);
            AcGeVector3d n;
            GetUnitVector3d(n, line.m_start, line.m_end);
            found[0] = foot + n * lambda;
            found[1] = foot - n * lambda;
            count = 2;
        }
        point1 = found[0];
        if (count == 2) point2 = found[1];
    } else {
        return 0;
    }
    if (!filter) return 1;

    if (m_kind == kArc || other.m_kind == kArc) {
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            if (!onBoth(other, found[i])) continue;
            (kept == 0 ? point1 : point2) = found[i];
            ++kept;
        }
        count = kept;
        return kept > 0 ? 1 : 0;
    }
    // Both straight: the crossing lies within a segment unless both its ends lie on one
    // side of the line through the crossing at right angles to the segment.
    auto within = [&](const AcGePoint3d& start, const AcGePoint3d& end) {
        AcGeVector3d n;
        GetUnitVector3d(n, start, end);
        n.rotateBy(std::numbers::pi / 2, AcGeVector3d(0, 0, 1));
        AcGePoint3d q = found[0] + n * 5.0;
        return GetSignedArea2x(found[0], q, end) * GetSignedArea2x(found[0], q, start) <= 0;
    };
    if (within(m_start, m_end) && within(other.m_start, other.m_end)) {
        count = 1;
        return 1;
    }
    count = 0;
    return 0;
}

int AcGeFixedLine::GetNearestIntersection(AcGeFixedLine other, AcGePoint3d& out, const AcGePoint3d& reference) {
    int count = 0;
    AcGePoint3d first, second;
    if (!GetIntersections(other, count, first, second, 0)) return 0;
    if (count == 2 && !(first.distanceTo(reference) < second.distanceTo(reference)))
        out = second;
    else
        out = first;
    return 1;
}
