// AcDbPolygonMesh: a grid of M x N points (POLYLINE with flag 16), its
// AcDbPolygonMeshVertex sub-entities row by row (the N points of the first M row, then
// the next); a SEQEND closes them. Drawn as the grid's lines, closed across the M
// direction (flag 1) and the N direction (flag 32) when the mesh is closed there.
// DXF: subclass AcDbPolygonMesh with 66 (1), 10 (0, 0, 0), 70 flags (16, plus 1 closed
// in M, 4 surface fitted, 32 closed in N), 71 M, 72 N, 73 and 74 surface densities in M
// and N, 75 surface type; then the VERTEXes and the SEQEND.
#pragma once

#include <vector>

#include "db/entities/entity_base.h"
#include "db/entities/mesh_vertices.h"
#include "db/entities/vertex_owner.h"

namespace AcDb {
enum PolyMeshType { kSimpleMesh = 0, kQuadSurfaceMesh = 5, kCubicSurfaceMesh = 6, kBezierSurfaceMesh = 8 };
}  // namespace AcDb

class HOST_API AcDbPolygonMesh : public VertexOwner<AcDbEntity> {
public:
    ACRX_DECLARE_MEMBERS(AcDbPolygonMesh);

    AcDbPolygonMesh() = default;
    // vertices: mSize rows of nSize points.
    AcDbPolygonMesh(AcDb::PolyMeshType type, Adesk::Int16 mSize, Adesk::Int16 nSize,
                    const AcGePoint3dArray& vertices, Adesk::Boolean mClosed = Adesk::kTrue,
                    Adesk::Boolean nClosed = Adesk::kTrue);

    AcDb::PolyMeshType polyMeshType() const;
    Acad::ErrorStatus setPolyMeshType(AcDb::PolyMeshType type);
    Adesk::Int16 mSize() const { assertReadEnabled(); return m_mSize; }
    Acad::ErrorStatus setMSize(Adesk::Int16 size) { return setSetting(m_mSize, size, 2); }
    Adesk::Int16 nSize() const { assertReadEnabled(); return m_nSize; }
    Acad::ErrorStatus setNSize(Adesk::Int16 size) { return setSetting(m_nSize, size, 2); }
    Adesk::Boolean isMClosed() const { assertReadEnabled(); return (m_flags & 1) != 0; }
    Acad::ErrorStatus makeMClosed() { return setFlag(1, true); }
    Acad::ErrorStatus makeMOpen() { return setFlag(1, false); }
    Adesk::Boolean isNClosed() const { assertReadEnabled(); return (m_flags & 32) != 0; }
    Acad::ErrorStatus makeNClosed() { return setFlag(32, true); }
    Acad::ErrorStatus makeNOpen() { return setFlag(32, false); }
    Adesk::Int16 mSurfaceDensity() const { assertReadEnabled(); return m_mDensity; }
    Acad::ErrorStatus setMSurfaceDensity(Adesk::Int16 density) { return setSetting(m_mDensity, density, 0); }
    Adesk::Int16 nSurfaceDensity() const { assertReadEnabled(); return m_nDensity; }
    Acad::ErrorStatus setNSurfaceDensity(Adesk::Int16 density) { return setSetting(m_nDensity, density, 0); }

    Acad::ErrorStatus appendVertex(AcDbPolygonMeshVertex* vertex);
    Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDbPolygonMeshVertex* vertex);
    // The grid's points in order (fit points of a fitted surface left out).
    std::vector<AcGePoint3d> points() const override;
    // The grid's lines: each M row, then each N column, as point runs (the first point
    // again at the end of a closed one). None when the mesh has fewer points than M x N.
    std::vector<std::vector<AcGePoint3d>> gridLines() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDbPolygonMesh>& dxfLayout();

    Acad::ErrorStatus hostAppendSubentity(AcDbEntity*& subentity) override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

private:
    Acad::ErrorStatus setFlag(Adesk::Int16 bit, bool on);
    // A size (at least 2) or density (at least 0).
    Acad::ErrorStatus setSetting(Adesk::Int16& setting, Adesk::Int16 value, Adesk::Int16 least);

    Adesk::Int16 m_flags = 16;
    Adesk::Int16 m_mSize = 0;
    Adesk::Int16 m_nSize = 0;
    Adesk::Int16 m_mDensity = 0;
    Adesk::Int16 m_nDensity = 0;
    Adesk::Int16 m_surfaceType = 0;
};
