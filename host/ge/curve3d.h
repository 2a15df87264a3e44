// AcGeCurve3d: what every 3D curve answers: the closest point on the curve to a point,
// the distance to it, whether a point lies on it, and its end points when bounded.
#pragma once

#include "ge/entity.h"
#include "ge/point3d.h"

class HOST_API AcGeCurve3d : public AcGeEntity3d {
public:
    bool isKindOf(AcGe::EntityId kind) const override {
        return kind == AcGe::kCurve3d || AcGeEntity3d::isKindOf(kind);
    }
    virtual AcGePoint3d closestPointTo(const AcGePoint3d& point,
                                       const AcGeTol& tol = AcGeContext::gTol) const = 0;
    double distanceTo(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const {
        return point.distanceTo(closestPointTo(point, tol));
    }
    bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const {
        return distanceTo(point, tol) <= tol.equalPoint();
    }
    // False for curves without that end (unbounded lines, full circles).
    virtual bool hasStartPoint(AcGePoint3d& point) const = 0;
    virtual bool hasEndPoint(AcGePoint3d& point) const = 0;
};
