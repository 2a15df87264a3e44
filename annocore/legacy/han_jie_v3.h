// AcDbHanJieV3: the weld symbol of the third stored format. Its content travels in two
// strings (texts and marks) that every display parses again; the display and explode
// draw the whole symbol, leader included, through a drawing context at any angle of the
// reference line. The class also keeps older axis-aligned drawing and explode routines
// of the symbol's body, which no operation of the host reaches. Drawings of earlier
// releases hold it; no command creates one.
#pragma once

#include "annocore/legacy/han_jie_v3_data.h"
#include "annocore/legacy/legacy_dxf_graphics.h"
#include "db/db_entity.h"

class DimDrawContext;

class AcDbHanJieV3 : public AcDbEntity, protected HanJieV3Data {
public:
    ACRX_DECLARE_MEMBERS(AcDbHanJieV3);

    AcDbHanJieV3() = default;
    // Texts, marks, arrow tip, h, th, arrow fill, symbol colour, text colour, line colour,
    // dash colour, normal. The direction is 1 and the widths string a note until the
    // first display measures the texts.
    AcDbHanJieV3(const ACHAR* texts, const ACHAR* marks, const AcGePoint3d& arrow, double symbolHeight,
                 double textHeight, int filled, int symbolColor, int textColor, int lineColor, int dashColor,
                 const AcGeVector3d& normal);

    void ParseStrings();
    // The x scale of the working drawing's text style "standard"; 0 when it cannot be had.
    double GetStyleWidthFactor() const;
    void CalcLayout();
    // Colours, fill and heights; the marks string keeps its integers and files the
    // symbol's gaps after them.
    void SetDrawValues(int symbolColor, int textColor, int lineColor, int filled, double symbolHeight,
                       double textHeight, int dashColor);
    // A new base point: the bend halfway from the arrow tip, the direction code from the
    // leader's angle and the direction point 1.5 h along it.
    void SetBasePoint(const AcGePoint3d& base);
    AcGePoint3d GetBasePoint() const;

    // The whole symbol through the context, from the state the last preparation left.
    void DrawWeldSymbol(DimDrawContext& context) const;
    // One side's weld symbol figure at `origin`, along `along`, toward `side`.
    void DrawSideMark(DimDrawContext& context, AcGePoint3d origin, int code, AcGeVector3d along,
                      AcGeVector3d side) const;
    // The symbol's body laid along the world X (Y) axis, drawn on the world draw or
    // appended to the array as new entities.
    void DrawSymbolHorizontal(AcGiWorldDraw* mode) const;
    void DrawSymbolVertical(AcGiWorldDraw* mode) const;
    void ExplodeSymbolHorizontal(AcDbVoidPtrArray& entities) const;
    void ExplodeSymbolVertical(AcDbVoidPtrArray& entities) const;

    // The older object-snap query (32-bit selection marker), which the host never calls:
    // end points give the arrow tip and the base, mid points the bend.
    using AcDbEntity::getOsnapPoints;
    virtual Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, int gsSelectionMark,
                                             const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                             const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                             AcDbIntArray& geomIds) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // From DXF the common entity data and the proxy graphics (legacy_dxf_graphics.h).
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
        assertWriteEnabled();
        return m_dxfGraphics.ReadEntity(*this, filer);
    }

    const HanJieV3Data& weldData() const { return *this; }

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    void subList() const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

    LegacyDxfGraphics m_dxfGraphics;
};

// The layout with texts measured in the working drawing's "standard" style (widths by
// its name, extents by "Standard"'s record), and parse and layout together as a display
// prepares them.
void LayOutHanJieV3(HanJieV3Data& weld);
void PrepareHanJieV3(HanJieV3Data& weld);
// The symbol drawn from prepared data, with the entity's linetype.
void DrawHanJieV3Symbol(const HanJieV3Data& weld, AcDbObjectId linetype, DimDrawContext& context);
void DrawHanJieV3SideMark(const HanJieV3Data& weld, DimDrawContext& context, AcGePoint3d origin, int code,
                          AcGeVector3d along, AcGeVector3d side);
