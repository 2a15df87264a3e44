// What both stored formats of the older geometric tolerance frame (AcDbXingWeiV2,
// AcDbXingWei) share as entities: construction, the accessors, reading and writing the
// tolerance frame record, the three leader grips with their refusal message, and the
// caches' state. Each format adds its layout, draw, explode, transform and snap query,
// and says whether it writes the marker. The class is no registered class of its own:
// the formats register with AcDbEntity as their parent.
#pragma once

#include "annocore/legacy/legacy_dxf_graphics.h"
#include "annocore/legacy/legacy_tolerance_data.h"
#include "db/db_entity.h"

class LegacyToleranceEntity : public AcDbEntity, protected LegacyToleranceData {
public:
    ~LegacyToleranceEntity() override = default;
    LegacyToleranceEntity(const LegacyToleranceEntity&) = delete;
    LegacyToleranceEntity& operator=(const LegacyToleranceEntity&) = delete;

    // A frame made with values: texts, further texts, rows, direction, arrow point,
    // heights, arrowhead, colours, diameter form, all-around flag and normal; the side 1;
    // the leader not placed.
    LegacyToleranceEntity(const ACHAR* cellTexts, const ACHAR* rowCodes, const ACHAR* cellWidths,
                          const ACHAR* extra1, const ACHAR* extra2, Adesk::Int32 rowCount, double angle,
                          const AcGePoint3d& arrow, double rowHeight, double textHeight, Adesk::Int32 arrowKind,
                          Adesk::Int32 borderColour, Adesk::Int32 textColour, Adesk::Int32 diameterForm,
                          Adesk::Int32 allAround, const AcGeVector3d& normal);

    void SetStyle(Adesk::Int32 borderColour, Adesk::Int32 textColour, Adesk::Int32 arrowKind, double rowHeight,
                  double textHeight);
    // B set and the leader placed from it (M and the side from the frame's direction).
    Acad::ErrorStatus SetBasePoint(const AcGePoint3d& base);
    AcGePoint3d GetBasePoint() const;
    void SetData(const ACHAR* cellTexts, const ACHAR* rowCodes, const ACHAR* cellWidths, Adesk::Int32 rowCount,
                 double rowHeight, double textHeight, Adesk::Int32 arrowKind, Adesk::Int32 borderColour,
                 Adesk::Int32 textColour, Adesk::Int32 diameterForm, Adesk::Int32 allAround);
    // The packed cell texts and codes into the caller's buffers (room for the whole
    // texts); the further texts as reals (0 when a text does not begin with a number).
    void GetData(ACHAR* cellTexts, ACHAR* rowCodes, Adesk::Int32& rowCount, double& extra1, double& extra2,
                 Adesk::Int32& arrowKind, Adesk::Int32& borderColour, Adesk::Int32& textColour,
                 Adesk::Int32& diameterForm, Adesk::Int32& allAround) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // From DXF the common entity data and the proxy graphics (legacy_dxf_graphics.h).
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
        assertWriteEnabled();
        return m_dxfGraphics.ReadEntity(*this, filer);
    }

    const LegacyToleranceData& toleranceData() const { return *this; }

    // The draw's preparation, run first by every world draw: the codes, cells (with the
    // diameter prefix) and, in the first format, widths unpacked from the packed strings,
    // and the width factor of the text style "standard" (0 when it cannot be read).
    void ParseCellStrings();
    double GetStandardWidthFactor() const;

protected:
    LegacyToleranceEntity() = default;

    // Whether the record written carries the marker and the three text measures.
    virtual bool writesMarker() const = 0;
    // Whether the marker read is kept as the format word; whether the widths string is
    // unpacked too (the second format lays out every width again).
    virtual bool keepsMarker() const = 0;
    virtual bool readsWidths() const = 0;
    // End snap: the arrow point, then the base point; midpoint and centre: the middle point.
    void appendSnapPoints(int mode, AcGePoint3dArray& snapPoints) const;

    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

    // False after reading or any change until the next preparation (unpacking and
    // layout): explode then prepares itself, so that it never works on an empty layout.
    bool m_bPrepared = false;
    // Filled from a record or by the constructor with values: an entity made for a DXF
    // file carries only the common entity data and draws and explodes to nothing.
    bool m_bHasData = false;

    LegacyDxfGraphics m_dxfGraphics;
};
