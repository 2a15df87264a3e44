// Planes, and the point and matrix operations that take a plane.
#include "ge/plane.h"

#include <cmath>
#include <numbers>

#include "ge/linear_ent3d.h"
#include "ge/matrix3d.h"

// Implements planes held as an origin and two in-plane axes; the unit normal is not stored but
// computed from u x v when needed. Planes given by a normal or by an equation get their axes from
// arbitraryAxisXDirection, while axes passed explicitly are kept as they are and may be skewed or
// of any length. The point operations hand over to the plane or use its normal, and the matrix
// builders read its origin, axes and normal. World-to-plane is built as the inverse of
// plane-to-world.
const AcGePlane AcGePlane::kXYPlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
const AcGePlane AcGePlane::kYZPlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
// Z comes first because Z x X is +Y; the other order would turn the normal to -Y.
const AcGePlane AcGePlane::kZXPlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis);

AcGePoint2d AcGePlanarEnt::paramOf(const AcGePoint3d& point) const {
    // Solve w = a u + b v in the least-squares sense, so axes need not be orthogonal.
    const AcGeVector3d w = point - origin_;
    const double uu = uAxis_.dotProduct(uAxis_), uv = uAxis_.dotProduct(vAxis_), vv = vAxis_.dotProduct(vAxis_);
    const double wu = w.dotProduct(uAxis_), wv = w.dotProduct(vAxis_);
    // This is the determinant of the 2x2 normal equations, zero when the axes are parallel or one
    // is null. With u = (1,0,0), v = (1,1,0), w = (3,2,0): uu = 1, uv = 1, vv = 2, wu = 3, wv = 5,
    // den = 1, giving (1,2), and u + 2v is w again.
    const double den = uu * vv - uv * uv;
    if (den == 0.0) return AcGePoint2d::kOrigin;
    return {(wu * vv - wv * uv) / den, (wv * uu - wu * uv) / den};
}

AcGePoint3d AcGePlanarEnt::closestPointTo(const AcGePoint3d& point) const {
    const AcGeVector3d n = normal();
    // Because n has unit length, the dot product is the signed distance, and stepping back by it
    // lands on the plane from either side.
    return point - n * (point - origin_).dotProduct(n);
}

bool AcGePlanarEnt::intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point, const AcGeTol& tol) const {
    const AcGeVector3d n = normal();
    const AcGePoint3d p = line.pointOnLine();
    const AcGeVector3d d = line.evalPoint(1.0) - p;
    const double along = d.dotProduct(n);
    // Scaling by d.length() makes this a test on the sine of the angle between line and plane,
    // whatever the length of d. A zero-length d also ends here, since 0 <= 0.
    if (std::fabs(along) <= tol.equalVector() * d.length()) return false;
    const AcGePoint3d hit = line.evalPoint((origin_ - p).dotProduct(n) / along);
    // The parameter was solved for the unbounded line, so a bounded entity may not reach the hit.
    // The caller's point is written only after this check.
    if (!line.isOn(hit, tol)) return false;
    point = hit;
    return true;
}

AcGePlanarEnt& AcGePlanarEnt::transformBy(const AcGeMatrix3d& m) {
    // The normal follows from the transformed axes, so a reflection can reverse it: negating x
    // turns the axes of the XY plane into -X and Y, whose cross product is -Z.
    uAxis_.transformBy(m);
    vAxis_.transformBy(m);
    origin_.transformBy(m);
    return *this;
}

AcGePlane::AcGePlane(double a, double b, double c, double d) {
    const AcGeVector3d n(a, b, c);
    // The plane's point nearest the world origin is n * (-d / |n|^2). For 2z - 6 = 0 that is
    // (0,0,2) * 6/4 = (0,0,3). A zero normal skips the division.
    const double lenSq = n.lengthSqrd();
    set(AcGePoint3d::kOrigin + n * (lenSq > 0.0 ? -d / lenSq : 0.0), n);
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& normal) {
    const AcGeVector3d n = normal.normal();
    const AcGeVector3d u = arbitraryAxisXDirection(n);
    // The order n x u makes u x v equal n again, so normal() returns the direction that was asked
    // for.
    return set(origin, u, n.crossProduct(u).normal());
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis) {
    // Axis lengths carry meaning: with a uAxis of length 2, the plane coordinate 1 lies 2 units
    // from the origin.
    origin_ = origin;
    uAxis_ = uAxis;
    vAxis_ = vAxis;
    return *this;
}

