// AcDbPolyFaceMesh: vertices and face records as owned sub-entities, the faces' visible
// edges, drawing, extents and filing.
#include "db/entities/polyface_mesh.h"

#include <cstdlib>

#include "db/entities/old_polyline_kinds.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbPolyFaceMesh, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, POLYLINE, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbPolyFaceMesh)

Acad::ErrorStatus AcDbPolyFaceMesh::appendVertex(AcDbPolyFaceMeshVertex* vertex) {
    AcDbObjectId id;
    return appendVertex(id, vertex);
}

Acad::ErrorStatus AcDbPolyFaceMesh::appendVertex(AcDbObjectId& id, AcDbPolyFaceMeshVertex* vertex) {
    if (!vertex) return Acad::eNullEntityPointer;
    if (m_numFaces > 0) return Acad::eVertexAfterFace;
    if (m_numVertices == INT16_MAX) return Acad::eOutOfRange;
    const Acad::ErrorStatus es = appendOwned(vertex, &id);
    if (es == Acad::eOk) ++m_numVertices;
    return es;
}

Acad::ErrorStatus AcDbPolyFaceMesh::appendFaceRecord(AcDbFaceRecord* face) {
    AcDbObjectId id;
    return appendFaceRecord(id, face);
}

Acad::ErrorStatus AcDbPolyFaceMesh::appendFaceRecord(AcDbObjectId& id, AcDbFaceRecord* face) {
    if (!face) return Acad::eNullEntityPointer;
    bool any = false;
    for (Adesk::Int16 number : face->hostCorners()) {
        if (std::abs(number) > m_numVertices) return Acad::eInvalidFaceVertexIndex;
        any = any || number != 0;
    }
    if (!any) return Acad::eInvalidFaceVertexIndex;
    if (m_numFaces == INT16_MAX) return Acad::eOutOfRange;
    const Acad::ErrorStatus es = appendOwned(face, &id);
    if (es == Acad::eOk) ++m_numFaces;
    return es;
}

Acad::ErrorStatus AcDbPolyFaceMesh::hostAppendSubentity(AcDbEntity*& subentity) {
    if (auto* vertex = AcDbPolyFaceMeshVertex::cast(subentity)) return appendVertex(vertex);
    if (auto* face = AcDbFaceRecord::cast(subentity)) return appendFaceRecord(face);
    return Acad::eIllegalEntityType;
}

std::vector<AcGePoint3d> AcDbPolyFaceMesh::points() const {
    std::vector<AcGePoint3d> out;
    for (AcDbEntity* e : m_vertices.entities())
        if (const auto* v = AcDbPolyFaceMeshVertex::cast(e)) out.push_back(v->position());
    return out;
}

std::vector<std::pair<AcGePoint3d, AcGePoint3d>> AcDbPolyFaceMesh::visibleEdges() const {
    const std::vector<AcGePoint3d> p = points();
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> edges;
    for (AcDbEntity* e : m_vertices.entities()) {
        const auto* face = AcDbFaceRecord::cast(e);
        if (!face) continue;
        // The corners in use, in order; the last one's edge goes back to the first.
        std::vector<Adesk::Int16> corners;
        for (Adesk::Int16 number : face->hostCorners())
            if (number != 0) corners.push_back(number);
        for (size_t i = 0; i < corners.size(); ++i) {
            const size_t from = static_cast<size_t>(std::abs(corners[i]));
            const size_t to = static_cast<size_t>(std::abs(corners[(i + 1) % corners.size()]));
            if (corners[i] < 0 || from > p.size() || to > p.size() || from == to) continue;
            edges.emplace_back(p[from - 1], p[to - 1]);
        }
    }
    return edges;
}

Adesk::Boolean AcDbPolyFaceMesh::subWorldDraw(AcGiWorldDraw* mode) {
    for (const auto& [from, to] : visibleEdges()) {
        const AcGePoint3d pts[2] = {from, to};
        mode->geometry().polyline(2, pts);
    }
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbPolyFaceMesh::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, L"AcDbPolyFaceMesh");
    filer->writeInt16(AcDb::kDxfHasSubentities, 1);
    filer->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d::kOrigin);
    filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(m_flags | 64));
    filer->writeInt16(static_cast<AcDb::DxfCode>(71), m_numVertices);
    filer->writeInt16(static_cast<AcDb::DxfCode>(72), m_numFaces);
    return filer->filerStatus();
}

// The counts (71, 72) are those of the vertices and faces appended, not of the groups.
Acad::ErrorStatus AcDbPolyFaceMesh::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    resbuf item;
    while (!filer->atEndOfObject() && filer->readItem(&item) == Acad::eOk) {
        if (item.restype == AcDb::kDxfSubclass && item.resval.rstring &&
            std::wstring(item.resval.rstring) != L"AcDbPolyFaceMesh")
            return Acad::eBadDxfSequence;
        if (item.restype == 70) m_flags = oldpolyline::withKind(item.resval.rint, oldpolyline::kPolylineKindBits, 64);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyFaceMesh::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt16(m_flags);
    filer->writeInt16(m_numVertices);
    filer->writeInt16(m_numFaces);
    return m_vertices.dwgOut(filer);
}

Acad::ErrorStatus AcDbPolyFaceMesh::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readInt16(&m_flags);
    m_flags = oldpolyline::withKind(m_flags, oldpolyline::kPolylineKindBits, 64);
    filer->readInt16(&m_numVertices);
    filer->readInt16(&m_numFaces);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (m_numVertices < 0 || m_numFaces < 0) return Acad::eFilerError;
    return m_vertices.dwgIn(filer, {AcDbPolyFaceMeshVertex::desc(), AcDbFaceRecord::desc()});
}
