// The entity side shared by both formats of the older tolerance frame.
#include "annocore/legacy/legacy_tolerance_entity.h"

#include <cwchar>

#include "annocore/legacy/working_drawing_lookups.h"
#include "ads/print.h"
#include "db/filers/dwg_filer.h"

// Holds a tolerance frame's values and passes them between the drawing record, the callers and the
// layout. The setters, the grip move and the record read store into the inherited data and clear
// m_bPrepared, so that a stale layout is not taken for a current one. Leader geometry, string
// unpacking and the record itself are left to free functions that take this object as plain
// LegacyToleranceData. The formats steer the shared paths through writesMarker, keepsMarker and
// readsWidths.
LegacyToleranceEntity::LegacyToleranceEntity(const ACHAR* cellTexts, const ACHAR* rowCodes,
                                             const ACHAR* cellWidths, const ACHAR* extra1, const ACHAR* extra2,
                                             Adesk::Int32 rowCount, double angle, const AcGePoint3d& arrow,
                                             double rowHeight, double textHeight, Adesk::Int32 arrowKind,
                                             Adesk::Int32 borderColour, Adesk::Int32 textColour,
                                             Adesk::Int32 diameterForm, Adesk::Int32 allAround,
                                             const AcGeVector3d& normal) {
    SetData(cellTexts, rowCodes, cellWidths, rowCount, rowHeight, textHeight, arrowKind, borderColour, textColour,
            diameterForm, allAround);
    // A std::wstring must not be assigned a null pointer, so null becomes an empty text.
    m_pszExtra1 = extra1 ? extra1 : L"";
    m_pszExtra2 = extra2 ? extra2 : L"";
    m_dAngle = angle;
    m_ptArrow = arrow;
    m_vecNormal = normal;
    // Provisional: SetBasePoint replaces the side once it can place the leader; until then B and M
    // keep their defaults.
    m_iSide = 1;
    m_bHasData = true;
}

void LegacyToleranceEntity::SetStyle(Adesk::Int32 borderColour, Adesk::Int32 textColour, Adesk::Int32 arrowKind,
                                     double rowHeight, double textHeight) {
    assertWriteEnabled();
    m_iBorColor = borderColour;
    m_iTxtColor = textColour;
    m_iArrow = arrowKind;
    m_dRowHeight = rowHeight;
    m_dTxtHeight = textHeight;
    // Both heights enter the cell widths, so a layout made before this call no longer fits.
    m_bPrepared = false;
}

// The stored B can differ from the point passed in: with the arrow at (0,0,0) and a horizontal
// frame, (1,10,0) is straightened to (0,10,0), with M at (0,5,0) and side 2. eOk is returned even
// when the placement keeps M and the side.
Acad::ErrorStatus LegacyToleranceEntity::SetBasePoint(const AcGePoint3d& base) {
    assertWriteEnabled();
    PlaceToleranceLeader(*this, base);
    m_bPrepared = false;
    return Acad::eOk;
}

AcGePoint3d LegacyToleranceEntity::GetBasePoint() const {
    assertReadEnabled();
    return m_ptBase;
}

