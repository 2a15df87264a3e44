// AcDbXingWei: the geometric tolerance frame of the first stored format. It holds what
// the second format holds plus the format word: the marker its record was read with (0
// for a record of the older form). The word decides the record form written back (with
// the marker only when it is above 2003) and the layout drawn (measured letters and
// text offsets, or the older fixed offsets). The host makes it through the registered
// factory (DXF name "ZrvXingWei"); no command creates one. It draws and explodes
// straight, without a viewport draw of its own.
#pragma once

#include "annocore/legacy/legacy_tolerance_data.h"
#include "db/db_entity.h"

class AcDbXingWei : public AcDbEntity, protected LegacyToleranceData {
public:
    ACRX_DECLARE_MEMBERS(AcDbXingWei);

    AcDbXingWei() = default;
    // As the second format's constructor, without placing the leader: base and middle
    // point stay at the origin.
    AcDbXingWei(const ACHAR* cellTexts, const ACHAR* rowCodes, const ACHAR* cellWidths, const ACHAR* extra1,
                const ACHAR* extra2, Adesk::Int32 rowCount, double angle, const AcGePoint3d& arrow, double rowHeight,
                double textHeight, Adesk::Int32 arrowKind, Adesk::Int32 borderColour, Adesk::Int32 textColour,
                Adesk::Int32 diameterForm, Adesk::Int32 allAround, const AcGeVector3d& normal);

    void SetStyle(Adesk::Int32 borderColour, Adesk::Int32 textColour, Adesk::Int32 arrowKind, double rowHeight,
                  double textHeight);
    Acad::ErrorStatus SetBasePoint(const AcGePoint3d& base);
    AcGePoint3d GetBasePoint() const;
    void SetData(const ACHAR* cellTexts, const ACHAR* rowCodes, const ACHAR* cellWidths, Adesk::Int32 rowCount,
                 double rowHeight, double textHeight, Adesk::Int32 arrowKind, Adesk::Int32 borderColour,
                 Adesk::Int32 textColour, Adesk::Int32 diameterForm, Adesk::Int32 allAround);
    void GetData(ACHAR* cellTexts, ACHAR* rowCodes, Adesk::Int32& rowCount, double& extra1, double& extra2,
                 Adesk::Int32& arrowKind, Adesk::Int32& borderColour, Adesk::Int32& textColour,
                 Adesk::Int32& diameterForm, Adesk::Int32& allAround) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    // The older snap query (32-bit selection marker), which the host never calls; the
    // class answers the host's own query with the base class's nothing. End snap: the
    // arrow point and the base point; midpoint and centre: the middle point.
    using AcDbEntity::getOsnapPoints;
    virtual Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::Int32 gsSelectionMark,
                                             const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                             const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                             AcDbIntArray& geomIds) const;

    const LegacyToleranceData& toleranceData() const { return *this; }

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& transform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    // Unpacks, measures and lays out as every world draw does first.
    void prepare();
    // False after reading or any change until the next preparation (see AcDbXingWeiV2).
    bool m_bPrepared = false;
    // Filled from a record or by the constructor with values: an entity made for a DXF
    // file carries only the common entity data and draws and explodes to nothing.
    bool m_bHasData = false;
};
