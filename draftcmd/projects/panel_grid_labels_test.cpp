// Labels over a grid of panel lines: grid positions, cells and their sizes, and the
// command through the loaded module.
#include "draftcmd/projects/panel_grid_labels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/projects/label_attributes.h"

namespace {

using namespace curtainwall;

// The grid functions are checked directly on hand-written segments, and then the labelling command
// runs through LISP in a drawing built from LINE entities. The second test writes the parameter
// file and draws the lines first, then queues its answers in the order the command asks for them,
// because the command reads them while it runs. What the command drew is read back from the
// drawing through a selection of its INSERT entities.
TEST(PanelGrid, PositionsCellsAndSizes) {
    // Base line along y = 0, then verticals at 0, 1200, 1800 and horizontals at 800, 1600.
    const std::vector<Segment> lines = {{{-100, 0}, {2000, 0}},   {{0, -100}, {0, 1700}},    {{1200, -100}, {1200, 1700}},
                                        {{1800, -100}, {1800, 1700}}, {{-100, 800}, {2000, 800}}, {{-100, 1600}, {2000, 1600}},
                                        {{600, -100}, {600, 1700}}};
    const GridLists lists = GridPositions(lines);
    EXPECT_EQ(lists.alongBase.size(), 4u) << "0, 600, 1200 and 1800 along the base";
    EXPECT_EQ(lists.alongCross.size(), 3u) << "0, 800 and 1600 up the first vertical";
    // Four positions along the base and three across leave 3 x 2 = 6 cells. The two points are the
    // picks on the base line and on the first vertical.
    const std::vector<GridCell> cells = GridCells(lists, lines[0], {10, 5}, {5, 10});
    ASSERT_EQ(cells.size(), 6u);
    std::multiset<std::wstring> sizes;
    for (const GridCell& c : cells) sizes.insert(GridSizeText(c.width) + L"x" + GridSizeText(c.height));
    EXPECT_EQ(sizes.count(L"800x600"), 6u) << "rows parallel to the picked base line: 800 across, 600 along";
    // The pair fixes where a size tips over to the next whole number: plain rounding would give
    // 600 for both values, plain truncation 599 for both.
    EXPECT_EQ(GridSizeText(599.96), L"600");
    EXPECT_EQ(GridSizeText(599.94), L"599");
}

class PanelGridLabels : public PartDrawingTest {
protected:
    static void line(double x1, double y1, double x2, double y2) {
        lispEvaluate(L"(entmake (list '(0 . \"LINE\") (list 10 " + Number(x1) + L" " + Number(y1) + L" 0.0) (list 11 " +
                         Number(x2) + L" " + Number(y2) + L" 0.0)))",
                     nullptr);
    }
};

TEST_F(PanelGridLabels, EveryCellIsLabelledAndEqualSizesShareANumber) {
    std::filesystem::create_directories(installCopy / "base" / "2017" / "SCLB");
    writeFile(installCopy / "base" / "2017" / "SCLB" / "SCLB.prj",
              "[Form1]\r\nLB_JFHD=\r\nDanBanBianHao=A-\r\nLB_BianHao3=5\r\n");
    for (double x : {0.0, 1200.0, 1800.0}) line(x, -100, x, 1700);
    for (double y : {0.0, 800.0, 1600.0}) line(-100, y, 2000, y);
    // The horizontals are drawn last and y = 1600 is the last of them, so this is the handle of
    // the top line. It has to be read before the command adds entities.
    const std::wstring first = LispText(L"(cdr (assoc 5 (entget (entlast))))");
    answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter(), InputEntry::makePickHandle(first, 0, 1600),
            InputEntry::makePickAt(0, 1600)});
    lispEvaluate(L"(PLSCLB_lsp)", nullptr);
    EXPECT_TRUE(LispHolds(L"(equal ZrvCurtainWallJiaoFeng 100.0)"));
    // Three verticals and three horizontals enclose 2 x 2 = 4 cells. This is an ASSERT because the
    // code below dereferences the selection result, which needs at least one INSERT.
    ASSERT_EQ(count(L"INSERT"), 4) << transcript();
    std::set<std::wstring> numbers;
    resbuf* value = nullptr;
    lispEvaluate(L"(ssget \"X\" '((0 . \"INSERT\")))", &value);
    int32_t n = 0;
    acedSSLength(value->resval.rlname, &n);
    for (int32_t i = 0; i < n; ++i) {
        ads_name e;
        acedSSName(value->resval.rlname, i, e);
        // The label number is the first attribute. The set drops repeats, so four labels of two
        // widths leave two numbers, counted up from the 5 in LB_BianHao3.
        numbers.insert(AttributeValuesOf(e).front().GetString());
    }
    acutRelRb(value);
    EXPECT_EQ(numbers, (std::set<std::wstring>{L"A-0005", L"A-0006"})) << "1200 wide and 600 wide cells";
}

}  // namespace
