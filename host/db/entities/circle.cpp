// AcDbCircle: geometry, drawing, transforms (an ellipse for non-uniform scaling), grips
// and filing.
#include "db/entities/circle.h"

#include "db/entities/ellipse.h"

using namespace dxftable;

// Keeps a circle as a centre in entity coordinates, a radius, a thickness and a unit normal,
// converting to world coordinates at the interface. curvePieces presents it as a single
// full-circle piece, from which the quadrant grips and the elliptical copy are made. Uniform
// transforms change the circle in place; others are possible only through a transformed copy,
// which is an ellipse.
ACRX_DXF_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, AcDb::kDHL_CURRENT, 0, 0, CIRCLE, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbCircle)

const Layout<AcDbCircle>& AcDbCircle::dxfLayout() {
    static const Layout<AcDbCircle> layout = {
        {L"AcDbCircle",
         {{39, &AcDbCircle::m_thickness, Emit::NonZero},
          {10, &AcDbCircle::m_center},
          {40, &AcDbCircle::m_radius},
          {210, &AcDbCircle::m_normal}}},
    };
    return layout;
}

// A zero-length normal falls back to the Z axis. The centre is converted in the body because
// m_center is declared before m_normal: in the initialiser list it would be computed from a normal
// not yet set. The radius is taken as given, without the test setRadius makes.
AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : m_radius(radius), m_normal(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal()) {
    m_center = entitysupport::toOcs(center, m_normal);
}

AcGePoint3d AcDbCircle::center() const {
    assertReadEnabled();
    return entitysupport::toWorld(m_center, m_normal);
}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center) {
    assertWriteEnabled();
    m_center = entitysupport::toOcs(center, m_normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setRadius(double radius) {
    // Only positive radii can be set here, although a default-constructed circle starts at 0.
    if (radius <= 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_radius = radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    entitysupport::setNormalKeepingPoint(m_normal, m_center, normal);
    return Acad::eOk;
}

// Returns exactly one piece, in world coordinates; callers here rely on that when they take the
// front one.
curvegeom::Pieces AcDbCircle::curvePieces() const {
    return {curvegeom::CurvePiece::fullCircle(entitysupport::toWorld(m_center, m_normal), m_radius, m_normal)};
}

Adesk::Boolean AcDbCircle::subWorldDraw(AcGiWorldDraw* mode) {
    mode->geometry().circle(entitysupport::toWorld(m_center, m_normal), m_radius, m_normal);
    return Adesk::kTrue;
}

void AcDbCircle::subList() const {
    AcDbCurve::subList();
    entitylist::point(L"center point, ", center());
    entitylist::real(L"radius", m_radius);
    entitylist::real(L"circumference", circumference());
    entitylist::real(L"area", curvegeom::kPi * m_radius * m_radius);
}

Acad::ErrorStatus AcDbCircle::subTransformBy(const AcGeMatrix3d& xform) {
    if (!entitysupport::isUniform(xform)) return Acad::eCannotScaleNonUniformly;
    assertWriteEnabled();
    // The world centre must be taken with the old normal, before that is replaced, and converted
    // back with the new one. Scaling by 2 about the world origin takes centre (3,0,0) and radius 5
    // to (6,0,0) and 10, and doubles the thickness.
    AcGePoint3d c = entitysupport::toWorld(m_center, m_normal);
    c.transformBy(xform);
    double scale = 1.0;
    m_normal = entitysupport::transformNormal(m_normal, xform, &scale);
    m_radius *= scale;
    m_thickness *= scale;
    m_center = entitysupport::toOcs(c, m_normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& entity) const {
    assertReadEnabled();
    if (entitysupport::isUniform(xform)) return AcDbCurve::subGetTransformedCopy(xform, entity);
    const curvegeom::CurvePiece piece = curvePieces().front();
    // The circle enters as an ellipse of ratio 1 over a full turn. Radius 5 stretched by 2 along
    // one direction in its plane gives semi-axes 10 and 5, ratio 0.5. The caller owns the new
    // entity.
    const EllipseShape shape = transformEllipse({piece.center, piece.normal, piece.majorAxis, 1.0, 0.0, curvegeom::kTwoPi}, xform);
    auto* ellipse = new AcDbEllipse(shape.center, shape.normal, shape.majorAxis, shape.ratio);
    ellipse->setPropertiesFrom(this);
    entity = ellipse;
    return Acad::eOk;
}

// Index 0 is the centre and the quadrant points follow; subMoveGripPointsAt depends on this order.
Acad::ErrorStatus AcDbCircle::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                              AcDbIntArray& geomIds) const {
    assertReadEnabled();
    const AcGePoint3d c = center();
    gripPoints.append(c);
    for (const AcGePoint3d& q : curvegeom::quadrantPoints(curvePieces().front())) gripPoints.append(q);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    subGetGripPoints(grips, modes, ids);
    // The centre is looked for first, wherever it stands in the list, because moving it carries
    // the whole circle and the radius must then stay unchanged.
    for (int k = 0; k < indices.length(); ++k) {
        const int i = indices[k];
        if (i == 0) {
            m_center = entitysupport::toOcs(grips[0] + offset, m_normal);
            return Acad::eOk;
        }
    }
    for (int k = 0; k < indices.length(); ++k) {
        const int i = indices[k];
        if (i > 0 && i < grips.length()) {
            // The radius becomes the distance from the centre to the dragged point. With centre
            // (0,0,0) and radius 5, dragging grip (5,0,0) by (0,12,0) gives 13. The grips were
            // taken before any change, so with several quadrants selected the last one decides; a
            // distance of 0 is ignored.
            const double r = (grips[i] + offset).distanceTo(grips[0]);
            if (r > 0.0) m_radius = r;
        }
    }
    return Acad::eOk;
}

DXFTABLE_DEFINE_FILING(AcDbCircle, AcDbCurve)
