// AcDb3dPolyline: the old-style 3D polyline (POLYLINE with flag 8) of straight segments
// between its AcDb3dPolylineVertex sub-entities (world points); a SEQEND closes them.
// DXF: subclass AcDb3dPolyline with 66 (1), 10 (0, 0, 0), 70 flags (8, plus 1 closed),
// 210; then the VERTEXes and the SEQEND.
#pragma once

#include "db/entities/owned_subentities.h"
#include "db/entities/part_curve.h"
#include "db/entities/vertex.h"

namespace AcDb {
enum Poly3dType { k3dSimplePoly = 0, k3dQuadSplinePoly = 1, k3dCubicSplinePoly = 2 };
}  // namespace AcDb

// Beyond its base class it stores just the owned vertices and a flag word. Geometry is not cached:
// points() reads the vertices and curvePieces() joins them into lines, so a moved vertex shows up
// at the next call.
class HOST_API AcDb3dPolyline : public PieceCurve<AcDbCurve> {
public:
    ACRX_DECLARE_MEMBERS(AcDb3dPolyline);

    AcDb3dPolyline() = default;
    AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, Adesk::Boolean closed = Adesk::kFalse);

    // Reports the simple kind in every case; the stored flags are not consulted.
    AcDb::Poly3dType polyType() const { assertReadEnabled(); return AcDb::k3dSimplePoly; }
    Acad::ErrorStatus makeClosed();
    Acad::ErrorStatus makeOpen();
    Acad::ErrorStatus setClosed(Adesk::Boolean closed) { return closed ? makeClosed() : makeOpen(); }
    Adesk::Boolean isClosed() const override { assertReadEnabled(); return (m_flags & 1) != 0; }
    Adesk::Boolean isPeriodic() const override { return false; }
    // A fixed answer: the vertices are not examined, so it is false even when they all lie in one
    // plane.
    Adesk::Boolean isPlanar() const { return false; }

    Acad::ErrorStatus appendVertex(AcDb3dPolylineVertex* vertex);
    // Also hands back the id given to the vertex; the other overload calls this one and drops the
    // id.
    Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDb3dPolylineVertex* vertex);
    AcDbObjectIterator* vertexIterator() const;
    // Returns a copy, so changing the result does not move any vertex.
    std::vector<AcGePoint3d> points() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

    bool hostTakesSubentities() const override { return true; }
    // May replace the entity behind the reference, so callers should go on with the pointer as it
    // stands after the call.
    Acad::ErrorStatus hostAppendSubentity(AcDbEntity*& subentity) override;
    void hostGetSubentityIds(AcDbObjectIdArray& ids) const override { m_vertices.ids(ids); }
    void subSetPropertiesOnSubents(const AcDbEntity* from) override;

    curvegeom::Pieces curvePieces() const override;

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
    // The order held here is the order of the curve, and grip index 0 is the first 3D vertex.
    OwnedSubentities m_vertices;
    // Starts at 8, the 3D kind bit, and gains 1 when closed. Both readers pass the value they read
    // through withKind with 8, and isClosed tests bit 1 alone.
    Adesk::Int16 m_flags = 8;
};
