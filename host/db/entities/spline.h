// AcDbSpline: a B-spline curve, made from fit points (the host computes its control
// points, knots and degree by interpolation) or from control points and knots.
// DXF: subclass AcDbSpline with 210 normal (planar splines), 70 flags (1 closed,
// 2 periodic, 4 rational, 8 planar), 71 degree, 72/73/74 knot, control and fit point
// counts, 42/43/44 tolerances, 12/13 end tangents (when given), then the knots (40),
// weights (41, rational only), control points (10) and fit points (11).
#pragma once

#include <vector>

#include "db/entities/dxf_group_table.h"
#include "db/entities/part_curve.h"
#include "db/entities/spline_math.h"

class HOST_API AcDbSpline : public PieceCurve<AcDbCurve> {
public:
    ACRX_DECLARE_MEMBERS(AcDbSpline);

    AcDbSpline() = default;
    AcDbSpline(const AcGePoint3dArray& fitPoints, int order = 4, double fitTolerance = 0.0);
    AcDbSpline(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent, const AcGeVector3d& endTangent,
               int order = 4, double fitTolerance = 0.0);
    AcDbSpline(int degree, Adesk::Boolean rational, Adesk::Boolean closed, Adesk::Boolean periodic,
               const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& knots, const AcGeDoubleArray& weights,
               double controlPointTolerance = 0.0, double knotTolerance = 0.0);

    int degree() const { assertReadEnabled(); return m_spline.degree; }
    Adesk::Boolean isRational() const { assertReadEnabled(); return !m_spline.weights.empty(); }
    Adesk::Boolean isClosed() const override { assertReadEnabled(); return (m_flags & 1) != 0; }
    Adesk::Boolean isPeriodic() const override { assertReadEnabled(); return (m_flags & 2) != 0; }
    Adesk::Boolean hasFitData() const { assertReadEnabled(); return !m_fitPoints.empty(); }
    int numFitPoints() const { assertReadEnabled(); return static_cast<int>(m_fitPoints.size()); }
    Acad::ErrorStatus getFitPointAt(int index, AcGePoint3d& point) const;
    Acad::ErrorStatus setFitPointAt(int index, const AcGePoint3d& point);
    int numControlPoints() const { assertReadEnabled(); return static_cast<int>(m_spline.controlPoints.size()); }
    Acad::ErrorStatus getControlPointAt(int index, AcGePoint3d& point) const;
    Acad::ErrorStatus getFitData(AcGePoint3dArray& fitPoints, int& degree, double& fitTolerance,
                                 Adesk::Boolean& tangentsExist, AcGeVector3d& startTangent, AcGeVector3d& endTangent) const;
    Acad::ErrorStatus setFitData(const AcGePoint3dArray& fitPoints, int degree, double fitTolerance,
                                 const AcGeVector3d& startTangent, const AcGeVector3d& endTangent);
    const splinemath::Spline& definition() const { return m_spline; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    // The curve as short straight pieces along it.
    curvegeom::Pieces curvePieces() const override;

protected:
    curveparams::ParamKind paramKind() const override { return curveparams::ParamKind::Index; }
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    void refit();
    void updatePlanarity();
    std::vector<AcGePoint3d> samples() const;

    splinemath::Spline m_spline;
    std::vector<AcGePoint3d> m_fitPoints;
    AcGeVector3d m_startTangent, m_endTangent;  // zero when not given
    Adesk::Int16 m_flags = 0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_fitTolerance = 0.0;
};
