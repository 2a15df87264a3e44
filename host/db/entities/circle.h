// AcDbCircle: a full circle in the plane of its normal.
// DXF: subclass AcDbCircle with 39 (thickness, when not 0), 10 centre (entity
// coordinates), 40 radius, 210 normal.
#pragma once

#include "db/entities/dxf_group_table.h"
#include "db/entities/part_curve.h"

class HOST_API AcDbCircle : public PieceCurve<AcDbCurve> {
public:
    ACRX_DECLARE_MEMBERS(AcDbCircle);

    AcDbCircle() = default;
    AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);

    AcGePoint3d center() const;
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    double radius() const { assertReadEnabled(); return m_radius; }
    Acad::ErrorStatus setRadius(double radius);
    double thickness() const { assertReadEnabled(); return m_thickness; }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { assertReadEnabled(); return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double circumference() const { return 2.0 * curvegeom::kPi * radius(); }
    double diameter() const { return 2.0 * radius(); }

    Adesk::Boolean isClosed() const override { return true; }
    Adesk::Boolean isPeriodic() const override { return true; }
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

    curvegeom::Pieces curvePieces() const override;
    static const dxftable::Layout<AcDbCircle>& dxfLayout();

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
    double m_thickness = 0.0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};
