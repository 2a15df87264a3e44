// AcGeCircArc3d: construction, points, closest points and intersections. Work in the
// arc's plane is done in 2D coordinates along refVec and normal x refVec.
#include "ge/circ_arc3d.h"

#include <cmath>
#include <numbers>

#include "ge/circle_math.h"
#include "ge/matrix3d.h"

namespace {
// The arc is held as a frame of centre, unit normal and unit reference direction, plus a radius
// and two angles. The setters build that frame, with setAxes putting the axes in order, and
// toPlane and fromPlane carry points between space and the plane coordinates the angles are
// measured in. The intersections take candidates from the ge_circle helpers or from the plane,
// which know nothing of the arc's ends, and then drop those outside the sweep. Everything that
// works with angles relies on the two axes staying perpendicular and of unit length.
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
    set(center, normal, radius);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                             double radius, double startAngle, double endAngle) {
    set(center, normal, refVec, radius, startAngle, endAngle);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint) {
    set(startPoint, point, endPoint);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
    return set(center, normal, arbitraryAxisXDirection(normal), radius, 0.0, kTwoPi);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                                  double radius, double startAngle, double endAngle) {
    center_ = center;
    radius_ = radius;
    setAxes(normal, refVec);
    return setAngles(startAngle, endAngle);
}

AcGeCircArc3d& AcGeCircArc3d::setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec) {
    // normal_ must be settled first, because the reference direction is projected against it next.
    // Normal (0,0,2) with refVec (3,0,4) gives normal_ (0,0,1), an in-plane part of (3,0,0) and
    // refVec_ (1,0,0).
    normal_ = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    // Keep the reference direction in the plane; fall back to the arbitrary axis.
    const AcGeVector3d inPlane = refVec.orthoProject(normal_);
    refVec_ = inPlane.isZeroLength() ? arbitraryAxisXDirection(normal_) : inPlane.normal();
    return *this;
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& startPoint, const AcGePoint3d& point,
                                  const AcGePoint3d& endPoint) {
    AcGe::ErrorCondition ignored;
    return set(startPoint, point, endPoint, ignored);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& startPoint, const AcGePoint3d& point,
                                  const AcGePoint3d& endPoint, AcGe::ErrorCondition& error) {
    const AcGeTol& tol = AcGeContext::gTol;
    // The length of this product is the product of both legs and the sine of the turn between
    // them, so the collinearity test below compares a sine with the tolerance and does not depend
    // on the size of the arc. For (0,0,0), (1,1,0), (2,0,0) the legs (1,1,0) and (1,-1,0) give
    // (0,0,-2): a turn that is clockwise from above gets a normal pointing down.
    const AcGeVector3d normal = (point - startPoint).crossProduct(endPoint - point);
    // Coinciding points also make the product zero, so they are tested first to get their own,
    // more exact error.
    if (startPoint.isEqualTo(point, tol))
        error = AcGe::kEqualArg1Arg2;
    else if (startPoint.isEqualTo(endPoint, tol))
        error = AcGe::kEqualArg1Arg3;
    else if (point.isEqualTo(endPoint, tol))
        error = AcGe::kEqualArg2Arg3;
    else if (normal.length() <= tol.equalVector() * (point - startPoint).length() * (endPoint - point).length())
        error = AcGe::kLinearlyDependentArg1Arg2Arg3;
    else
        error = AcGe::kOk;
    // No member has been written up to here, nor before the second failure return below, which is
    // what keeps the arc unchanged on error.
    if (error != AcGe::kOk) return *this;

    // Solve in the plane of the three points, with the first point as origin.
    const AcGePlane plane(startPoint, normal);
    AcGePoint2d center2d;
    double radius = 0.0;
    if (!ge_circle::circleThrough3Points(AcGePoint2d::kOrigin, point.convert2d(plane), endPoint.convert2d(plane),
                                         center2d, radius, tol)) {
        error = AcGe::kLinearlyDependentArg1Arg2Arg3;
        return *this;
    }
    // Must use the same plane that flattened the points, since center2d is in that plane's
    // coordinates.
    const AcGePoint3d center(plane, center2d);
    const AcGeVector3d n = normal.normal();
    const AcGeVector3d ref = (startPoint - center).normal();
    // The normal makes start -> point -> end counter-clockwise, so the sweep runs to the end.
    double end = ref.angleTo(endPoint - center, n);
    // An end direction that falls back on the start means a full turn, not an empty arc.
    if (end <= 0.0) end = kTwoPi;
    center_ = center;
    normal_ = n;
    refVec_ = ref;
    radius_ = radius;
    return setAngles(0.0, end);
}

