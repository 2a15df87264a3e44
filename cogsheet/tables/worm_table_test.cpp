// The worm-gear table's settings section read from no file and written back, and its table:
// 65 by 24 at the picked point whatever the drawing scale, a value wider than its column
// drawn exactly W - 1 wide, and no table without rows.
#include <gtest/gtest.h>

#include "cogsheet/frame/drawn_table_test_fixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "ads/input_queue.h"
#include "cogsheet/controls/cogsheet_test_paths.h"
#include "cogsheet/tables/worm_table_drawing.h"
#include "cogsheet/tables/worm_table_state.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/text_measure.h"
#include "ed/document.h"
#include "lisp/lisp_engine.h"
#include "win/file_system.h"

namespace {

class WormSettings : public ::testing::Test {
protected:
    void SetUp() override {
        folder = PictureFolder() / "worm_settings" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A trev.cfg left by an earlier run would defeat the test that needs no file, so the
        // test's own folder is emptied first. SetUp only forms the path and does not create the
        // file.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = winPathFromNative((folder / "trev.cfg").string()).c_str();
        g_wormLayout = TableLayout();
        g_arrWormRows.clear();
    }
    std::filesystem::path folder;
    CString file;
};

TEST_F(WormSettings, NoFileGivesTheDefaultsAndKeepsTheLayout) {
    // Stale values are planted in the layout, the rows and z1 to show the difference: loading
    // resets the rows and the inputs but leaves the layout alone.
    g_wormLayout.w1 = 33;
    g_arrWormRows = {L"old,x,1"};
    WormInputs in;
    in.z1 = 7;
    LoadWormSettings(file, in);
    EXPECT_EQ(in.m, CString(L"1"));
    EXPECT_EQ(in.d1, CString(L"4"));
    EXPECT_EQ(in.z1, 0);
    EXPECT_EQ(g_wormLayout.w1, 33) << "a missing layout key keeps the module's value";
    EXPECT_TRUE(g_arrWormRows.empty());
}

TEST_F(WormSettings, WrittenAndReadBack) {
    WormInputs in;
    // The values differ from the load defaults ("1", "4" and 0), so a checked key that is not
    // written or not read back shows up.
    in.m = L"4";
    in.d1 = L"40";
    in.driveType = 1;
    in.z1 = 2;
    in.z2 = 40;
    in.x2 = -0.5;
    in.haStar = 1;
    in.cStar = 0.2;
    in.b = 30;
    in.decimals = 3;
    g_wormLayout.w3 = 20;
    g_wormLayout.txtColor = 4;
    g_arrWormRows = {L"模数,m,4", L"中心距,a,100"};
    SaveWormSettings(file, in);
    // Clearing the globals ensures that the layout and rows checked below come from the file.
    g_wormLayout = TableLayout();
    g_arrWormRows.clear();
    WormInputs back;
    LoadWormSettings(file, back);
    EXPECT_EQ(back.m, CString(L"4"));
    EXPECT_EQ(back.driveType, 1);
    EXPECT_EQ(back.z2, 40);
    EXPECT_DOUBLE_EQ(back.x2, -0.5);
    EXPECT_DOUBLE_EQ(back.cStar, 0.2);
    EXPECT_EQ(back.decimals, 3);
    EXPECT_EQ(g_wormLayout.w3, 20);
    EXPECT_EQ(g_wormLayout.txtColor, 4);
    ASSERT_EQ(g_arrWormRows.size(), 2u);
    EXPECT_EQ(g_arrWormRows[1], CString(L"中心距,a,100"));
}

class WormTableDrawing : public DrawnTableTest {
protected:
    void SetUp() override {
        DrawnTableTest::SetUp();
        TableLayout l;
        // The columns add up to 30 + 15 + 20 = 65, and four rows of 6 make 24. The origin is the
        // top-right corner, so the table extends left and down from the pick.
        l.w1 = 30, l.w2 = 15, l.w3 = 20, l.offSet = 6;
        l.txtH1 = l.txtH2 = l.txtH3 = 3;
        g_wormLayout = l;
    }
};

TEST_F(WormTableDrawing, FourRowsAtThePickWhateverTheDrawingScale) {
    // A table that followed the drawing scale would come out 130 by 48. The variable is set back
    // to nil after drawing so that it does not stay in the LISP environment.
    lispEvaluate(L"(setq zidur_scale 2)");
    const CString wide = L"蜗杆分度圆柱导程角的很长名称";
    g_arrWormRows = {L"模数,m,4", L"中心距,a,100", wide + L",γ,11.3099", L"蜗轮齿数,Z2,40"};
    // The pick is supplied before the call because DrawWormTable asks for the insertion point
    // while it runs.
    placeAt(100, 50);
    DrawWormTable();
    lispEvaluate(L"(setq zidur_scale nil)");
    const std::vector<Found> all = entities();
    // Four rows need five horizontal lines, and three columns need four vertical ones.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const Found& f) { return f.type == L"LINE"; }), 5 + 4);
    EXPECT_TRUE(line(all, 100, 50, 35, 50)) << "65 wide";
    EXPECT_TRUE(line(all, 100, 26, 35, 26)) << "24 high";
    EXPECT_TRUE(line(all, 80, 50, 80, 26));
    EXPECT_TRUE(line(all, 65, 50, 65, 26));
    ASSERT_NE(text(all, L"100"), nullptr);
    // The value column's centre is 100 - 20 / 2 = 90. The text is in the second row, so its y is
    // 50 - 1.5 * 6 = 41.
    EXPECT_DOUBLE_EQ(text(all, L"100")->x2, 90);
    EXPECT_DOUBLE_EQ(text(all, L"100")->y2, 41);
    // The code column's centre is 100 - (20 + 7.5) = 72.5, and the name column's is 100 - (35 +
    // 15) = 50.
    EXPECT_DOUBLE_EQ(text(all, L"a")->x2, 72.5);
    EXPECT_DOUBLE_EQ(text(all, L"中心距")->x2, 50);
    EXPECT_DOUBLE_EQ(text(all, L"中心距")->widthFactor, 1);

    double size[2] = {0, 0};
    ASSERT_EQ(MeasureTextByEntMake(wide, L"Standard", 3, size), RTNORM);
    // The case needs a name wider than its 30 column; a narrower one would keep factor 1 and the
    // width check below would not apply.
    ASSERT_GT(size[0], 30);
    ASSERT_NE(text(all, wide), nullptr);
    // The factor is the wanted width, 30 - 1 = 29, over the natural width; a text 58 wide would
    // get 0.5.
    EXPECT_NEAR(text(all, wide)->widthFactor, 29 / size[0], 1e-9) << "exactly W1 - 1 wide";
}

TEST_F(WormTableDrawing, NoRowsDrawNothingAndNoPickLeavesNothing) {
    g_arrWormRows.clear();
    DrawWormTable();
    EXPECT_TRUE(entities().empty());
    g_arrWormRows = {L"模数,m,4"};
    // Enter at the insertion prompt is no pick, so what was made at the origin must be gone again
    // afterwards.
    currentInputQueue().push(InputEntry::makeEnter());
    DrawWormTable();
    EXPECT_TRUE(entities().empty());
}

}  // namespace
