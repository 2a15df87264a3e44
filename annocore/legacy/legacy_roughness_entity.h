// What both stored formats of the older roughness symbol (AcDbCucao, AcDbCucaoV2) share as
// entities: members, the one grip at the tip of the V, the older snap query, the draw
// from the layout of every draw, and explode from the layout of the last one. Each format
// adds its record, its transform and how it scales its figure. The class is no registered
// class of its own: the formats register with AcDbEntity as their parent.
#pragma once

#include "annocore/legacy/legacy_dxf_graphics.h"
#include "annocore/legacy/legacy_primitives.h"
#include "annocore/legacy/legacy_roughness_data.h"
#include "db/db_entity.h"

class LegacyRoughnessEntity : public AcDbEntity, protected LegacyRoughnessData {
public:
    ~LegacyRoughnessEntity() override = default;
    LegacyRoughnessEntity(const LegacyRoughnessEntity&) = delete;
    LegacyRoughnessEntity& operator=(const LegacyRoughnessEntity&) = delete;

    AcGePoint3d GetPosition() const;
    // P, and the side when it is above 0.
    Acad::ErrorStatus SetPosition(const AcGePoint3d& point, int side);

    // The older snap query (32-bit selection marker), which the host never calls: the tip
    // of the V for end, midpoint and centre snap.
    using AcDbEntity::getOsnapPoints;
    virtual Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::Int32 gsSelectionMark,
                                             const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                             const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                             AcDbIntArray& geomIds) const;

    const LegacyRoughnessData& roughnessData() const { return *this; }
    // From DXF the common entity data and the proxy graphics (legacy_dxf_graphics.h).
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
        assertWriteEnabled();
        return m_dxfGraphics.ReadEntity(*this, filer);
    }

    // The layout every draw runs first (widths, outline, anchors, lay mark).
    void UpdateLayout();
    // The width factor of the text style "standard"; 0 when it cannot be read.
    double GetStandardWidthFactor() const;

protected:
    LegacyRoughnessEntity() = default;
    // A constructed symbol: texts 0-5, layout string, the values given, side 1.
    LegacyRoughnessEntity(const ACHAR* const texts[6], const ACHAR* layout, double rotation, int layKind,
                          int baseKind, int allRound, double h1, double h2, int colour, double textHeight,
                          int textColour, double textHeight0, const AcGeVector3d& normal);

    // The colours and sizes; th0 as given.
    void setDrawValues(int colour, int textColour, double h1, double h2, double textHeight, double textHeight0);
    // P; the side unless it is -1; the rotation when it is above the lowest value taken
    // (0 excluded or not, by format).
    void setPlacement(const AcGePoint3d& point, int side, double rotation, bool zeroRotationTaken);

    // Whether the layout string carries the scale factor as its second word.
    virtual bool layoutCarriesScale() const = 0;
    // The width factor and the layout, as every draw runs them first.
    virtual void prepare() = 0;
    // The parts of the figure of the last layout, to draw or to explode.
    virtual LegacyPicture figure(bool forExplode) const;
    // What explode does with the entities made (the second format gives its texts a style).
    virtual void finishExploded(AcDbVoidPtrArray& entities, int from) const {}

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

    // Taken after reading or a change: explode runs a layout first when none was made.
    void markChanged() { m_bLaidOut = false; }
    void markRead() {
        m_bHasData = true;
        m_bLaidOut = false;
    }

    // Read from a record or constructed with values: an entity made for a DXF file
    // carries only the common entity data and draws and explodes to nothing.
    bool m_bHasData = false;
    bool m_bLaidOut = false;
    LegacyDxfGraphics m_dxfGraphics;
};
