// AcDbPolyline: vertices, bulges and widths, pieces, drawing, transforms, explode into
// lines and arcs, grips and filing.
#include "db/entities/polyline.h"

#include <cmath>

#include "db/entities/explode_parts.h"
#include "gi/entity_picking.h"
#include "gi/primitive_queries.h"

using namespace dxftable;

// Keeps a planar polyline as a vector of 2D vertices in the plane's own coordinates, with one
// elevation and one normal that place them in the world. Points go out to the world through
// worldVertex and come back through toOcs, so a change of normal or elevation changes what the
// stored numbers mean. curvePieces turns the vertices into world lines and arcs; drawing, extents,
// the listed length and explode use those pieces, except that a polyline with widths is drawn and
// measured as an outline. The DWG reader and writer must keep one field order, while the DXF
// reader goes by group code.
ACRX_DXF_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, AcDb::kDHL_CURRENT, 0, 0, LWPOLYLINE, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbPolyline)

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge,
                                            double startWidth, double endWidth) {
    // An index equal to the vertex count is allowed and appends: with 3 vertices, 0 to 3 are
    // valid.
    if (index > m_vertices.size()) return Acad::eInvalidIndex;
    assertWriteEnabled();
    Vertex v;
    v.point = point;
    v.bulge = bulge;
    // A negative width takes the constant width of the polyline, if it has one.
    double constant = 0.0;
    // Asked before the new vertex goes in, so the answer covers the existing ones alone. If all
    // their widths are 2, a vertex added with -1 and -1 gets 2 and 2; if they differ, it gets 0
    // and 0.
    const bool hasConstant = !m_vertices.empty() && getConstantWidth(constant) == Acad::eOk;
    v.startWidth = startWidth >= 0.0 ? startWidth : (hasConstant ? constant : 0.0);
    v.endWidth = endWidth >= 0.0 ? endWidth : (hasConstant ? constant : 0.0);
    m_vertices.insert(m_vertices.begin() + index, v);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
    if (index >= m_vertices.size()) return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_vertices.erase(m_vertices.begin() + index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& point) const {
    assertReadEnabled();
    if (index >= m_vertices.size()) return Acad::eInvalidIndex;
    point = m_vertices[index].point;
    return Acad::eOk;
}

// Lifts a stored vertex to the elevation and turns it into world coordinates. It does not check i:
// callers test the index or loop within the size.
AcGePoint3d AcDbPolyline::worldVertex(size_t i) const {
    return entitysupport::toWorld(AcGePoint3d(m_vertices[i].point.x, m_vertices[i].point.y, m_elevation), m_normal);
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const {
    assertReadEnabled();
    if (index >= m_vertices.size()) return Acad::eInvalidIndex;
    point = worldVertex(index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& point) {
    if (index >= m_vertices.size()) return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_vertices[index].point = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
    assertReadEnabled();
    if (index >= m_vertices.size()) return Acad::eInvalidIndex;
    bulge = m_vertices[index].bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
    if (index >= m_vertices.size()) return Acad::eInvalidIndex;
    assertWriteEnabled();
    // The bulge belongs to the segment that leaves this vertex, so on the last vertex of an open
    // polyline it is stored but draws nothing.
    m_vertices[index].bulge = bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
    assertReadEnabled();
    if (index >= m_vertices.size()) return Acad::eInvalidIndex;
    startWidth = m_vertices[index].startWidth;
    endWidth = m_vertices[index].endWidth;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
    if (index >= m_vertices.size() || startWidth < 0.0 || endWidth < 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_vertices[index].startWidth = startWidth;
    m_vertices[index].endWidth = endWidth;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const {
    assertReadEnabled();
    // The first start width is the candidate that every start and end width must equal exactly. An
    // empty polyline counts as constant width 0. width is written even when the result is
    // eNotApplicable, so callers go by the status.
    width = m_vertices.empty() ? 0.0 : m_vertices.front().startWidth;
    for (const Vertex& v : m_vertices)
        if (v.startWidth != width || v.endWidth != width) return Acad::eNotApplicable;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
    if (width < 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    for (Vertex& v : m_vertices) v.startWidth = v.endWidth = width;
    return Acad::eOk;
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
    assertReadEnabled();
    const size_t n = m_vertices.size();
    if (n == 0) return kEmpty;
    if (n == 1) return kPoint;
    // The last vertex starts a segment only when the polyline is closed. With 4 vertices, index 3
    // is the segment back to vertex 0 if closed, and kEmpty if open.
    if (index >= n || (index == n - 1 && !isClosed())) return kEmpty;
    const Vertex& a = m_vertices[index];
    const Vertex& b = m_vertices[(index + 1) % n];
    if (a.point.isEqualTo(b.point)) return kCoincident;
    return std::fabs(a.bulge) > 1e-12 ? kArc : kLine;
}

bool AcDbPolyline::hasBulges() const {
    for (const Vertex& v : m_vertices)
        if (std::fabs(v.bulge) > 1e-12) return true;
    return false;
}

// One width other than 0 is enough to switch drawing and extents to the outline and to make
// subTransformBy refuse non-uniform scaling.
bool AcDbPolyline::hasWidth() const {
    for (const Vertex& v : m_vertices)
        if (v.startWidth != 0.0 || v.endWidth != 0.0) return true;
    return false;
}

void AcDbPolyline::setClosed(Adesk::Boolean closed) {
    assertWriteEnabled();
    m_flags = static_cast<Adesk::Int16>(closed ? (m_flags | 1) : (m_flags & ~1));
}

Adesk::Boolean AcDbPolyline::isClosed() const { assertReadEnabled(); return (m_flags & 1) != 0; }

void AcDbPolyline::setPlinegen(Adesk::Boolean plinegen) {
    assertWriteEnabled();
    m_flags = static_cast<Adesk::Int16>(plinegen ? (m_flags | 128) : (m_flags & ~128));
}

void AcDbPolyline::setElevation(double elevation) { assertWriteEnabled(); m_elevation = elevation; }

Acad::ErrorStatus AcDbPolyline::setThickness(double thickness) { assertWriteEnabled(); m_thickness = thickness; return Acad::eOk; }

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Stored at unit length. The plane coordinates of the vertices stay as they are, so their
    // world positions change with the normal.
    m_normal = normal.normal();
    return Acad::eOk;
}

// With reuse the first numVerts vertices stay: of 5 vertices, numVerts 3 keeps 3, and numVerts 8
// keeps the 5 and adds none. Flags, elevation, thickness and normal are not touched.
void AcDbPolyline::reset(Adesk::Boolean reuse, unsigned int numVerts) {
    assertWriteEnabled();
    if (!reuse) m_vertices.clear();
    else if (numVerts < m_vertices.size()) m_vertices.resize(numVerts);
}

curvegeom::Pieces AcDbPolyline::curvePieces() const {
    curvegeom::Pieces pieces;
    const size_t n = m_vertices.size();
    if (n < 2) return pieces;
    // A closed polyline has one segment more, from the last vertex back to the first: 4 vertices
    // give 4 pieces closed and 3 open. The modulo below makes that wrap.
    const size_t segments = (m_flags & 1) ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Vertex& a = m_vertices[i];
        const Vertex& b = m_vertices[(i + 1) % n];
        // Only the start vertex's bulge shapes the piece. A bulge of 1 is a half circle, since the
        // tangent of 180/4 = 45 degrees is 1.
        pieces.push_back(curvegeom::bulgeSegment(a.point, b.point, a.bulge, m_elevation, m_normal));
    }
    return pieces;
}

Adesk::Boolean AcDbPolyline::subWorldDraw(AcGiWorldDraw* mode) {
    // Widths can change from vertex to vertex and along a segment, which plain lines and arcs
    // cannot show, so the whole polyline is handed over at once.
    if (hasWidth()) {
        mode->geometry().pline(*this);
        return Adesk::kTrue;
    }
    for (const curvegeom::CurvePiece& p : curvePieces()) {
        if (p.isLine()) {
            const AcGePoint3d pts[2] = {p.start, p.end};
            mode->geometry().polyline(2, pts, &m_normal);
        } else {
            // The start direction is the major axis turned about the normal by the start
            // parameter. The last argument is the sweep, not the end angle: parameters 0.5 and 2.0
            // give 1.5.
            mode->geometry().circularArc(p.center, p.radius(), p.normal, p.majorAxis.normal().rotateBy(p.startParam, p.normal),
                                         p.endParam - p.startParam);
        }
    }
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbPolyline::subGetGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    if (hasWidth()) {
        // Measures the outline by recording what the entity draws; the const_cast is needed
        // because drawing is not a const operation. If the recording yields no extents, the centre
        // line below is used.
        const auto drawn = gi::recordExtents(gi::recordEntity(const_cast<AcDbPolyline*>(this)));
        if (drawn) return extents.set(drawn->min, drawn->max);
    }
    return entitysupport::extentsOf(curvePieces(), extents);
}

void AcDbPolyline::subList() const {
    AcDbCurve::subList();
    entitylist::text(L"", isClosed() ? L"Closed" : L"Open");
    double width = 0.0;
    if (getConstantWidth(width) == Acad::eOk) entitylist::real(L"Constant width ", width);
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        entitylist::point(L"at point ", worldVertex(i));
        if (m_vertices[i].bulge != 0.0) entitylist::real(L"bulge ", m_vertices[i].bulge);
    }
    double length = 0.0;
    for (const curvegeom::CurvePiece& p : curvePieces()) length += p.length();
    entitylist::real(L"length ", length);
}

Acad::ErrorStatus AcDbPolyline::subTransformBy(const AcGeMatrix3d& xform) {
    // Non-uniform scaling would turn an arc into part of an ellipse and make a width depend on
    // direction, and a vertex can hold neither. Straight segments without widths have no such
    // limit.
    if (!entitysupport::isUniform(xform) && (hasBulges() || hasWidth())) return Acad::eCannotScaleNonUniformly;
    assertWriteEnabled();
    std::vector<AcGePoint3d> world;
    // World positions are taken first because worldVertex reads m_normal and m_elevation, and both
    // are overwritten below.
    for (size_t i = 0; i < m_vertices.size(); ++i) world.push_back(worldVertex(i).transformBy(xform));
    const AcGeVector3d oldNormal = m_normal;
    double scale = 1.0;
    // Besides the new normal this reports a scale, which thickness and widths take as lengths: at
    // scale 2, a width of 0.5 becomes 1.
    m_normal = entitysupport::transformNormal(oldNormal, xform, &scale);
    const bool mirrored = entitysupport::isMirroring(xform);
    m_thickness *= scale;
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        const AcGePoint3d ocs = entitysupport::toOcs(world[i], m_normal);
        m_vertices[i].point.set(ocs.x, ocs.y);
        if (i == 0) m_elevation = ocs.z;
        // A mirror reverses the direction of turn: 0.5 becomes -0.5, an arc of the same size
        // bending the other way.
        if (mirrored) m_vertices[i].bulge = -m_vertices[i].bulge;
        m_vertices[i].startWidth *= scale;
        m_vertices[i].endWidth *= scale;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
    assertReadEnabled();
    explodepieces::appendEntities(curvePieces(), this, entitySet);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    // One grip for each vertex, in vertex order, which lets subMoveGripPointsAt use a grip index
    // as a vertex index.
    for (size_t i = 0; i < m_vertices.size(); ++i) gripPoints.append(worldVertex(i));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    for (int k = 0; k < indices.length(); ++k) {
        const int i = indices[k];
        if (i < 0 || static_cast<size_t>(i) >= m_vertices.size()) continue;
        // The offset is a world vector, so the vertex is moved in the world and brought back to
        // the plane. ocs.z is dropped: movement along the normal has no effect, and the vertices
        // keep their common elevation.
        const AcGePoint3d ocs = entitysupport::toOcs(worldVertex(i) + offset, m_normal);
        m_vertices[i].point.set(ocs.x, ocs.y);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeString(AcDb::kDxfSubclass, L"AcDbPolyline");
    filer->writeInt32(AcDb::kDxfInt32, static_cast<Adesk::Int32>(m_vertices.size()));
    filer->writeInt16(AcDb::kDxfInt16, m_flags);
    double constant = 0.0;
    const bool hasConstant = getConstantWidth(constant) == Acad::eOk;
    // Widths go out either once as group 43 or as 40 and 41 with each vertex. Two vertices with
    // all widths 2 give a single 43 of 2.
    if (hasConstant) filer->writeDouble(static_cast<AcDb::DxfCode>(43), constant);
    if (m_elevation != 0.0) filer->writeDouble(AcDb::kDxfElevation, m_elevation);
    if (m_thickness != 0.0) filer->writeDouble(AcDb::kDxfThickness, m_thickness);
    for (const Vertex& v : m_vertices) {
        filer->writePoint2d(AcDb::kDxfXCoord, v.point);
        if (!hasConstant) {
            filer->writeDouble(static_cast<AcDb::DxfCode>(40), v.startWidth);
            filer->writeDouble(static_cast<AcDb::DxfCode>(41), v.endWidth);
        }
        filer->writeDouble(static_cast<AcDb::DxfCode>(42), v.bulge);
    }
    filer->writeVector3d(AcDb::kDxfNormalX, m_normal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    // An entity list that carries vertices replaces them all; one without keeps them.
    std::vector<Vertex> read;
    bool sawVertex = false;
    double constant = -1.0;
    resbuf item;
    while (!filer->atEndOfObject() && filer->readItem(&item) == Acad::eOk) {
        switch (item.restype) {
        case AcDb::kDxfSubclass:
            if (item.resval.rstring && std::wstring(item.resval.rstring) != L"AcDbPolyline") return Acad::eBadDxfSequence;
            break;
        case 10:
            sawVertex = true;
            // Group 10 starts a new vertex. Its widths begin at -1, meaning not given, so that a
            // real width of 0 can be told apart after the loop.
            read.push_back({AcGePoint2d(item.resval.rpoint[0], item.resval.rpoint[1]), 0.0, -1.0, -1.0});
            break;
        case 40: if (!read.empty()) read.back().startWidth = item.resval.rreal; break;
        case 41: if (!read.empty()) read.back().endWidth = item.resval.rreal; break;
        case 42: if (!read.empty()) read.back().bulge = item.resval.rreal; break;
        case 43: constant = item.resval.rreal; break;
        case 70: m_flags = item.resval.rint; break;
        case 38: m_elevation = item.resval.rreal; break;
        case 39: m_thickness = item.resval.rreal; break;
        case 210: m_normal.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]); break;
        default: break;  // 90 (the count follows from the vertices) and unknown groups
        }
    }
    // A value the filer refused (a bulge, width or point that is not finite) makes the
    // record bad: the polyline keeps what it had rather than lose the vertices after it.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (sawVertex) {
        // Done after reading, so group 43 works wherever it stands. With 43 at 0.5, a vertex that
        // has a 40 of 1 and no 41 gets widths 1 and 0.5.
        for (Vertex& v : read) {
            if (v.startWidth < 0.0) v.startWidth = constant > 0.0 ? constant : 0.0;
            if (v.endWidth < 0.0) v.endWidth = constant > 0.0 ? constant : 0.0;
        }
        m_vertices = std::move(read);
    } else if (constant >= 0.0) {
        for (Vertex& v : m_vertices) v.startWidth = v.endWidth = constant;
    }
    // A zero normal defines no plane, so the world Z axis takes its place.
    if (m_normal.isZeroLength()) m_normal = AcGeVector3d::kZAxis;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
    Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt16(m_flags);
    filer->writeDouble(m_elevation);
    filer->writeDouble(m_thickness);
    filer->writeVector3d(m_normal);
    filer->writeInt32(static_cast<Adesk::Int32>(m_vertices.size()));
    for (const Vertex& v : m_vertices) {
        filer->writePoint2d(v.point);
        filer->writeDouble(v.bulge);
        filer->writeDouble(v.startWidth);
        filer->writeDouble(v.endWidth);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readInt16(&m_flags);
    filer->readDouble(&m_elevation);
    filer->readDouble(&m_thickness);
    filer->readVector3d(&m_normal);
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    // A failed read is caught here, before count decides how much to allocate.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!hostCountFits(filer, count, 4)) return Acad::eFilerError;  // more vertices than the data holds
    // Replaces the old vertices with default ones, which the loop fills in the order dwgOutFields
    // wrote them: point, bulge, start width, end width.
    m_vertices.assign(static_cast<size_t>(count), Vertex{});
    for (Vertex& v : m_vertices) {
        filer->readPoint2d(&v.point);
        filer->readDouble(&v.bulge);
        filer->readDouble(&v.startWidth);
        filer->readDouble(&v.endWidth);
    }
    return filer->filerStatus();
}
