// Feature lines through the loaded module: both directions in place, one direction with a
// dragged turned copy, the colour kept when the dialog is cancelled, and erasing them all.
#include "draftcmd/tools/feature_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

class FeatureLineTest : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static long tagged() {
        return LispHolds(L"(setq tagged (ssget \"X\" '((-3 (\"qdn_feature_line\")))))")
                   ? static_cast<long>(std::stol(LispText(L"(itoa (sslength tagged))")))
                   : 0;
    }
};

TEST(FeaturePointsOf, LinesCirclesArcsAndOthers) {
    ads_matrix identity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    ads_matrix moved = {{1, 0, 0, 5}, {0, 1, 0, 7}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    const ads_point a = {0, 0, 0}, b = {100, 0, 0};
    // Lists as the host hands them out: the type under group 0.
    auto typed = [](resbuf* list) {
        list->restype = 0;
        return list;
    };
    resbuf* line = typed(acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0));
    using P = std::vector<std::vector<double>>;
    EXPECT_EQ(FeaturePoints(line, identity), (P{{0, 0, 0}, {100, 0, 0}, {50, 0, 0}}));
    EXPECT_EQ(FeaturePoints(line, moved), (P{{5, 7, 0}, {105, 7, 0}, {55, 7, 0}}));
    acutRelRb(line);
    // An arc's ends are found before the transform: its radius is the arc's own.
    resbuf* arc = typed(acutBuildList(RTDXF0, L"ARC", 10, a, 40, 10.0, 50, 0.0, 51, 3.14159265358979323846 / 2, 0));
    const P arcPoints = FeaturePoints(arc, moved);
    ASSERT_EQ(arcPoints.size(), 3u);
    EXPECT_NEAR(arcPoints[1][0], 15, 1e-9);
    EXPECT_NEAR(arcPoints[2][0], 5, 1e-9);
    EXPECT_NEAR(arcPoints[2][1], 17, 1e-9);
    acutRelRb(arc);
    resbuf* text = typed(acutBuildList(RTDXF0, L"TEXT", 10, a, 0));
    EXPECT_TRUE(FeaturePoints(text, identity).empty());
    acutRelRb(text);
}

TEST_F(FeatureLineTest, CrossesAtTheEndsAndMiddleOfALine) {
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 100.0 0.0 0.0)))");
    answer({InputEntry::makePickAt(30, 0), InputEntry::makeNumber(1), InputEntry::makeEnter()});
    eval(L"(c:zsttzx)");
    EXPECT_EQ(tagged(), 6) << transcript();
    for (double x : {0.0, 100.0, 50.0}) {
        EXPECT_TRUE(hasLine(x, 1200, x, -1200)) << x;
        EXPECT_TRUE(hasLine(x + 1200, 0, x - 1200, 0)) << x;
    }
    EXPECT_TRUE(LispHolds(L"(= 6 (sslength (ssget \"X\" '((0 . \"LINE\") (62 . 1)))))"));
}

TEST_F(FeatureLineTest, TurnedCopyFollowsThePicksAndEraseTakesCopiesToo) {
    eval(L"(entmake '((0 . \"CIRCLE\") (10 0.0 0.0 0.0) (40 . 10.0)))");
    // The colour dialog cancelled: the first pass draws in 7.
    answer({InputEntry::makePickAt(10, 0), InputEntry::makeCancel(), InputEntry::makePoint(100, 100),
            InputEntry::makePoint(200, 100), InputEntry::makeEnter(), InputEntry::makeEnter()});
    eval(L"(c:fsttzx)");
    EXPECT_EQ(tagged(), 10) << transcript();
    // The quadrant (0,10) is the reference: its copy stands vertical through the last pick.
    EXPECT_TRUE(hasLine(200, 1300, 200, -1100)) << transcript();
    EXPECT_TRUE(hasLine(210, 1300, 210, -1100));
    EXPECT_TRUE(hasLine(220, 1300, 220, -1100));
    EXPECT_TRUE(hasLine(1200, 10, -1200, 10));
    EXPECT_TRUE(LispHolds(L"(= 10 (sslength (ssget \"X\" '((0 . \"LINE\") (62 . 7)))))"));

    eval(L"(c:cctzx)");
    EXPECT_EQ(tagged(), 0);
    EXPECT_EQ(count(L"CIRCLE"), 1);
    EXPECT_EQ(count(L"LINE"), 0);
    eval(L"(c:cctzx)");  // nothing left to erase
}

}  // namespace
