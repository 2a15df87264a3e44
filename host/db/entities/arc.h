// AcDbArc: a circular arc counter-clockwise about its normal from the start angle to the
// end angle (radians, from the entity X axis).
// DXF: subclass AcDbCircle with 39, 10 centre (entity coordinates), 40 radius, 210
// normal, then subclass AcDbArc with 50 start angle and 51 end angle.
#pragma once

#include "db/entities/dxf_group_table.h"
#include "db/entities/part_curve.h"

class HOST_API AcDbArc : public PieceCurve<AcDbCurve> {
public:
    ACRX_DECLARE_MEMBERS(AcDbArc);

    AcDbArc() = default;
    AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
    AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
            double endAngle);

    AcGePoint3d center() const;
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    double radius() const { assertReadEnabled(); return m_radius; }
    Acad::ErrorStatus setRadius(double radius);
    double startAngle() const { assertReadEnabled(); return m_startAngle; }
    Acad::ErrorStatus setStartAngle(double angle);
    double endAngle() const { assertReadEnabled(); return m_endAngle; }
    Acad::ErrorStatus setEndAngle(double angle);
    double thickness() const { assertReadEnabled(); return m_thickness; }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { assertReadEnabled(); return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Adesk::Boolean isClosed() const override { return false; }
    Adesk::Boolean isPeriodic() const override { return false; }
    Adesk::Boolean isPlanar() const { return true; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

    // Editing: pieces between parameters, lengthening to a parameter, parallel copies
    // (a positive distance offsets to the left of the direction of travel, seen along
    // the normal; circles and arcs grow by it).
    Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
    Acad::ErrorStatus extend(double newParam) override;

    curvegeom::Pieces curvePieces() const override;
    static const dxftable::Layout<AcDbArc>& dxfLayout();

protected:
    curveparams::ParamKind paramKind() const override { return curveparams::ParamKind::Angle; }
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& entity) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    AcGePoint3d m_center;  // entity coordinates
    double m_radius = 0.0;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
    double m_thickness = 0.0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};
