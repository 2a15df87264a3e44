// What both stored formats of the older datum feature symbol (AcDbJiZhunV2, AcDbJiZhun)
// share as entities: members, record handling, the draw with its measuring, explode,
// grips, transform, the older snap query and the setters. The
// class is no registered class of its own: the formats register with AcDbEntity as
// their parent and say which record form they write and how they place their texts.
#pragma once

#include "annocore/legacy/legacy_datum_data.h"
#include "annocore/legacy/legacy_dxf_graphics.h"
#include "annocore/legacy/legacy_primitives.h"
#include "db/db_entity.h"

class LegacyDatumEntity : public AcDbEntity, protected LegacyDatumData {
public:
    ~LegacyDatumEntity() override = default;
    LegacyDatumEntity(const LegacyDatumEntity&) = delete;
    LegacyDatumEntity& operator=(const LegacyDatumEntity&) = delete;

    void SetDrawValues(Adesk::Int32 colour, Adesk::Int32 textColour, Adesk::Int32 filled, double size,
                       double textHeight, double targetSize);
    AcGePoint3d GetFramePoint() const;
    void SetSideFromPoint(const AcGePoint3d& point);
    // The width factor of the text and (shape 4) of the sub-text, from the measured widths.
    double GetTextWidthFactors(double& subFactor) const;
    // A straight leader square to the given feature line, from a picked point.
    Acad::ErrorStatus SetFeatureAndFramePoint(const AcGePoint3d& picked, double featureAngle,
                                              const AcGePoint3d& featurePoint);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // From DXF the common entity data and the proxy graphics (legacy_dxf_graphics.h).
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
        assertWriteEnabled();
        return m_dxfGraphics.ReadEntity(*this, filer);
    }

    // The older snap query (32-bit selection marker), which the host never calls. End
    // snap: the foot and the frame point; midpoint and centre: the bend.
    using AcDbEntity::getOsnapPoints;
    virtual Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::Int32 gsSelectionMark,
                                             const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                             const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                             AcDbIntArray& geomIds) const;

    const LegacyDatumData& datumData() const { return *this; }

protected:
    LegacyDatumEntity() = default;

    // Per format: whether the record written carries the marked block, and whether the
    // texts are placed by character count (with the stored normal, nothing measured).
    virtual bool writesMarkedBlock() const = 0;
    virtual bool placesByCount() const = 0;

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

    // The measuring every draw runs first (none for a symbol placed by count), and the
    // picture from the measures stored.
    void prepare();
    LegacyPicture picture() const;

    // Read from a record: an entity made for a DXF file carries only the common entity
    // data and draws and explodes to nothing.
    bool m_bHasData = false;
    // False after reading or any change until the next measuring: explode then measures
    // first, as a display would.
    bool m_bPrepared = false;

    LegacyDxfGraphics m_dxfGraphics;
};
