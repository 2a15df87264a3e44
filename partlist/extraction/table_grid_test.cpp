// Reading a drawn table from its lines and texts, without the drawing: the text clean-up
// of single-line and multiline texts, boundaries merged below 0.0001 and a line 0.001 out
// of level, short lines splitting the whole table, texts on a boundary lost, texts of a
// cell joined, empty cells at a row's end left out, and the grid checks.
#include "partlist/extraction/table_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "partlist/extraction/table_text_cleanup.h"
#include "partlist/frame/text_list_testing.h"

namespace {

using Texts = std::vector<std::wstring>;


TEST(TableTextCleanup, ControlCodesOfTextsAndFormatCodesOfMultilineTexts) {
    struct Case {
        const wchar_t *text, *plain, *multiline;
    } cases[] = {
        {L"%%c20%%P0.1 45%%d", L"φ20±0.1 45°", L"φ20±0.1 45°"},
        {L"%%C%%D%%p", L"φ°±", L"φ°±"},
        {L"{\\fArial;word}", L"{\\fArial;word}", L" word "},
        {L"\\S1^2;", L"\\S1^2;", L"1^2"},
        {L"a\\Pb\\Lc\\l\\O\\o\\~", L"a\\Pb\\Lc\\l\\O\\o\\~", L"abc"},
        {L"\\U+00B0\\u+00B1\\U+2248\\u+00B2\\U+00B3", L"\\U+00B0\\u+00B1\\U+2248\\u+00B2\\U+00B3", L"°±≈^2^3"},
        {L"\\H2.5x;\\C1;红\\W0.8;字", L"\\H2.5x;\\C1;红\\W0.8;字", L"红字"},
        {L"\\\\a\\{b\\}", L"\\\\a\\{b\\}", L"\\a{b}"},
        {L"\\s1/2;与\\S1/2;", L"\\s1/2;与\\S1/2;", L"1/2与1/2"},
        {L"{\\Q15;斜}", L"{\\Q15;斜}", L" 斜 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::wstring(CleanTextString(c.text).GetString()), c.plain);
        EXPECT_EQ(std::wstring(CleanMTextString(c.text).GetString()), c.multiline);
    }
}

TEST(SortUniqueCoordinates, NeighboursCloserThanATenThousandthAreOne) {
    std::vector<double> values = {30, 10, 10.00005, 20, 10.00009, 20.0002};
    SortUniqueCoordinates(values);
    EXPECT_EQ(values, (std::vector<double>{10.00009, 20, 20.0002, 30}));
}

// A 3-row, 3-column table from (0, 30) to (30, 0): lines at x 0, 10, 20, 30 and y 0,
// 10, 20, 30.
TableBoundaries ThreeByThree() {
    TableBoundaries b;
    for (double v : {0.0, 10.0, 20.0, 30.0}) {
        b.AddLine({v, 0, 0}, {v, 30, 0});
        b.AddLine({0, v, 0}, {30, v, 0});
    }
    b.SortAndMerge();
    return b;
}

TEST(ReadTableRows, TextsGoIntoTheOpenCellsTopRowFirst) {
    const TableBoundaries b = ThreeByThree();
    ASSERT_EQ(CheckTableGrid(b), TableGridCheck::Ok);
    const std::vector<TableTextItem> texts = {
        {{2, 25, 0}, L"1"},
        {{12, 25, 0}, L"{\\fSimSun;螺栓}", TableTextKind::MText},
        {{22, 25, 0}, L"%%c10", TableTextKind::Attribute},
        {{2, 15, 0}, L"2"},
        {{12, 15, 0}, L"垫"},
        {{13, 14, 0}, L"圈"},            // a second text of the cell joins the first
        {{20, 5, 0}, L"on a boundary"},  // lost
        {{40, 5, 0}, L"outside"},
    };
    CStringArray rows;
    ReadTableRows(b, texts, rows);
    EXPECT_EQ(TextsOf(rows), (Texts{L"1| 螺栓 |φ10", L"2|垫圈", L""})) << "empty cells at a row's end go; an empty row stays";
}

TEST(TableBoundaries, ShortLinesSplitTheWholeTableAndNearlyLevelLinesCount) {
    TableBoundaries b = ThreeByThree();
    b.AddLine({15, 20, 0}, {15, 30, 0});       // a short vertical line in the top row only
    b.AddLine({0, 5, 0}, {30, 5.0009, 0});     // 0.0009 out of level: at its start's height
    b.AddLine({0, 7, 0}, {30, 7.002, 0});      // too far out of level and plumb: nothing
    b.AddLine({5, 5, 0}, {5, 5, 0});           // point-like: both
    b.SortAndMerge();
    EXPECT_EQ(b.xs, (std::vector<double>{0, 5, 10, 15, 20, 30}));
    EXPECT_EQ(b.ys, (std::vector<double>{0, 5, 10, 20, 30}));
    EXPECT_EQ(b.ColumnCount(), 5);
    EXPECT_EQ(b.RowCount(), 4);
}

TEST(CheckTableGrid, TooManyLinesOrNoCell) {
    TableBoundaries none;
    EXPECT_EQ(CheckTableGrid(none), TableGridCheck::Irregular);
    TableBoundaries onlyRows;
    onlyRows.AddLine({0, 0, 0}, {10, 0, 0});
    onlyRows.AddLine({0, 5, 0}, {10, 5, 0});
    onlyRows.AddLine({0, 0, 0}, {0, 0.5, 0});
    onlyRows.SortAndMerge();
    EXPECT_EQ(CheckTableGrid(onlyRows), TableGridCheck::Irregular);
    TableBoundaries many;
    for (int i = 0; i <= 1001; ++i) many.AddLine({0, i * 1.0, 0}, {10, i * 1.0, 0});
    many.AddLine({0, 0, 0}, {0, 1001, 0});
    many.AddLine({10, 0, 0}, {10, 1001, 0});
    many.SortAndMerge();
    EXPECT_EQ(many.RowCount(), 1001);
    EXPECT_EQ(CheckTableGrid(many), TableGridCheck::TooManyLines);
    many.ys.pop_back();
    EXPECT_EQ(CheckTableGrid(many), TableGridCheck::Ok) << "1000 rows are allowed";
}

}  // namespace
