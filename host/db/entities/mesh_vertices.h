// The vertices of the old-style meshes: AcDbPolyFaceMeshVertex (a corner point of a
// polyface mesh), AcDbFaceRecord (a face of a polyface mesh: up to four vertex numbers
// counted from 1, 0 for none, negative where the edge from that vertex to the next is
// invisible) and AcDbPolygonMeshVertex (a point of a polygon mesh's M x N grid). Points
// are world points.
// DXF (VERTEX): AcDbVertex and AcDbPolyFaceMeshVertex with 10, 70 (128 + 64);
// AcDbFaceRecord with 10 (the origin), 70 (128), 71-74; AcDbVertex and
// AcDbPolygonMeshVertex with 10, 70 (64).
#pragma once

#include <array>

#include "db/entities/dxf_group_table.h"
#include "db/entities/vertex.h"

class HOST_API AcDbPolyFaceMeshVertex : public WorldPointVertex {
public:
    ACRX_DECLARE_MEMBERS(AcDbPolyFaceMeshVertex);

    AcDbPolyFaceMeshVertex() : AcDbPolyFaceMeshVertex(AcGePoint3d::kOrigin) {}
    explicit AcDbPolyFaceMeshVertex(const AcGePoint3d& position) : WorldPointVertex(position, 128 | 64) {}

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDbPolyFaceMeshVertex>& dxfLayout();
};

class HOST_API AcDbFaceRecord : public AcDbVertex {
public:
    ACRX_DECLARE_MEMBERS(AcDbFaceRecord);

    AcDbFaceRecord() = default;
    AcDbFaceRecord(Adesk::Int16 vtx0, Adesk::Int16 vtx1, Adesk::Int16 vtx2, Adesk::Int16 vtx3,
                   Adesk::Boolean e0vis = true, Adesk::Boolean e1vis = true, Adesk::Boolean e2vis = true,
                   Adesk::Boolean e3vis = true);

    // The vertex number (from 1; 0 for none) at a corner 0..3.
    Acad::ErrorStatus getVertexAt(Adesk::UInt16 faceIndex, Adesk::Int16& vtxIndex) const;
    // Sets the vertex number; the corner's edge keeps its visibility.
    Acad::ErrorStatus setVertexAt(Adesk::UInt16 faceIndex, Adesk::Int16 vtxIndex);
    // The edge from corner index to the next.
    Acad::ErrorStatus isEdgeVisibleAt(Adesk::UInt16 index, Adesk::Boolean& visible) const;
    Acad::ErrorStatus makeEdgeVisibleAt(Adesk::UInt16 index);
    Acad::ErrorStatus makeEdgeInvisibleAt(Adesk::UInt16 index);
    // The four numbers as filed (negative: invisible edge).
    std::array<Adesk::Int16, 4> hostCorners() const { return {m_vtx0, m_vtx1, m_vtx2, m_vtx3}; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDbFaceRecord>& dxfLayout();

protected:
    // A face has no place of its own: its vertices move.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents&) const override { return Acad::eInvalidExtents; }

private:
    Adesk::Int16& corner(int i) { return i == 0 ? m_vtx0 : i == 1 ? m_vtx1 : i == 2 ? m_vtx2 : m_vtx3; }
    Adesk::Int16 corner(int i) const { return const_cast<AcDbFaceRecord*>(this)->corner(i); }

    AcGePoint3d m_unusedPoint;  // group 10 of the record: the origin in files
    Adesk::Int16 m_flags = 128;
    Adesk::Int16 m_vtx0 = 0, m_vtx1 = 0, m_vtx2 = 0, m_vtx3 = 0;
};

class HOST_API AcDbPolygonMeshVertex : public WorldPointVertex {
public:
    ACRX_DECLARE_MEMBERS(AcDbPolygonMeshVertex);

    AcDbPolygonMeshVertex() : AcDbPolygonMeshVertex(AcGePoint3d::kOrigin) {}
    explicit AcDbPolygonMeshVertex(const AcGePoint3d& position) : WorldPointVertex(position, 64) {}

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDbPolygonMeshVertex>& dxfLayout();
};