AcGeCircArc3d& AcGeCircArc3d::setAngles(double startAngle, double endAngle) {
    startAng_ = startAngle;
    endAng_ = endAngle;
    return *this;
}

// A difference already in (0, 2pi] is taken as it is and a larger one is cut to a full turn.
// Otherwise it is folded: start 3pi/2 with end pi/2 gives -pi, hence a sweep of pi. Equal angles
// give 0, which counts as the full circle.
double AcGeCircArc3d::sweep() const {
    double s = endAng_ - startAng_;
    if (s > kTwoPi) return kTwoPi;
    if (s <= 0.0) s = ge_circle::foldAngle(s);
    return s == 0.0 ? kTwoPi : s;
}

bool AcGeCircArc3d::isClosed(const AcGeTol& tol) const { return startPoint().isEqualTo(endPoint(), tol); }

// The component along the normal is dropped, so a point off the plane is treated as its
// projection. fromPlane undoes this only for points in the plane.
AcGePoint2d AcGeCircArc3d::toPlane(const AcGePoint3d& p) const {
    const AcGeVector3d w = p - center_;
    return {w.dotProduct(refVec_), w.dotProduct(normal_.crossProduct(refVec_))};
}

AcGePoint3d AcGeCircArc3d::fromPlane(const AcGePoint2d& p) const {
    return center_ + refVec_ * p.x + normal_.crossProduct(refVec_) * p.y;
}

AcGePoint3d AcGeCircArc3d::pointAtAngle(double angle) const {
    return fromPlane({radius_ * std::cos(angle), radius_ * std::sin(angle)});
}

// atan2 gives -pi to pi; folding moves that to [0, 2pi), so a point straight down the negative
// second axis reads 3pi/2 and not -pi/2.
double AcGeCircArc3d::angleOf(const AcGePoint3d& point) const {
    const AcGePoint2d p = toPlane(point);
    return ge_circle::foldAngle(std::atan2(p.y, p.x));
}

bool AcGeCircArc3d::isOnArcAngle(double angle, const AcGeTol& tol) const {
    // Turns the length tolerance into an angle at the rim: 1e-9 on radius 5 becomes 2e-10. A zero
    // radius gets no slack, which avoids the division.
    const double slack = radius_ > 0.0 ? tol.equalPoint() / radius_ : 0.0;
    return ge_circle::angleOnSweep(angle, startAng_, sweep(), slack);
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGePoint3d& point, const AcGeTol& tol) const {
    const AcGePoint2d p = toPlane(point);
    // The test is on the projection, so it also catches points above or below the centre, where no
    // direction is defined.
    if (p.asVector().length() <= tol.equalPoint()) return startPoint();  // every point is as near
    const double a = ge_circle::foldAngle(std::atan2(p.y, p.x));
    if (isOnArcAngle(a, tol)) return pointAtAngle(a);
    // The projection falls in the gap of the arc, so one of its ends is nearest; a tie goes to the
    // start.
    const AcGePoint3d s = startPoint(), e = endPoint();
    return point.distanceTo(s) <= point.distanceTo(e) ? s : e;
}

bool AcGeCircArc3d::hasStartPoint(AcGePoint3d& p) const {
    if (sweep() >= kTwoPi) return false;
    p = startPoint();
    return true;
}

bool AcGeCircArc3d::hasEndPoint(AcGePoint3d& p) const {
    if (sweep() >= kTwoPi) return false;
    p = endPoint();
    return true;
}

