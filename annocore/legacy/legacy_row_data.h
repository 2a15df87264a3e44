// The members of an older parts-list row (both stored formats) and the rules on them that
// need no host: the row number of the first cell, stacked cell texts, the style list,
// the measuring of cell texts and the layout of the row's lines and texts.
//
// Per-column values live in growable storage: a row read from a record with more than
// the 25 columns of the data model, or with longer texts, keeps them all and writes them
// back unchanged. The per-column vectors always hold at least 25 values and at least
// m_iColumns.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "annocore/legacy/legacy_primitives.h"
#include "ads/resbuf.h"

inline constexpr int kLegacyRowColumnSlots = 25;

struct LegacyRowData {
    AcGePoint3d m_ptPosition;  // bottom-right corner; the row's only grip
    AcGeVector3d m_vNormal{0, 0, 1};
    double m_dRowHeight = 7.0;
    double m_dTextHeight = 4.4;
    int m_bKeepWidths = 0;  // 1: the next draw keeps the measured widths
    int m_bShowClass = 0;   // bit 0 of the flag word: class name before the first cell
    int m_bCrossEmpty = 0;  // bit 1 of the flag word: empty cells crossed
    double m_dTextMargin = 0.0;
    double m_dScale = 1.0;
    std::wstring m_sClassName;
    std::wstring m_sExtra1;
    std::wstring m_sExtra2;
    std::vector<std::wstring> m_szCell;
    double m_dWidthFactor = 1.0;  // width factor of the cell text drawn last
    std::vector<double> m_dColWidth;
    std::vector<double> m_dTextWidth;   // measured width of the text (or its lead part)
    std::vector<double> m_dUpperWidth;  // upper stacked part; -10 when not stacked
    std::vector<double> m_dLowerWidth;
    std::vector<double> m_dTailWidth;
    std::vector<double> m_dTextOffset;
    Adesk::Int16 m_iOuterSides = 0;  // -1 top edge outer, 1 bottom, 2 both, 0 neither
    Adesk::Int16 m_iColumns = 0;
    Adesk::Int16 m_iFormat = 1;
    Adesk::Int16 m_iMark = 0;
    Adesk::Int16 m_iSpare1 = 0;
    Adesk::Int16 m_iStyle7 = 0;
    Adesk::Int16 m_iFlags = 0;
    std::vector<Adesk::Int16> m_iAlign;  // -1 left, 0 centred, other right
    Adesk::Int16 m_iHLineColor = 0;
    Adesk::Int16 m_iTextColor = 0;
    Adesk::Int16 m_iVLineColor = 0;
    Adesk::Int16 m_iBorderColor = 7;
    Adesk::Int16 m_iXLineColor = 7;
    double m_dTextDist = 0.0;
    // The column style: each column's header text and code letter, in column order.
    std::vector<std::pair<std::wstring, std::wstring>> m_pColumnStyle;

    LegacyRowData() { ensureColumnSlots(0); }
    // Grows every per-column vector to hold at least `count` (and 25) values.
    void ensureColumnSlots(int count);
    int columnCount() const { return m_iColumns > 0 ? m_iColumns : 0; }
};

// The number a text begins with (blanks skipped), truncated toward zero; 0 when the text
// does not begin with a number.
int LeadingNumber(const std::wstring& text);
// 0 without columns, else the leading number of the first cell.
int LegacyRowNumber(const LegacyRowData& row);

// A stacked cell text "lead#<upper#/lower#>tail"; false (parts untouched) when the three
// markers are missing or out of order.
struct StackedText {
    std::wstring lead, upper, lower, tail;
};
bool SplitStackedText(const std::wstring& text, StackedText& parts);

// The style list: 5 reals (scale, row height, text height, margin, text distance), 7
// shorts (colours of horizontal lines, texts, border, vertical lines, the flag word, the
// colour of diagonals, the seventh style value), then per column header/code pair four
// texts: header, width "%f", alignment "%d", code letter. The caller releases it.
resbuf* BuildRowStyleList(const LegacyRowData& row, const double reals[5], const Adesk::Int16 shorts[7],
                          size_t columnGroups);
// The cell texts of the columns, one text item each; null without columns.
resbuf* BuildRowCellTexts(const LegacyRowData& row);

// The rules by which the two formats differ in drawing.
struct LegacyRowDrawRules {
    bool classNameInFirstCell = true;  // the first cell shows the class name when asked
    bool crossEmptyCells = true;       // empty cells but the last are crossed when asked
};

// The text a cell shows.
std::wstring ComposedCellText(const LegacyRowData& row, int column, const LegacyRowDrawRules& rules);

// Measures a text at a height: its width, with the left offset of its box written to
// `offset` (left as it was when the width is 0).
using LegacyTextMeasure = std::function<double(const std::wstring& text, double height, double& offset)>;
// What a draw refreshes before laying the row out: an empty cell gets width 0 and upper
// width -10; a cell that is not stacked gets upper width -10; unless the row keeps its
// widths, every non-empty text (or stacked part) is measured.
void RefreshRowMeasures(LegacyRowData& row, const LegacyRowDrawRules& rules, const LegacyTextMeasure& measure);

// The row's lines and texts from the stored measures. styleWidthFactor is the width factor
// of the text style "standard", or a negative value when it cannot be read (the texts then
// get width factor 0 and the compression ratio keeps its value). `ratio` is the
// compression ratio carried from cell to cell; lastWidthFactor receives the width factor
// of the last text placed.
LegacyPicture LayoutLegacyRow(const LegacyRowData& row, const LegacyRowDrawRules& rules, double styleWidthFactor,
                              double& ratio, double& lastWidthFactor);
// Object snap points in end-point mode: the top-right corner and the position, then both
// moved left column by column.
std::vector<AcGePoint3d> LegacyRowEndPoints(const LegacyRowData& row);
