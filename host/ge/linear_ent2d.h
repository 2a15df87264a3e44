// Straight 2D curves: AcGeLinearEnt2d (a point and a direction) with the unbounded
// AcGeLine2d and the bounded AcGeLineSeg2d (hatch boundary edges among others).
// Parallel and colinear entities never intersect.
#pragma once

#include "ge/curve2d.h"
#include "ge/vector2d.h"

// Holds a base point and a vector and answers closest-point, parallel and intersection queries for
// lines and segments alike. The shared code computes a parameter along the vector and hands it to
// two protected hooks, which the derived classes override to say where the entity ends. A new
// straight curve therefore has to supply both hooks, and they must agree on the same range.
class HOST_API AcGeLinearEnt2d : public AcGeCurve2d {
public:
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLinearEnt2d || AcGeCurve2d::isKindOf(kind);
    }
    // Writes intPt only when it returns true, so a caller's value survives a miss.
    bool intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& intPt,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGePoint2d pointOnLine() const { return point_; }
    // Unit length, unlike the stored vector, so it must not be combined with parameters from
    // paramOf().
    AcGeVector2d direction() const { return vector_.normal(); }
    AcGePoint2d closestPointTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    // Not clamped to the ends: on the segment (0,0)-(10,0) the point (-3,4) gives -0.3.
    double paramOf(const AcGePoint2d& point) const;
    AcGePoint2d evalPoint(double param) const { return point_ + vector_ * param; }

protected:
    AcGeLinearEnt2d() = default;
    AcGeLinearEnt2d(const AcGePoint2d& point, const AcGeVector2d& vector) : point_(point), vector_(vector) {}
    // Decides whether an intersection counts; the tolerance is a distance, not a parameter
    // difference.
    virtual bool isParamOn(double param, const AcGeTol& tol) const = 0;
    // Returns the parameter on the entity nearest to the given one.
    virtual double clampParam(double param) const = 0;

    AcGePoint2d point_;
    // Kept at its given length, because that length is the unit of every parameter.
    AcGeVector2d vector_{1.0, 0.0};  // for a segment: end minus start
};

// Unbounded: its hooks accept each parameter unchanged, and the end point queries return false
// without touching their argument.
class HOST_API AcGeLine2d : public AcGeLinearEnt2d {
public:
    static const AcGeLine2d kXAxis;
    static const AcGeLine2d kYAxis;

    AcGeLine2d() = default;
    AcGeLine2d(const AcGePoint2d& point, const AcGeVector2d& direction) : AcGeLinearEnt2d(point, direction) {}
    AcGeLine2d(const AcGePoint2d& p1, const AcGePoint2d& p2) : AcGeLinearEnt2d(p1, p2 - p1) {}
    AcGeLine2d& set(const AcGePoint2d& point, const AcGeVector2d& direction);
    AcGeLine2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2) { return set(p1, p2 - p1); }

    AcGe::EntityId type() const override { return AcGe::kLine2d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLine2d || AcGeLinearEnt2d::isKindOf(kind);
    }
    // Allocated with new, so the caller has to delete the copy.
    AcGeEntity2d* copy() const override { return new AcGeLine2d(*this); }
    bool hasStartPoint(AcGePoint2d&) const override { return false; }
    bool hasEndPoint(AcGePoint2d&) const override { return false; }

protected:
    bool isParamOn(double, const AcGeTol&) const override { return true; }
    double clampParam(double param) const override { return param; }
};

// Covers the parameters 0 (start) to 1 (end), which is why the end point is simply the base plus
// the whole vector.
class HOST_API AcGeLineSeg2d : public AcGeLinearEnt2d {
public:
    AcGeLineSeg2d() = default;
    AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end) : AcGeLinearEnt2d(start, end - start) {}
    // The vector is the full offset to the end point, so its length matters here.
    AcGeLineSeg2d(const AcGePoint2d& start, const AcGeVector2d& vector) : AcGeLinearEnt2d(start, vector) {}
    AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end);

    AcGePoint2d startPoint() const { return point_; }
    AcGePoint2d endPoint() const { return point_ + vector_; }
    AcGePoint2d midPoint() const { return point_ + vector_ * 0.5; }
    double length() const { return vector_.length(); }

    AcGe::EntityId type() const override { return AcGe::kLineSeg2d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kLineSeg2d || AcGeLinearEnt2d::isKindOf(kind);
    }
    AcGeEntity2d* copy() const override { return new AcGeLineSeg2d(*this); }
    bool hasStartPoint(AcGePoint2d& p) const override { p = startPoint(); return true; }
    bool hasEndPoint(AcGePoint2d& p) const override { p = endPoint(); return true; }

protected:
    bool isParamOn(double param, const AcGeTol& tol) const override;
    double clampParam(double param) const override;
};
