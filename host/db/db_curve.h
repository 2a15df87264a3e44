// AcDbCurve: entities that are curves (lines, arcs, circles, ellipses, polylines,
// splines). The defaults answer eNotImplementedYet; curve classes override what they
// support. Parameters are the curve's own; distances are measured along the curve.
#pragma once

#include "db/db_entity.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

// Lets callers handle curves of different kinds through one set of virtual queries that convert
// between three ways of naming a place: parameter, distance and point. Results come back through
// reference arguments, and the returned status tells whether they can be used, so it has to be
// checked first.
class HOST_API AcDbCurve : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbCurve);
    AcDbCurve();
    ~AcDbCurve() override;

    // A plain answer with no status: a class that does not override this reads as open, which
    // callers cannot tell from "not supported".
    virtual Adesk::Boolean isClosed() const { return Adesk::kFalse; }
    virtual Adesk::Boolean isPeriodic() const { return Adesk::kFalse; }
    virtual Acad::ErrorStatus getStartParam(double& param) const;
    virtual Acad::ErrorStatus getEndParam(double& param) const;
    virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
    virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;
    virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
    virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
    virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
    virtual Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
    virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const;
    virtual Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const;
    // The two overloads share a name, so a class overriding just one hides the other from calls
    // made through its own type, unless it adds a using declaration.
    virtual Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& deriv) const;
    virtual Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& deriv) const;
    virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                Adesk::Boolean extend = Adesk::kFalse) const;
    virtual Acad::ErrorStatus getArea(double& area) const;
    virtual Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const;
    virtual Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const;
    virtual Acad::ErrorStatus extend(double newParam);
};