AcGeCircArc3d& AcGeCircArc3d::transformBy(const AcGeMatrix3d& m) {
    // Map the centre and the two in-plane axes; angles stay because the images of refVec
    // and of normal x refVec become the new axes (a reflection turns the normal round).
    const AcGeVector3d u = AcGeVector3d(refVec_).transformBy(m);
    // Both images are taken before any member changes, as v needs the old normal_ and refVec_.
    // Mirroring in the YZ plane turns X and Y into (-1,0,0) and (0,1,0), whose product is
    // (0,0,-1).
    const AcGeVector3d v = normal_.crossProduct(refVec_).transformBy(m);
    center_.transformBy(m);
    radius_ *= u.length();
    const AcGeVector3d n = u.crossProduct(v);
    if (!n.isZeroLength()) {
        normal_ = n.normal();
        refVec_ = u.normal();
    }
    return *this;
}

bool AcGeCircArc3d::intersectWith(const AcGeLinearEnt3d& line, int& count, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
    count = 0;
    // Lets count pick the next free output, so accepted points fill p1 first. Outputs beyond count
    // are not written.
    AcGePoint3d* out[2] = {&p1, &p2};
    const AcGePoint3d origin = line.pointOnLine();
    const AcGeVector3d vector = line.evalPoint(1.0) - origin;
    const double across = vector.normal().dotProduct(normal_);
    if (std::fabs(across) > tol.equalVector()) {
        // The line crosses the arc's plane at one point.
        AcGePoint3d hit;
        if (getPlane().intersectWith(line, hit, tol) && std::fabs(hit.distanceTo(center_) - radius_) <= tol.equalPoint() &&
            isOnArcAngle(angleOf(hit), tol)) {
            *out[count++] = hit;
        }
        return count > 0;
    }
    if (std::fabs((origin - center_).dotProduct(normal_)) > tol.equalPoint()) return false;  // parallel plane
    const AcGePoint2d o2 = toPlane(origin);
    // The line is parallel to the plane here, so flattening keeps its length and direction, and a
    // parameter found in 2D can be handed straight to line.evalPoint.
    const AcGePoint2d e2 = toPlane(origin + vector);
    double params[2];
    const int n = ge_circle::lineCircleParams(o2, e2 - o2, AcGePoint2d::kOrigin, radius_, params, tol);
    for (int i = 0; i < n; ++i) {
        const AcGePoint3d p = line.evalPoint(params[i]);
        // The parameters belong to the unbounded line; isOn drops hits beyond the ends of a
        // segment.
        if (!line.isOn(p, tol) || !isOnArcAngle(angleOf(p), tol)) continue;
        *out[count++] = p;
    }
    return count > 0;
}

bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d& arc, int& count, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
    count = 0;
    AcGePoint3d* out[2] = {&p1, &p2};
    const AcGePlane mine = getPlane();
    if (!normal_.isParallelTo(arc.normal_, tol)) {
        // Different planes: the circles can only meet on the line where the planes cross.
        AcGeLine3d crossing;
        if (!mine.intersectWith(arc.getPlane(), crossing, tol)) return false;
        AcGePoint3d candidates[2];
        int n = 0;
        // This call has already tested the candidates against this arc's sweep, so only the other
        // arc is left to check.
        intersectWith(crossing, n, candidates[0], candidates[1], tol);
        for (int i = 0; i < n; ++i) {
            if (arc.isOn(candidates[i], tol)) *out[count++] = candidates[i];
        }
        return count > 0;
    }
    // With parallel planes, a centre off this plane means the circles lie in different planes and
    // cannot meet.
    if (!mine.isOn(arc.center_, tol)) return false;
    AcGePoint2d points[2];
    const int n = ge_circle::circleCirclePoints(AcGePoint2d::kOrigin, radius_, toPlane(arc.center_), arc.radius_,
                                                points, tol);
    for (int i = 0; i < n; ++i) {
        const AcGePoint3d p = fromPlane(points[i]);
        // Each arc measures the angle in its own frame, so differing reference directions or
        // opposite normals do not matter.
        if (!isOnArcAngle(angleOf(p), tol) || !arc.isOnArcAngle(arc.angleOf(p), tol)) continue;
        *out[count++] = p;
    }
    return count > 0;
}
