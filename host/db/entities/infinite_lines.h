// AcDbXline and AcDbRay: lines without end (both ways, and one way from the base point).
// They have no extents; pictures draw them clipped to the view.
// DXF: subclass AcDbXline or AcDbRay with 10 base point, 11 unit direction.
#pragma once

#include "db/entities/dxf_group_table.h"
#include "db/entities/entity_support.h"

// What both kinds have: a base point and a unit direction.
class HOST_API AcDbInfiniteLineBase : public AcDbEntity {
public:
    AcGePoint3d basePoint() const { assertReadEnabled(); return m_basePoint; }
    void setBasePoint(const AcGePoint3d& point) { assertWriteEnabled(); m_basePoint = point; }
    AcGeVector3d unitDir() const { assertReadEnabled(); return m_unitDir; }
    void setUnitDir(const AcGeVector3d& direction) {
        assertWriteEnabled();
        if (!direction.isZeroLength()) m_unitDir = direction.normal();
    }
    AcGePoint3d secondPoint() const { assertReadEnabled(); return m_basePoint + m_unitDir; }
    void setSecondPoint(const AcGePoint3d& point) { setUnitDir(point - basePoint()); }

protected:
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents&) const override { return Acad::eInvalidExtents; }
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

    AcGePoint3d m_basePoint;
    AcGeVector3d m_unitDir = AcGeVector3d::kXAxis;
};

class HOST_API AcDbXline : public AcDbInfiniteLineBase {
public:
    ACRX_DECLARE_MEMBERS(AcDbXline);
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDbXline>& dxfLayout();

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
};

class HOST_API AcDbRay : public AcDbInfiniteLineBase {
public:
    ACRX_DECLARE_MEMBERS(AcDbRay);
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDbRay>& dxfLayout();

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
};
