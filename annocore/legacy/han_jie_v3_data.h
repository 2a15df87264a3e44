// What the third-format weld entity (AcDbHanJieV3) holds, and the plain work on it:
// parsing its texts and marks strings (with the symbol's own two gap values), the text
// widths and the lengths of the reference line's parts. No host calls: measuring is
// handed in.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "annocore/legacy/legacy_weld_strings.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

struct HanJieV3Data {
    AcGePoint3d m_ptBase;       // where the leader meets the reference line
    AcGePoint3d m_ptArrow;      // arrow tip on the joint
    AcGePoint3d m_ptBend;       // the leader's middle vertex
    AcGePoint3d m_ptDirection;  // the line runs from m_ptBase toward it
    AcGeVector3d m_vNormal{0, 0, 1};
    double m_dSymbolHeight = 0.0;  // h
    double m_dTextHeight = 0.0;    // th
    std::wstring m_pszMarks;
    std::wstring m_pszTexts;
    Adesk::Int32 m_iDirection = 0;  // 1 right, 2 up, 3 left, 4 down: read by the axis routines only
    Adesk::Int32 m_iSymbolColor = 0;
    Adesk::Int32 m_iTextColor = 0;
    Adesk::Int32 m_iFilled = 0;  // 1 filled arrowhead
    Adesk::Int32 m_iLineColor = 0;
    Adesk::Int32 m_iDashColor = 0;
    Adesk::Int32 m_bUseSavedWidths = 0;  // nothing sets it; widths are measured at each display
    // Derived at each display (and before an explode): the width factor of "standard",
    // the texts, marks and gaps parsed from the strings, the text widths and their
    // string, the lengths of the line's parts.
    double m_dWidthFactor = 1.0;
    std::wstring m_pszTextWidths;
    WeldTexts m_szText;
    WeldMarks m_iMark{};
    double m_dGapAlong = 1.0;   // spacing along the line
    double m_dGapAcross = 1.0;  // distance of texts and signs from the line
    std::array<double, 7> m_dSegment{};
    WeldTextWidths m_dTextWidth{};
};

// The width of a text at a height, in the style the caller measures with.
using HanJieV3Measure = std::function<double(const std::wstring& text, double height)>;

// The n-th word (from 1) of the line, words separated by blanks only and the line ending
// at a line feed; empty when the line has fewer words.
std::wstring WeldNthWord(const std::wstring& line, int n);
// Texts, the fifteen marks and the gaps: the second and third blank-separated words of
// the marks string read as reals (1.0 when absent or not finite).
void ParseHanJieV3Strings(HanJieV3Data& weld);
// Text widths (each measured by `widthOf` plus 0.8 h, 0 for an empty text) and their
// string (or, when m_bUseSavedWidths is set, the widths read back from it), then the
// six part lengths from the texts' extents given by `extentOf`.
void CalcHanJieV3Layout(HanJieV3Data& weld, const HanJieV3Measure& widthOf, const HanJieV3Measure& extentOf);
// The line's length: the sum of the first six parts.
double HanJieV3LineLength(const HanJieV3Data& weld);
