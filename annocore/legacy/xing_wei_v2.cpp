// The second-format tolerance frame: construction, accessors, record, grips, snap
// points, transform and the draw callbacks. The picture itself is in
// xing_wei_v2_drawing.cpp.
#include "annocore/legacy/xing_wei_v2.h"

#include <cwchar>

#include "annocore/entity/dim_draw_context.h"
#include "annocore/legacy/legacy_class_frame.h"
#include "annocore/legacy/legacy_tolerance_layout.h"
#include "annocore/legacy/legacy_tolerance_rules.h"
#include "ads/print.h"
#include "db/filers/dwg_filer.h"
#include "gi/world_draw.h"

LEGACY_ENTITY_DEFINE_MEMBERS(AcDbXingWeiV2, kXingWeiV2Row)

AcDbXingWeiV2::AcDbXingWeiV2(const ACHAR* cellTexts, const ACHAR* rowCodes, const ACHAR* cellWidths,
                             const ACHAR* extra1, const ACHAR* extra2, Adesk::Int32 rowCount, double angle,
                             const AcGePoint3d& arrow, double rowHeight, double textHeight, Adesk::Int32 arrowKind,
                             Adesk::Int32 borderColour, Adesk::Int32 textColour, Adesk::Int32 diameterForm,
                             Adesk::Int32 allAround, const AcGeVector3d& normal) {
    SetToleranceTexts(*this, cellTexts, rowCodes, cellWidths);
    m_pszExtra1 = extra1 ? extra1 : L"";
    m_pszExtra2 = extra2 ? extra2 : L"";
    m_iRowCount = rowCount;
    m_dAngle = angle;
    m_ptArrow = arrow;
    m_dRowHeight = rowHeight;
    m_dTxtHeight = textHeight;
    m_iArrow = arrowKind;
    m_iBorColor = borderColour;
    m_iTxtColor = textColour;
    m_iDiaForm = diameterForm;
    m_iAllAround = allAround;
    m_vecNormal = normal;
    m_iSide = 1;
    m_bHasData = true;
    SetBasePoint(AcGePoint3d(arrow.x + rowHeight, arrow.y + textHeight, arrow.z));
}

void AcDbXingWeiV2::SetStyle(Adesk::Int32 borderColour, Adesk::Int32 textColour, Adesk::Int32 arrowKind,
                             double rowHeight, double textHeight) {
    assertWriteEnabled();
    m_iBorColor = borderColour;
    m_iTxtColor = textColour;
    m_iArrow = arrowKind;
    m_dRowHeight = rowHeight;
    m_dTxtHeight = textHeight;
    m_bPrepared = false;
    recordGraphicsModified(true);
}

Acad::ErrorStatus AcDbXingWeiV2::SetAngle(double angle) {
    m_dAngle = angle;
    return SetBasePoint(m_ptBase);
}

Acad::ErrorStatus AcDbXingWeiV2::SetBasePoint(const AcGePoint3d& base) {
    assertWriteEnabled();
    PlaceToleranceLeader(*this, base);
    m_bPrepared = false;
    return Acad::eOk;
}

AcGePoint3d AcDbXingWeiV2::GetBasePoint() const {
    assertReadEnabled();
    return m_ptBase;
}

void AcDbXingWeiV2::SetData(const ACHAR* cellTexts, const ACHAR* rowCodes, const ACHAR* cellWidths,
                            Adesk::Int32 rowCount, double rowHeight, double textHeight, Adesk::Int32 arrowKind,
                            Adesk::Int32 borderColour, Adesk::Int32 textColour, Adesk::Int32 diameterForm,
                            Adesk::Int32 allAround) {
    assertWriteEnabled();
    SetToleranceTexts(*this, cellTexts, rowCodes, cellWidths);
    m_iRowCount = rowCount;
    m_dRowHeight = rowHeight;
    m_dTxtHeight = textHeight;
    m_iArrow = arrowKind;
    m_iBorColor = borderColour;
    m_iTxtColor = textColour;
    m_iDiaForm = diameterForm;
    m_iAllAround = allAround;
    m_bPrepared = false;
}

