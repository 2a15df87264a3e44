// AcDbLine: geometry, drawing, transforms, grips and filing.
#include "db/entities/line.h"

using namespace dxftable;

// A line is stored as two end points, a thickness and a unit normal, and everything else is worked
// out from them on demand. The same end points feed the curve piece behind the inherited curve
// operations, the drawn polyline, the listed length and the three grips. Setters and transforms
// write the fields directly, so no derived value has to be refreshed afterwards.
ACRX_DXF_DEFINE_MEMBERS(AcDbLine, AcDbCurve, AcDb::kDHL_CURRENT, 0, 0, LINE, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbLine)

const Layout<AcDbLine>& AcDbLine::dxfLayout() {
    static const Layout<AcDbLine> layout = {
        {L"AcDbLine",
         {{39, &AcDbLine::m_thickness, Emit::NonZero},
          {10, &AcDbLine::m_start},
          {11, &AcDbLine::m_end},
          {210, &AcDbLine::m_normal}}},
    };
    return layout;
}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point) {
    assertWriteEnabled();
    m_start = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point) {
    assertWriteEnabled();
    m_end = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& normal) {
    // Checked before anything is written: a zero vector has no direction to normalize, so the old
    // normal stays.
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

curvegeom::Pieces AcDbLine::curvePieces() const { return {curvegeom::CurvePiece::line(m_start, m_end)}; }

Adesk::Boolean AcDbLine::subWorldDraw(AcGiWorldDraw* mode) {
    const AcGePoint3d pts[2] = {m_start, m_end};
    mode->geometry().polyline(2, pts, &m_normal);
    return Adesk::kTrue;
}

void AcDbLine::subList() const {
    AcDbCurve::subList();
    entitylist::point(L"from point, ", m_start);
    entitylist::point(L"to point, ", m_end);
    entitylist::real(L"Length =", m_start.distanceTo(m_end));
    if (m_thickness != 0.0) entitylist::real(L"Thickness =", m_thickness);
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    double scale = 1.0;
    m_start.transformBy(xform);
    m_end.transformBy(xform);
    // The helper receives the address of scale along with the normal, and the thickness, which is
    // measured along that normal, is multiplied by the result.
    m_normal = entitysupport::transformNormal(m_normal, xform, &scale);
    m_thickness *= scale;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                            AcDbIntArray& geomIds) const {
    assertReadEnabled();
    gripPoints.append(m_start);
    // The order appended here fixes the grip numbers that subMoveGripPointsAt acts on: 0 start, 1
    // middle, 2 end.
    gripPoints.append(m_start + (m_end - m_start) * 0.5);
    gripPoints.append(m_end);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    // The indices are gathered into flags first, so each end moves at most once. With grips 0 and
    // 1 both picked, the start gets the offset once, not twice, and the line moves as a whole.
    // Other indices are ignored.
    bool moveStart = false, moveEnd = false;
    for (int i = 0; i < indices.length(); ++i) {
        if (indices[i] == 0) moveStart = true;
        else if (indices[i] == 1) moveStart = moveEnd = true;
        else if (indices[i] == 2) moveEnd = true;
    }
    if (moveStart) m_start += offset;
    if (moveEnd) m_end += offset;
    return Acad::eOk;
}

DXFTABLE_DEFINE_FILING(AcDbLine, AcDbCurve)
