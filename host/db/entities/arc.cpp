// AcDbArc: geometry, drawing, transforms (an elliptical arc for non-uniform scaling),
// grips (ends and middle reshape the arc through three points) and filing.
#include "db/entities/arc.h"

#include <cmath>

#include "db/entities/ellipse.h"

using namespace dxftable;

// Keeps a circular arc as centre, radius, two angles and a normal, with the centre in the entity
// coordinates that the normal defines. curvePieces turns these fields into one world-space piece,
// from which listing, transforms and grips take their points and length. Edits run the other way:
// world points are converted with the current normal and stored as centre and angles. The normal
// therefore has to be settled before any point or angle is converted with it.
ACRX_DXF_DEFINE_MEMBERS(AcDbArc, AcDbCurve, AcDb::kDHL_CURRENT, 0, 0, ARC, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbArc)

const Layout<AcDbArc>& AcDbArc::dxfLayout() {
    // The table points straight at the members, so m_center is filed as stored, in entity
    // coordinates, which is what group 10 holds for an arc.
    static const Layout<AcDbArc> layout = {
        {L"AcDbCircle",
         {{39, &AcDbArc::m_thickness, Emit::NonZero},
          {10, &AcDbArc::m_center},
          {40, &AcDbArc::m_radius},
          {210, &AcDbArc::m_normal}}},
        {L"AcDbArc", {{50, &AcDbArc::m_startAngle}, {51, &AcDbArc::m_endAngle}}},
    };
    return layout;
}

// The normal stays at its default Z axis, for which entity and world coordinates agree, so the
// centre needs no conversion.
AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : m_center(center), m_radius(radius), m_startAngle(curvegeom::normalizeAngle(startAngle)),
      m_endAngle(curvegeom::normalizeAngle(endAngle)) {}

// A normal of zero length falls back to the Z axis; any other is scaled to unit length.
AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : m_radius(radius), m_startAngle(curvegeom::normalizeAngle(startAngle)),
      m_endAngle(curvegeom::normalizeAngle(endAngle)),
      m_normal(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal()) {
    // Set in the body because m_center is declared before m_normal: in the initializer list it
    // would be converted with a normal not yet set.
    m_center = entitysupport::toOcs(center, m_normal);
}

