// AcGeCircArc2d: construction, points, closest points and intersections.
#include "ge/circ_arc2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ge/circle_math.h"

namespace {
// Holds an arc as centre, radius, unit reference vector, two angles and a direction flag, and
// answers point, closest-point and intersection queries from them. Angles run from the reference
// vector in the arc's own direction, so those of a clockwise arc grow clockwise. Queries turn a
// point into such an angle with angleOf and test it with isOnArcAngle, while pointAtAngle goes the
// other way; all must share that sign convention.
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                             const AcGeVector2d& refVec, bool isClockWise) {
    set(center, radius, startAngle, endAngle, refVec, isClockWise);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint) {
    set(startPoint, point, endPoint);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                                  const AcGeVector2d& refVec, bool isClockWise) {
    center_ = center;
    radius_ = radius;
    // Unit length is needed because pointAtAngle multiplies the rotated vector by the radius.
    refVec_ = refVec.isZeroLength() ? AcGeVector2d::kXAxis : refVec.normal();
    clockWise_ = isClockWise;
    return setAngles(startAngle, endAngle);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& point,
                                  const AcGePoint2d& endPoint) {
    AcGe::ErrorCondition ignored;
    return set(startPoint, point, endPoint, ignored);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& point,
                                  const AcGePoint2d& endPoint, AcGe::ErrorCondition& error) {
    AcGePoint2d center;
    double radius = 0.0;
    if (startPoint.isEqualTo(point))
        error = AcGe::kEqualArg1Arg2;
    else if (startPoint.isEqualTo(endPoint))
        error = AcGe::kEqualArg1Arg3;
    else if (point.isEqualTo(endPoint))
        error = AcGe::kEqualArg2Arg3;
    else if (!ge_circle::circleThrough3Points(startPoint, point, endPoint, center, radius, AcGeContext::gTol))
        error = AcGe::kLinearlyDependentArg1Arg2Arg3;
    else
        error = AcGe::kOk;
    // On failure the arc keeps its former geometry.
    if (error != AcGe::kOk) return *this;
    // Angles from the X axis, in the sense in which start, point, end follow each other.
    const double turn = (point - startPoint).x * (endPoint - point).y - (point - startPoint).y * (endPoint - point).x;
    // The cross product of the two chords is negative for a right turn: (1,0), (0,-1), (-1,0)
    // gives -2, so clockwise.
    const bool clockWise = turn < 0.0;
    auto measured = [&](const AcGePoint2d& p) {
        const double a = (p - center).angle();
        return clockWise ? ge_circle::foldAngle(-a) : a;
    };
    const double start = measured(startPoint);
    double end = measured(endPoint);
    // Keeps the sweep positive: a start of 3π/2 with an end of π/2 becomes an end of 5π/2, a sweep
    // of π.
    if (end <= start) end += kTwoPi;
    return set(center, radius, start, end, AcGeVector2d::kXAxis, clockWise);
}

AcGeCircArc2d& AcGeCircArc2d::setAngles(double startAngle, double endAngle) {
    // Angles are stored as given; sweep() interprets reversed, equal or oversized ranges.
    startAng_ = startAngle;
    endAng_ = endAngle;
    return *this;
}

double AcGeCircArc2d::sweep() const {
    double s = endAng_ - startAng_;
    if (s > kTwoPi) return kTwoPi;
    if (s <= 0.0) s = ge_circle::foldAngle(s);
    // Equal angles mean a full circle, not an empty arc.
    return s == 0.0 ? kTwoPi : s;
}

bool AcGeCircArc2d::isClosed(const AcGeTol& tol) const {
    // Compares end points rather than sweep, so a tiny arc whose ends lie within tolerance also
    // counts as closed.
    return startPoint().isEqualTo(endPoint(), tol);
}

AcGeCircArc2d& AcGeCircArc2d::setToComplement() {
    if (sweep() >= kTwoPi) return *this;
    const double start = endAng_;
    // sweep() is evaluated before setAngles overwrites the angles it reads. An arc from 0 to π/2
    // becomes π/2 to 2π.
    return setAngles(start, start + kTwoPi - sweep());
}

AcGePoint2d AcGeCircArc2d::pointAtAngle(double angle) const {
    AcGeVector2d dir(refVec_);
    dir.rotateBy(clockWise_ ? -angle : angle);
    return center_ + dir * radius_;
}

double AcGeCircArc2d::angleOf(const AcGePoint2d& point) const {
    const double ccw = refVec_.angle();
    const double a = (point - center_).angle() - ccw;
    return ge_circle::foldAngle(clockWise_ ? -a : a);
}

bool AcGeCircArc2d::isOnArcAngle(double angle, const AcGeTol& tol) const {
    // Turns the length tolerance into an angle: 0.001 at radius 100 is 0.00001 radians. A zero
    // radius gets no slack, avoiding the division.
    const double slack = radius_ > 0.0 ? tol.equalPoint() / radius_ : 0.0;
    return ge_circle::angleOnSweep(angle, startAng_, sweep(), slack);
}

AcGePoint2d AcGeCircArc2d::closestPointTo(const AcGePoint2d& point, const AcGeTol& tol) const {
    // From the centre no direction is defined and all arc points are equally near, so the start
    // point is chosen.
    if (point.isEqualTo(center_, tol)) return startPoint();
    const double a = angleOf(point);
    if (isOnArcAngle(a, tol)) return center_ + (point - center_).normal() * radius_;
    const AcGePoint2d s = startPoint(), e = endPoint();
    // Off the sweep the nearer end wins, and a tie goes to the start.
    return point.distanceTo(s) <= point.distanceTo(e) ? s : e;
}

bool AcGeCircArc2d::hasStartPoint(AcGePoint2d& p) const {
    // A full circle reports no ends and leaves p untouched.
    if (sweep() >= kTwoPi) return false;
    p = startPoint();
    return true;
}

bool AcGeCircArc2d::hasEndPoint(AcGePoint2d& p) const {
    if (sweep() >= kTwoPi) return false;
    p = endPoint();
    return true;
}

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& count, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
    count = 0;
    const AcGePoint2d origin = line.pointOnLine();
    // The parameters found along this vector go back into evalPoint, so pointOnLine has to be the
    // point at parameter 0.
    const AcGeVector2d vector = line.evalPoint(1.0) - origin;
    double params[2];
    const int n = ge_circle::lineCircleParams(origin, vector, center_, radius_, params, tol);
    AcGePoint2d* out[2] = {&p1, &p2};
    for (int i = 0; i < n; ++i) {
        const AcGePoint2d p = line.evalPoint(params[i]);
        // The roots belong to the unbounded line and whole circle, so hits beyond either entity
        // are dropped. If only the second root survives, it lands in p1 and p2 stays untouched.
        if (!line.isOn(p, tol) || !isOnArcAngle(angleOf(p), tol)) continue;
        *out[count++] = p;
    }
    return count > 0;
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& arc, int& count, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
    count = 0;
    AcGePoint2d points[2];
    const int n = ge_circle::circleCirclePoints(center_, radius_, arc.center_, arc.radius_, points, tol);
    AcGePoint2d* out[2] = {&p1, &p2};
    for (int i = 0; i < n; ++i) {
        // Each arc measures the point with its own angleOf, since reference vectors and directions
        // may differ.
        if (!isOnArcAngle(angleOf(points[i]), tol) || !arc.isOnArcAngle(arc.angleOf(points[i]), tol)) continue;
        *out[count++] = points[i];
    }
    return count > 0;
}