// Replaces the packed strings, heights and style; direction, leader points, normal and further
// texts stay as they were.
void LegacyToleranceEntity::SetData(const ACHAR* cellTexts, const ACHAR* rowCodes, const ACHAR* cellWidths,
                                    Adesk::Int32 rowCount, double rowHeight, double textHeight,
                                    Adesk::Int32 arrowKind, Adesk::Int32 borderColour, Adesk::Int32 textColour,
                                    Adesk::Int32 diameterForm, Adesk::Int32 allAround) {
    assertWriteEnabled();
    m_pszCellTexts = cellTexts ? cellTexts : L"";
    m_pszRowCodes = rowCodes ? rowCodes : L"";
    m_pszCellWidths = cellWidths ? cellWidths : L"";
    // Stored unclamped: a count of 9 is kept and written as 9, while loops over the arrays take
    // rowsInUse(), which gives 4.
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

// A null buffer skips that text; the reference arguments are filled in either case.
void LegacyToleranceEntity::GetData(ACHAR* cellTexts, ACHAR* rowCodes, Adesk::Int32& rowCount, double& extra1,
                                    double& extra2, Adesk::Int32& arrowKind, Adesk::Int32& borderColour,
                                    Adesk::Int32& textColour, Adesk::Int32& diameterForm,
                                    Adesk::Int32& allAround) const {
    assertReadEnabled();
    if (cellTexts) std::wcscpy(cellTexts, m_pszCellTexts.c_str());
    if (rowCodes) std::wcscpy(rowCodes, m_pszRowCodes.c_str());
    rowCount = m_iRowCount;
    // wcstod takes the leading number and ignores the rest, so "2.5mm" gives 2.5.
    extra1 = std::wcstod(m_pszExtra1.c_str(), nullptr);
    extra2 = std::wcstod(m_pszExtra2.c_str(), nullptr);
    arrowKind = m_iArrow;
    borderColour = m_iBorColor;
    textColour = m_iTxtColor;
    diameterForm = m_iDiaForm;
    allAround = m_iAllAround;
}

// The order of common fields, record and proxy graphics must match dwgInFields, since the filer is
// read sequentially.
Acad::ErrorStatus LegacyToleranceEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    WriteToleranceRecord(filer, *this, writesMarker());
    m_dxfGraphics.DwgOut(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus LegacyToleranceEntity::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    // The record is read into a copy, taken only when it was read whole.
    LegacyToleranceData read = toleranceData();
    // The copy starts from the present values, so the text measures that an older record lacks
    // survive the read.
    Adesk::Int32 marker = 0;
    if (ReadToleranceRecord(filer, read, marker) != Acad::eOk) return filer->filerStatus();
    // An older record never lowers the format word.
    if (marker != 0 && keepsMarker()) read.m_iFormat = marker;
    // Assigns the data base alone; the entity's own state and the proxy graphics are not part of
    // the copy.
    static_cast<LegacyToleranceData&>(*this) = read;
    m_bPrepared = false;
    // Set before the graphics are read, because the check below may take it back.
    m_bHasData = true;
    if (m_dxfGraphics.DwgIn(filer) != Acad::eOk) return filer->filerStatus();
    // A symbol read from DXF stays without values of its own through undo and copies.
    if (m_dxfGraphics.IsReadFromDxf()) m_bHasData = false;
    return Acad::eOk;
}

// Only unpacks; m_bPrepared is left alone because the layout still has to follow.
void LegacyToleranceEntity::ParseCellStrings() { ParseToleranceCellStrings(*this, readsWidths()); }

double LegacyToleranceEntity::GetStandardWidthFactor() const { return StandardStyleWidthFactorOrZero(); }

// Modes other than 1, 2 and 3 add no point.
void LegacyToleranceEntity::appendSnapPoints(int mode, AcGePoint3dArray& snapPoints) const {
    if (mode == 1) {
        snapPoints.append(m_ptArrow);
        snapPoints.append(m_ptBase);
    } else if (mode == 2 || mode == 3) {
        snapPoints.append(m_ptMid);
    }
}

// The order of appending defines the indices that subMoveGripPointsAt receives: 0 base, 1 middle,
// 2 arrow. Changing it would make a grip drag the wrong point.
Acad::ErrorStatus LegacyToleranceEntity::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                          AcDbIntArray&) const {
    assertReadEnabled();
    gripPoints.append(m_ptBase);
    gripPoints.append(m_ptMid);
    gripPoints.append(m_ptArrow);
    return Acad::eOk;
}

// A refused move reports eOk but leaves m_iGripEdited as it was. An undone move, such as B (20,10)
// dragged by (-15,0) onto M (5,10), prints the message and still counts as a grip edit.
Acad::ErrorStatus LegacyToleranceEntity::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                             const AcGeVector3d& offset) {
    assertWriteEnabled();
    const LeaderGripResult result = MoveToleranceLeaderGrips(*this, indices, offset);
    m_bPrepared = false;
    if (result == LeaderGripResult::Refused) return Acad::eOk;
    if (result == LeaderGripResult::UndoneSame) acutPrintf(L"\n形位公差符号的基点和中点不能位于同一点!");
    // Makes LayoutToleranceCellsFirstFormat skip measuring, so the widths stay and only the
    // corners follow the moved leader.
    m_iGripEdited = 1;
    return Acad::eOk;
}
