// AcDbXingWei: the geometric tolerance frame of the first stored format. It holds what
// the second format holds plus the format word: the marker its record was read with (0
// for a record of the older form). The word decides the record form written back (with
// the marker only when it is above 2003) and the layout drawn (measured letters and
// text offsets, or the older fixed offsets). The host makes it through the registered
// factory (DXF name "ZrvXingWei"); no command creates one. It draws and explodes
// straight, without a viewport draw of its own.
#pragma once

#include "annocore/legacy/legacy_tolerance_entity.h"

class AcDbXingWei : public LegacyToleranceEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbXingWei);

    AcDbXingWei() = default;
    // As the base's: the base point and the middle point stay at the origin.
    using LegacyToleranceEntity::LegacyToleranceEntity;

    // The older snap query (32-bit selection marker), which the host never calls; the
    // class answers the host's own query with the base class's nothing. End snap: the
    // arrow point and the base point; midpoint and centre: the middle point.
    using AcDbEntity::getOsnapPoints;
    virtual Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::Int32 gsSelectionMark,
                                             const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                             const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                             AcDbIntArray& geomIds) const;

    // The layouts (with the format word above 2003, and the older one): unless a grip
    // edit or transform asked to keep them, the samples measured (the older layout leaves
    // the letters' measures) and the widths recomputed when the character width changed;
    // then the corner points of every cell.
    void LayoutCells();
    void LayoutCellsOld();

    // The cell marks of every row (symbols, value-cell and datum-cell modifiers) drawn
    // straight: rows along x or along y (read upward), letters centred by the measured
    // widths, or at the older fixed offsets (the 2003 forms).
    void DrawCellMarksH(AcGiWorldDraw* mode) const;
    void DrawCellMarksV(AcGiWorldDraw* mode) const;
    void DrawCellMarksH2003(AcGiWorldDraw* mode) const;
    void DrawCellMarksV2003(AcGiWorldDraw* mode) const;
    // The same marks as new entities appended to the array, rows along x or along y.
    void ExplodeSymbolsAcross(AcDbVoidPtrArray& entities) const;
    void ExplodeSymbolsUpright(AcDbVoidPtrArray& entities) const;

protected:
    bool writesMarker() const override { return m_iFormat > kLegacyFormatBoundary; }
    bool keepsMarker() const override { return true; }
    bool readsWidths() const override { return true; }

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

private:
    // Unpacks, measures and lays out as every world draw does first.
    void prepare();
};
