// AcDbSolid: corners, filled drawing, extents, transforms, snaps, grips and filing.
#include "db/entities/solid.h"

using namespace dxftable;

ACRX_DXF_DEFINE_MEMBERS(AcDbSolid, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, SOLID, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbSolid)

const Layout<AcDbSolid>& AcDbSolid::dxfLayout() {
    static const Layout<AcDbSolid> layout = {
        {L"AcDbTrace",
         {{10, &AcDbSolid::m_c0},
          {11, &AcDbSolid::m_c1},
          {12, &AcDbSolid::m_c2},
          {13, &AcDbSolid::m_c3},
          {39, &AcDbSolid::m_thickness, Emit::NonZero},
          {210, &AcDbSolid::m_normal}}},
    };
    return layout;
}

AcDbSolid::AcDbSolid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2)
    : AcDbSolid(p0, p1, p2, p2) {}

AcDbSolid::AcDbSolid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
    : m_c0(p0), m_c1(p1), m_c2(p2), m_c3(p3) {}

Acad::ErrorStatus AcDbSolid::getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const {
    assertReadEnabled();
    if (index > 3) return Acad::eInvalidIndex;
    point = world(index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::setPointAt(Adesk::UInt16 index, const AcGePoint3d& point) {
    if (index > 3) return Acad::eInvalidIndex;
    assertWriteEnabled();
    corner(index) = entitysupport::toOcs(point, m_normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::setThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

curvegeom::Pieces AcDbSolid::curvePieces() const {
    static const int outline[5] = {0, 1, 3, 2, 0};
    curvegeom::Pieces pieces;
    for (int k = 0; k < 4; ++k) {
        const AcGePoint3d a = world(outline[k]), b = world(outline[k + 1]);
        if (!a.isEqualTo(b)) pieces.push_back(curvegeom::CurvePiece::line(a, b));
    }
    return pieces;
}

Adesk::Boolean AcDbSolid::subWorldDraw(AcGiWorldDraw* mode) {
    const AcGePoint3d pts[4] = {world(0), world(1), world(3), world(2)};
    const AcGiFillType before = mode->subEntityTraits().fillType();
    mode->subEntityTraits().setFillType(kAcGiFillAlways);
    mode->geometry().polygon(pts[2].isEqualTo(pts[3]) ? 3 : 4, pts);
    mode->subEntityTraits().setFillType(before);
    return Adesk::kTrue;
}

void AcDbSolid::subList() const {
    AcDbEntity::subList();
    static const wchar_t* labels[4] = {L"1st corner ", L"2nd corner ", L"3rd corner ", L"4th corner "};
    for (int i = 0; i < 4; ++i) entitylist::point(labels[i], world(i));
}

Acad::ErrorStatus AcDbSolid::subGetGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    extents.set(world(0), world(0));
    for (int i = 1; i < 4; ++i) extents.addPoint(world(i));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    AcGePoint3d w[4];
    for (int i = 0; i < 4; ++i) w[i] = world(i).transformBy(xform);
    double scale = 1.0;
    m_normal = entitysupport::transformNormal(m_normal, xform, &scale);
    m_thickness *= scale;
    for (int i = 0; i < 4; ++i) corner(i) = entitysupport::toOcs(w[i], m_normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    for (int i = 0; i < 4; ++i) gripPoints.append(world(i));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    for (int k = 0; k < indices.length(); ++k)
        if (indices[k] >= 0 && indices[k] < 4)
            corner(indices[k]) = entitysupport::toOcs(world(indices[k]) + offset, m_normal);
    return Acad::eOk;
}

DXFTABLE_DEFINE_FILING(AcDbSolid, AcDbEntity)
