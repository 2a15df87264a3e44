// AcDbEllipse: an elliptical arc given by its centre, normal, major axis (world vector
// from the centre to the end of the major axis), the minor-to-major ratio and the start
// and end parameters (radians; angles passed to set and the angle accessors are turned
// into parameters).
// DXF: subclass AcDbEllipse with 10 centre, 11 major axis, 210 normal, 40 ratio,
// 41 start parameter, 42 end parameter.
#pragma once

#include "db/entities/dxf_group_table.h"
#include "db/entities/part_curve.h"

class HOST_API AcDbEllipse : public PieceCurve<AcDbCurve> {
public:
    ACRX_DECLARE_MEMBERS(AcDbEllipse);

    AcDbEllipse() = default;
    AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                double radiusRatio, double startAngle = 0.0, double endAngle = curvegeom::kTwoPi);

    Acad::ErrorStatus set(const AcGePoint3d& center, const AcGeVector3d& unitNormal,
                          const AcGeVector3d& majorAxis, double radiusRatio, double startAngle = 0.0,
                          double endAngle = curvegeom::kTwoPi);
    AcGePoint3d center() const { assertReadEnabled(); return m_center; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    AcGeVector3d normal() const { assertReadEnabled(); return m_normal; }
    AcGeVector3d majorAxis() const { assertReadEnabled(); return m_majorAxis; }
    AcGeVector3d minorAxis() const;
    double majorRadius() const { return majorAxis().length(); }
    double minorRadius() const { return majorRadius() * radiusRatio(); }
    double radiusRatio() const { assertReadEnabled(); return m_ratio; }
    Acad::ErrorStatus setRadiusRatio(double ratio);
    double startAngle() const;
    double endAngle() const;
    Acad::ErrorStatus setStartAngle(double angle);
    Acad::ErrorStatus setEndAngle(double angle);
    double startParam() const { assertReadEnabled(); return m_startParam; }
    double endParam() const { assertReadEnabled(); return m_endParam; }
    Acad::ErrorStatus setStartParam(double param);
    Acad::ErrorStatus setEndParam(double param);
    // Parameter of the point of the ellipse seen from the centre at this angle, and back.
    double paramAtAngle(double angle) const;
    double angleAtParam(double param) const;
    bool isNull() const { return m_majorAxis.isZeroLength() || m_ratio <= 0.0; }

    Adesk::Boolean isClosed() const override;
    Adesk::Boolean isPeriodic() const override { return isClosed(); }
    Adesk::Boolean isPlanar() const { return true; }
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    curvegeom::Pieces curvePieces() const override;
    static const dxftable::Layout<AcDbEllipse>& dxfLayout();

protected:
    curveparams::ParamKind paramKind() const override { return curveparams::ParamKind::Angle; }
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    AcGePoint3d m_center;
    AcGeVector3d m_majorAxis = AcGeVector3d::kXAxis;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_ratio = 1.0;
    double m_startParam = 0.0;
    double m_endParam = curvegeom::kTwoPi;
};

// The ellipse an affine transform makes of an elliptical arc (centre, axes, parameters):
// principal axes recovered from the transformed conjugate diameters.
struct EllipseShape {
    AcGePoint3d center;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    AcGeVector3d majorAxis = AcGeVector3d::kXAxis;
    double ratio = 1.0;
    double startParam = 0.0;
    double endParam = curvegeom::kTwoPi;
};
HOST_API EllipseShape transformEllipse(const EllipseShape& shape, const AcGeMatrix3d& xform);
