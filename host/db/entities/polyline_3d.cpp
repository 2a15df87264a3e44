// AcDb3dPolyline: vertices as owned sub-entities, pieces, drawing, transforms, explode
// into lines, grips and filing.
#include "db/entities/polyline_3d.h"

#include "db/entities/explode_parts.h"
#include "db/entities/old_polyline_kinds.h"

ACRX_DXF_DEFINE_MEMBERS(AcDb3dPolyline, AcDbCurve, AcDb::kDHL_CURRENT, 0, 0, POLYLINE, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDb3dPolyline)

AcDb3dPolyline::AcDb3dPolyline(AcDb::Poly3dType, const AcGePoint3dArray& vertices, Adesk::Boolean closed) {
    // Adds the closed bit to the starting value 8, so a polyline built closed holds 9 and one
    // built open holds 8.
    if (closed) m_flags |= 1;
    // Order matters: the array order becomes the order of the segments and the grip indices.
    for (int i = 0; i < vertices.length(); ++i) m_vertices.append(this, new AcDb3dPolylineVertex(vertices[i]));
}

Acad::ErrorStatus AcDb3dPolyline::makeClosed() { assertWriteEnabled(); m_flags |= 1; return Acad::eOk; }
// Clears bit 1 and keeps the others, so 9 becomes 8 and the 3D kind bit survives. The cast is
// there because the bitwise operation widens the value to int.
Acad::ErrorStatus AcDb3dPolyline::makeOpen() { assertWriteEnabled(); m_flags = static_cast<Adesk::Int16>(m_flags & ~1); return Acad::eOk; }

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDb3dPolylineVertex* vertex) {
    AcDbObjectId id;
    return appendVertex(id, vertex);
}

// The vertex takes on the polyline's own properties before it is stored, so whatever properties
// the caller gave it do not last. A null pointer is refused before the polyline is touched.
Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDbObjectId& id, AcDb3dPolylineVertex* vertex) {
    if (!vertex) return Acad::eNullEntityPointer;
    assertWriteEnabled();
    vertex->setPropertiesFrom(this);
    return m_vertices.append(this, vertex, &id);
}

AcDbObjectIterator* AcDb3dPolyline::vertexIterator() const { assertReadEnabled(); return m_vertices.newIterator(); }

// The pointer is passed by reference because the entity may be exchanged for another. After a 2D
// vertex is accepted, the caller's pointer names the new 3D vertex and the one passed in is gone,
// so other copies of the old pointer must not be used.
Acad::ErrorStatus AcDb3dPolyline::hostAppendSubentity(AcDbEntity*& subentity) {
    if (auto* vertex = AcDb3dPolylineVertex::cast(subentity)) return appendVertex(vertex);
    if (auto* vertex2d = AcDb2dVertex::cast(subentity)) {
        // A VERTEX made by name as the other kind: take its position.
        auto* vertex = new AcDb3dPolylineVertex(vertex2d->position());
        vertex->setPropertiesFrom(vertex2d);
        const Acad::ErrorStatus es = appendVertex(vertex);
        if (es != Acad::eOk) {
            // On failure only the replacement is freed; the caller still holds its own entity,
            // unchanged.
            delete vertex;
            return es;
        }
        // Deleted only once the append has succeeded, since the error return above must leave the
        // caller's pointer valid.
        delete vertex2d;
        subentity = vertex;
        return Acad::eOk;
    }
    return Acad::eIllegalEntityType;
}

void AcDb3dPolyline::subSetPropertiesOnSubents(const AcDbEntity* from) {
    m_vertices.takeOwnerProperties(from);
}

// The vertices are handled first, then the polyline itself. The same flag covers both directions:
// true erases and false brings back.
Acad::ErrorStatus AcDb3dPolyline::subErase(Adesk::Boolean erasing) {
    m_vertices.followOwnerErase(this, erasing);
    return PieceCurve<AcDbCurve>::subErase(erasing);
}

Acad::ErrorStatus AcDb3dPolyline::subClose() {
    m_vertices.attachOnOwnerClose(this);
    return PieceCurve<AcDbCurve>::subClose();
}

// Gathers the positions afresh on each call, in vertex order. Entities that are not 3D vertices
// are skipped, so the result can be shorter than the owned list. Pieces, drawing, listing and
// grips build on this.
std::vector<AcGePoint3d> AcDb3dPolyline::points() const {
    std::vector<AcGePoint3d> out;
    for (AcDbEntity* e : m_vertices.entities())
        if (const auto* v = AcDb3dPolylineVertex::cast(e)) out.push_back(v->position());
    return out;
}

