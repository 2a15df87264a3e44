// Straight 3D curves: AcGeLinearEnt3d (a point and a direction) with the unbounded
// AcGeLine3d and the bounded AcGeLineSeg3d. Two linear entities intersect when they are
// not parallel, pass within the point tolerance of each other and, for segments, the
// meeting point lies on both; parallel and colinear ones never intersect.
#pragma once

#include "ge/curve3d.h"
#include "ge/vector3d.h"

class HOST_API AcGeLinearEnt3d : public AcGeCurve3d {
public:
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLinearEnt3d || AcGeCurve3d::isKindOf(kind);
    }
    bool intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& intPt,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    // Both lie on one unbounded line.
    bool isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGePoint3d pointOnLine() const { return point_; }
    // Unit direction.
    AcGeVector3d direction() const { return vector_.normal(); }
    AcGePoint3d closestPointTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    AcGeLinearEnt3d& transformBy(const AcGeMatrix3d& m) override;

    // Position of a point along the entity: 0 at pointOnLine(), 1 one direction vector on.
    double paramOf(const AcGePoint3d& point) const;
    AcGePoint3d evalPoint(double param) const { return point_ + vector_ * param; }

protected:
    AcGeLinearEnt3d() = default;
    AcGeLinearEnt3d(const AcGePoint3d& point, const AcGeVector3d& vector) : point_(point), vector_(vector) {}
    // Whether a parameter lies on the entity, with the point tolerance as slack at the ends.
    virtual bool isParamOn(double param, const AcGeTol& tol) const = 0;
    virtual double clampParam(double param) const = 0;

    AcGePoint3d point_;
    AcGeVector3d vector_{1.0, 0.0, 0.0};  // for a segment: end minus start
};

class HOST_API AcGeLine3d : public AcGeLinearEnt3d {
public:
    static const AcGeLine3d kXAxis;
    static const AcGeLine3d kYAxis;
    static const AcGeLine3d kZAxis;

    AcGeLine3d() = default;  // the X axis
    AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& direction) : AcGeLinearEnt3d(point, direction) {}
    AcGeLine3d(const AcGePoint3d& p1, const AcGePoint3d& p2) : AcGeLinearEnt3d(p1, p2 - p1) {}
    AcGeLine3d& set(const AcGePoint3d& point, const AcGeVector3d& direction);
    AcGeLine3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2) { return set(p1, p2 - p1); }

    AcGe::EntityId type() const override { return AcGe::kLine3d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLine3d || AcGeLinearEnt3d::isKindOf(kind);
    }
    AcGeEntity3d* copy() const override { return new AcGeLine3d(*this); }
    bool hasStartPoint(AcGePoint3d&) const override { return false; }
    bool hasEndPoint(AcGePoint3d&) const override { return false; }

protected:
    bool isParamOn(double, const AcGeTol&) const override { return true; }
    double clampParam(double param) const override { return param; }
};

class HOST_API AcGeLineSeg3d : public AcGeLinearEnt3d {
public:
    AcGeLineSeg3d() = default;  // from the origin to (1,0,0)
    AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end) : AcGeLinearEnt3d(start, end - start) {}
    AcGeLineSeg3d(const AcGePoint3d& start, const AcGeVector3d& vector) : AcGeLinearEnt3d(start, vector) {}
    AcGeLineSeg3d& set(const AcGePoint3d& start, const AcGePoint3d& end);

    AcGePoint3d startPoint() const { return point_; }
    AcGePoint3d endPoint() const { return point_ + vector_; }
    AcGePoint3d midPoint() const { return point_ + vector_ * 0.5; }
    double length() const { return vector_.length(); }

    AcGe::EntityId type() const override { return AcGe::kLineSeg3d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLineSeg3d || AcGeLinearEnt3d::isKindOf(kind);
    }
    AcGeEntity3d* copy() const override { return new AcGeLineSeg3d(*this); }
    bool hasStartPoint(AcGePoint3d& p) const override { p = startPoint(); return true; }
    bool hasEndPoint(AcGePoint3d& p) const override { p = endPoint(); return true; }

protected:
    bool isParamOn(double param, const AcGeTol& tol) const override;
    double clampParam(double param) const override;
};
