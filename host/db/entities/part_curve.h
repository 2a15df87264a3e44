// PieceCurve: the curve queries of AcDbCurve (parameters, points, distances, closest
// point, area) answered from an entity's curve pieces, for every built-in curve. Each
// curve says how its parameter runs: a line by distance from its start, arcs, circles
// and ellipses by angle, polylines by vertex index (i + fraction along segment i).
#pragma once

#include "db/entities/entity_support.h"

namespace curveparams {

enum class ParamKind { Distance, Angle, Index };

double startParam(const curvegeom::Pieces& pieces, ParamKind kind);
double endParam(const curvegeom::Pieces& pieces, ParamKind kind);
Acad::ErrorStatus pointAtParam(const curvegeom::Pieces& pieces, ParamKind kind, double param, AcGePoint3d& point);
Acad::ErrorStatus paramAtPoint(const curvegeom::Pieces& pieces, ParamKind kind, const AcGePoint3d& point, double& param);
Acad::ErrorStatus distAtParam(const curvegeom::Pieces& pieces, ParamKind kind, double param, double& dist);
Acad::ErrorStatus paramAtDist(const curvegeom::Pieces& pieces, ParamKind kind, double dist, double& param);
// The derivative of the curve at a parameter, with respect to that parameter.
Acad::ErrorStatus firstDeriv(const curvegeom::Pieces& pieces, ParamKind kind, double param, AcGeVector3d& deriv);
// Area enclosed by a planar curve closed by its chord (absolute value).
double enclosedArea(const curvegeom::Pieces& pieces);

}  // namespace curveparams

template <class Base>
class PieceCurve : public Base, public PieceGeometry {
public:
    Acad::ErrorStatus getStartParam(double& param) const override {
        this->assertReadEnabled();
        param = curveparams::startParam(curvePieces(), paramKind());
        return Acad::eOk;
    }
    Acad::ErrorStatus getEndParam(double& param) const override {
        this->assertReadEnabled();
        param = curveparams::endParam(curvePieces(), paramKind());
        return Acad::eOk;
    }
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override {
        this->assertReadEnabled();
        const curvegeom::Pieces p = curvePieces();
        if (p.empty()) return Acad::eDegenerateGeometry;
        point = p.front().startPoint();
        return Acad::eOk;
    }
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override {
        this->assertReadEnabled();
        const curvegeom::Pieces p = curvePieces();
        if (p.empty()) return Acad::eDegenerateGeometry;
        point = p.back().endPoint();
        return Acad::eOk;
    }
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override {
        this->assertReadEnabled();
        return curveparams::pointAtParam(curvePieces(), paramKind(), param, point);
    }
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override {
        this->assertReadEnabled();
        return curveparams::paramAtPoint(curvePieces(), paramKind(), point, param);
    }
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override {
        this->assertReadEnabled();
        return curveparams::distAtParam(curvePieces(), paramKind(), param, dist);
    }
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const override {
        this->assertReadEnabled();
        return curveparams::paramAtDist(curvePieces(), paramKind(), dist, param);
    }
    Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override {
        double param = 0.0;
        const Acad::ErrorStatus es = getParamAtPoint(point, param);
        return es == Acad::eOk ? getDistAtParam(param, dist) : es;
    }
    Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override {
        double param = 0.0;
        const Acad::ErrorStatus es = getParamAtDist(dist, param);
        return es == Acad::eOk ? getPointAtParam(param, point) : es;
    }
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& deriv) const override {
        this->assertReadEnabled();
        return curveparams::firstDeriv(curvePieces(), paramKind(), param, deriv);
    }
    Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& deriv) const override {
        double param = 0.0;
        const Acad::ErrorStatus es = getParamAtPoint(point, param);
        return es == Acad::eOk ? getFirstDeriv(param, deriv) : es;
    }
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest,
                                        Adesk::Boolean extend = false) const override {
        this->assertReadEnabled();
        const curvegeom::Pieces p = curvePieces();
        if (p.empty()) return Acad::eDegenerateGeometry;
        closest = curvegeom::nearestPoint(p, given);
        return Acad::eOk;
    }
    Acad::ErrorStatus getArea(double& area) const override {
        this->assertReadEnabled();
        area = curveparams::enclosedArea(curvePieces());
        return Acad::eOk;
    }

protected:
    virtual curveparams::ParamKind paramKind() const = 0;

    Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker = 0,
                                       Adesk::GsMarker otherGsMarker = 0) const override {
        this->assertReadEnabled();
        return entitysupport::intersectPieces(curvePieces(), this->isClosed(), entity, intType, points);
    }
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override {
        this->assertReadEnabled();
        return entitysupport::extentsOf(curvePieces(), extents);
    }
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override {
        this->assertReadEnabled();
        entitysupport::snapPoints(curvePieces(), osnapMode, pickPoint, lastPoint, snapPoints);
        return Acad::eOk;
    }
};
