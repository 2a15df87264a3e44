// Mesh vertices and face records: accessors, transforms and filing.
#include "db/entities/mesh_vertices.h"

#include <cstdlib>

#include "db/entities/old_polyline_kinds.h"

using namespace dxftable;

// Three kinds of record share the DXF name VERTEX, and each is filed with flag bits of its own:
// 128 and 64 together, 128 alone, or 64 alone. Two of them hold a position. A face record holds
// four signed numbers instead, where the magnitude names a vertex and a minus sign hides the edge
// starting at that corner. The face accessors keep those two meanings apart, so callers never
// handle the sign.
ACRX_DXF_DEFINE_MEMBERS(AcDbPolyFaceMeshVertex, AcDbVertex, AcDb::kDHL_CURRENT, 0, 0, VERTEX, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbPolyFaceMeshVertex)
ACRX_DXF_DEFINE_MEMBERS(AcDbFaceRecord, AcDbVertex, AcDb::kDHL_CURRENT, 0, 0, VERTEX, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbFaceRecord)
ACRX_DXF_DEFINE_MEMBERS(AcDbPolygonMeshVertex, AcDbVertex, AcDb::kDHL_CURRENT, 0, 0, VERTEX, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbPolygonMeshVertex)

const Layout<AcDbPolyFaceMeshVertex>& AcDbPolyFaceMeshVertex::dxfLayout() {
    // The first entry has a marker but no groups: position and flags are listed under the second
    // marker.
    static const Layout<AcDbPolyFaceMeshVertex> layout = {
        {L"AcDbVertex", {}},
        {L"AcDbPolyFaceMeshVertex", {{10, &AcDbPolyFaceMeshVertex::m_position}, {70, &AcDbPolyFaceMeshVertex::m_flags}}},
    };
    return layout;
}

VERTEX_KIND_DWG_FILING(AcDbPolyFaceMeshVertex, 128 | 64)
DXFTABLE_DEFINE_DXF_OUT(AcDbPolyFaceMeshVertex, AcDbVertex)
VERTEX_KIND_DXF_IN(AcDbPolyFaceMeshVertex, 128 | 64, dxfLayout())

// Face records carry no AcDbVertex marker in files; one that does is read all the same.
const Layout<AcDbFaceRecord>& AcDbFaceRecord::dxfLayout() {
    static const Layout<AcDbFaceRecord> layout = {
        {L"AcDbFaceRecord",
         {{10, &AcDbFaceRecord::m_unusedPoint},
          {70, &AcDbFaceRecord::m_flags},
          {71, &AcDbFaceRecord::m_vtx0},
          {72, &AcDbFaceRecord::m_vtx1},
          {73, &AcDbFaceRecord::m_vtx2},
          {74, &AcDbFaceRecord::m_vtx3}}},
    };
    return layout;
}

AcDbFaceRecord::AcDbFaceRecord(Adesk::Int16 vtx0, Adesk::Int16 vtx1, Adesk::Int16 vtx2, Adesk::Int16 vtx3,
                               Adesk::Boolean e0vis, Adesk::Boolean e1vis, Adesk::Boolean e2vis, Adesk::Boolean e3vis) {
    const Adesk::Int16 numbers[4] = {vtx0, vtx1, vtx2, vtx3};
    const bool visible[4] = {e0vis != 0, e1vis != 0, e2vis != 0, e3vis != 0};
    // The sign of a number passed in is dropped and visibility comes from the flags alone: 1, 2,
    // 3, 0 with the third edge hidden is stored as 1, 2, -3, 0.
    for (int i = 0; i < 4; ++i) {
        const int number = std::abs(numbers[i]);
        corner(i) = static_cast<Adesk::Int16>(visible[i] ? number : -number);
    }
}

Acad::ErrorStatus AcDbFaceRecord::getVertexAt(Adesk::UInt16 faceIndex, Adesk::Int16& vtxIndex) const {
    assertReadEnabled();
    if (faceIndex > 3) return Acad::eInvalidIndex;
    vtxIndex = static_cast<Adesk::Int16>(std::abs(corner(faceIndex)));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFaceRecord::setVertexAt(Adesk::UInt16 faceIndex, Adesk::Int16 vtxIndex) {
    // A negative number is refused because the sign is reserved for visibility; 0 is allowed and
    // stands for an unused corner.
    if (faceIndex > 3 || vtxIndex < 0) return Acad::eInvalidIndex;
    assertWriteEnabled();
    Adesk::Int16& number = corner(faceIndex);
    // The corner's present sign is carried over to the new number: 5 set on -2 gives -5.
    number = static_cast<Adesk::Int16>(number < 0 ? -vtxIndex : vtxIndex);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFaceRecord::isEdgeVisibleAt(Adesk::UInt16 index, Adesk::Boolean& visible) const {
    assertReadEnabled();
    if (index > 3) return Acad::eInvalidIndex;
    // Zero has no sign, so an unused corner reads as visible.
    visible = corner(index) >= 0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFaceRecord::makeEdgeVisibleAt(Adesk::UInt16 index) {
    if (index > 3) return Acad::eInvalidIndex;
    assertWriteEnabled();
    corner(index) = static_cast<Adesk::Int16>(std::abs(corner(index)));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFaceRecord::makeEdgeInvisibleAt(Adesk::UInt16 index) {
    if (index > 3) return Acad::eInvalidIndex;
    assertWriteEnabled();
    // Negates the magnitude, not the stored value, so hiding an edge twice leaves it hidden: -3
    // stays -3 and does not turn back into 3.
    corner(index) = static_cast<Adesk::Int16>(-std::abs(corner(index)));
    return Acad::eOk;
}

namespace {
// What a face record is read by: its layout after an AcDbVertex marker, when there is one.
const Layout<AcDbFaceRecord>& faceRecordReadLayout() {
    // The field entry is copied from dxfLayout(), so a group added there is read here too. That
    // layout has a single entry, which is why front() is enough.
    static const Layout<AcDbFaceRecord> withVertexMarker = {{L"AcDbVertex", {}}, AcDbFaceRecord::dxfLayout().front()};
    return withVertexMarker;
}
}  // namespace

VERTEX_KIND_DWG_FILING(AcDbFaceRecord, 128)
DXFTABLE_DEFINE_DXF_OUT(AcDbFaceRecord, AcDbVertex)
VERTEX_KIND_DXF_IN(AcDbFaceRecord, 128, faceRecordReadLayout())

const Layout<AcDbPolygonMeshVertex>& AcDbPolygonMeshVertex::dxfLayout() {
    static const Layout<AcDbPolygonMeshVertex> layout = {
        {L"AcDbVertex", {}},
        {L"AcDbPolygonMeshVertex", {{10, &AcDbPolygonMeshVertex::m_position}, {70, &AcDbPolygonMeshVertex::m_flags}}},
    };
    return layout;
}

VERTEX_KIND_DWG_FILING(AcDbPolygonMeshVertex, 64)
DXFTABLE_DEFINE_DXF_OUT(AcDbPolygonMeshVertex, AcDbVertex)
VERTEX_KIND_DXF_IN(AcDbPolygonMeshVertex, 64, dxfLayout())
