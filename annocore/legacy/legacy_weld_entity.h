// What the first- and second-format weld entities (AcDbHanJie, AcDbHanJieV2) share as
// entities: construction, parsing, the layout and display, explode, grips, transforms,
// their own older object-snap operation and the record, whose colour block each format
// files by its own rule. The class is no registered class of its own: the formats
// register with AcDbEntity as their parent.
#pragma once

#include "annocore/legacy/legacy_dxf_graphics.h"
#include "annocore/legacy/legacy_weld_data.h"
#include "db/db_entity.h"

class LegacyWeldEntity : public AcDbEntity, protected LegacyWeldData {
public:
    // Texts, marks, arrow tip, symbol height, text height, arrow fill, line colour, text
    // colour, leader colour, normal. The direction is 1 and the widths string a note until
    // the first display measures the texts.
    LegacyWeldEntity(const ACHAR* texts, const ACHAR* marks, const AcGePoint3d& arrow, double symbolHeight,
                     double textHeight, int arrowFill, int lineColor, int textColor, int leaderColor,
                     const AcGeVector3d& normal);

    void ParseStrings();
    // The width factor of the working drawing's text style "standard"; a negative value
    // when it cannot be had.
    double GetWidthFactor() const;
    void CalcLayout();
    void SetDrawValues(int lineColor, int textColor, int leaderColor, int arrowFill, double symbolHeight,
                       double textHeight);
    Acad::ErrorStatus SetJointPoint(const AcGePoint3d& joint);
    AcGePoint3d GetJointPoint() const;

    // The older object-snap query (32-bit selection marker), which the host never calls:
    // end points give the arrow tip and the joint, mid points the bend.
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

    const LegacyWeldData& weldData() const { return *this; }

protected:
    LegacyWeldEntity() = default;

    // The colour block: whether it is filed with the format word 2003 and three colours,
    // and what the reader notes when it meets the word.
    virtual bool filesFormatWord() const = 0;
    virtual void formatWordRead() {}
    // The leader colour SetDrawValues stores for the one given.
    virtual int leaderColorToSet(int leaderColor) const { return leaderColor; }

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

    LegacyDxfGraphics m_dxfGraphics;
};
