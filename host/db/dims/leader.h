// AcDbLeader: a leader line through its vertices with an arrowhead at the first vertex
// (DIMLDRBLK, size DIMASZ × DIMSCALE of its dimension style), optionally tied to an
// annotation (multiline text, tolerance frame or block reference).
// DXF (LEADER): subclass AcDbLeader with 3 dimension style, 71 arrowhead (1 on), 72 path
// type (0 straight), 73 annotation kind (0 text, 1 tolerance, 2 block reference, 3 none),
// 74 hook direction, 75 hook line, 40 text height, 41 text width, 76 vertex count, the
// vertices as 10, 340 the annotation, 210 normal, 211 horizontal direction, 212 block
// offset, 213 annotation offset.
#pragma once

#include <vector>

#include "db/dims/dim_variables.h"
#include "db/entities/entity_base.h"

class HOST_API AcDbLeader : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbLeader);
    AcDbLeader() = default;

    int numVertices() const { assertReadEnabled(); return static_cast<int>(m_vertices.size()); }
    Adesk::Boolean appendVertex(const AcGePoint3d& point);
    void removeLastVertex();
    AcGePoint3d firstVertex() const;
    AcGePoint3d lastVertex() const;
    AcGePoint3d vertexAt(int index) const;
    Adesk::Boolean setVertexAt(int index, const AcGePoint3d& point);

    bool hasArrowHead() const { assertReadEnabled(); return m_arrowHead; }
    void enableArrowHead();
    void disableArrowHead();
    AcDbObjectId dimensionStyle() const { assertReadEnabled(); return m_dimStyle; }
    void setDimensionStyle(const AcDbObjectId& styleId);
    AcGeVector3d normal() const { assertReadEnabled(); return m_normal; }

    AcDbObjectId annotationObjId() const { assertReadEnabled(); return m_annotation; }
    Acad::ErrorStatus attachAnnotation(const AcDbObjectId& annotationId);
    Acad::ErrorStatus detachAnnotation();

    // The values the leader draws with (its style's).
    DimVars dimVars() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    // The annotation kind of group 73 from the attached object's class.
    Adesk::Int16 annotationKind() const;

    std::vector<AcGePoint3d> m_vertices;
    bool m_arrowHead = true;
    AcDbObjectId m_dimStyle;
    AcDbObjectId m_annotation;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};
