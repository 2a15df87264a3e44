// Planes: AcGePlanarEnt (an origin and two in-plane axes, with the unit normal u x v) and
// the unbounded AcGePlane. A plane made from a normal alone takes its axes by the
// arbitrary axis rule, like the object coordinate system of planar entities. Points of a
// plane are given in its (u, v) coordinates by evalPoint and convert2d.
#pragma once

#include "ge/entity.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcGeLinearEnt3d;
class AcGeLine3d;

class HOST_API AcGePlanarEnt : public AcGeEntity3d {
public:
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kPlanarEnt || AcGeEntity3d::isKindOf(kind);
    }
    AcGePoint3d pointOnPlane() const { return origin_; }
    AcGeVector3d normal() const { return uAxis_.crossProduct(vAxis_).normal(); }
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& axis1, AcGeVector3d& axis2) const {
        origin = origin_;
        axis1 = uAxis_;
        axis2 = vAxis_;
    }
    AcGePoint3d evalPoint(const AcGePoint2d& param) const { return origin_ + uAxis_ * param.x + vAxis_ * param.y; }
    // The (u, v) coordinates of the point's orthogonal projection onto the plane.
    AcGePoint2d paramOf(const AcGePoint3d& point) const;
    // The orthogonal projection of the point onto the plane.
    AcGePoint3d closestPointTo(const AcGePoint3d& point) const;
    double distanceTo(const AcGePoint3d& point) const { return point.distanceTo(closestPointTo(point)); }
    bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const {
        return distanceTo(point) <= tol.equalPoint();
    }
    // Where the linear entity crosses the plane; false when it runs parallel to it or,
    // bounded, stops short of it.
    bool intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGePlanarEnt& other, const AcGeTol& tol = AcGeContext::gTol) const {
        return normal().isParallelTo(other.normal(), tol);
    }
    bool isCoplanarTo(const AcGePlanarEnt& other, const AcGeTol& tol = AcGeContext::gTol) const {
        return isParallelTo(other, tol) && isOn(other.origin_, tol);
    }
    AcGePlanarEnt& transformBy(const AcGeMatrix3d& m) override;

protected:
    AcGePlanarEnt() = default;
    AcGePlanarEnt(const AcGePoint3d& origin, const AcGeVector3d& u, const AcGeVector3d& v)
        : origin_(origin), uAxis_(u), vAxis_(v) {}

    AcGePoint3d origin_;
    AcGeVector3d uAxis_{1.0, 0.0, 0.0};
    AcGeVector3d vAxis_{0.0, 1.0, 0.0};
};

class HOST_API AcGePlane : public AcGePlanarEnt {
public:
    static const AcGePlane kXYPlane;
    static const AcGePlane kYZPlane;
    static const AcGePlane kZXPlane;

    AcGePlane() = default;  // the XY plane
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) { set(origin, normal); }
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis)
        : AcGePlanarEnt(origin, uAxis, vAxis) {}
    // The plane ax + by + cz + d = 0.
    AcGePlane(double a, double b, double c, double d);
    AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal);
    AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);

    // Positive on the side the normal points to.
    double signedDistanceTo(const AcGePoint3d& point) const { return (point - origin_).dotProduct(normal()); }
    // The line where two planes meet; false for parallel planes.
    bool intersectWith(const AcGePlane& other, AcGeLine3d& line, const AcGeTol& tol = AcGeContext::gTol) const;
    using AcGePlanarEnt::intersectWith;

    AcGe::EntityId type() const override { return AcGe::kPlane; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kPlane || AcGePlanarEnt::isKindOf(kind);
    }
    AcGeEntity3d* copy() const override { return new AcGePlane(*this); }
};
