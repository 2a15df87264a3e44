// Rules of the older parts-list rows that need no host: row numbers, stacked texts, the
// style list, measuring and the layout of lines and texts.
#include "annocore/legacy/legacy_row_data.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "annocore/legacy/resbuf_chain_builder.h"
#include "draftlib/number_text.h"

// Measures the cells of a parts-list row and lays them out as lines and texts. RefreshRowMeasures
// fills the widths that LayoutLegacyRow reads, so it must run first and with the same rules; both
// take a cell's text from ComposedCellText and split it with SplitStackedText, so they agree on
// what is shown. The per-column arrays share one index and are grown together here, with the size
// of m_szCell standing for them all. The row's position is its bottom right corner, and columns
// are placed leftwards from the last to the first.
void LegacyRowData::ensureColumnSlots(int count) {
    const size_t size = static_cast<size_t>(std::max(count, kLegacyRowColumnSlots));
    if (m_szCell.size() >= size) return;
    m_szCell.resize(size);
    for (auto* values : {&m_dColWidth, &m_dTextWidth, &m_dUpperWidth, &m_dLowerWidth, &m_dTailWidth, &m_dTextOffset})
        values->resize(size, 0.0);
    m_iAlign.resize(size, 0);
}

// Reads a number at the start of the text and drops its fraction: "12.7a" gives 12. Text without a
// leading number gives 0, as do infinity and NaN.
int LeadingNumber(const std::wstring& text) {
    const wchar_t* start = text.c_str();
    while (*start == L' ' || *start == L'\t') ++start;
    wchar_t* end = nullptr;
    const double value = std::wcstod(start, &end);
    if (end == start || !std::isfinite(value)) return 0;
    // Limits are applied before the cast, since converting a double outside the int range is
    // undefined; "3000000000" gives 2147483647.
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}

int LegacyRowNumber(const LegacyRowData& row) {
    return row.columnCount() < 1 ? 0 : LeadingNumber(row.m_szCell[0]);
}

// "A#<B#/C#>D" gives A, B, C and D, and each piece may be empty. Only the first occurrence of each
// marker counts; when one is missing or they are out of order, the result is false and parts stays
// as it was.
bool SplitStackedText(const std::wstring& text, StackedText& parts) {
    const size_t open = text.find(L"#<");
    const size_t slash = text.find(L"#/");
    const size_t close = text.find(L"#>");
    if (open == std::wstring::npos || slash == std::wstring::npos || close == std::wstring::npos) return false;
    if (!(open < slash && slash < close)) return false;
    parts.lead = text.substr(0, open);
    // The 2 skips the marker itself. Markers cannot overlap, as their second character is not '#',
    // so with the order checked no length here goes below 0.
    parts.upper = text.substr(open + 2, slash - open - 2);
    parts.lower = text.substr(slash + 2, close - slash - 2);
    parts.tail = text.substr(close + 2);
    return true;
}

resbuf* BuildRowStyleList(const LegacyRowData& row, const double reals[5], const Adesk::Int16 shorts[7],
                          size_t columnGroups) {
    ResbufChainBuilder list;
    for (int i = 0; i < 5; ++i) list.real(reals[i]);
    for (int i = 0; i < 7; ++i) list.shortInt(shorts[i]);
    // Stops at the shortest of the requested count, the style list and the widths. m_iAlign has no
    // test of its own and relies on having as many slots as m_dColWidth.
    for (size_t i = 0; i < columnGroups && i < row.m_pColumnStyle.size() && i < row.m_dColWidth.size(); ++i) {
        list.text(row.m_pColumnStyle[i].first.c_str());
        list.text(FixedPointText(row.m_dColWidth[i]).c_str());
        list.text(std::to_wstring(row.m_iAlign[i]).c_str());
        list.text(row.m_pColumnStyle[i].second.c_str());
    }
    return list.release();
}

resbuf* BuildRowCellTexts(const LegacyRowData& row) {
    if (row.columnCount() < 1) return nullptr;
    ResbufChainBuilder list;
    // Empty cells are added too, so that a text's place in the list equals its column.
    for (int i = 0; i < row.columnCount(); ++i) list.text(row.m_szCell[i].c_str());
    return list.release();
}

// The measures and the layout must both use this text: with class name "GB" and first cell "12",
// the width has to be that of "GB12".
std::wstring ComposedCellText(const LegacyRowData& row, int column, const LegacyRowDrawRules& rules) {
    if (column == 0 && rules.classNameInFirstCell && row.m_bShowClass == 1 && !row.m_sClassName.empty())
        return row.m_sClassName + row.m_szCell[0];
    return row.m_szCell[column];
}

