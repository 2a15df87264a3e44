// AcDbSolid: a filled triangle or quadrilateral of four corners kept in the order given
// (10, 11, 12, 13): the outline runs 0-1-3-2, as the platform draws it; a triangle
// repeats its third corner as the fourth.
// DXF: subclass AcDbTrace with 10, 11, 12, 13 (entity coordinates), 39 (thickness, when
// not 0), 210 normal.
#pragma once

#include "db/entities/dxf_group_table.h"
#include "db/entities/entity_support.h"
#include "db/entities/closed_outline.h"

class HOST_API AcDbSolid : public PieceOutline {
public:
    ACRX_DECLARE_MEMBERS(AcDbSolid);

    AcDbSolid() = default;
    AcDbSolid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2);
    AcDbSolid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

    // Corners in world coordinates, index 0..3.
    Acad::ErrorStatus getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const;
    Acad::ErrorStatus setPointAt(Adesk::UInt16 index, const AcGePoint3d& point);
    double thickness() const { assertReadEnabled(); return m_thickness; }
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const { assertReadEnabled(); return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDbSolid>& dxfLayout();
    curvegeom::Pieces curvePieces() const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    AcGePoint3d& corner(int i) { return i == 0 ? m_c0 : i == 1 ? m_c1 : i == 2 ? m_c2 : m_c3; }
    const AcGePoint3d& corner(int i) const { return const_cast<AcDbSolid*>(this)->corner(i); }
    AcGePoint3d world(int i) const { return entitysupport::toWorld(corner(i), m_normal); }

    AcGePoint3d m_c0, m_c1, m_c2, m_c3;  // entity coordinates, in the order given
    double m_thickness = 0.0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};
