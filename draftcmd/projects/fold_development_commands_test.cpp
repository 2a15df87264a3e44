// Fold-edge developments and relief cuts through the loaded module.
#include <gtest/gtest.h>

#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

// Runs the four commands on small drawings and checks the resulting lines by coordinates, colour
// and count. Each case draws its lines, queues the picks in the order of the command's prompts and
// only then evaluates the command. The parameters helper rewrites the settings file between runs,
// so one test can go through several kinds.
class FoldDevelopments : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static void line(double x1, double y1, double x2, double y2) {
        eval(L"(entmake (list '(0 . \"LINE\") (list 10 " + Number(x1) + L" " + Number(y1) + L" 0.0) (list 11 " +
             Number(x2) + L" " + Number(y2) + L" 0.0)))");
    }
    void parameters(const std::string& keys) {
        writeFile(installCopy / "base" / "2017" / "ZheBianZhanKai" / "ZheBianZhanKai.prj", "[Form1]\r\n" + keys);
    }
    static InputEntry at(double x, double y) { return InputEntry::makePickAt(x, y); }
};

TEST_F(FoldDevelopments, FullKindWithEmptySizes) {
    parameters("ZB_Width=\r\nDB_Delet=\r\nPD1=1\r\nPD2=0\r\n");
    // The neighbours are drawn in travel order, down into the edge's start and up from its end, so
    // the left of all three lines points into the U.
    line(0, 100, 0, 0);
    line(0, 0, 100, 0);
    line(100, 0, 100, 100);
    // Edge first, then the neighbour at its start, then the one at its end; DevelopFull relies on
    // that order.
    answer({at(50, 0), at(0, 50), at(100, 50)});
    eval(L"(ZBZK_lsp)");
    EXPECT_TRUE(hasLine(2, 2, 98, 2)) << transcript();
    EXPECT_TRUE(hasLine(2, 100, 2, 2));
    EXPECT_TRUE(hasLine(98, 2, 98, 100));
    EXPECT_TRUE(hasLine(4, -8, 96, -8)) << "a strip 10 wide, shortened by 2 at both ends";
    // "-" stands for the three picked lines, which have no colour of their own. The list is in
    // value order, since the lines of colour 2 are drawn before those of colour 0.
    EXPECT_EQ(groupValues(L"LINE", 62), (std::vector<std::wstring>{L"-", L"-", L"-", L"0", L"0", L"0", L"2", L"2",
                                                                   L"2"}));
}

TEST_F(FoldDevelopments, SimpleKindOtherPairsAndPicksThatAreNoLines) {
    parameters("ZB_Width=25\r\nPD1=0\r\nPD2=1\r\n");
    line(0, 0, 500, 0);
    answer({at(250, 0)});
    eval(L"(ZBZK_lsp)");
    // The edge runs towards positive x, so its right side, where the strip goes, is below it.
    EXPECT_TRUE(hasLine(0, -25, 500, -25)) << transcript();
    EXPECT_TRUE(hasLine(0, -25, 0, 0));
    EXPECT_TRUE(hasLine(500, -25, 500, 0));
    // Both kinds at once: nothing; a circle picked: nothing.
    parameters("PD1=1\r\nPD2=1\r\n");
    answer({at(250, 0)});
    eval(L"(ZBZK_lsp)");
    eval(L"(entmake '((0 . \"CIRCLE\") (10 1000.0 0.0 0.0) (40 . 10.0)))");
    parameters("PD1=0\r\nPD2=1\r\n");
    // The pick lies on the circle's rim, 10 from its centre at 1000, so an entity is really hit
    // and then refused for its kind.
    answer({at(1010, 0)});
    eval(L"(ZBZK_lsp)");
    // The first line and the three of its simple development; the two later runs add none.
    EXPECT_EQ(count(L"LINE"), 4);
}

TEST_F(FoldDevelopments, SlotNotchAndGapCuts) {
    line(0, 0, 100, 0);
    line(0, 20, 100, 20);
    line(50, -10, 50, 30);
    answer({at(50, 25), at(10, 0), at(10, 20)});
    eval(L"(c:ZrvCutTool)");
    // The lower end at y = -10 is nearer to the unfolded edge, so that end moves up to the fold
    // edge at y = 20.
    EXPECT_TRUE(hasLine(50, 20, 50, 30)) << transcript();
    EXPECT_TRUE(hasLine(55, 0, 55, 18));
    EXPECT_TRUE(hasLine(55, 18, 45, 18));
    EXPECT_TRUE(hasLine(0, 0, 45, 0));
    EXPECT_TRUE(hasLine(55, 0, 100, 0));

    // Clears the drawing so that lines of the previous cut can neither be picked nor satisfy the
    // checks below.
    eval(L"(command \"_erase\" (ssget \"X\") \"\")");
    line(0, 0, 100, 0);
    line(0, 20, 100, 20);
    line(50, -10, 50, 30);
    answer({at(50, 25), at(10, 0), at(10, 20)});
    eval(L"(c:ZrvCutTool3)");
    EXPECT_TRUE(hasLine(70, 0, 50, 20)) << transcript();
    EXPECT_TRUE(hasLine(30, 0, 50, 20));
    EXPECT_TRUE(hasLine(0, 0, 30, 0));
    EXPECT_TRUE(hasLine(70, 0, 100, 0));

    eval(L"(command \"_erase\" (ssget \"X\") \"\")");
    line(0, 0, 100, 0);
    line(40, -10, 40, 30);
    line(60, -10, 60, 30);
    // The unfolded edge is picked again as the fold edge, which works because that pick only has
    // to be a LINE.
    answer({at(40, 25), at(60, 25), at(10, 0), at(10, 0)});
    eval(L"(c:ZrvCutTool2)");
    EXPECT_TRUE(hasLine(0, 0, 40, 0)) << transcript();
    EXPECT_TRUE(hasLine(60, 0, 100, 0));
    EXPECT_TRUE(hasLine(40, 0, 40, 30));
    EXPECT_TRUE(hasLine(60, 0, 60, 30));
    // A cancelled pick changes nothing.
    answer({at(40, 25), InputEntry::makeCancel()});
    eval(L"(c:ZrvCutTool)");
    // Three drawn lines and the copy made by the gap cut, as before the cancelled command.
    EXPECT_EQ(count(L"LINE"), 4);
}

}  // namespace
