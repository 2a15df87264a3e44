// The older tolerance frame's record, leader placement, grip moves and cell strings.
#include "annocore/legacy/legacy_tolerance_data.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>

#include "annocore/legacy/legacy_leader_angles.h"
#include "db/filers/dwg_filer.h"
#include "draftlib/number_text.h"
#include "draftlib/plane_vectors.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The numbers of a comma-separated text in the manner of a scanf pattern of "%d," or
// "%f," items: blanks before a number are skipped, a comma must follow each number but
// the last; reading stops at the first item that does not match. Non-finite numbers
// stop it as well.
template <class Store>
void ScanNumbers(const std::wstring& text, int count, bool integers, Store store) {
    const wchar_t* at = text.c_str();
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            if (*at != L',') return;
            ++at;
        }
        wchar_t* end = nullptr;
        if (integers) {
            const long value = std::wcstol(at, &end, 10);
            if (end == at) return;
            store(i, static_cast<double>(value));
        } else {
            const double value = std::wcstod(at, &end);
            if (end == at || !std::isfinite(value)) return;
            store(i, value);
        }
        at = end;
    }
}

}  // namespace

int LegacyToleranceData::rowsInUse() const { return std::clamp<int>(m_iRowCount, 0, kToleranceRows); }

void WriteToleranceRecord(AcDbDwgFiler* filer, const LegacyToleranceData& d, bool withMarker) {
    filer->writeVector3d(d.m_vecNormal);
    filer->writeDouble(d.m_dAngle);
    filer->writePoint3d(d.m_ptBase);
    filer->writePoint3d(d.m_ptMid);
    filer->writePoint3d(d.m_ptArrow);
    for (const std::wstring* text :
         {&d.m_pszCellTexts, &d.m_pszRowCodes, &d.m_pszCellWidths, &d.m_pszExtra1, &d.m_pszExtra2})
        filer->writeString(text->c_str());
    for (Adesk::Int32 value : {d.m_iRowCount, d.m_iSide, d.m_iDiaForm, d.m_iAllAround}) filer->writeInt32(value);
    for (double value : {d.m_dCharWidth, d.m_dRowHeight, d.m_dTxtHeight}) filer->writeDouble(value);
    if (withMarker) {
        filer->writeInt32(kLegacyRecordMarker);
        filer->writeInt32(d.m_iArrow);
        for (double value : {d.m_dRWidth, d.m_dROffset, d.m_dMWidth}) filer->writeDouble(value);
    } else {
        filer->writeInt32(d.m_iArrow);
    }
    filer->writeInt32(d.m_iBorColor);
    filer->writeInt32(d.m_iTxtColor);
    filer->writeDouble(d.m_dWidthFactor);
}

Acad::ErrorStatus ReadToleranceRecord(AcDbDwgFiler* filer, LegacyToleranceData& d, Adesk::Int32& marker) {
    marker = 0;
    filer->readVector3d(&d.m_vecNormal);
    filer->readDouble(&d.m_dAngle);
    filer->readPoint3d(&d.m_ptBase);
    filer->readPoint3d(&d.m_ptMid);
    filer->readPoint3d(&d.m_ptArrow);
    for (std::wstring* text : {&d.m_pszCellTexts, &d.m_pszRowCodes, &d.m_pszCellWidths, &d.m_pszExtra1, &d.m_pszExtra2})
        dwgReadText(filer, *text);
    for (Adesk::Int32* value : {&d.m_iRowCount, &d.m_iSide, &d.m_iDiaForm, &d.m_iAllAround}) filer->readInt32(value);
    for (double* value : {&d.m_dCharWidth, &d.m_dRowHeight, &d.m_dTxtHeight}) filer->readDouble(value);
    filer->readInt32(&d.m_iArrow);
    if (d.m_iArrow > kLegacyFormatBoundary) {
        marker = d.m_iArrow;
        filer->readInt32(&d.m_iArrow);
        for (double* value : {&d.m_dRWidth, &d.m_dROffset, &d.m_dMWidth}) filer->readDouble(value);
    }
    filer->readInt32(&d.m_iBorColor);
    filer->readInt32(&d.m_iTxtColor);
    filer->readDouble(&d.m_dWidthFactor);
    return filer->filerStatus();
}

