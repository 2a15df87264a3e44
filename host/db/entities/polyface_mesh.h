// AcDbPolyFaceMesh: a mesh of faces (POLYLINE with flag 64): its AcDbPolyFaceMeshVertex
// sub-entities come first, then AcDbFaceRecord sub-entities that number three or four of
// them each; a SEQEND closes them. Drawn as the faces' visible edges.
// DXF: subclass AcDbPolyFaceMesh with 66 (1), 10 (0, 0, 0), 70 (64), 71 (the number of
// vertices), 72 (the number of faces); then the VERTEXes and the SEQEND.
#pragma once

#include <vector>

#include "db/entities/entity_base.h"
#include "db/entities/mesh_vertices.h"
#include "db/entities/vertex_owner.h"

class HOST_API AcDbPolyFaceMesh : public VertexOwner<AcDbEntity> {
public:
    ACRX_DECLARE_MEMBERS(AcDbPolyFaceMesh);

    AcDbPolyFaceMesh() = default;

    Adesk::Int16 numVertices() const { assertReadEnabled(); return m_numVertices; }
    Adesk::Int16 numFaces() const { assertReadEnabled(); return m_numFaces; }
    // Vertices come before the first face (eVertexAfterFace).
    Acad::ErrorStatus appendVertex(AcDbPolyFaceMeshVertex* vertex);
    Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDbPolyFaceMeshVertex* vertex);
    // A face names vertices already appended (eInvalidFaceVertexIndex).
    Acad::ErrorStatus appendFaceRecord(AcDbFaceRecord* face);
    Acad::ErrorStatus appendFaceRecord(AcDbObjectId& id, AcDbFaceRecord* face);

    // The vertex points in order (vertex number n is points[n - 1]) and the faces'
    // visible edges between them.
    std::vector<AcGePoint3d> points() const override;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> visibleEdges() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    Acad::ErrorStatus hostAppendSubentity(AcDbEntity*& subentity) override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

private:
    Adesk::Int16 m_flags = 64;
    Adesk::Int16 m_numVertices = 0;
    Adesk::Int16 m_numFaces = 0;
};
