// The involute gear table drawn and placed: the lines and text points of two rows, the
// shared name cell of the mating gear, stacked deviations, symbol codes, the drawing
// scale, and a placement answered with Enter.
#include "cogsheet/involute/table_drawing.h"

#include <gtest/gtest.h>

#include "cogsheet/frame/drawn_table_test_fixture.h"

#include <algorithm>
#include <cmath>

#include "ads/input_queue.h"
#include "cogsheet/involute/parameter_table.h"
#include "cogsheet/involute/table_state.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "ads/selection/selection_sets.h"
#include "ed/document.h"
#include "lisp/lisp_engine.h"
#include "cogsheet/controls/cogsheet_test_paths.h"
#include "draftlib/text_file_lines.h"

namespace {

// Draws small tables into a real document and checks the entities left after placing. Each test
// sets the row texts, queues the user's answer, calls DrawJkxclTable and reads the entities back.
// The answer must be queued first because the drawing call itself asks for the point. Expected
// coordinates are the picked top-right corner minus the column widths and row heights set in
// SetUp.
class JkxclTableDrawing : public DrawnTableTest {
protected:
    // The layout, symbols and deviation texts are globals that tests change, so they are all set
    // again here. The base set-up runs first.
    void SetUp() override {
        DrawnTableTest::SetUp();
        TableLayout l;
        // The widths add up to 90, so a corner at x = 100 puts the left border at x = 10.
        l.w1 = 40, l.w2 = 20, l.w3 = 30, l.offSet = 8;
        l.txtH1 = l.txtH2 = l.txtH3 = 3.5;
        l.align1 = l.align2 = l.align3 = 1;
        l.txtColor = 3, l.tableColor = 2;
        g_jkxclLayout = l;
        g_arrSymbols.clear();
        g_strSpcX = g_strXpcX = g_strSpcD = g_strXpcD = L"";
    }
};

TEST_F(JkxclTableDrawing, TwoRowsPlacedByTheirTopRightCorner) {
    g_arrParamRows = {L"模数,m,2", L"齿数,Z,20"};
    placeAt(100, 50);
    DrawJkxclTable();
    const std::vector<Found> all = entities();
    EXPECT_EQ(count(all, L"INSERT"), 0) << "exploded";
    // One line above each row, then the bottom border and four verticals.
    EXPECT_EQ(count(all, L"LINE"), 2 + 5);
    EXPECT_EQ(count(all, L"TEXT"), 6);
    for (double y : {50.0, 42.0, 34.0}) EXPECT_TRUE(line(all, 100, y, 10, y)) << y;
    // From the right: the border at 100, then 100 - 30 = 70, 70 - 20 = 50 and 50 - 40 = 10.
    for (double x : {100.0, 10.0, 70.0, 50.0}) EXPECT_TRUE(line(all, x, 50, x, 34)) << x;
    // Centred texts: value at (-15, -4), code at (-40, -4), name at (-70, -4) from the corner.
    ASSERT_NE(text(all, L"2"), nullptr);
    EXPECT_DOUBLE_EQ(text(all, L"2")->x2, 85);
    EXPECT_DOUBLE_EQ(text(all, L"2")->y2, 46);
    EXPECT_DOUBLE_EQ(text(all, L"m")->x2, 60);
    EXPECT_DOUBLE_EQ(text(all, L"模数")->x2, 30);
}

TEST_F(JkxclTableDrawing, MatingGearRowsShareTheirNameCell) {
    // The last two rows form the pair, so the lower one has index 4 and its upper line lies at 100
    // - 4 × 8 = 68.
    g_arrParamRows = {L"a,b,1", L"c,d,2", L"e,f,3", L"配对齿轮,配偶图号,A-1", L"配对齿轮,齿数,40"};
    placeAt(200, 100);
    DrawJkxclTable();
    const std::vector<Found> all = entities();
    EXPECT_TRUE(line(all, 200, 68, 150, 68)) << "the row line under the shared cell stops at the code column";
    EXPECT_FALSE(line(all, 200, 68, 110, 68));
    const long names = std::count_if(all.begin(), all.end(), [](const Found& f) { return f.text == L"配对齿轮"; });
    EXPECT_EQ(names, 1);
    // The name is first centred in row 3 at 100 - 28 = 72, then moved down by half a row, 4, to
    // 68.
    EXPECT_DOUBLE_EQ(text(all, L"配对齿轮")->y2, 68);
    EXPECT_NE(text(all, L"配偶图号"), nullptr);
    EXPECT_NE(text(all, L"40"), nullptr);
}

// The combined centre distance's name is two lines; both stay inside the row's lines
// (a quarter millimetre clear), at the name height when it fits, smaller when the row is low.
TEST_F(JkxclTableDrawing, TwoLineCentreDistanceNameStaysInsideItsRow) {
    struct Case {
        double rowHeight, nameHeight, drawnHeight;
    };
    // The greatest height that fits is 3.5, 5.5, 3 and 4.5 for these rows. The first case meets
    // the limit exactly, the second lies below it and the last two are reduced to it.
    for (const Case& c : {Case{8, 3.5, 3.5}, Case{12, 3.5, 3.5}, Case{7, 3.5, 3.0}, Case{10, 5, 4.5}}) {
        // A new document for every case, so that the text search cannot find lines drawn by the
        // case before.
        acDocManager->destroyAllDocuments();
        acDocManager->createDocument(L"Drawing1.dwg");
        g_jkxclLayout.offSet = c.rowHeight;
        g_jkxclLayout.txtH1 = c.nameHeight;
        g_arrParamRows = {L"齿轮副中心距及其极限偏差,a±fa,112.5"};
        placeAt(200, 100);
        DrawJkxclTable();
        const std::vector<Found> all = entities();
        for (const wchar_t* line : {L"齿轮副中心距", L"及其极限偏差"}) {
            const Found* t = text(all, line);
            ASSERT_NE(t, nullptr) << line;
            EXPECT_DOUBLE_EQ(t->height, c.drawnHeight) << c.rowHeight << " " << c.nameHeight;
            // y2 is the middle of the text, so half the height is added to reach its upper edge.
            // The small tolerance is needed because several cases touch the clearance exactly.
            EXPECT_LE(t->y2 + t->height / 2, 100 - 0.25 + 1e-9) << line << " row " << c.rowHeight;
            EXPECT_GE(t->y2 - t->height / 2, 100 - c.rowHeight + 0.25 - 1e-9) << line << " row " << c.rowHeight;
        }
        // The middles lie further apart than one text height, so the two lines do not overlap.
        EXPECT_GT(text(all, L"齿轮副中心距")->y2 - text(all, L"及其极限偏差")->y2, c.drawnHeight);
    }
}

TEST_F(JkxclTableDrawing, StackedDeviationsSymbolCodesAndEmptyCells) {
    g_strSpcX = L" -0.10";
    g_strXpcX = L"0.2";
    g_arrSymbols = {L"fpt,{\\W0.8;f}\\H0.7x;pt"};
    // The first row has the X marker and takes the pinion deviations, the second has a code listed
    // among the symbols, and the third has three "NULL" fields that become empty cells.
    g_arrParamRows = {L"公法线长度X,Wk,32.123", L"单个齿距偏差,fpt,±0.013", L"NULL,NULL,NULL"};
    placeAt(200, 100);
    DrawJkxclTable();
    const std::vector<Found> all = entities();
    // One for the value with its deviations, one for the symbol code; the other cells are plain
    // texts.
    EXPECT_EQ(count(all, L"MTEXT"), 2);
    EXPECT_NE(text(all, L"\\A1;32.123{\\H0.6x;\\S-0.10^+0.2;}"), nullptr);
    EXPECT_NE(text(all, L"{\\W0.8;f}\\H0.7x;pt"), nullptr);
    EXPECT_NE(text(all, L"公法线长度"), nullptr);
    EXPECT_EQ(g_strXpcX, CString(L"+0.2"));
    EXPECT_EQ(count(all, L"LINE"), 3 + 5) << "the empty row still has its lines";
    EXPECT_EQ(DeviationTextForTable(L"0"), CString(L" 0"));
    EXPECT_EQ(DeviationTextForTable(L"  "), CString(L""));
}

TEST_F(JkxclTableDrawing, DrawingScaleAndAPlacementLeftOpen) {
    lispEvaluate(L"(setq zidur_scale 2.0)");
    g_arrParamRows = {L"模数,m,2"};
    placeAt(200, 100);
    DrawJkxclTable();
    std::vector<Found> all = entities();
    // At scale 2 the width is 180 and the row height 16, so the left border lies at 200 - 180 = 20
    // and the lower line at 100 - 16 = 84.
    EXPECT_TRUE(line(all, 200, 100, 20, 100));
    EXPECT_TRUE(line(all, 200, 84, 20, 84));
    // Cleared so that the scale does not carry over into later drawings.
    lispEvaluate(L"(setq zidur_scale nil)");
    acDocManager->destroyAllDocuments();
    // Starts with an empty document; otherwise the first table's entities would still be found
    // below.
    acDocManager->createDocument(L"Drawing2.dwg");
    currentInputQueue().push(InputEntry::makeEnter());
    DrawJkxclTable();
    EXPECT_TRUE(entities().empty()) << "nothing remains without a point";
}

TEST_F(JkxclTableDrawing, InstalledSymbolFileDrawsTheToleranceCodesFormatted) {
    CStringArray lines;
    ReadTextFileLines(InstalledFile("base/2008/UsefulPart/cogsheet/Jkxcl/symbol.dat").c_str(), lines);
    // Stops here when the file was not read, before the missing symbols show up as wrong entity
    // counts.
    ASSERT_GE(lines.GetSize(), 20);
    g_arrSymbols.clear();
    for (int i = 0; i < lines.GetSize(); ++i) g_arrSymbols.push_back(lines[i]);
    g_arrParamRows = {L"齿廓总偏差,Fα,0.011", L"径向综合总偏差,F\"i,0.04", L"最小侧隙,jnmin,0.1", L"齿数,Z,20"};
    placeAt(200, 100);
    DrawJkxclTable();
    const std::vector<Found> all = entities();
    EXPECT_EQ(count(all, L"MTEXT"), 3) << "every code but Z is a formatted symbol";
    // An empty upper part with α below the caret draws a subscript.
    EXPECT_NE(text(all, L"F{\\H0.7x;\\S^α;}"), nullptr);
    EXPECT_NE(text(all, L"F{\\H0.7x;\\S″^i;}"), nullptr);
    EXPECT_NE(text(all, L"Z"), nullptr);
}

}  // namespace
