// AcDbFace: corners, edge visibility, drawing, extents, transforms, snaps, grips, filing.
#include "db/entities/face.h"

using namespace dxftable;

// Derives drawing, extents, grips and transforms from four corners and a bit mask of hidden edges.
// The mask affects only what curvePieces returns, and so what subWorldDraw draws; extents, grips
// and transforms work on the corners whether or not their edges show. Public methods that take an
// index reject values above 3 before using it to pick a corner or shift a bit.
ACRX_DXF_DEFINE_MEMBERS(AcDbFace, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, 3DFACE, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbFace)

const Layout<AcDbFace>& AcDbFace::dxfLayout() {
    static const Layout<AcDbFace> layout = {
        {L"AcDbFace",
         {{10, &AcDbFace::m_c0},
          {11, &AcDbFace::m_c1},
          {12, &AcDbFace::m_c2},
          {13, &AcDbFace::m_c3},
          {70, &AcDbFace::m_invisibleEdges}}},
    };
    return layout;
}

namespace {
Adesk::Int16 invisibleFlags(bool e0, bool e1, bool e2, bool e3) {
    // A set bit means hidden, the reverse of the arguments. With e0 and e2 true and e1 and e3
    // false the result is 0 | 2 | 0 | 8 = 10.
    return static_cast<Adesk::Int16>((e0 ? 0 : 1) | (e1 ? 0 : 2) | (e2 ? 0 : 4) | (e3 ? 0 : 8));
}
}  // namespace

// A triangle repeats its third corner as the fourth. Edge 2 then has no length, so e2vis changes
// nothing that is drawn, and the side from p2 back to p0 is edge 3, governed by e3vis.
AcDbFace::AcDbFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, Adesk::Boolean e0vis,
                   Adesk::Boolean e1vis, Adesk::Boolean e2vis, Adesk::Boolean e3vis)
    : AcDbFace(p0, p1, p2, p2, e0vis, e1vis, e2vis, e3vis) {}

AcDbFace::AcDbFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                   Adesk::Boolean e0vis, Adesk::Boolean e1vis, Adesk::Boolean e2vis, Adesk::Boolean e3vis)
    : m_c0(p0), m_c1(p1), m_c2(p2), m_c3(p3), m_invisibleEdges(invisibleFlags(e0vis, e1vis, e2vis, e3vis)) {}

Acad::ErrorStatus AcDbFace::getVertexAt(Adesk::UInt16 index, AcGePoint3d& point) const {
    assertReadEnabled();
    if (index > 3) return Acad::eInvalidIndex;
    point = corner(index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::setVertexAt(Adesk::UInt16 index, const AcGePoint3d& point) {
    // Checked before assertWriteEnabled, so a bad index fails without marking the object as
    // modified.
    if (index > 3) return Acad::eInvalidIndex;
    assertWriteEnabled();
    corner(index) = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::isEdgeVisibleAt(Adesk::UInt16 index, Adesk::Boolean& visible) const {
    assertReadEnabled();
    if (index > 3) return Acad::eInvalidIndex;
    // With flags 10, index 1 gives 10 & 2 = 2, so hidden; index 2 gives 10 & 4 = 0, so visible.
    visible = (m_invisibleEdges & (1 << index)) == 0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::makeEdgeVisibleAt(Adesk::UInt16 index) {
    if (index > 3) return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_invisibleEdges = static_cast<Adesk::Int16>(m_invisibleEdges & ~(1 << index));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::makeEdgeInvisibleAt(Adesk::UInt16 index) {
    if (index > 3) return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_invisibleEdges = static_cast<Adesk::Int16>(m_invisibleEdges | (1 << index));
    return Acad::eOk;
}

curvegeom::Pieces AcDbFace::curvePieces() const {
    curvegeom::Pieces pieces;
    for (int i = 0; i < 4; ++i) {
        if (m_invisibleEdges & (1 << i)) continue;
        const AcGePoint3d& a = corner(i);
        const AcGePoint3d& b = corner((i + 1) % 4);
        // Drops edges whose ends coincide, such as edge 2 of a triangle.
        if (!a.isEqualTo(b)) pieces.push_back(curvegeom::CurvePiece::line(a, b));
    }
    return pieces;
}

Adesk::Boolean AcDbFace::subWorldDraw(AcGiWorldDraw* mode) {
    for (const curvegeom::CurvePiece& p : curvePieces()) {
        const AcGePoint3d pts[2] = {p.start, p.end};
        mode->geometry().polyline(2, pts);
    }
    return Adesk::kTrue;
}

void AcDbFace::subList() const {
    AcDbEntity::subList();
    static const wchar_t* labels[4] = {L"first point, ", L"second point, ", L"third point, ", L"fourth point, "};
    for (int i = 0; i < 4; ++i) entitylist::point(labels[i], corner(i));
}

Acad::ErrorStatus AcDbFace::subGetGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    // Starts the box at a corner instead of adding to what the caller passed in, so earlier
    // contents cannot widen the result.
    extents.set(m_c0, m_c0);
    for (int i = 1; i < 4; ++i) extents.addPoint(corner(i));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    for (int i = 0; i < 4; ++i) corner(i).transformBy(xform);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    for (int i = 0; i < 4; ++i) gripPoints.append(corner(i));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    // Grip numbers equal corner numbers because subGetGripPoints appends the corners in order.
    // Other indices are passed over, and an index listed twice moves its corner twice.
    for (int k = 0; k < indices.length(); ++k)
        if (indices[k] >= 0 && indices[k] < 4) corner(indices[k]) += offset;
    return Acad::eOk;
}

DXFTABLE_DEFINE_FILING(AcDbFace, AcDbEntity)