void RefreshRowMeasures(LegacyRowData& row, const LegacyRowDrawRules& rules, const LegacyTextMeasure& measure) {
    const double t = row.m_dTextHeight;
    // Kept widths skip the measuring only; the loop still resets the values of empty cells and the
    // upper width of plain ones.
    const bool measuring = row.m_bKeepWidths != 1;
    for (int i = row.columnCount() - 1; i >= 0; --i) {
        const std::wstring text = ComposedCellText(row, i, rules);
        // An empty first cell can still show the class name, so the composed text is tested as
        // well.
        if (row.m_szCell[i].empty() && text.empty()) {
            row.m_dTextWidth[i] = 0.0;
            row.m_dUpperWidth[i] = -10.0;
            continue;
        }
        StackedText parts;
        if (!SplitStackedText(text, parts)) {
            if (measuring) row.m_dTextWidth[i] = measure(text, t, row.m_dTextOffset[i]);
            // Marks a cell without a stack. The layout does not rely on the mark, as it splits the
            // text again.
            row.m_dUpperWidth[i] = -10.0;
            continue;
        }
        if (!measuring) continue;
        double unused = 0.0;
        if (!parts.lead.empty()) row.m_dTextWidth[i] = measure(parts.lead, t, row.m_dTextOffset[i]);
        // Upper and lower pieces are measured at half height because they are drawn so. Their
        // offsets are discarded; only the one measured with the lead is kept.
        if (!parts.upper.empty()) row.m_dUpperWidth[i] = measure(parts.upper, t / 2.0, unused);
        if (!parts.lower.empty()) row.m_dLowerWidth[i] = measure(parts.lower, t / 2.0, unused);
        if (!parts.tail.empty()) row.m_dTailWidth[i] = measure(parts.tail, t, unused);
    }
}

namespace {

// The width factor that fits a text of total width T into column i, and the ratio by
// which the text is compressed. A text without width, or a fit that gives no usable
// factor (a column narrower than its margins), keeps its natural width.
double FitCellWidthFactor(const LegacyRowData& row, int i, double total, double styleFactor, double& ratio) {
    // Returns before ratio is set, so ratio keeps the value the caller passed in.
    if (styleFactor < 0.0) return 0.0;
    // Written as a negation so that a NaN total is caught too, before it reaches the division.
    if (!(total > 0.0)) {
        ratio = 1.0;
        return styleFactor;
    }
    // Style factor 1, column 20, margin 1 and total 36 give 18 / 36 = 0.5, and the text is
    // compressed by half. A total of 12 gives 1.5, which is not below the style's factor, so the
    // text is not stretched.
    const double fitted = styleFactor * (row.m_dColWidth[i] - 2.0 * row.m_dTextMargin) / total;
    if (styleFactor > fitted && fitted > 0.0 && std::isfinite(fitted)) {
        ratio = fitted / styleFactor;
        return fitted;
    }
    ratio = 1.0;
    return styleFactor;
}

// m_iOuterSides tells which horizontal edges lie on the table's border: -1 the top, 1 the bottom,
// 2 both. Any other value gives both edges the inner line colour.
Adesk::Int16 TopColour(const LegacyRowData& row) {
    return row.m_iOuterSides == -1 || row.m_iOuterSides == 2 ? row.m_iBorderColor : row.m_iHLineColor;
}

Adesk::Int16 BottomColour(const LegacyRowData& row) {
    return row.m_iOuterSides == 1 || row.m_iOuterSides == 2 ? row.m_iBorderColor : row.m_iHLineColor;
}

}  // namespace