void PlaceToleranceLeader(LegacyToleranceData& d, const AcGePoint3d& base) {
    d.m_ptBase = base;
    const AcGePoint3d& A = d.m_ptArrow;
    AcGePoint3d& B = d.m_ptBase;
    const double theta = d.m_dAngle;
    const double a = LeaderAngle(A, B);
    const bool half2 = theta < a && a < theta + kPi;
    double phi = half2 ? theta + kPi / 2 : theta - kPi / 2;
    if (phi < 0) phi += 2 * kPi;
    double e = std::fabs(phi - a);
    if (e >= kPi) e = 2 * kPi - e;
    const bool nearPerpendicular = e < 0.175;
    auto sideByX = [&](const AcGePoint3d& mid) {
        if (B.x > A.x) d.m_iSide = 3;
        if (B.x < A.x) d.m_iSide = 1;
        if (B.x != A.x) d.m_ptMid = mid;
    };
    if (AnglesNear(theta, 0.0) || AnglesNear(theta, kPi)) {
        if (nearPerpendicular) {
            B.x = A.x;
            d.m_ptMid = AcGePoint3d(A.x, A.y + (B.y - A.y) / 2, 0);
            d.m_iSide = half2 ? 2 : 4;
        } else {
            sideByX(AcGePoint3d(A.x, B.y, 0));
        }
        return;
    }
    if (AnglesNear(theta, kPi / 2)) {
        if (nearPerpendicular) {
            B.y = A.y;
            d.m_ptMid = AcGePoint3d(A.x + (B.x - A.x) / 2, A.y, 0);
            d.m_iSide = half2 ? 1 : 3;
        } else {
            if (B.y > A.y) d.m_iSide = 2;
            if (B.y < A.y) d.m_iSide = 4;
            if (B.y != A.y) d.m_ptMid = AcGePoint3d(B.x, A.y, 0);
        }
        return;
    }
    const double t = std::tan(half2 ? theta + kPi / 2 : theta - kPi / 2);
    const double k = A.x + (B.y - A.y) / t;
    // A frame turned straight down makes the tangent (nearly) zero: no bend to place.
    if (!std::isfinite(t) || std::fabs(t) < 1e-9 || !std::isfinite(k)) return;
    if ((half2 && B.x <= A.x && k <= B.x) || (!half2 && A.x <= B.x && B.x <= k)) {
        d.m_ptMid = AcGePoint3d(B.x, A.y + (B.x - A.x) * t, 0);
        if (half2)
            d.m_iSide = theta < kPi / 2 ? 2 : 4;
        else
            d.m_iSide = theta < kPi / 2 ? 4 : 2;
        return;
    }
    sideByX(AcGePoint3d(k, B.y, 0));
}

