// AcDb2dPolyline: the old-style 2D polyline (POLYLINE) whose AcDb2dVertex sub-entities
// lie in the plane of its normal at its elevation; a SEQEND closes them.
// DXF: subclass AcDb2dPolyline with 66 (1: vertices follow), 10 (0, 0, elevation),
// 39 (thickness, when not 0), 70 flags (1 closed, 2 curve-fit, 4 spline-fit, 128
// linetype generation), 40 and 41 default widths, 210 normal; then the VERTEXes and the
// SEQEND as entities of their own.
#pragma once

#include "db/entities/owned_subentities.h"
#include "db/entities/part_curve.h"
#include "db/entities/vertex.h"

namespace AcDb {
enum Poly2dType { k2dSimplePoly = 0, k2dFitCurvePoly = 1, k2dQuadSplinePoly = 2, k2dCubicSplinePoly = 3 };
}  // namespace AcDb

class HOST_API AcDb2dPolyline : public PieceCurve<AcDbCurve> {
public:
    ACRX_DECLARE_MEMBERS(AcDb2dPolyline);

    AcDb2dPolyline() = default;
    // Vertices in entity coordinates (their z is replaced by the elevation).
    AcDb2dPolyline(AcDb::Poly2dType type, const AcGePoint3dArray& vertices, double elevation = 0.0,
                   Adesk::Boolean closed = Adesk::kFalse, double defaultStartWidth = 0.0, double defaultEndWidth = 0.0,
                   const AcGeDoubleArray* bulges = nullptr);

    AcDb::Poly2dType polyType() const;
    Acad::ErrorStatus setPolyType(AcDb::Poly2dType type);
    Acad::ErrorStatus makeClosed();
    Acad::ErrorStatus makeOpen();
    Acad::ErrorStatus setClosed(Adesk::Boolean closed) { return closed ? makeClosed() : makeOpen(); }
    Adesk::Boolean isClosed() const override { assertReadEnabled(); return (m_flags & 1) != 0; }
    Adesk::Boolean isPeriodic() const override { return false; }
    Adesk::Boolean isPlanar() const { return true; }
    Adesk::Boolean isLinetypeGenerationOn() const { assertReadEnabled(); return (m_flags & 128) != 0; }
    Acad::ErrorStatus setLinetypeGenerationOn();
    Acad::ErrorStatus setLinetypeGenerationOff();
    double defaultStartWidth() const { assertReadEnabled(); return m_defaultStartWidth; }
    Acad::ErrorStatus setDefaultStartWidth(double width);
    double defaultEndWidth() const { assertReadEnabled(); return m_defaultEndWidth; }
    Acad::ErrorStatus setDefaultEndWidth(double width);
    double thickness() const { assertReadEnabled(); return m_thickness; }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { assertReadEnabled(); return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double elevation() const { assertReadEnabled(); return m_elevation; }
    Acad::ErrorStatus setElevation(double elevation);

    Acad::ErrorStatus appendVertex(AcDb2dVertex* vertex);
    Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDb2dVertex* vertex);
    AcDbObjectIterator* vertexIterator() const;
    // World position of one of this polyline's vertices.
    AcGePoint3d vertexPosition(const AcDb2dVertex& vertex) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

    bool hostTakesSubentities() const override { return true; }
    Acad::ErrorStatus hostAppendSubentity(AcDbEntity*& subentity) override;
    void hostGetSubentityIds(AcDbObjectIdArray& ids) const override { m_vertices.ids(ids); }
    void subSetPropertiesOnSubents(const AcDbEntity* from) override;

    curvegeom::Pieces curvePieces() const override;
    // The drawn vertices (spline control points left out): entity coordinates, bulges.
    struct PlainVertex {
        AcGePoint2d point;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
    };
    std::vector<PlainVertex> plainVertices() const;

protected:
    curveparams::ParamKind paramKind() const override { return curveparams::ParamKind::Index; }
    Acad::ErrorStatus subClose() override;
    // The sub-entities go and come back with their owner (not while undoing, which puts
    // each object back by itself).
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    OwnedSubentities m_vertices;
    Adesk::Int16 m_flags = 0;
    Adesk::Int16 m_curveType = 0;  // 75: 5 quadratic, 6 cubic B-spline
    double m_elevation = 0.0;
    double m_thickness = 0.0;
    double m_defaultStartWidth = 0.0;
    double m_defaultEndWidth = 0.0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};
