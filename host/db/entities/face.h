// AcDbFace: a three- or four-sided face in space (3DFACE) with per-edge visibility.
// DXF: subclass AcDbFace with 10, 11, 12, 13 (world corners) and 70 invisible-edge
// flags (bit i hides the edge from corner i to corner i+1).
#pragma once

#include "db/entities/dxf_group_table.h"
#include "db/entities/entity_support.h"
#include "db/entities/closed_outline.h"

// Holds four corners and one mask of hidden edges, with no separate record of whether the face has
// three or four sides: a triangle is a face whose last two corners are equal. Corner i and edge i
// share an index from 0 to 3, and edge 3 runs back to corner 0. The public accessors return an
// error status for a bad index, while the private corner() relies on its caller for the range.
class HOST_API AcDbFace : public PieceOutline {
public:
    ACRX_DECLARE_MEMBERS(AcDbFace);

    AcDbFace() = default;
    AcDbFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, Adesk::Boolean e0vis = true,
             Adesk::Boolean e1vis = true, Adesk::Boolean e2vis = true, Adesk::Boolean e3vis = true);
    AcDbFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
             Adesk::Boolean e0vis = true, Adesk::Boolean e1vis = true, Adesk::Boolean e2vis = true,
             Adesk::Boolean e3vis = true);

    Acad::ErrorStatus getVertexAt(Adesk::UInt16 index, AcGePoint3d& point) const;
    Acad::ErrorStatus setVertexAt(Adesk::UInt16 index, const AcGePoint3d& point);
    Acad::ErrorStatus isEdgeVisibleAt(Adesk::UInt16 index, Adesk::Boolean& visible) const;
    Acad::ErrorStatus makeEdgeVisibleAt(Adesk::UInt16 index);
    Acad::ErrorStatus makeEdgeInvisibleAt(Adesk::UInt16 index);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
    static const dxftable::Layout<AcDbFace>& dxfLayout();
    // The visible edges.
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
    // Any index other than 0, 1 or 2 yields m_c3, so 7 or -1 would silently reach the fourth
    // corner. Callers must keep to the range.
    AcGePoint3d& corner(int i) { return i == 0 ? m_c0 : i == 1 ? m_c1 : i == 2 ? m_c2 : m_c3; }
    // Casts away const only to reuse the choice above; the result goes out as a const reference
    // again.
    const AcGePoint3d& corner(int i) const { return const_cast<AcDbFace*>(this)->corner(i); }

    AcGePoint3d m_c0, m_c1, m_c2, m_c3;
    // Zero hides nothing, so a default face shows its edges.
    Adesk::Int16 m_invisibleEdges = 0;
};