namespace {

// Grip 0: the base point dragged to P. False when the rule has no finite result.
bool MoveBaseGrip(LegacyToleranceData& d, const AcGePoint3d& P) {
    const AcGePoint3d& A = d.m_ptArrow;
    AcGePoint3d& M = d.m_ptMid;
    AcGePoint3d& B = d.m_ptBase;
    const double a1 = LeaderAngle(M, P);
    const double a2 = LeaderAngle(A, M);  // first leg
    const double a3 = LeaderAngle(M, B);  // last leg
    double swing = std::fabs(a3 - a1);
    if (swing >= kPi) swing = 2 * kPi - swing;
    // A base dragged onto the middle point (a snap to it) lies on the last leg, whichever
    // way the leg runs; the checks then refuse it with their message.
    if (std::fabs(P.x - M.x) < kLeaderAngleTolerance && std::fabs(P.y - M.y) < kLeaderAngleTolerance) swing = 0.0;
    const bool bent = std::fabs(a2 - a3) > 0.1;
    if (swing <= 0.175) {  // along the last leg: B slides on it
        bool slid = true;
        if (IsHorizontal(a3))
            B.x = P.x;
        else if (IsUpright(a3))
            B.y = P.y;
        else
            slid = false;
        if (slid && AnglesNear(a2, a3)) {
            M.x = (A.x + B.x) / 2;
            M.y = (A.y + B.y) / 2;
        }
        return true;
    }
    if (d.m_iSide == 1 || d.m_iSide == 3) {
        if (bent && ((d.m_iSide == 3 && P.x < M.x) || (d.m_iSide == 1 && P.x > M.x))) {
            d.m_iSide = d.m_iSide == 3 ? 1 : 3;
            B.x = P.x;
            B.y = M.y;
            return true;
        }
        if (P.y < M.y) d.m_iSide = 4;
        if (P.y > M.y) d.m_iSide = 2;
        if (P.y == M.y) return true;
        B.y = P.y;
        // The last leg turns upright: M moves along the first leg to below or above P.
        if (IsHorizontal(a2)) {
            B.x = P.x;
            M.x = P.x;
            M.y = A.y;
        } else if (IsUpright(a2)) {
            B.x = A.x;
            M.x = A.x;
        } else {
            B.x = P.x;
            M.x = P.x;
            M.y = A.y + (P.x - A.x) * std::tan(a2);
        }
        return true;
    }
    if (bent && ((d.m_iSide == 2 && P.y < M.y) || (d.m_iSide != 2 && P.y > M.y))) {
        d.m_iSide = d.m_iSide == 2 ? 4 : 2;
        B.x = M.x;
        B.y = P.y;
        return true;
    }
    if (P.x < M.x) d.m_iSide = 1;
    if (P.x > M.x) d.m_iSide = 3;
    if (d.m_iSide != 1 && d.m_iSide != 3) return true;
    B.x = P.x;
    // The last leg turns across: M moves along the first leg to the height of P.
    if (IsHorizontal(a2)) {
        B.y = A.y;
        M.y = A.y;
    } else if (IsUpright(a2)) {
        B.y = P.y;
        M.y = P.y;
        M.x = A.x;
    } else {
        B.y = P.y;
        M.y = P.y;
        M.x = A.x + (P.y - A.y) / std::tan(a2);
    }
    return true;
}

// Grip 1: the middle point dragged to P, sliding along the first leg. False when the
// edit ends here (a straight leader, a slanted last leg, or a leg that the slide could
// never meet).
bool MoveMiddleGrip(LegacyToleranceData& d, const AcGePoint3d& P) {
    const AcGePoint3d& A = d.m_ptArrow;
    AcGePoint3d& M = d.m_ptMid;
    AcGePoint3d& B = d.m_ptBase;
    const double a2 = LeaderAngle(A, M);
    const double a3 = LeaderAngle(M, B);
    if (a3 == a2 || (B.x != M.x && B.y != M.y)) return false;
    if (IsHorizontal(a3)) {
        if (IsHorizontal(a2)) return false;  // both legs horizontal: no height to slide to
        M = AcGePoint3d(A.x + (P.y - A.y) / std::tan(a2), P.y, 0);
        B.y = P.y;
    } else if (IsUpright(a3)) {
        if (IsUpright(a2)) return false;  // both legs upright
        M = AcGePoint3d(P.x, A.y + (P.x - A.x) * std::tan(a2), 0);
        B.x = P.x;
    }
    return true;
}

}  // namespace

