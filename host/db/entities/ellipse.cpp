// AcDbEllipse: parameters and angles, drawing, affine transforms, grips and filing.
#include "db/entities/ellipse.h"

#include <cmath>

using namespace dxftable;
using curvegeom::kPi;
using curvegeom::kTwoPi;

ACRX_DXF_DEFINE_MEMBERS(AcDbEllipse, AcDbCurve, AcDb::kDHL_CURRENT, 0, 0, ELLIPSE, AcDbEntity)
ACRX_HOST_CLASS_REGISTRATION(AcDbEllipse)

const Layout<AcDbEllipse>& AcDbEllipse::dxfLayout() {
    static const Layout<AcDbEllipse> layout = {
        {L"AcDbEllipse",
         {{10, &AcDbEllipse::m_center},
          {11, &AcDbEllipse::m_majorAxis},
          {210, &AcDbEllipse::m_normal},
          {40, &AcDbEllipse::m_ratio},
          {41, &AcDbEllipse::m_startParam},
          {42, &AcDbEllipse::m_endParam}}},
    };
    return layout;
}

EllipseShape transformEllipse(const EllipseShape& shape, const AcGeMatrix3d& xform) {
    const AcGeVector3d n = shape.normal.normal();
    AcGeVector3d u = shape.majorAxis;
    AcGeVector3d v = n.crossProduct(shape.majorAxis) * shape.ratio;
    u.transformBy(xform);
    v.transformBy(xform);
    EllipseShape out;
    out.center = shape.center;
    out.center.transformBy(xform);
    const AcGeVector3d cross = u.crossProduct(v);
    out.normal = cross.isZeroLength() ? n : cross.normal();
    // Principal axes: where |u cos t + v sin t| is extreme.
    double t0 = 0.5 * std::atan2(2.0 * u.dotProduct(v), u.dotProduct(u) - v.dotProduct(v));
    AcGeVector3d a = u * std::cos(t0) + v * std::sin(t0);
    AcGeVector3d b = u * -std::sin(t0) + v * std::cos(t0);
    if (b.length() > a.length()) {
        t0 += kPi / 2.0;
        a = u * std::cos(t0) + v * std::sin(t0);
        b = u * -std::sin(t0) + v * std::cos(t0);
    }
    out.majorAxis = a;
    out.ratio = a.length() > 0.0 ? b.length() / a.length() : 1.0;
    const double span = shape.endParam - shape.startParam;
    if (span >= kTwoPi - 1e-12) {
        out.startParam = 0.0;
        out.endParam = kTwoPi;
    } else {
        out.startParam = curvegeom::normalizeAngle(shape.startParam - t0);
        out.endParam = out.startParam + span;
    }
    return out;
}