void AcDbXingWeiV2::GetData(ACHAR* cellTexts, ACHAR* rowCodes, Adesk::Int32& rowCount, double& extra1,
                            double& extra2, Adesk::Int32& arrowKind, Adesk::Int32& borderColour,
                            Adesk::Int32& textColour, Adesk::Int32& diameterForm, Adesk::Int32& allAround) const {
    assertReadEnabled();
    GetToleranceData(*this, cellTexts, rowCodes, rowCount, extra1, extra2, arrowKind, borderColour, textColour,
                     diameterForm, allAround);
}

Acad::ErrorStatus AcDbXingWeiV2::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    WriteToleranceRecord(filer, *this, true);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXingWeiV2::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // The record is read into a copy, taken only when it was read whole.
    LegacyToleranceData read = toleranceData();
    Adesk::Int32 marker = 0;
    if (ReadToleranceRecord(filer, read, marker) != Acad::eOk) return filer->filerStatus();
    static_cast<LegacyToleranceData&>(*this) = read;
    m_bPrepared = false;
    m_bHasData = true;
    return Acad::eOk;
}

void AcDbXingWeiV2::prepare() {
    m_dWidthFactor = StandardWidthFactorOrZero();
    ParseToleranceCellStrings(*this, false);
    LayoutToleranceCells(*this, StandardToleranceMeasures());
    m_bPrepared = true;
}

Adesk::Boolean AcDbXingWeiV2::subWorldDraw(AcGiWorldDraw* mode) {
    if (!m_bHasData) return Adesk::kTrue;
    // The draw refreshes its caches although the host opened the frame for reading only.
    prepare();
    if (mode->regenType() != kAcGiSaveWorldDrawForProxy) return Adesk::kFalse;
    DimDrawContext context;
    context.mode = kDrawDisplay;
    context.worldDraw = mode;
    context.lineWidth = 0.0;
    context.linetypeId = linetypeId();
    DrawFrame(context);
    return Adesk::kTrue;
}

void AcDbXingWeiV2::subViewportDraw(AcGiViewportDraw* mode) {
    if (!m_bHasData) return;
    DimDrawContext context;
    context.mode = kDrawDisplay;
    context.viewportDraw = mode;
    context.lineWidth = 0.0;
    context.linetypeId = linetypeId();
    DrawFrame(context);
}

Acad::ErrorStatus AcDbXingWeiV2::subExplode(AcDbVoidPtrArray& entities) const {
    assertReadEnabled();
    if (!m_bHasData) return Acad::eOk;
    if (!m_bPrepared) const_cast<AcDbXingWeiV2*>(this)->prepare();
    DimDrawContext context;
    context.mode = kDrawEntities;
    context.lineWidth = 0.0;
    DrawFrame(context);
    // Appended after what the caller's array holds.
    entities.append(context.entities);
    return Acad::eOk;
}

void AcDbXingWeiV2::subList() const {
    assertReadEnabled();
    AcDbEntity::subList();
}

Acad::ErrorStatus AcDbXingWeiV2::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                   const AcGePoint3d&, const AcGeMatrix3d&,
                                                   AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
    assertReadEnabled();
    AppendToleranceSnapPoints(*this, static_cast<int>(osnapMode), snapPoints);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXingWeiV2::subTransformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    m_ptArrow.transformBy(transform);
    m_ptBase.transformBy(transform);
    m_ptMid.transformBy(transform);
    const double s = transform.scale();
    m_dRowHeight *= s;
    m_dTxtHeight *= s;
    for (auto& row : m_fCellWidth)
        for (float& width : row) width = static_cast<float>(static_cast<double>(width) * s);
    m_bPrepared = false;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXingWeiV2::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                  AcDbIntArray&) const {
    assertReadEnabled();
    gripPoints.append(m_ptBase);
    gripPoints.append(m_ptMid);
    gripPoints.append(m_ptArrow);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXingWeiV2::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    ApplyToleranceGripMove(*this, indices, offset);
    m_bPrepared = false;
    return Acad::eOk;
}
