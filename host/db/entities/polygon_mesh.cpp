// AcDbPolygonMesh: grid points as owned sub-entities, the grid's lines, drawing, extents
// and filing.
#include "db/entities/polygon_mesh.h"

#include "db/entities/old_polyline_kinds.h"

using namespace dxftable;

ACRX_DXF_DEFINE_MEMBERS(AcDbPolygonMesh, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, POLYLINE, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbPolygonMesh)

// The mesh's own groups after 66 and 10.
const Layout<AcDbPolygonMesh>& AcDbPolygonMesh::dxfLayout() {
    static const Layout<AcDbPolygonMesh> layout = {
        {L"AcDbPolygonMesh",
         {{70, &AcDbPolygonMesh::m_flags},
          {71, &AcDbPolygonMesh::m_mSize},
          {72, &AcDbPolygonMesh::m_nSize},
          {73, &AcDbPolygonMesh::m_mDensity},
          {74, &AcDbPolygonMesh::m_nDensity},
          {75, &AcDbPolygonMesh::m_surfaceType}}}};
    return layout;
}

AcDbPolygonMesh::AcDbPolygonMesh(AcDb::PolyMeshType type, Adesk::Int16 mSize, Adesk::Int16 nSize,
                                 const AcGePoint3dArray& vertices, Adesk::Boolean mClosed, Adesk::Boolean nClosed)
    : m_mSize(mSize), m_nSize(nSize), m_surfaceType(static_cast<Adesk::Int16>(type)) {
    if (mClosed) m_flags |= 1;
    if (nClosed) m_flags |= 32;
    for (int i = 0; i < vertices.length(); ++i) m_vertices.append(this, new AcDbPolygonMeshVertex(vertices[i]));
}

AcDb::PolyMeshType AcDbPolygonMesh::polyMeshType() const {
    assertReadEnabled();
    switch (m_surfaceType) {
    case 5: return AcDb::kQuadSurfaceMesh;
    case 6: return AcDb::kCubicSurfaceMesh;
    case 8: return AcDb::kBezierSurfaceMesh;
    default: return AcDb::kSimpleMesh;
    }
}

Acad::ErrorStatus AcDbPolygonMesh::setPolyMeshType(AcDb::PolyMeshType type) {
    assertWriteEnabled();
    m_surfaceType = static_cast<Adesk::Int16>(type);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::setSetting(Adesk::Int16& setting, Adesk::Int16 value, Adesk::Int16 least) {
    if (value < least) return Acad::eInvalidInput;
    assertWriteEnabled();
    setting = value;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::setFlag(Adesk::Int16 bit, bool on) {
    assertWriteEnabled();
    m_flags = static_cast<Adesk::Int16>(on ? (m_flags | bit) : (m_flags & ~bit));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::appendVertex(AcDbPolygonMeshVertex* vertex) {
    AcDbObjectId id;
    return appendVertex(id, vertex);
}

Acad::ErrorStatus AcDbPolygonMesh::appendVertex(AcDbObjectId& id, AcDbPolygonMeshVertex* vertex) {
    return appendOwned(vertex, &id);
}

Acad::ErrorStatus AcDbPolygonMesh::hostAppendSubentity(AcDbEntity*& subentity) {
    if (auto* vertex = AcDbPolygonMeshVertex::cast(subentity)) return appendVertex(vertex);
    return Acad::eIllegalEntityType;
}

std::vector<AcGePoint3d> AcDbPolygonMesh::points() const {
    std::vector<AcGePoint3d> out;
    for (AcDbEntity* e : m_vertices.entities())
        if (const auto* v = AcDbPolygonMeshVertex::cast(e); v && v->vertexType() != AcDb::k3dFitVertex)
            out.push_back(v->position());
    return out;
}

std::vector<std::vector<AcGePoint3d>> AcDbPolygonMesh::gridLines() const {
    const std::vector<AcGePoint3d> p = points();
    std::vector<std::vector<AcGePoint3d>> lines;
    const size_t m = m_mSize > 0 ? static_cast<size_t>(m_mSize) : 0;
    const size_t n = m_nSize > 0 ? static_cast<size_t>(m_nSize) : 0;
    if (m == 0 || n == 0 || p.size() < m * n) return lines;
    auto at = [&](size_t row, size_t column) { return p[row * n + column]; };
    for (size_t row = 0; row < m; ++row) {
        std::vector<AcGePoint3d> line;
        for (size_t column = 0; column < n; ++column) line.push_back(at(row, column));
        if ((m_flags & 32) && n > 2) line.push_back(line.front());
        lines.push_back(std::move(line));
    }
    for (size_t column = 0; column < n; ++column) {
        std::vector<AcGePoint3d> line;
        for (size_t row = 0; row < m; ++row) line.push_back(at(row, column));
        if ((m_flags & 1) && m > 2) line.push_back(line.front());
        lines.push_back(std::move(line));
    }
    return lines;
}

Adesk::Boolean AcDbPolygonMesh::subWorldDraw(AcGiWorldDraw* mode) {
    for (const std::vector<AcGePoint3d>& line : gridLines())
        if (line.size() >= 2) mode->geometry().polyline(static_cast<Adesk::UInt32>(line.size()), line.data());
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbPolygonMesh::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    const Layout<AcDbPolygonMesh>& layout = dxfLayout();
    filer->writeString(AcDb::kDxfSubclass, layout.front().marker);
    filer->writeInt16(AcDb::kDxfHasSubentities, 1);
    filer->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d::kOrigin);
    for (const Group<AcDbPolygonMesh>& g : layout.front().groups) {
        es = writeGroup(filer, *this, g);
        if (es != Acad::eOk) return es;
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolygonMesh::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    es = readLayout(filer, *this, dxfLayout());
    m_flags = oldpolyline::withKind(m_flags, oldpolyline::kPolylineKindBits, 16);
    return es;
}

Acad::ErrorStatus AcDbPolygonMesh::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    es = dwgOutLayout(filer, *this, dxfLayout());
    return es == Acad::eOk ? m_vertices.dwgOut(filer) : es;
}

Acad::ErrorStatus AcDbPolygonMesh::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    es = dwgInLayout(filer, *this, dxfLayout());
    m_flags = oldpolyline::withKind(m_flags, oldpolyline::kPolylineKindBits, 16);
    return es == Acad::eOk ? m_vertices.dwgIn(filer, {AcDbPolygonMeshVertex::desc()}) : es;
}
