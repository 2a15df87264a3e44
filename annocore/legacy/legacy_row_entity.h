// What the two stored formats of the older parts-list row (AcDbMXBLineV2, AcDbMXBLine)
// share as entities: the row's members, the accessors of both, the draw (measure, lay
// out, replay), the one grip, object snap and the grip move. Each format adds its record,
// transform, explode and style rules. The class is no registered class of its own: the
// formats register with AcDbEntity as their parent.
#pragma once

#include "annocore/legacy/legacy_dxf_graphics.h"
#include "annocore/legacy/legacy_row_data.h"
#include "db/db_entity.h"
#include "mfc/cstring.h"

class LegacyRowEntity : public AcDbEntity, protected LegacyRowData {
public:
    AcGePoint3d GetPosition() const;
    void SetPosition(const AcGePoint3d& position);
    Acad::ErrorStatus SetPosition(const AcGePoint3d& position, int);  // the same, with a status
    // Asks for write access so that the host records the row as modified.
    void MarkModified();
    double GetRowHeight() const;
    int GetRowNumber() const;
    int GetColumnCount() const;
    AcGeVector3d GetNormal() const;
    void SetColumnCount(int columns);
    // Replaces the first cell by the number, when the row has columns.
    void SetRowNumber(int number);
    void AddOuterSide(int side);
    int GetOuterSides() const;
    // Empties every cell, then fills the columns from the chain's texts in order.
    void SetCellTexts(const resbuf* texts);
    // One text item per column; null without columns. The caller releases it.
    resbuf* GetCellTexts() const;
    // The style list (see BuildRowStyleList); the caller releases it.
    virtual resbuf* GetStyleList() = 0;

    // The stored measures, for tests and readers of the record.
    const LegacyRowData& rowData() const { return *this; }
    // From DXF the common entity data and the proxy graphics (legacy_dxf_graphics.h).
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
        assertWriteEnabled();
        return m_dxfGraphics.ReadEntity(*this, filer);
    }

protected:
    LegacyRowEntity() = default;

    // Before a draw: the first format loads the drawing's row style.
    virtual void prepareDraw() {}
    virtual LegacyRowDrawRules drawRules() const = 0;
    // The compression ratio a draw starts from, and where it leaves it.
    virtual double& drawRatio(double& fresh) { return fresh; }

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

    // The picture from the stored measures, as explode makes it (nothing measured).
    LegacyPicture storedPicture() const;
    // Moves the position and normal by the matrix (normal normalised) and keeps the widths
    // for the next draw.
    void transformPlacement(const AcGeMatrix3d& transform);

    LegacyDxfGraphics m_dxfGraphics;
};
