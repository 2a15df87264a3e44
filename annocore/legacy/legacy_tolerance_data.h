// The members of the older geometric tolerance frame (both stored formats, AcDbXingWeiV2
// and AcDbXingWei) and the rules on them that need no drawing: the tolerance frame
// record in its two forms, the leader placement from a base point, the grip moves of the
// three leader points and the cell strings unpacked into rows and cells.
//
// A frame has up to four rows; each row a symbol cell and four text cells (the value and
// three datum letters). The leader runs from the arrow point (A) through the middle point
// (M) to the base point (B) on the frame; m_iSide tells which side of the frame the last
// leg reaches: 1 the frame lies left of M, 3 right (last leg horizontal), 2 above, 4
// below (last leg vertical).
#pragma once

#include <string>

#include "annocore/legacy/legacy_format_word.h"
#include "base/error_status.h"
#include "db/db_arrays.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

class AcDbDwgFiler;

inline constexpr int kToleranceRows = 4;
inline constexpr int kToleranceCells = 5;      // symbol cell and four text cells
inline constexpr int kToleranceTextCells = 4;  // value and three datum cells
inline constexpr int kToleranceCodes = 6;      // symbol, diameter flag, four modifiers

struct LegacyToleranceData {
    AcGePoint3d m_ptBase;   // B, grip 0
    AcGePoint3d m_ptArrow;  // A, grip 2
    AcGePoint3d m_ptMid;    // M, grip 1; centre of the all-around circle
    AcGeVector3d m_vecNormal{0, 0, 1};
    // First format only: the marker read with the record, 0 for an older record.
    Adesk::Int32 m_iFormat = 0;
    double m_dRowHeight = 0.0;
    double m_dTxtHeight = 0.0;
    double m_dAngle = 0.0;  // direction of the frame, radians
    double m_dCharWidth = 0.0;
    float m_fCellWidth[kToleranceRows][kToleranceCells]{};
    // The packed strings of the record: cell texts ended by TABs, 24 codes, 20 widths.
    std::wstring m_pszCellTexts;
    std::wstring m_pszRowCodes;
    std::wstring m_pszCellWidths;
    // Cell texts unpacked from m_pszCellTexts (the diameter prefix in front of the value).
    std::wstring m_szCell[kToleranceRows][kToleranceTextCells];
    std::wstring m_pszExtra1;
    std::wstring m_pszExtra2;
    Adesk::Int32 m_iRowCount = 0;
    Adesk::Int32 m_iRowCode[kToleranceRows][kToleranceCodes]{};
    Adesk::Int32 m_iSide = 0;
    Adesk::Int32 m_iBorColor = 0;
    Adesk::Int32 m_iTxtColor = 0;
    Adesk::Int32 m_iArrow = 0;      // 1 filled arrowhead, other open
    Adesk::Int32 m_iDiaForm = 0;    // 0 "%%c", other "φ"
    Adesk::Int32 m_iAllAround = 0;  // 1 circle at M
    // 1 after a grip edit or (first format) a transform: the next draw keeps the widths.
    Adesk::Int32 m_iGripEdited = 0;
    // Corner points of each row's cells (first format): k = 0-5 on the first long edge,
    // k + 6 across the row.
    AcGePoint3d m_ptRow[kToleranceRows][12];
    double m_dWidthFactor = 1.0;
    double m_dROffset = 0.0;
    double m_dMWidth = 0.0;
    double m_dRWidth = 0.0;

    // The rows in use: m_iRowCount kept to 0-4, so that no row beyond the arrays is read.
    int rowsInUse() const;
};

// The tolerance frame record after the common entity fields. The writer writes the
// marker and the three text measures when withMarker is true, else the older form.
void WriteToleranceRecord(AcDbDwgFiler* filer, const LegacyToleranceData& data, bool withMarker);
// Reads either form into data; `marker` receives the marker (0 for the older form, whose
// text measures keep their values). Returns the filer's status.
Acad::ErrorStatus ReadToleranceRecord(AcDbDwgFiler* filer, LegacyToleranceData& data, Adesk::Int32& marker);

// Places the leader for a base point: sets B, then M and m_iSide from the frame's
// direction m_dAngle. A placement that would need an infinite or undefined coordinate
// keeps M and the side.
void PlaceToleranceLeader(LegacyToleranceData& data, const AcGePoint3d& base);

// What a grip move did.
enum class LeaderGripResult {
    Moved,       // run to its end (the caller marks the grip edit)
    Refused,     // nothing more changed and the edit ends unmarked
    UndoneSame,  // base and middle point fell together: undone, the message is due
};
// The grip move of the three leader points (0 base, 1 middle, 2 arrow; other indices are
// ignored). A move whose rule would divide by a zero tangent or multiply by an infinite
// one is refused with everything restored.
LeaderGripResult MoveToleranceLeaderGrips(LegacyToleranceData& data, const AcDbIntArray& indices,
                                          const AcGeVector3d& offset);

// Unpacks the codes, cells (with the diameter prefix) and, when readWidths, the widths
// string. Cells beyond four rows of four are dropped; texts of any length are kept.
void ParseToleranceCellStrings(LegacyToleranceData& data, bool readWidths);
// Reads up to 20 widths from a "%f,..." string into widths (row by row); entries the
// string does not supply keep their values.
void ReadToleranceWidths(const std::wstring& text, float (&widths)[kToleranceRows][kToleranceCells]);
// The 20 widths written with "%f" and separated by commas.
std::wstring FormatToleranceWidths(const float (&widths)[kToleranceRows][kToleranceCells]);
