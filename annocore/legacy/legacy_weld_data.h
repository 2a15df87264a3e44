// What the first- and second-format weld entities (AcDbHanJie, AcDbHanJieV2) hold, and
// the plain work on it: parsing the two strings, laying the row out, the direction
// sectors, the leader picture and the row picture, grip moves and transforms. No host
// calls: measuring texts is handed in.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "annocore/legacy/legacy_primitives.h"
#include "annocore/legacy/legacy_weld_strings.h"
#include "db/db_enums.h"
#include "ge/ge_arrays.h"
#include "ge/matrix3d.h"

struct LegacyWeldData {
    AcGePoint3d m_ptJoint;      // the reference line starts here (grip 1)
    AcGePoint3d m_ptArrow;      // arrow tip on the weld (grip 3)
    AcGePoint3d m_ptBend;       // middle point of the leader (grip 2)
    AcGePoint3d m_ptDirection;  // 1.5 h from the joint along the line, set by each layout (grip 0)
    AcGeVector3d m_vNormal{0, 0, 1};
    double m_dSymbolHeight = 0.0;
    double m_dTextHeight = 0.0;
    std::array<double, 7> m_aColumnWidths{};
    WeldTextWidths m_aTextWidths{};
    std::wstring m_sMarks;
    std::wstring m_sTexts;
    WeldTexts m_aTexts;
    std::wstring m_sWidths;  // the seven text widths as text
    WeldMarks m_aMarks{};
    Adesk::Int32 m_nDirection = 0;  // 1 right, 2 up, 3 left, 4 down
    Adesk::Int32 m_nLineColor = 0;  // symbols, flag, circle, signs, staggered mark, tail
    Adesk::Int32 m_nTextColor = 0;
    Adesk::Int32 m_nArrowFill = 0;    // 1 filled arrowhead
    Adesk::Int32 m_nLeaderColor = 0;  // leader, arrowhead, reference and identification lines
    // Set by grip moves and transforms, never cleared: layouts then take the widths from
    // m_sWidths instead of measuring (the texts cannot be measured while grips move).
    Adesk::Int32 m_bWidthsValid = 0;
    double m_dWidthFactor = 1.0;
};

// The width of a text in the style "standard" at a height.
using WeldTextMeasure = std::function<double(const std::wstring& text, double height)>;

// The angle from one point to another in the XY plane, counter-clockwise from +X, in
// [0, 2 pi).
double WeldPlaneAngle(const AcGePoint3d& from, const AcGePoint3d& to);
// The direction code of an angle, by the four sectors about the axes (each holding its
// counter-clockwise boundary): 1 right, 2 up, 3 left, 4 down.
int WeldDirectionSector(double angle);
// The direction code of a leader's angle as a new joint sets it: the horizontal sectors
// 144 degrees wide, each sector closed at its lower bound.
int WeldLeaderSector(double angle);

// The older object-snap query of every weld format: end points give the arrow tip and
// the joint (base), mid points the bend, other modes nothing.
void AppendWeldSnapPoints(AcDb::OsnapMode mode, const AcGePoint3d& arrow, const AcGePoint3d& joint,
                          const AcGePoint3d& bend, AcGePoint3dArray& snapPoints);

// Texts and marks from the two strings.
void ParseWeldStrings(LegacyWeldData& weld);
// Text widths (cached or measured, then the widths string rewritten), the seven column
// widths and the direction point.
void LayOutWeldRow(LegacyWeldData& weld, const WeldTextMeasure& measure);

// The leader and its arrowhead.
LegacyPicture WeldLeaderPicture(const LegacyWeldData& weld);
// The reference row with its marks and texts, horizontal for directions 1 and 3 and
// vertical for any other, its texts at the given width factor.
LegacyPicture WeldRowPicture(const LegacyWeldData& weld, double textWidthFactor);

// Grip 0 turns the row, 1 moves the joint, 2 the bend, 3 the whole symbol; other indices
// are ignored. Sets the width cache valid unless the turn stops on a sector boundary.
void MoveWeldGrips(LegacyWeldData& weld, const int* indices, int count, const AcGeVector3d& offset);
// Points, normal and direction code follow the transform; a uniform one also scales the
// heights and the cached widths. Sets the width cache valid.
void TransformWeld(LegacyWeldData& weld, const AcGeMatrix3d& transform);
// A new joint: the bend halfway from the arrow tip (z 0) and the direction from the
// leader's angle.
void SetWeldJoint(LegacyWeldData& weld, const AcGePoint3d& joint);
