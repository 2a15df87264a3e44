// AcGeCircArc3d: a circle or circular arc in space: centre, unit normal, a unit reference
// direction in its plane, radius, and start and end angles measured from the reference
// direction counter-clockwise about the normal. A full circle runs 2pi from its start.
// The three-point form makes the arc that runs from the first point through the second
// to the third, with its reference direction towards the first point (start angle 0).
#pragma once

#include <numbers>

#include "ge/curve3d.h"
#include "ge/linear_ent3d.h"
#include "ge/plane.h"
#include "ge/vector3d.h"

class HOST_API AcGeCircArc3d : public AcGeCurve3d {
public:
    AcGeCircArc3d() = default;  // the unit circle about the origin in the XY plane
    // A full circle; the reference direction follows the arbitrary axis rule.
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec, double radius,
                  double startAngle = 0.0, double endAngle = 2.0 * std::numbers::pi);
    // For collinear or coinciding points the arc stays as it was (the unit circle for the
    // constructor); the setter with an error condition says why.
    AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint);

    AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
    AcGeCircArc3d& set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                       double radius, double startAngle, double endAngle);
    AcGeCircArc3d& set(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint);
    AcGeCircArc3d& set(const AcGePoint3d& startPoint, const AcGePoint3d& point, const AcGePoint3d& endPoint,
                       AcGe::ErrorCondition& error);

    AcGePoint3d center() const { return center_; }
    AcGeVector3d normal() const { return normal_; }
    AcGeVector3d refVec() const { return refVec_; }
    double radius() const { return radius_; }
    double startAng() const { return startAng_; }
    double endAng() const { return endAng_; }
    AcGePoint3d startPoint() const { return pointAtAngle(startAng_); }
    AcGePoint3d endPoint() const { return pointAtAngle(endAng_); }
    AcGePoint3d pointAtAngle(double angle) const;
    // The swept angle, in (0, 2pi].
    double sweep() const;
    bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePlane getPlane() const { return AcGePlane(center_, refVec_, normal_.crossProduct(refVec_)); }

    AcGeCircArc3d& setCenter(const AcGePoint3d& c) { center_ = c; return *this; }
    AcGeCircArc3d& setRadius(double r) { radius_ = r; return *this; }
    AcGeCircArc3d& setAngles(double startAngle, double endAngle);
    AcGeCircArc3d& setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec);

    AcGe::EntityId type() const override { return AcGe::kCircArc3d; }
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kCircArc3d || AcGeCurve3d::isKindOf(kind);
    }
    AcGeEntity3d* copy() const override { return new AcGeCircArc3d(*this); }
    // Keeps the arc's points where the matrix takes them; a matrix that does not scale
    // uniformly would make an ellipse, and then the radius follows the reference axis.
    AcGeCircArc3d& transformBy(const AcGeMatrix3d& m) override;
    AcGePoint3d closestPointTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const override;
    bool hasStartPoint(AcGePoint3d& p) const override;
    bool hasEndPoint(AcGePoint3d& p) const override;
    // The angle of a point's projection on the arc's plane, measured like startAng.
    double angleOf(const AcGePoint3d& point) const;
    bool isOnArcAngle(double angle, const AcGeTol& tol = AcGeContext::gTol) const;

    // Meeting points with a line or another arc (0, 1 or 2 of them); true when any.
    bool intersectWith(const AcGeLinearEnt3d& line, int& count, AcGePoint3d& p1, AcGePoint3d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;
    bool intersectWith(const AcGeCircArc3d& arc, int& count, AcGePoint3d& p1, AcGePoint3d& p2,
                       const AcGeTol& tol = AcGeContext::gTol) const;

private:
    AcGePoint2d toPlane(const AcGePoint3d& p) const;
    AcGePoint3d fromPlane(const AcGePoint2d& p) const;

    AcGePoint3d center_;
    AcGeVector3d normal_{0.0, 0.0, 1.0};
    AcGeVector3d refVec_{1.0, 0.0, 0.0};
    double radius_ = 1.0;
    double startAng_ = 0.0;
    double endAng_ = 2.0 * std::numbers::pi;
};
