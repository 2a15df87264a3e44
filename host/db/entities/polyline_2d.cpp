// AcDb2dPolyline: vertices as owned sub-entities, pieces, drawing, transforms, explode,
// grips and filing.
#include "db/entities/polyline_2d.h"

#include <cmath>

#include "db/entities/explode_parts.h"
#include "db/entities/old_polyline_kinds.h"

// Keeps the vertices as entities of their own in the m_vertices container, while the polyline
// holds the flags, normal, elevation and default widths. plainVertices copies the vertices into
// simple values, and curvePieces builds lines and arcs from that list for drawing and explode.
// Transforms and grip moves change the vertex entities themselves through forEachForWrite.
// Property changes, erasing, closing and copying are passed on to the container, so that the
// vertices follow their owner. The DWG record carries the vertices after the polyline's own
// fields; the DXF methods handle the polyline's fields alone, and hostAppendSubentity takes
// vertices one at a time.
ACRX_DXF_DEFINE_MEMBERS(AcDb2dPolyline, AcDbCurve, AcDb::kDHL_CURRENT, 0, 0, POLYLINE, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDb2dPolyline)

AcDb2dPolyline::AcDb2dPolyline(AcDb::Poly2dType type, const AcGePoint3dArray& vertices, double elevation,
                               Adesk::Boolean closed, double defaultStartWidth, double defaultEndWidth,
                               const AcGeDoubleArray* bulges)
    : m_elevation(elevation), m_defaultStartWidth(defaultStartWidth), m_defaultEndWidth(defaultEndWidth) {
    if (closed) m_flags |= 1;
    // Touches only bits 2 and 4 of the flags, so the closed bit set just above survives.
    setPolyType(type);
    for (int i = 0; i < vertices.length(); ++i) {
        // The bulge list may be null or shorter than the vertex list: with 4 vertices and 2
        // bulges, the last two vertices get 0.
        const double bulge = bulges && i < bulges->length() ? (*bulges)[i] : 0.0;
        const AcGePoint3d p(vertices[i].x, vertices[i].y, elevation);
        m_vertices.append(this, new AcDb2dVertex(p, bulge, defaultStartWidth, defaultEndWidth));
    }
}

AcDb::Poly2dType AcDb2dPolyline::polyType() const {
    assertReadEnabled();
    // The spline bit is tested before the fit bit and wins if both are set. With it, any curve
    // type other than 5 reads as cubic.
    if (m_flags & 4) return m_curveType == 5 ? AcDb::k2dQuadSplinePoly : AcDb::k2dCubicSplinePoly;
    if (m_flags & 2) return AcDb::k2dFitCurvePoly;
    return AcDb::k2dSimplePoly;
}

