// The sprocket table drawn and placed: its lines with the merged last row, the stacked MR
// and dr cells, the fitted tooth-form caption, the drawing scale, and a placement answered
// with Enter.
#include "cogsheet/tables/chain_table_drawing.h"

#include <gtest/gtest.h>

#include "cogsheet/frame/drawn_table_test_fixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ads/input_queue.h"
#include "cogsheet/tables/chain_table_state.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/text_measure.h"
#include "ed/document.h"
#include "lisp/lisp_engine.h"

namespace {

// DrawChainTable takes no arguments and reads the two globals, so the fixture fills both before
// each test. A test may then change single layout fields without affecting the next one.
class ChainTableDrawing : public DrawnTableTest {
protected:
    void SetUp() override {
        DrawnTableTest::SetUp();
        // A local layout starts from the type's own defaults, so nothing an earlier test left in
        // g_chainLayout survives the assignment below.
        TableLayout l;
        l.w1 = l.w2 = l.w3 = 30;
        l.offSet = 5;
        l.txtH1 = l.txtH2 = l.txtH3 = 2.5;
        l.txtColor = 3;
        l.tableColor = 2;
        g_chainLayout = l;
        ChainTableInputs in;
        in.cs = L"25";
        in.p = 12.7;
        in.d1 = in.dr = 7.92;
        in.mr = 109.05;
        in.mrUp = L"0";
        in.mrDown = L"-0.25";
        in.drUp = L"+0.01";
        in.drDown = L"0";
        g_chainCells = PrepareChainCells(in);
    }
};

TEST_F(ChainTableDrawing, SixRowsWithStackedMeasuresPlacedByTheTopRightCorner) {
    placeAt(100, 50);
    DrawChainTable();
    const std::vector<Found> all = entities();
    EXPECT_EQ(count(all, L"INSERT"), 0) << "exploded";
    // Seven horizontals bound the six rows, and four verticals bound the three columns.
    EXPECT_EQ(count(all, L"LINE"), 7 + 4);
    for (int i = 0; i <= 6; ++i) EXPECT_TRUE(line(all, 100, 50 - 5 * i, 10, 50 - 5 * i)) << i;
    EXPECT_TRUE(line(all, 100, 50, 100, 20));
    // This line ends after five rows, at 50 - 5 * 5 = 25, while the other verticals reach 20.
    EXPECT_TRUE(line(all, 70, 50, 70, 25)) << "the last row's code and value cells are merged";
    EXPECT_TRUE(line(all, 40, 50, 40, 20));
    EXPECT_TRUE(line(all, 10, 50, 10, 20));

    EXPECT_EQ(count(all, L"MTEXT"), 2);
    // The upper deviation stands before the caret and the lower one after it. A zero gets a blank
    // where the other carries its sign.
    EXPECT_NE(text(all, L"\\A1;109.05{\\H0.6x;\\S 0^-0.25;}"), nullptr);
    EXPECT_NE(text(all, L"\\A1;7.92{\\H0.6x;\\S+0.01^ 0;}"), nullptr);
    for (const wchar_t* t : {L"节距", L"P", L"12.7", L"滚子直径", L"d1", L"齿数", L"Z", L"25", L"量柱测量距", L"Mr",
                             L"量柱直径", L"dr", L"齿形", L"按GB/T1243-2006制造"})
        EXPECT_NE(text(all, t), nullptr) << CStringA(t).GetString();
    // Left-aligned cells: one unit inside the left edge of the column, in the row's middle.
    ASSERT_NE(text(all, L"12.7"), nullptr);
    // The value column's left edge is 100 - 30 = 70, plus one unit of margin; the third row's
    // middle is 50 - 2.5.
    EXPECT_DOUBLE_EQ(text(all, L"12.7")->x2, 71);
    EXPECT_DOUBLE_EQ(text(all, L"12.7")->y2, 47.5);
    EXPECT_DOUBLE_EQ(text(all, L"齿形")->x2, 11);
    // The merged cell begins where the code column does, at x = 40, so the caption starts at 41.
    EXPECT_DOUBLE_EQ(text(all, L"按GB/T1243-2006制造")->x2, 41);
    EXPECT_DOUBLE_EQ(text(all, L"按GB/T1243-2006制造")->y2, 22.5);
}

TEST_F(ChainTableDrawing, TheCaptionIsFittedIntoTheMergedCell) {
    // Columns of 10 and 10 make a merged cell of 20, which leaves 18 for the caption after the two
    // units of margin.
    g_chainLayout.w2 = g_chainLayout.w3 = 10;
    g_chainLayout.align2 = 1;
    placeAt(100, 50);
    DrawChainTable();
    const std::vector<Found> all = entities();
    const Found* caption = text(all, L"按GB/T1243-2006制造");
    ASSERT_NE(caption, nullptr);
    double size[2] = {0, 0};
    ASSERT_EQ(MeasureTextByEntMake(L"按GB/T1243-2006制造", L"standard", 2.5, size), RTNORM);
    // The caption must be wider than the cell at its natural width, or no squeezing would take
    // place and the factor below would prove nothing.
    ASSERT_GT(size[0], 18);
    EXPECT_NEAR(caption->widthFactor, 18 / size[0], 1e-9);
    // The insertion point is 100 and half the merged width is 10.
    EXPECT_DOUBLE_EQ(caption->x2, 90) << "centred in the merged cell";
    EXPECT_DOUBLE_EQ(text(all, L"齿数")->widthFactor, 1) << "a narrower text keeps its width";
}

TEST_F(ChainTableDrawing, DrawingScaleAndAPlacementLeftOpen) {
    // The scale comes from a Lisp variable and multiplies the whole block: 90 by 30 becomes 180 by
    // 60, and text of height 2.5 becomes 5.
    lispEvaluate(L"(setq zidur_scale 2)");
    placeAt(200, 100);
    DrawChainTable();
    const std::vector<Found> all = entities();
    EXPECT_TRUE(line(all, 200, 100, 20, 100)) << "90 wide at scale 2";
    EXPECT_TRUE(line(all, 200, 40, 20, 40)) << "30 high at scale 2";
    EXPECT_DOUBLE_EQ(text(all, L"节距")->height, 5);
    // The variable is cleared so that the scale of 2 does not carry on into the next placement.
    lispEvaluate(L"(setq zidur_scale nil)");
    // A fresh drawing holds none of the entities placed above, so the final check sees just what
    // the second call leaves behind.
    acDocManager->destroyAllDocuments();
    acDocManager->createDocument(L"Drawing2.dwg");
    currentInputQueue().push(InputEntry::makeEnter());
    DrawChainTable();
    EXPECT_TRUE(entities().empty()) << "nothing remains without a point";
}

}  // namespace