// On return, ratio and lastWidthFactor hold the result of the last cell fitted, which is the
// leftmost one with text, since the loop runs from right to left. A row without any text leaves
// both as they came in.
LegacyPicture LayoutLegacyRow(const LegacyRowData& row, const LegacyRowDrawRules& rules, double styleWidthFactor,
                              double& ratio, double& lastWidthFactor) {
    LegacyPicture picture;
    const AcGePoint3d& at = row.m_ptPosition;
    const double h = row.m_dRowHeight;
    const double t = row.m_dTextHeight;
    AcGePoint3d topRight(at.x, at.y + h, 0.0);
    AcGePoint3d bottomRight = at;
    // The right border is drawn once here; each cell then adds its top, left and bottom, so no
    // vertical line is drawn twice.
    picture.push_back(LegacyLine(topRight, bottomRight, row.m_iBorderColor));
    const int n = row.columnCount();
    for (int i = n - 1; i >= 0; --i) {
        const double width = row.m_dColWidth[i];
        const AcGePoint3d topLeft(topRight.x - width, topRight.y, topRight.z);
        const AcGePoint3d bottomLeft(bottomRight.x - width, bottomRight.y, bottomRight.z);
        picture.push_back(LegacyLine(topRight, topLeft, TopColour(row)));
        picture.push_back(LegacyLine(topLeft, bottomLeft, i == 0 ? row.m_iBorderColor : row.m_iVLineColor));
        picture.push_back(LegacyLine(bottomLeft, bottomRight, BottomColour(row)));
        const std::wstring text = ComposedCellText(row, i, rules);
        if (text.empty()) {
            // The last column is left out: in a row of four, only empty cells 0 to 2 get the
            // diagonal.
            if (rules.crossEmptyCells && row.m_bCrossEmpty == 1 && i < n - 1)
                picture.push_back(LegacyLine(topRight, bottomLeft, row.m_iXLineColor));
        } else {
            const double offset = row.m_dTextOffset[i];
            StackedText parts;
            const bool stacked = SplitStackedText(text, parts);
            double total = row.m_dTextWidth[i];
            double larger = 0.0;
            if (stacked) {
                int pieces = parts.lead.empty() ? 0 : 1;
                if (!parts.upper.empty()) ++pieces;
                if (!parts.lower.empty() && pieces == 1) pieces = 2;
                if (!parts.tail.empty()) ++pieces;
                // The two pieces stand one above the other, so only the wider one takes up room in
                // the line.
                larger = row.m_dUpperWidth[i] > row.m_dLowerWidth[i] ? row.m_dUpperWidth[i] : row.m_dLowerWidth[i];
                // With all four pieces there are two gaps of 0.13 t. Widths 10, 4, 5 and 6 at t =
                // 5 and offset 0 give 10 + 5 + 6 + 1.3 = 22.3.
                total = row.m_dTextWidth[i] + larger + row.m_dTailWidth[i] + (pieces - 1) * 0.13 * t;
                if (!parts.tail.empty()) total += 0.5 * offset;
            }
            const double factor = FitCellWidthFactor(row, i, total, styleWidthFactor, ratio);
            lastWidthFactor = factor;
            // Widths and offsets were measured uncompressed, so each is multiplied by r before it
            // is used as a distance in the cell.
            const double r = ratio;
            double y = bottomLeft.y + row.m_dTextDist;
            double x = 0.0;
            // -1 sets the text at the left margin, 0 centres it and any other value sets it at the
            // right margin. Centring ignores the margin: a total of 12 in a column of 20 starts 4
            // from the left, with r = 1 and offset 0.
            const Adesk::Int16 align = row.m_iAlign[i];
            if (align == -1) x = bottomLeft.x + row.m_dTextMargin - r * offset;
            else if (align == 0) x = bottomLeft.x + (width - r * total) / 2.0 - r * offset;
            else x = bottomRight.x - row.m_dTextMargin - r * (total + offset);
            const double z = at.z;
            const Adesk::Int16 colour = row.m_iTextColor;
            if (!stacked) {
                picture.push_back(LegacyText(AcGePoint3d(x, y, z), text, t, factor, colour));
            } else {
                if (!parts.lead.empty()) picture.push_back(LegacyText(AcGePoint3d(x, y, z), parts.lead, t, factor, colour));
                // Moves x past the lead and one gap; upper and lower piece both start there.
                x += r * (row.m_dTextWidth[i] + 0.13 * t + 0.5 * offset);
                if (!parts.lower.empty())
                    picture.push_back(LegacyText(AcGePoint3d(x, y, z), parts.lower, t / 2.0, factor, colour));
                // The lower piece stays on the lead's baseline and the upper one is raised, by 3.1
                // at t = 5. The tail below takes the rise back to return to the baseline.
                y += 0.62 * t;
                if (!parts.upper.empty())
                    picture.push_back(LegacyText(AcGePoint3d(x, y, z), parts.upper, t / 2.0, factor, colour));
                if (!parts.tail.empty()) {
                    x += r * (larger + 0.13 * t);
                    y -= 0.62 * t;
                    picture.push_back(LegacyText(AcGePoint3d(x, y, z), parts.tail, t, factor, colour));
                }
            }
        }
        // This cell's left corners are the next cell's right ones, so the columns join without
        // gaps.
        topRight = topLeft;
        bottomRight = bottomLeft;
    }
    return picture;
}

// Walks the columns as the layout does, so the points fall on the ends of its vertical lines. The
// right pair comes first, top before bottom: two columns give six points, and a row without
// columns gives two.
std::vector<AcGePoint3d> LegacyRowEndPoints(const LegacyRowData& row) {
    AcGePoint3d top(row.m_ptPosition.x, row.m_ptPosition.y + row.m_dRowHeight, 0.0);
    AcGePoint3d bottom = row.m_ptPosition;
    std::vector<AcGePoint3d> points{top, bottom};
    for (int i = row.columnCount() - 1; i >= 0; --i) {
        top.x -= row.m_dColWidth[i];
        bottom.x -= row.m_dColWidth[i];
        points.push_back(top);
        points.push_back(bottom);
    }
    return points;
}