AcGePoint3d AcDbArc::center() const {
    assertReadEnabled();
    return entitysupport::toWorld(m_center, m_normal);
}

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& center) {
    assertWriteEnabled();
    m_center = entitysupport::toOcs(center, m_normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setRadius(double radius) {
    // Zero and negative radii are refused before the object is touched.
    if (radius <= 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_radius = radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle) {
    assertWriteEnabled();
    m_startAngle = curvegeom::normalizeAngle(angle);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double angle) {
    assertWriteEnabled();
    m_endAngle = curvegeom::normalizeAngle(angle);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    // The stored centre depends on the normal, so both change together and the world centre stays
    // put. The angles keep their values and are measured from then on from the X axis that the new
    // normal gives.
    entitysupport::setNormalKeepingPoint(m_normal, m_center, normal);
    return Acad::eOk;
}

curvegeom::Pieces AcDbArc::curvePieces() const {
    // Always exactly one piece; the callers in this class rely on that when they take front().
    return {curvegeom::CurvePiece::circularArc(entitysupport::toWorld(m_center, m_normal), m_radius, m_normal,
                                               m_startAngle, m_endAngle)};
}

Adesk::Boolean AcDbArc::subWorldDraw(AcGiWorldDraw* mode) {
    // The drawing call wants a start direction and a sweep, so the end angle is turned into a
    // sweep counted from the start.
    mode->geometry().circularArc(entitysupport::toWorld(m_center, m_normal), m_radius, m_normal,
                                 entitysupport::ocsDirection(m_startAngle, m_normal),
                                 curvegeom::sweepAngle(m_startAngle, m_endAngle));
    return Adesk::kTrue;
}

void AcDbArc::subList() const {
    AcDbCurve::subList();
    entitylist::point(L"center point, ", center());
    entitylist::real(L"radius", m_radius);
    entitylist::angle(L"start angle", m_startAngle);
    entitylist::angle(L"end angle", m_endAngle);
    entitylist::real(L"length", curvePieces().front().length());
}

Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d& xform) {
    // Uneven scaling would make the arc elliptical, which these fields cannot hold;
    // subGetTransformedCopy handles that case with an ellipse.
    if (!entitysupport::isUniform(xform)) return Acad::eCannotScaleNonUniformly;
    assertWriteEnabled();
    // The world points are taken before any field changes, since the piece is built from the
    // normal, centre and radius replaced below.
    const curvegeom::CurvePiece before = curvePieces().front();
    AcGePoint3d c = before.center, s = before.startPoint(), e = before.endPoint();
    c.transformBy(xform);
    s.transformBy(xform);
    e.transformBy(xform);
    double scale = 1.0;
    const AcGeVector3d oldNormal = m_normal;
    m_normal = entitysupport::transformNormal(oldNormal, xform, &scale);
    // A mirror reverses the sweep: the old start becomes the end.
    const bool mirrored = entitysupport::isMirroring(xform);
    m_radius *= scale;
    m_thickness *= scale;
    m_center = entitysupport::toOcs(c, m_normal);
    // Angles are measured again from the transformed points, because the X axis they refer to may
    // have changed with the normal.
    const double a0 = entitysupport::ocsAngle(s - c, m_normal);
    const double a1 = entitysupport::ocsAngle(e - c, m_normal);
    // For example, mirroring x to -x takes a 0 to 90 degree arc's start to 180 and its end to 90.
    // With the normal still +Z, swapping gives 90 to 180, the mirrored quarter; unswapped, it
    // would run 270 degrees the other way round.
    m_startAngle = mirrored ? a1 : a0;
    m_endAngle = mirrored ? a0 : a1;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& entity) const {
    assertReadEnabled();
    if (entitysupport::isUniform(xform)) return AcDbCurve::subGetTransformedCopy(xform, entity);
    const curvegeom::CurvePiece p = curvePieces().front();
    // The arc enters as an ellipse with axis ratio 1.0, its angles serving as the start and end
    // parameters.
    const EllipseShape shape = transformEllipse({p.center, p.normal, p.majorAxis, 1.0, p.startParam, p.endParam}, xform);
    auto* ellipse = new AcDbEllipse();
    ellipse->set(shape.center, shape.normal, shape.majorAxis, shape.ratio);
    ellipse->setStartParam(shape.startParam);
    ellipse->setEndParam(shape.endParam);
    ellipse->setPropertiesFrom(this);
    entity = ellipse;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                           AcDbIntArray& geomIds) const {
    assertReadEnabled();
    const curvegeom::CurvePiece p = curvePieces().front();
    // The order start, middle, end, centre is a contract: subMoveGripPointsAt addresses these
    // points as indices 0 to 3.
    gripPoints.append(p.startPoint());
    gripPoints.append(p.midPoint());
    gripPoints.append(p.endPoint());
    gripPoints.append(p.center);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    AcGePoint3dArray g;
    AcDbIntArray modes, ids;
    subGetGripPoints(g, modes, ids);
    bool moved[4] = {false, false, false, false};
    // Flags make a repeated index count once, and indices outside 0 to 3 are ignored.
    for (int k = 0; k < indices.length(); ++k)
        if (indices[k] >= 0 && indices[k] < 4) moved[indices[k]] = true;
    // The centre grip takes precedence: the whole arc moves with radius and angles unchanged, even
    // when other grips are selected too.
    if (moved[3]) {
        m_center = entitysupport::toOcs(g[3] + offset, m_normal);
        return Acad::eOk;
    }
    // Reshape through the three (moved) points, in the arc's plane.
    AcGePoint3d p[3];
    // In entity coordinates the arc's plane is the XY plane, so the circle can be solved with x
    // and y alone.
    for (int i = 0; i < 3; ++i) p[i] = entitysupport::toOcs(moved[i] ? g[i] + offset : g[i], m_normal);
    const double ax = p[0].x, ay = p[0].y, bx = p[1].x, by = p[1].y, cx = p[2].x, cy = p[2].y;
    // Four times the signed area of the triangle of the three points, so it vanishes when they are
    // in line or two coincide. Returning here leaves the arc as it was.
    const double d = 2.0 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    if (std::fabs(d) < 1e-12) return Acad::eInvalidInput;  // the three points are in line
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    // Centre of the circle through the three points. Pulling the top of a unit half circle from
    // (0,1) to (0,2), with ends (1,0) and (-1,0), gives d = 8, ux = 0 and uy = (-1 + 8 - 1) / 8 =
    // 0.75, hence a radius of 1.25.
    const double ux = (a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d;
    const double uy = (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d;
    m_center.set(ux, uy, p[0].z);
    m_radius = std::hypot(ax - ux, ay - uy);
    const double s = std::atan2(ay - uy, ax - ux), m = std::atan2(by - uy, bx - ux), e = std::atan2(cy - uy, cx - ux);
    // Keep the middle point on the arc: counter-clockwise from start through middle to end.
    const bool ccw = curvegeom::normalizeAngle(m - s) < curvegeom::normalizeAngle(e - s);
    // With start 0, middle 270 and end 180 degrees, the middle lies beyond the end, so the ends
    // swap and the arc runs from 180 through 270 to 0.
    m_startAngle = curvegeom::normalizeAngle(ccw ? s : e);
    m_endAngle = curvegeom::normalizeAngle(ccw ? e : s);
    return Acad::eOk;
}

DXFTABLE_DEFINE_FILING(AcDbArc, AcDbCurve)