bool AcGePlane::intersectWith(const AcGePlane& other, AcGeLine3d& line, const AcGeTol& tol) const {
    const AcGeVector3d n1 = normal(), n2 = other.normal();
    const AcGeVector3d dir = n1.crossProduct(n2);
    // For unit normals this length is the sine of the angle between the planes, so coincident
    // planes are refused as well as separate parallel ones. The line is then left untouched.
    if (dir.length() <= tol.equalVector()) return false;
    // The point of the line nearest the world origin: a combination of the two normals.
    const double h1 = n1.dotProduct(origin_.asVector()), h2 = n2.dotProduct(other.origin_.asVector());
    // Solves n1.p = h1 and n2.p = h2 for p = c1 n1 + c2 n2. For z = 0 and y = 3: h1 = 0, h2 = 3, k
    // = 0, so p = (0,3,0).
    const double k = n1.dotProduct(n2), den = 1.0 - k * k;
    const double c1 = (h1 - h2 * k) / den, c2 = (h2 - h1 * k) / den;
    line.set(AcGePoint3d::kOrigin + n1 * c1 + n2 * c2, dir.normal());
    return true;
}

// Point operations that take a plane.

AcGePoint3d::AcGePoint3d(const AcGePlanarEnt& plane, const AcGePoint2d& point) { *this = plane.evalPoint(point); }

AcGePoint2d AcGePoint3d::convert2d(const AcGePlanarEnt& plane) const { return plane.paramOf(*this); }

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane& plane) const { return plane.closestPointTo(*this); }

AcGePoint3d AcGePoint3d::project(const AcGePlane& plane, const AcGeVector3d& direction) const {
    const AcGeVector3d n = plane.normal();
    const double along = direction.dotProduct(n);
    // A direction lying exactly in the plane never reaches it, so the point comes back unchanged.
    if (along == 0.0) return *this;
    return *this + direction * ((plane.pointOnPlane() - *this).dotProduct(n) / along);
}

AcGePoint3d& AcGePoint3d::mirror(const AcGePlane& plane) { return *this = AcGeMatrix3d::mirroring(plane) * *this; }

// Matrix builders that take a plane or a line.

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePlane& plane) {
    // I - 2 n n^T about the plane's origin.
    const AcGeVector3d n = plane.normal();
    // The loop subtracts from what is already in the entries, so it has to start from the
    // identity.
    setToIdentity();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) entry[r][c] -= 2.0 * n[r] * n[c];
    // The translation o - R o makes the plane's origin map to itself. For the plane x = 2, R o is
    // (-2,0,0) and the translation 4, so x = 5 goes to -5 + 4 = -1.
    const AcGeVector3d o = plane.pointOnPlane().asVector();
    return setTranslation(o - AcGeVector3d().setToProduct(*this, o));
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGeLine3d& line) {
    return setToRotation(std::numbers::pi, line.direction(), line.pointOnLine());
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGePlane& plane) {
    AcGePoint3d origin;
    AcGeVector3d u, v;
    plane.getCoordSystem(origin, u, v);
    return setCoordSystem(origin, u, v, plane.normal());
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGePlane& plane) {
    setToPlaneToWorld(plane);
    // A full inverse is needed because the plane's axes may be neither unit nor perpendicular, in
    // which case a transpose would be wrong.
    return invert();
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane& plane) { return AcGeMatrix3d().setToMirroring(plane); }
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGeLine3d& line) { return AcGeMatrix3d().setToMirroring(line); }
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGePlane& plane) { return AcGeMatrix3d().setToPlaneToWorld(plane); }
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGePlane& plane) { return AcGeMatrix3d().setToWorldToPlane(plane); }
