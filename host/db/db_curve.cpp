// AcDbCurve: defaults of the curve protocol. The conversions between points,
// parameters and distances that can be derived from the others are derived here.
#include "db/db_curve.h"

#include "rx/rx_class.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbCurve, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbCurve)

AcDbCurve::AcDbCurve() = default;
AcDbCurve::~AcDbCurve() = default;

Acad::ErrorStatus AcDbCurve::getStartParam(double&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getEndParam(double&) const { return Acad::eNotImplementedYet; }

Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const {
    double p = 0;
    Acad::ErrorStatus es = getStartParam(p);
    return es != Acad::eOk ? es : getPointAtParam(p, point);
}

Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const {
    double p = 0;
    Acad::ErrorStatus es = getEndParam(p);
    return es != Acad::eOk ? es : getPointAtParam(p, point);
}

Acad::ErrorStatus AcDbCurve::getPointAtParam(double, AcGePoint3d&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d&, double&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getDistAtParam(double, double&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getParamAtDist(double, double&) const { return Acad::eNotImplementedYet; }

Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
    double p = 0;
    Acad::ErrorStatus es = getParamAtPoint(point, p);
    return es != Acad::eOk ? es : getDistAtParam(p, dist);
}

Acad::ErrorStatus AcDbCurve::getPointAtDist(double dist, AcGePoint3d& point) const {
    double p = 0;
    Acad::ErrorStatus es = getParamAtDist(dist, p);
    return es != Acad::eOk ? es : getPointAtParam(p, point);
}

Acad::ErrorStatus AcDbCurve::getFirstDeriv(double, AcGeVector3d&) const { return Acad::eNotImplementedYet; }

Acad::ErrorStatus AcDbCurve::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& deriv) const {
    double p = 0;
    Acad::ErrorStatus es = getParamAtPoint(point, p);
    return es != Acad::eOk ? es : getFirstDeriv(p, deriv);
}

Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d&, AcGePoint3d&, Adesk::Boolean) const {
    return Acad::eNotImplementedYet;
}
Acad::ErrorStatus AcDbCurve::getArea(double&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getOffsetCurves(double, AcDbVoidPtrArray&) const { return Acad::eNotImplementedYet; }
Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcGeDoubleArray&, AcDbVoidPtrArray&) const {
    return Acad::eNotImplementedYet;
}
Acad::ErrorStatus AcDbCurve::extend(double) { return Acad::eNotImplementedYet; }