Acad::ErrorStatus AcDb2dPolyline::setPolyType(AcDb::Poly2dType type) {
    assertWriteEnabled();
    // The mask 6 is the fit and spline bits together. Clearing them and m_curveType first leaves a
    // simple polyline for any type the switch does not name. The vertices themselves are not
    // refitted.
    m_flags = static_cast<Adesk::Int16>(m_flags & ~6);
    m_curveType = 0;
    switch (type) {
    case AcDb::k2dFitCurvePoly: m_flags |= 2; break;
    case AcDb::k2dQuadSplinePoly: m_flags |= 4; m_curveType = 5; break;
    case AcDb::k2dCubicSplinePoly: m_flags |= 4; m_curveType = 6; break;
    default: break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::makeClosed() { assertWriteEnabled(); m_flags |= 1; return Acad::eOk; }
Acad::ErrorStatus AcDb2dPolyline::makeOpen() { assertWriteEnabled(); m_flags = static_cast<Adesk::Int16>(m_flags & ~1); return Acad::eOk; }
Acad::ErrorStatus AcDb2dPolyline::setLinetypeGenerationOn() { assertWriteEnabled(); m_flags |= 128; return Acad::eOk; }
Acad::ErrorStatus AcDb2dPolyline::setLinetypeGenerationOff() { assertWriteEnabled(); m_flags = static_cast<Adesk::Int16>(m_flags & ~128); return Acad::eOk; }

Acad::ErrorStatus AcDb2dPolyline::setDefaultStartWidth(double width) {
    if (width < 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    // This is a default only: vertices already in the polyline keep their own widths.
    m_defaultStartWidth = width;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::setDefaultEndWidth(double width) {
    if (width < 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_defaultEndWidth = width;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::setThickness(double thickness) { assertWriteEnabled(); m_thickness = thickness; return Acad::eOk; }

Acad::ErrorStatus AcDb2dPolyline::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

// Moves the whole polyline at once, since world positions are worked out from this value and not
// from the z kept in each vertex.
Acad::ErrorStatus AcDb2dPolyline::setElevation(double elevation) { assertWriteEnabled(); m_elevation = elevation; return Acad::eOk; }

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDb2dVertex* vertex) {
    AcDbObjectId id;
    return appendVertex(id, vertex);
}

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDbObjectId& id, AcDb2dVertex* vertex) {
    if (!vertex) return Acad::eNullEntityPointer;
    assertWriteEnabled();
    vertex->setPropertiesFrom(this);
    // If this fails, the vertex still belongs to the caller, which is why hostAppendSubentity
    // deletes the one it made.
    return m_vertices.append(this, vertex, &id);
}

AcDbObjectIterator* AcDb2dPolyline::vertexIterator() const {
    assertReadEnabled();
    return m_vertices.newIterator();
}

// Takes x and y from the vertex but the elevation from the polyline, so a vertex whose stored z
// differs still lands in the common plane.
AcGePoint3d AcDb2dPolyline::vertexPosition(const AcDb2dVertex& vertex) const {
    const AcGePoint3d p = vertex.position();
    return entitysupport::toWorld(AcGePoint3d(p.x, p.y, m_elevation), m_normal);
}

Acad::ErrorStatus AcDb2dPolyline::hostAppendSubentity(AcDbEntity*& subentity) {
    if (auto* vertex = AcDb2dVertex::cast(subentity)) return appendVertex(vertex);
    if (auto* vertex3d = AcDb3dPolylineVertex::cast(subentity)) {
        // A VERTEX made by name as the other kind: take its position.
        auto* vertex = new AcDb2dVertex(vertex3d->position());
        vertex->setPropertiesFrom(vertex3d);
        const Acad::ErrorStatus es = appendVertex(vertex);
        if (es != Acad::eOk) {
            // Only the replacement is dropped. subentity still points to the vertex passed in, so
            // the caller owns what it had before.
            delete vertex;
            return es;
        }
        // Deleted only once the new vertex is in. subentity is then pointed at the new one, or the
        // caller would be left holding a pointer to freed memory.
        delete vertex3d;
        subentity = vertex;
        return Acad::eOk;
    }
    return Acad::eIllegalEntityType;
}

void AcDb2dPolyline::subSetPropertiesOnSubents(const AcDbEntity* from) {
    m_vertices.takeOwnerProperties(from);
}

Acad::ErrorStatus AcDb2dPolyline::subErase(Adesk::Boolean erasing) {
    // The flag is passed on so that the vertices can follow both an erase and its reversal.
    m_vertices.followOwnerErase(this, erasing);
    return PieceCurve<AcDbCurve>::subErase(erasing);
}

Acad::ErrorStatus AcDb2dPolyline::subClose() {
    m_vertices.attachOnOwnerClose(this);
    return PieceCurve<AcDbCurve>::subClose();
}

std::vector<AcDb2dPolyline::PlainVertex> AcDb2dPolyline::plainVertices() const {
    std::vector<PlainVertex> out;
    const bool splined = (m_flags & 4) != 0;
    for (AcDbEntity* e : m_vertices.entities()) {
        const auto* v = AcDb2dVertex::cast(e);
        if (!v) continue;
        const AcDb::Vertex2dType type = v->vertexType();
        // Control vertices shape a spline without being points of the drawn curve, so they are
        // left out: 4 control vertices and 9 curve vertices give 9. Without the spline bit nothing
        // is filtered by type.
        if (splined ? type == AcDb::k2dSplineCtlVertex : false) continue;
        out.push_back({AcGePoint2d(v->position().x, v->position().y), v->bulge(), v->startWidth(), v->endWidth()});
    }
    return out;
}

curvegeom::Pieces AcDb2dPolyline::curvePieces() const {
    const std::vector<PlainVertex> v = plainVertices();
    curvegeom::Pieces pieces;
    if (v.size() < 2) return pieces;
    // The closing segment counts only when bit 1 is set: 3 vertices give 3 pieces closed and 2
    // open.
    const size_t segments = (m_flags & 1) ? v.size() : v.size() - 1;
    for (size_t i = 0; i < segments; ++i)
        pieces.push_back(curvegeom::bulgeSegment(v[i].point, v[(i + 1) % v.size()].point, v[i].bulge, m_elevation, m_normal));
    return pieces;
}

Adesk::Boolean AcDb2dPolyline::subWorldDraw(AcGiWorldDraw* mode) {
    for (const curvegeom::CurvePiece& p : curvePieces()) {
        if (p.isLine()) {
            const AcGePoint3d pts[2] = {p.start, p.end};
            mode->geometry().polyline(2, pts, &m_normal);
        } else {
            // The arc is given by a start direction and a sweep. A piece from 1.0 to 2.5 starts at
            // the major axis turned by 1.0 and sweeps 1.5.
            mode->geometry().circularArc(p.center, p.radius(), p.normal,
                                         p.majorAxis.normal().rotateBy(p.startParam, p.normal), p.endParam - p.startParam);
        }
    }
    return Adesk::kTrue;
}

void AcDb2dPolyline::subList() const {
    AcDbCurve::subList();
    entitylist::text(L"", isClosed() ? L"Closed" : L"Open");
    for (const PlainVertex& v : plainVertices())
        entitylist::point(L"at point ", entitysupport::toWorld(AcGePoint3d(v.point.x, v.point.y, m_elevation), m_normal));
}

Acad::ErrorStatus AcDb2dPolyline::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    const AcGeVector3d oldNormal = m_normal;
    // The lambda overwrites m_elevation at the first vertex, so the old value is kept for the
    // others. Moving a polyline at elevation 10 up by 5 sets m_elevation to 15, while the second
    // vertex must still be read at 10.
    const double oldElevation = m_elevation;
    double scale = 1.0;
    const AcGeVector3d newNormal = entitysupport::transformNormal(oldNormal, xform, &scale);
    const bool mirrored = entitysupport::isMirroring(xform);
    bool first = true;
    forEachForWrite(m_vertices, [&](AcDbEntity* e) {
        auto* v = AcDb2dVertex::cast(e);
        if (!v) return;
        const AcGePoint3d p = v->position();
        AcGePoint3d world = entitysupport::toWorld(AcGePoint3d(p.x, p.y, oldElevation), oldNormal);
        world.transformBy(xform);
        const AcGePoint3d ocs = entitysupport::toOcs(world, newNormal);
        if (first) {
            m_elevation = ocs.z;
            first = false;
        }
        v->setPosition(AcGePoint3d(ocs.x, ocs.y, ocs.z));
        // A mirror makes arcs turn the other way, so a bulge of 1 becomes -1.
        if (mirrored) v->setBulge(-v->bulge());
        v->setStartWidth(v->startWidth() * scale);
        v->setEndWidth(v->endWidth() * scale);
    });
    // Replaced once the vertices have been converted from the old normal to the new one. The
    // default widths below take the same scale as the vertex widths.
    m_normal = newNormal;
    m_thickness *= scale;
    m_defaultStartWidth *= scale;
    m_defaultEndWidth *= scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    // The pieces come from plainVertices, so the control vertices of a spline produce no entities.
    explodepieces::appendEntities(curvePieces(), this, entitySet);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    for (const PlainVertex& v : plainVertices())
        gripPoints.append(entitysupport::toWorld(AcGePoint3d(v.point.x, v.point.y, m_elevation), m_normal));
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    int index = 0;
    forEachForWrite(m_vertices, [&](AcDbEntity* e) {
        auto* v = AcDb2dVertex::cast(e);
        if (!v) return;
        for (int k = 0; k < indices.length(); ++k)
            if (indices[k] == index) {
                const AcGePoint3d p = v->position();
                // offset is a world vector, so the vertex goes out to the world, is moved and
                // comes back to the plane. Its stored z is kept, which drops any movement along
                // the normal.
                AcGePoint3d world = entitysupport::toWorld(AcGePoint3d(p.x, p.y, m_elevation), m_normal) + offset;
                const AcGePoint3d ocs = entitysupport::toOcs(world, m_normal);
                v->setPosition(AcGePoint3d(ocs.x, ocs.y, p.z));
            }
        ++index;
    });
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::copyFrom(const AcRxObject* other) {
    // If the base class copy fails, the vertices are not copied. The cast below is not checked at
    // run time, so other must be an AcDb2dPolyline.
    const Acad::ErrorStatus es = PieceCurve<AcDbCurve>::copyFrom(other);
    if (es != Acad::eOk) return es;
    // The copy gets vertices of its own, not the source's.
    static_cast<const AcDb2dPolyline*>(other)->m_vertices.copyInto(m_vertices);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, L"AcDb2dPolyline");
    // Tells a reader that vertex entities follow; this method writes none of them itself.
    filer->writeInt16(AcDb::kDxfHasSubentities, 1);
    // Group 10 serves only to carry the elevation as its z, and dxfInFields takes back the z
    // alone.
    filer->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(0.0, 0.0, m_elevation));
    if (m_thickness != 0.0) filer->writeDouble(AcDb::kDxfThickness, m_thickness);
    filer->writeInt16(AcDb::kDxfInt16, m_flags);
    filer->writeDouble(static_cast<AcDb::DxfCode>(40), m_defaultStartWidth);
    filer->writeDouble(static_cast<AcDb::DxfCode>(41), m_defaultEndWidth);
    // Left out when 0, the value setPolyType gives to simple and fitted polylines.
    if (m_curveType != 0) filer->writeInt16(static_cast<AcDb::DxfCode>(75), m_curveType);
    filer->writeVector3d(AcDb::kDxfNormalX, m_normal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dPolyline::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    resbuf item;
    while (!filer->atEndOfObject() && filer->readItem(&item) == Acad::eOk) {
        switch (item.restype) {
        case AcDb::kDxfSubclass:
            if (item.resval.rstring && std::wstring(item.resval.rstring) != L"AcDb2dPolyline") return Acad::eBadDxfSequence;
            break;
        case 10: m_elevation = item.resval.rpoint[2]; break;
        case 39: m_thickness = item.resval.rreal; break;
        // Both readers pass the flags through withKind with kind 0, so the kind bits of DXF and
        // DWG records are treated alike.
        case 70: m_flags = oldpolyline::withKind(item.resval.rint, oldpolyline::kPolylineKindBits, 0); break;
        case 40: m_defaultStartWidth = item.resval.rreal; break;
        case 41: m_defaultEndWidth = item.resval.rreal; break;
        case 75: m_curveType = item.resval.rint; break;
        case 210: m_normal.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]); break;
        default: break;  // 66 and groups of other kinds of POLYLINE
        }
    }
    // A value the filer refused (one that is not finite) makes the record bad, rather than
    // leave the rest of it unread.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (m_normal.isZeroLength()) m_normal = AcGeVector3d::kZAxis;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    // dwgInFields reads these fields in exactly this order, with the vertices last, so a field
    // added here needs its match there.
    filer->writeInt16(m_flags);
    filer->writeInt16(m_curveType);
    filer->writeDouble(m_elevation);
    filer->writeDouble(m_thickness);
    filer->writeDouble(m_defaultStartWidth);
    filer->writeDouble(m_defaultEndWidth);
    filer->writeVector3d(m_normal);
    return m_vertices.dwgOut(filer);
}

Acad::ErrorStatus AcDb2dPolyline::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readInt16(&m_flags);
    m_flags = oldpolyline::withKind(m_flags, oldpolyline::kPolylineKindBits, 0);
    filer->readInt16(&m_curveType);
    filer->readDouble(&m_elevation);
    filer->readDouble(&m_thickness);
    filer->readDouble(&m_defaultStartWidth);
    filer->readDouble(&m_defaultEndWidth);
    filer->readVector3d(&m_normal);
    // A failure in the fields above ends the read here, before the container starts on the
    // vertices.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    return m_vertices.dwgIn(filer, {AcDb2dVertex::desc()});
}
