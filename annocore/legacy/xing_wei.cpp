// The first-format tolerance frame: construction, accessors, record in the form it was
// read in, grips, transform, draw and explode.
#include "annocore/legacy/xing_wei.h"

#include <cmath>
#include <numbers>

#include "annocore/legacy/legacy_class_frame.h"
#include "annocore/legacy/legacy_tolerance_layout.h"
#include "annocore/legacy/legacy_tolerance_rules.h"
#include "annocore/legacy/xing_wei_picture.h"
#include "db/filers/dwg_filer.h"
#include "gi/world_draw.h"

LEGACY_ENTITY_DEFINE_MEMBERS(AcDbXingWei, kXingWeiRow)

namespace {
constexpr double kPi = std::numbers::pi;
}

AcDbXingWei::AcDbXingWei(const ACHAR* cellTexts, const ACHAR* rowCodes, const ACHAR* cellWidths,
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
}

void AcDbXingWei::SetStyle(Adesk::Int32 borderColour, Adesk::Int32 textColour, Adesk::Int32 arrowKind,
                           double rowHeight, double textHeight) {
    assertWriteEnabled();
    m_iBorColor = borderColour;
    m_iTxtColor = textColour;
    m_iArrow = arrowKind;
    m_dRowHeight = rowHeight;
    m_dTxtHeight = textHeight;
    m_bPrepared = false;
}

Acad::ErrorStatus AcDbXingWei::SetBasePoint(const AcGePoint3d& base) {
    assertWriteEnabled();
    PlaceToleranceLeader(*this, base);
    m_bPrepared = false;
    return Acad::eOk;
}

AcGePoint3d AcDbXingWei::GetBasePoint() const {
    assertReadEnabled();
    return m_ptBase;
}

void AcDbXingWei::SetData(const ACHAR* cellTexts, const ACHAR* rowCodes, const ACHAR* cellWidths,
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

void AcDbXingWei::GetData(ACHAR* cellTexts, ACHAR* rowCodes, Adesk::Int32& rowCount, double& extra1,
                          double& extra2, Adesk::Int32& arrowKind, Adesk::Int32& borderColour,
                          Adesk::Int32& textColour, Adesk::Int32& diameterForm, Adesk::Int32& allAround) const {
    assertReadEnabled();
    GetToleranceData(*this, cellTexts, rowCodes, rowCount, extra1, extra2, arrowKind, borderColour, textColour,
                     diameterForm, allAround);
}

Acad::ErrorStatus AcDbXingWei::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    WriteToleranceRecord(filer, *this, m_iFormat > kLegacyFormatBoundary);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbXingWei::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    LegacyToleranceData read = toleranceData();
    Adesk::Int32 marker = 0;
    if (ReadToleranceRecord(filer, read, marker) != Acad::eOk) return filer->filerStatus();
    // An older record never lowers the format word.
    if (marker != 0) read.m_iFormat = marker;
    static_cast<LegacyToleranceData&>(*this) = read;
    m_bPrepared = false;
    m_bHasData = true;
    return Acad::eOk;
}

void AcDbXingWei::prepare() {
    m_dWidthFactor = StandardWidthFactorOrZero();
    ParseToleranceCellStrings(*this, true);
    LayoutToleranceCellsFirstFormat(*this, StandardToleranceMeasures(), m_iFormat > kLegacyFormatBoundary);
    m_bPrepared = true;
}

Adesk::Boolean AcDbXingWei::subWorldDraw(AcGiWorldDraw* mode) {
    if (!m_bHasData) return Adesk::kTrue;
    // The draw refreshes its caches although the host opened the frame for reading only.
    prepare();
    DrawLegacyPicture(ToleranceFirstFormatPicture(*this, false), mode, m_vecNormal);
    m_iGripEdited = 0;
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbXingWei::subExplode(AcDbVoidPtrArray& entities) const {
    assertReadEnabled();
    if (!m_bHasData) return Acad::eOk;
    if (!m_bPrepared) {
        auto* self = const_cast<AcDbXingWei*>(this);
        self->prepare();
        self->m_iGripEdited = 0;
    }
    ExplodeLegacyPicture(WithoutInvisibleTexts(ToleranceFirstFormatPicture(*this, true)), entities);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXingWei::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::Int32, const AcGePoint3d&,
                                              const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                              AcDbIntArray&) const {
    assertReadEnabled();
    AppendToleranceSnapPoints(*this, static_cast<int>(osnapMode), snapPoints);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXingWei::subTransformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    // Lengths follow only a transform that scales x and y alike.
    if (std::fabs(transform(0, 0) - transform(1, 1)) < 1e-6) {
        const double s = transform.scale();
        ReadToleranceWidths(m_pszCellWidths, m_fCellWidth);
        for (auto& row : m_fCellWidth)
            for (float& width : row) width = static_cast<float>(static_cast<double>(width) * s);
        m_pszCellWidths = FormatToleranceWidths(m_fCellWidth);
        for (double* length : {&m_dRowHeight, &m_dTxtHeight, &m_dRWidth, &m_dROffset, &m_dMWidth, &m_dCharWidth})
            *length *= s;
    }
    m_ptArrow.transformBy(transform);
    m_ptMid.transformBy(transform);
    m_ptBase.transformBy(transform);
    m_vecNormal.transformBy(transform);
    m_vecNormal.normalize();
    // The frame's direction from the first leg, its side from the last leg, made
    // horizontal or upright again.
    const double theta = ToleranceAngle(m_ptArrow, m_ptMid);
    if (theta >= kPi / 2 && theta < 3 * kPi / 2)
        m_dAngle = theta - kPi / 2;
    else if (theta > 0 && theta < kPi / 2)
        m_dAngle = theta + kPi / 2;
    else
        m_dAngle = theta + 3 * kPi / 2;
    const double tail = ToleranceAngle(m_ptMid, m_ptBase);
    if (tail <= kPi / 4 || tail > 7 * kPi / 4) {
        m_iSide = 3;
        m_ptBase.y = m_ptMid.y;
    } else if (tail <= 3 * kPi / 4) {
        m_iSide = 2;
        m_ptBase.x = m_ptMid.x;
    } else if (tail <= 5 * kPi / 4) {
        m_iSide = 1;
        m_ptBase.y = m_ptMid.y;
    } else {
        m_iSide = 4;
        m_ptBase.x = m_ptMid.x;
    }
    m_iGripEdited = 1;
    m_bPrepared = false;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXingWei::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    assertReadEnabled();
    gripPoints.append(m_ptBase);
    gripPoints.append(m_ptMid);
    gripPoints.append(m_ptArrow);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbXingWei::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    ApplyToleranceGripMove(*this, indices, offset);
    m_bPrepared = false;
    return Acad::eOk;
}
