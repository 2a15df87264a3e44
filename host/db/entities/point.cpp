// AcDbPoint: drawing (a dot), extents, transforms, node snap, grip and filing.
#include "db/entities/point.h"

using namespace dxftable;

ACRX_DXF_DEFINE_MEMBERS(AcDbPoint, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, POINT, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbPoint)

const Layout<AcDbPoint>& AcDbPoint::dxfLayout() {
    static const Layout<AcDbPoint> layout = {
        {L"AcDbPoint",
         {{10, &AcDbPoint::m_position},
          {39, &AcDbPoint::m_thickness, Emit::NonZero},
          {210, &AcDbPoint::m_normal},
          {50, &AcDbPoint::m_ecsRotation}}},
    };
    return layout;
}

Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d& position) {
    assertWriteEnabled();
    m_position = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::setThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::setEcsRotation(double angle) {
    assertWriteEnabled();
    m_ecsRotation = angle;
    return Acad::eOk;
}

Adesk::Boolean AcDbPoint::subWorldDraw(AcGiWorldDraw* mode) {
    const AcGePoint3d pts[2] = {m_position, m_position};
    mode->geometry().polyline(2, pts, &m_normal);
    return Adesk::kTrue;
}

void AcDbPoint::subList() const {
    AcDbEntity::subList();
    entitylist::point(L"at point, ", m_position);
}

Acad::ErrorStatus AcDbPoint::subGetGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    extents.set(m_position, m_position);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    m_position.transformBy(xform);
    double scale = 1.0;
    m_normal = entitysupport::transformNormal(m_normal, xform, &scale);
    m_thickness *= scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                              const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                              AcDbIntArray&) const {
    assertReadEnabled();
    if (osnapMode == AcDb::kOsModeNode || osnapMode == AcDb::kOsModeNear) snapPoints.append(m_position);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    gripPoints.append(m_position);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    for (int k = 0; k < indices.length(); ++k)
        if (indices[k] == 0) {
            m_position += offset;
            break;
        }
    return Acad::eOk;
}

DXFTABLE_DEFINE_FILING(AcDbPoint, AcDbEntity)
