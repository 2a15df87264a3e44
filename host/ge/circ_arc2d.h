// AcGeCircArc2d: a circle or circular arc in the plane: centre, radius, a reference
// direction, and start and end angles measured from it, counter-clockwise unless the arc
// is clockwise. A full circle runs 2pi from its start. Hatch boundaries hold their arc
// edges in this form.
#pragma once

#include <numbers>

#include "ge/curve2d.h"
#include "ge/linear_ent2d.h"
#include "ge/vector2d.h"

class HOST_API AcGeCircArc2d : public AcGeCurve2d {
public:
    AcGeCircArc2d() = default;  // the unit circle about the origin
    AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle = 0.0,
                  double endAngle = 2.0 * std::numbers::pi, const AcGeVector2d& refVec = AcGeVector2d::kXAxis,
                  bool isClockWise = false);
    // The arc from start through point to end; for collinear or coinciding points the arc
    // stays as it was (the unit circle for the constructor), the setter reports why.
    AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint);
    AcGeCircArc2d& set(const AcGePoint2d& center, double radius, double startAngle = 0.0,
                       double endAngle = 2.0 * std::numbers::pi, const AcGeVector2d& refVec = AcGeVector2d::kXAxis,
                       bool isClockWise = false);
    AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint);
    AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint,
                       AcGe::ErrorCondition& error);

    AcGePoint2d center() const { return center_; }
    double radius() const { return radius_; }
    double startAng() const { return startAng_; }
    double endAng() const { return endAng_; }
    bool isClockWise() const { return clockWise_; }
    AcGeVector2d refVec() const { return refVec_; }
    AcGePoint2d startPoint() const { return pointAtAngle(startAng_); }
    AcGePoint2d endPoint() const { return pointAtAngle(endAng_); }
    // The point at an angle measured from the reference direction in the arc's sense.
    AcGePoint2d pointAtAngle(double angle) const;
    // The swept angle, in (0, 2pi].
    double sweep() const;
    bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const;

    AcGeCircArc2d& setCenter(const AcGePoint2d& c) { center_ = c; return *this; }
    AcGeCircArc2d& setRadius(double r) { radius_ = r; return *this; }
    AcGeCircArc2d& setAngles(double startAngle, double endAngle);
    AcGeCircArc2d& setRefVec(const AcGeVector2d& v) { refVec_ = v.normal(); return *this; }
    AcGeCircArc2d& setToComplement();

    AcGe::EntityId type() const override { return AcGe::kCircArc2d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kCircArc2d || AcGeCurve2d::isKindOf(kind);
    }
    AcGeEntity2d* copy() const override { return new AcGeCircArc2d(*this); }
    AcGePoint2d closestPointTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    bool hasStartPoint(AcGePoint2d& p) const override;
    bool hasEndPoint(AcGePoint2d& p) const override;
    // Whether an angle (measured like startAng) lies on the arc.
    bool isOnArcAngle(double angle, const AcGeTol& tol = AcGeContext::gTol) const;
    // The angle of a point as the arc measures angles.
    double angleOf(const AcGePoint2d& point) const;

    bool intersectWith(const AcGeLinearEnt2d& line, int& count, AcGePoint2d& p1, AcGePoint2d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    bool intersectWith(const AcGeCircArc2d& arc, int& count, AcGePoint2d& p1, AcGePoint2d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;

private:
    AcGePoint2d center_;
    double radius_ = 1.0;
    double startAng_ = 0.0;
    double endAng_ = 2.0 * std::numbers::pi;
    AcGeVector2d refVec_{1.0, 0.0};
    bool clockWise_ = false;
};
