// AcDbXline and AcDbRay: drawing as infinite primitives, transforms, grips and filing.
#include "db/entities/infinite_lines.h"

using namespace dxftable;

// Two kinds of unbounded line share a base point and a unit direction, held in a common base class
// that also transforms them and offers their single grip. Each kind adds its own drawing call and
// the layout that ties those two fields to DXF groups. Drawing, transforms and filing all start
// from the same pair, so the direction has to stay at length 1 through every change.
ACRX_DXF_DEFINE_MEMBERS(AcDbXline, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, XLINE, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbXline)
ACRX_DXF_DEFINE_MEMBERS(AcDbRay, AcDbEntity, AcDb::kDHL_CURRENT, 0, 0, RAY, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbRay)

Acad::ErrorStatus AcDbInfiniteLineBase::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    // The direction is carried as a second point, taken before the base moves, so a translation
    // cancels out: base (1,0,0) and direction (1,0,0) shifted by (5,0,0) give (6,0,0) and (7,0,0),
    // still direction (1,0,0).
    AcGePoint3d second = m_basePoint + m_unitDir;
    m_basePoint.transformBy(xform);
    second.transformBy(xform);
    // normal() undoes any scaling. When the transform brings both points together, the previous
    // direction is kept.
    if (!(second - m_basePoint).isZeroLength()) m_unitDir = (second - m_basePoint).normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbInfiniteLineBase::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                         AcDbIntArray&) const {
    assertReadEnabled();
    gripPoints.append(m_basePoint);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbInfiniteLineBase::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    for (int k = 0; k < indices.length(); ++k)
        if (indices[k] == 0) {
            assertWriteEnabled();
            m_basePoint += offset;
            // Stops at the first match, so a repeated index 0 moves the base once.
            break;
        }
    return Acad::eOk;
}

const Layout<AcDbXline>& AcDbXline::dxfLayout() {
    static const Layout<AcDbXline> layout = {
        {L"AcDbXline", {{10, &AcDbXline::m_basePoint}, {11, &AcDbXline::m_unitDir}}},
    };
    return layout;
}

Adesk::Boolean AcDbXline::subWorldDraw(AcGiWorldDraw* mode) {
    mode->geometry().xline(m_basePoint, m_basePoint + m_unitDir);
    return Adesk::kTrue;
}

DXFTABLE_DEFINE_FILING(AcDbXline, AcDbEntity)

const Layout<AcDbRay>& AcDbRay::dxfLayout() {
    static const Layout<AcDbRay> layout = {
        {L"AcDbRay", {{10, &AcDbRay::m_basePoint}, {11, &AcDbRay::m_unitDir}}},
    };
    return layout;
}

Adesk::Boolean AcDbRay::subWorldDraw(AcGiWorldDraw* mode) {
    mode->geometry().ray(m_basePoint, m_basePoint + m_unitDir);
    return Adesk::kTrue;
}

DXFTABLE_DEFINE_FILING(AcDbRay, AcDbEntity)