curvegeom::Pieces AcDb3dPolyline::curvePieces() const {
    const std::vector<AcGePoint3d> p = points();
    curvegeom::Pieces pieces;
    // Besides giving no curve for a lone vertex, this keeps the unsigned p.size() - 1 below from
    // wrapping around when there are no vertices.
    if (p.size() < 2) return pieces;
    // A closed polyline has one segment more than an open one. With 4 vertices, open gives 3
    // segments and closed gives 4, the last running from p[3] to p[(3 + 1) % 4], which is p[0].
    const size_t segments = (m_flags & 1) ? p.size() : p.size() - 1;
    for (size_t i = 0; i < segments; ++i) pieces.push_back(curvegeom::CurvePiece::line(p[i], p[(i + 1) % p.size()]));
    return pieces;
}

Adesk::Boolean AcDb3dPolyline::subWorldDraw(AcGiWorldDraw* mode) {
    std::vector<AcGePoint3d> p = points();
    // Repeating the first point draws the closing segment. With just two points it would only
    // retrace the same line, so it is left out.
    if ((m_flags & 1) && p.size() > 2) p.push_back(p.front());
    if (p.size() >= 2) mode->geometry().polyline(static_cast<Adesk::UInt32>(p.size()), p.data());
    return Adesk::kTrue;
}

void AcDb3dPolyline::subList() const {
    AcDbCurve::subList();
    entitylist::text(L"", isClosed() ? L"Closed" : L"Open");
    for (const AcGePoint3d& p : points()) entitylist::point(L"at point ", p);
}

// Vertex positions are world points, so the whole matrix applies to each one directly, with no
// normal or elevation to adjust.
Acad::ErrorStatus AcDb3dPolyline::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    forEachForWrite(m_vertices, [&](AcDbEntity* e) {
        if (auto* v = AcDb3dPolylineVertex::cast(e)) v->setPosition(AcGePoint3d(v->position()).transformBy(xform));
    });
    return Acad::eOk;
}

// Works from curvePieces, so the closing segment of a closed polyline is included.
Acad::ErrorStatus AcDb3dPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    explodepieces::appendEntities(curvePieces(), this, entitySet);
    return Acad::eOk;
}

// Appends one grip per 3D vertex in vertex order. subMoveGripPointsAt counts the same way, so the
// two must change together.
Acad::ErrorStatus AcDb3dPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    for (const AcGePoint3d& p : points()) gripPoints.append(p);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    int index = 0;
    forEachForWrite(m_vertices, [&](AcDbEntity* e) {
        auto* v = AcDb3dPolylineVertex::cast(e);
        // Returning before the counter advances keeps the numbering equal to that of points(),
        // which leaves such entities out too.
        if (!v) return;
        for (int k = 0; k < indices.length(); ++k)
            if (indices[k] == index) v->setPosition(v->position() + offset);
        // Advances once per vertex, moved or not. For indices {0, 2} on four vertices, the first
        // and third move; an index past the end matches nothing.
        ++index;
    });
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::copyFrom(const AcRxObject* other) {
    const Acad::ErrorStatus es = PieceCurve<AcDbCurve>::copyFrom(other);
    if (es != Acad::eOk) return es;
    // The cast itself checks nothing, so it comes after the base class has accepted the source.
    static_cast<const AcDb3dPolyline*>(other)->m_vertices.copyInto(m_vertices);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, L"AcDb3dPolyline");
    filer->writeInt16(AcDb::kDxfHasSubentities, 1);
    filer->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d::kOrigin);
    // The 3D bit is set again on writing, so the group holds 8 when open and 9 when closed.
    filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(m_flags | 8));
    filer->writeVector3d(AcDb::kDxfNormalX, AcGeVector3d::kZAxis);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    resbuf item;
    // Groups other than the subclass marker and 70 are read and passed over. A marker naming a
    // different subclass ends the read with eBadDxfSequence.
    while (!filer->atEndOfObject() && filer->readItem(&item) == Acad::eOk) {
        if (item.restype == AcDb::kDxfSubclass && item.resval.rstring &&
            std::wstring(item.resval.rstring) != L"AcDb3dPolyline")
            return Acad::eBadDxfSequence;
        if (item.restype == 70) m_flags = oldpolyline::withKind(item.resval.rint, oldpolyline::kPolylineKindBits, 8);
    }
    return filer->filerStatus();  // a value the filer refused makes the record bad
}

// Flags go first, then the vertices; dwgInFields reads in this same order, so a change to one
// needs the matching change in the other.
Acad::ErrorStatus AcDb3dPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt16(m_flags);
    return m_vertices.dwgOut(filer);
}

Acad::ErrorStatus AcDb3dPolyline::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readInt16(&m_flags);
    m_flags = oldpolyline::withKind(m_flags, oldpolyline::kPolylineKindBits, 8);
    // Checked before the vertices are read, so a failed flag read does not go on into the vertex
    // data.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    return m_vertices.dwgIn(filer, {AcDb3dPolylineVertex::desc()});
}
