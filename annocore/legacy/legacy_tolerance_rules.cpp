// Texts, width factor, snap points and grip move of both older tolerance frame classes.
#include "annocore/legacy/legacy_tolerance_rules.h"

#include <cwchar>

#include "annocore/legacy/working_drawing_lookups.h"
#include "ads/print.h"

// Serves the entity side of the older tolerance frames, working on the data handed in and keeping
// no state of its own. Texts go in as copies and come out packed as they are held. Grip moves go
// to MoveToleranceLeaderGrips, whose result decides whether a message is printed and whether the
// edit is marked.
void SetToleranceTexts(LegacyToleranceData& d, const ACHAR* cellTexts, const ACHAR* rowCodes,
                       const ACHAR* cellWidths) {
    d.m_pszCellTexts = cellTexts ? cellTexts : L"";
    d.m_pszRowCodes = rowCodes ? rowCodes : L"";
    d.m_pszCellWidths = cellWidths ? cellWidths : L"";
}

void GetToleranceData(const LegacyToleranceData& d, ACHAR* cellTexts, ACHAR* rowCodes, Adesk::Int32& rowCount,
                      double& extra1, double& extra2, Adesk::Int32& arrowKind, Adesk::Int32& borderColour,
                      Adesk::Int32& textColour, Adesk::Int32& diameterForm, Adesk::Int32& allAround) {
    // A null buffer skips that text. wcscpy also writes the terminating null, so a buffer needs
    // one character more than its text.
    if (cellTexts) std::wcscpy(cellTexts, d.m_pszCellTexts.c_str());
    if (rowCodes) std::wcscpy(rowCodes, d.m_pszRowCodes.c_str());
    rowCount = d.m_iRowCount;
    extra1 = std::wcstod(d.m_pszExtra1.c_str(), nullptr);
    extra2 = std::wcstod(d.m_pszExtra2.c_str(), nullptr);
    arrowKind = d.m_iArrow;
    borderColour = d.m_iBorColor;
    textColour = d.m_iTxtColor;
    diameterForm = d.m_iDiaForm;
    allAround = d.m_iAllAround;
}

double StandardWidthFactorOrZero() {
    const double factor = StandardStyleWidthFactor();
    return factor < 0.0 ? 0.0 : factor;
}

void AppendToleranceSnapPoints(const LegacyToleranceData& d, int mode, AcGePoint3dArray& snapPoints) {
    if (mode == 1) {
        snapPoints.append(d.m_ptArrow);
        snapPoints.append(d.m_ptBase);
    } else if (mode == 2 || mode == 3) {
        snapPoints.append(d.m_ptMid);
    }
}

void ApplyToleranceGripMove(LegacyToleranceData& d, const AcDbIntArray& indices, const AcGeVector3d& offset) {
    const LeaderGripResult result = MoveToleranceLeaderGrips(d, indices, offset);
    // A refused move returns before the mark, while one undone because the points coincided prints
    // the message and still counts as a grip edit.
    if (result == LeaderGripResult::Refused) return;
    if (result == LeaderGripResult::UndoneSame) acutPrintf(L"\n形位公差符号的基点和中点不能位于同一点!");
    d.m_iGripEdited = 1;
}
