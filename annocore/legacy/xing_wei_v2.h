// AcDbXingWeiV2: the geometric tolerance frame of the second stored format. Drawings of
// earlier releases hold it; the host makes it through the registered factory (DXF name
// "ZrvXingWeiV2") and reads its record in either form; it writes the form with the
// marker. Its world draw only prepares (unpacks and lays out) and asks for a viewport
// draw, which draws the frame through a DimDrawContext; explode draws the same into new
// entities. No command creates one.
#pragma once

#include "annocore/legacy/legacy_tolerance_entity.h"

class DimDrawContext;

class AcDbXingWeiV2 : public LegacyToleranceEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbXingWeiV2);

    AcDbXingWeiV2() = default;
    // As the base's, then the leader placed for a base point a row height right of and a
    // text height above the arrow point.
    AcDbXingWeiV2(const ACHAR* cellTexts, const ACHAR* rowCodes, const ACHAR* cellWidths, const ACHAR* extra1,
                  const ACHAR* extra2, Adesk::Int32 rowCount, double angle, const AcGePoint3d& arrow,
                  double rowHeight, double textHeight, Adesk::Int32 arrowKind, Adesk::Int32 borderColour,
                  Adesk::Int32 textColour, Adesk::Int32 diameterForm, Adesk::Int32 allAround,
                  const AcGeVector3d& normal);

    // The base's, and the graphics marked changed.
    void SetStyle(Adesk::Int32 borderColour, Adesk::Int32 textColour, Adesk::Int32 arrowKind, double rowHeight,
                  double textHeight);
    // The frame's direction, then the leader placed again from the current base point.
    Acad::ErrorStatus SetAngle(double angle);

    // The layout of every world draw: the sample texts measured, the widths of the rows in
    // use, aligned by column, and the widths string rewritten.
    void LayoutCells();

    // The whole picture through the context: leader, arrowhead, all-around circle, frame
    // lines, symbols, modifiers and texts.
    void DrawFrame(DimDrawContext& context) const;
    // The characteristic symbol centred on a symbol cell; `along` the reading direction,
    // `up` across the row towards its top.
    void DrawSymbol(DimDrawContext& context, const AcGePoint3d& centre, int code, const AcGeVector3d& along,
                    const AcGeVector3d& up) const;
    // A modifier mark: a circled letter, or brackets with a sign inside.
    void DrawModifier(DimDrawContext& context, const AcGePoint3d& centre, int code, const AcGeVector3d& along,
                      const AcGeVector3d& up) const;

protected:
    bool writesMarker() const override { return true; }
    bool keepsMarker() const override { return false; }
    bool readsWidths() const override { return false; }

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subViewportDraw(AcGiViewportDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

private:
    // Unpacks and lays out, as every world draw does first.
    void prepare();
};