LeaderGripResult MoveToleranceLeaderGrips(LegacyToleranceData& d, const AcDbIntArray& indices,
                                          const AcGeVector3d& offset) {
    bool hot[3] = {false, false, false};
    for (int i = 0; i < indices.length(); ++i)
        if (indices[i] >= 0 && indices[i] < 3) hot[indices[i]] = true;
    const Adesk::Int32 savedSide = d.m_iSide;
    const AcGePoint3d savedMid = d.m_ptMid;
    const AcGePoint3d savedBase = d.m_ptBase;
    auto undo = [&] {
        d.m_iSide = savedSide;
        d.m_ptMid = savedMid;
        d.m_ptBase = savedBase;
    };
    if (hot[0]) MoveBaseGrip(d, d.m_ptBase + offset);
    if (hot[1] && !MoveMiddleGrip(d, d.m_ptMid + offset)) {
        if (!IsFinitePoint(d.m_ptMid) || !IsFinitePoint(d.m_ptBase)) undo();
        return LeaderGripResult::Refused;
    }
    if (!IsFinitePoint(d.m_ptMid) || !IsFinitePoint(d.m_ptBase)) {
        undo();
        return LeaderGripResult::Refused;
    }
    if (hot[2]) {
        d.m_ptBase += offset;
        d.m_ptMid += offset;
        d.m_ptArrow += offset;
        return LeaderGripResult::Moved;
    }
    const AcGePoint3d& A = d.m_ptArrow;
    const AcGePoint3d& M = d.m_ptMid;
    const AcGePoint3d& B = d.m_ptBase;
    const double toArrow = LeaderAngle(M, A);
    if (AnglesNear(toArrow, LeaderAngle(M, B)))
        undo();  // the two legs fold onto each other
    else if (AnglesNear(toArrow, LeaderAngle(A, savedMid)))
        undo();  // the middle point was pushed through the arrow point
    if (std::fabs(d.m_ptBase.x - d.m_ptMid.x) < kLeaderAngleTolerance &&
        std::fabs(d.m_ptBase.y - d.m_ptMid.y) < kLeaderAngleTolerance) {
        undo();
        return LeaderGripResult::UndoneSame;
    }
    return LeaderGripResult::Moved;
}

void ReadToleranceWidths(const std::wstring& text, float (&widths)[kToleranceRows][kToleranceCells]) {
    ScanNumbers(text, kToleranceRows * kToleranceCells, false, [&](int i, double value) {
        widths[i / kToleranceCells][i % kToleranceCells] = static_cast<float>(value);
    });
}

std::wstring FormatToleranceWidths(const float (&widths)[kToleranceRows][kToleranceCells]) {
    std::wstring text;
    for (int r = 0; r < kToleranceRows; ++r)
        for (int c = 0; c < kToleranceCells; ++c) {
            if (!text.empty()) text += L',';
            text += FixedPointText(static_cast<double>(widths[r][c]));
        }
    return text;
}

void ParseToleranceCellStrings(LegacyToleranceData& d, bool readWidths) {
    for (auto& row : d.m_szCell)
        for (std::wstring& cell : row) cell.clear();
    for (auto& row : d.m_iRowCode)
        for (Adesk::Int32& code : row) code = 0;
    ScanNumbers(d.m_pszRowCodes, kToleranceRows * kToleranceCodes, true, [&](int i, double value) {
        d.m_iRowCode[i / kToleranceCodes][i % kToleranceCodes] = static_cast<Adesk::Int32>(value);
    });
    int cell = 0;
    for (wchar_t ch : d.m_pszCellTexts) {
        if (cell >= kToleranceRows * kToleranceTextCells) break;  // beyond four rows of four
        if (ch == L'\t')
            ++cell;
        else
            d.m_szCell[cell / kToleranceTextCells][cell % kToleranceTextCells] += ch;
    }
    for (int r = 0; r < d.rowsInUse(); ++r)
        if (d.m_iRowCode[r][1] == 1) d.m_szCell[r][0].insert(0, d.m_iDiaForm == 0 ? L"%%c" : L"\x03C6");
    for (auto& row : d.m_fCellWidth)
        for (float& width : row) width = 0.0f;
    if (readWidths) ReadToleranceWidths(d.m_pszCellWidths, d.m_fCellWidth);
}
