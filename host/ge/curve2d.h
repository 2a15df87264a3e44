// AcGeCurve2d: what every 2D curve answers: the closest point, the distance to a point,
// whether a point lies on it, and its end points when bounded.
#pragma once

#include "ge/entity.h"
#include "ge/point2d.h"

class HOST_API AcGeCurve2d : public AcGeEntity2d {
public:
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kCurve2d || AcGeEntity2d::isKindOf(kind);
    }
    virtual AcGePoint2d closestPointTo(const AcGePoint2d& point,
                                       const AcGeTol& tol = AcGeContext::gTol) const = 0;
    double distanceTo(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const {
        return point.distanceTo(closestPointTo(point, tol));
    }
    bool isOn(const AcGePoint2d& point, const AcGeTol& tol = AcGeContext::gTol) const {
        return distanceTo(point, tol) <= tol.equalPoint();
    }
    virtual bool hasStartPoint(AcGePoint2d& point) const = 0;
    virtual bool hasEndPoint(AcGePoint2d& point) const = 0;
};