AcDbEllipse::AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                         double radiusRatio, double startAngle, double endAngle) {
    set(center, unitNormal, majorAxis, radiusRatio, startAngle, endAngle);
}

Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                                   const AcGeVector3d& majorAxis, double radiusRatio, double startAngle,
                                   double endAngle) {
    if (majorAxis.isZeroLength() || unitNormal.isZeroLength() || radiusRatio <= 0.0 || radiusRatio > 1.0 + 1e-9 ||
        !majorAxis.isPerpendicularTo(unitNormal, AcGeTol(1e-9, 1e-6)))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_center = center;
    m_normal = unitNormal.normal();
    m_majorAxis = majorAxis;
    m_ratio = std::min(radiusRatio, 1.0);
    const double span = endAngle - startAngle;
    if (std::fabs(span) >= kTwoPi - 1e-12 || std::fabs(span) <= 1e-12) {
        m_startParam = 0.0;
        m_endParam = kTwoPi;
    } else {
        m_startParam = curvegeom::normalizeAngle(paramAtAngle(startAngle));
        m_endParam = m_startParam + curvegeom::sweepAngle(m_startParam, paramAtAngle(endAngle));
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setCenter(const AcGePoint3d& center) {
    assertWriteEnabled();
    m_center = center;
    return Acad::eOk;
}

AcGeVector3d AcDbEllipse::minorAxis() const {
    assertReadEnabled();
    return m_normal.normal().crossProduct(m_majorAxis) * m_ratio;
}

Acad::ErrorStatus AcDbEllipse::setRadiusRatio(double ratio) {
    if (ratio <= 0.0 || ratio > 1.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_ratio = ratio;
    return Acad::eOk;
}

double AcDbEllipse::paramAtAngle(double angle) const {
    return std::atan2(std::sin(angle), m_ratio * std::cos(angle));
}

double AcDbEllipse::angleAtParam(double param) const {
    return curvegeom::normalizeAngle(std::atan2(m_ratio * std::sin(param), std::cos(param)));
}

double AcDbEllipse::startAngle() const { assertReadEnabled(); return angleAtParam(m_startParam); }
double AcDbEllipse::endAngle() const { assertReadEnabled(); return angleAtParam(m_endParam); }

Acad::ErrorStatus AcDbEllipse::setStartAngle(double angle) { return setStartParam(paramAtAngle(angle)); }
Acad::ErrorStatus AcDbEllipse::setEndAngle(double angle) { return setEndParam(paramAtAngle(angle)); }

Acad::ErrorStatus AcDbEllipse::setStartParam(double param) {
    assertWriteEnabled();
    const double end = m_endParam;
    m_startParam = curvegeom::normalizeAngle(param);
    m_endParam = m_startParam + curvegeom::sweepAngle(m_startParam, end);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::setEndParam(double param) {
    assertWriteEnabled();
    m_endParam = m_startParam + curvegeom::sweepAngle(m_startParam, param);
    return Acad::eOk;
}

Adesk::Boolean AcDbEllipse::isClosed() const {
    assertReadEnabled();
    return m_endParam - m_startParam >= kTwoPi - 1e-12;
}

curvegeom::Pieces AcDbEllipse::curvePieces() const {
    if (isNull()) return {};
    return {curvegeom::CurvePiece::ellipticalArc(m_center, m_normal, m_majorAxis, m_ratio, m_startParam, m_endParam)};
}

Adesk::Boolean AcDbEllipse::subWorldDraw(AcGiWorldDraw* mode) {
    if (isNull()) return Adesk::kTrue;
    const curvegeom::CurvePiece piece = curvePieces().front();
    const int steps = 128;
    AcGePoint3d pts[steps + 1];
    for (int i = 0; i <= steps; ++i)
        pts[i] = piece.pointAtParam(piece.startParam + (piece.endParam - piece.startParam) * i / steps);
    mode->geometry().polyline(steps + 1, pts, &m_normal);
    return Adesk::kTrue;
}

void AcDbEllipse::subList() const {
    AcDbCurve::subList();
    entitylist::point(L"Center: ", m_center);
    entitylist::vector(L"Major Axis: ", m_majorAxis);
    entitylist::vector(L"Minor Axis: ", minorAxis());
    entitylist::real(L"Radius Ratio: ", m_ratio);
    if (!isClosed()) {
        entitylist::angle(L"Start Angle: ", startAngle());
        entitylist::angle(L"End Angle: ", endAngle());
    }
}

Acad::ErrorStatus AcDbEllipse::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    EllipseShape shape{m_center, m_normal, m_majorAxis, m_ratio, m_startParam, m_endParam};
    shape = transformEllipse(shape, xform);
    m_center = shape.center;
    m_normal = shape.normal;
    m_majorAxis = shape.majorAxis;
    m_ratio = shape.ratio;
    m_startParam = shape.startParam;
    m_endParam = shape.endParam;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                               AcDbIntArray& geomIds) const {
    assertReadEnabled();
    gripPoints.append(m_center);
    const AcGeVector3d minor = minorAxis();
    gripPoints.append(m_center + m_majorAxis);
    gripPoints.append(m_center + minor);
    gripPoints.append(m_center - m_majorAxis);
    gripPoints.append(m_center - minor);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    for (int k = 0; k < indices.length(); ++k) {
        const int i = indices[k];
        if (i == 0) {
            m_center += offset;
        } else if (i == 1 || i == 3) {
            // A major-axis grip changes the major radius, keeping the minor radius.
            const double minorLen = m_majorAxis.length() * m_ratio;
            const AcGePoint3d moved = m_center + (i == 1 ? m_majorAxis : -m_majorAxis) + offset;
            const double len = (moved - m_center).dotProduct(m_majorAxis.normal());
            if (std::fabs(len) <= 0.0) continue;
            m_majorAxis = m_majorAxis.normal() * std::fabs(len);
            m_ratio = minorLen / std::fabs(len);
            if (m_ratio > 1.0) {  // the minor axis became the longer one: swap the axes
                const AcGeVector3d newMajor = m_normal.crossProduct(m_majorAxis).normal() * minorLen;
                m_ratio = 1.0 / m_ratio;
                m_majorAxis = newMajor;
            }
        } else if (i == 2 || i == 4) {
            const AcGeVector3d minorDir = m_normal.crossProduct(m_majorAxis).normal();
            const AcGePoint3d moved = m_center + minorAxis() * (i == 2 ? 1.0 : -1.0) + offset;
            const double len = std::fabs((moved - m_center).dotProduct(minorDir));
            const double major = m_majorAxis.length();
            if (len <= 0.0) continue;
            if (len <= major) {
                m_ratio = len / major;
            } else {
                m_majorAxis = minorDir * len;
                m_ratio = major / len;
            }
        }
    }
    return Acad::eOk;
}

DXFTABLE_DEFINE_FILING(AcDbEllipse, AcDbCurve)
