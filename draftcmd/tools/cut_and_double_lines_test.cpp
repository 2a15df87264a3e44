// Cutting lines at a line, double lines and wave lines through the loaded module.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/tools/wave_line.h"

namespace {

class LineToolTest : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static void line(const wchar_t* from, const wchar_t* to) {
        eval(std::wstring(L"(entmake '((0 . \"LINE\") (10 ") + from + L") (11 " + to + L")))");
    }
};

TEST(WaveLineVertices, AlternateSidesBetweenTheEnds) {
    const ads_point a = {0, 0, 0}, b = {40, 0, 0};
    const auto v = WaveLineVertices(a, b, 3, 2);
    ASSERT_EQ(v.size(), 5u);
    const double expected[5][2] = {{0, 0}, {10, 2}, {20, -2}, {30, 2}, {40, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(v[i][0], expected[i][0], 1e-9) << i;
        EXPECT_NEAR(v[i][1], expected[i][1], 1e-9) << i;
    }
    EXPECT_EQ(WaveLineVertices(a, b, 0, 2).size(), 2u);
}

TEST_F(LineToolTest, LinesLoseTheirPartOnThePickedSideEitherWayDrawn) {
    line(L"50.0 -50.0 0.0", L"50.0 50.0 0.0");   // the cut line
    line(L"0.0 0.0 0.0", L"100.0 0.0 0.0");
    line(L"100.0 10.0 0.0", L"0.0 10.0 0.0");     // drawn the other way
    line(L"0.0 20.0 0.0", L"30.0 20.0 0.0");      // short of the cut line: its start goes to it
    line(L"0.0 -50.0 0.0", L"0.0 50.0 0.0");      // parallel: stays
    answer({InputEntry::makePickAt(50, 40), InputEntry::makeText(L"C"), InputEntry::makePoint(-10, -60),
            InputEntry::makePoint(110, 30), InputEntry::makeEnter(), InputEntry::makePoint(90, 5)});
    eval(L"(c:ZrvZXXJ)");
    EXPECT_TRUE(hasLine(0, 0, 50, 0)) << transcript();
    EXPECT_TRUE(hasLine(50, 10, 0, 10));
    EXPECT_TRUE(hasLine(50, 20, 30, 20));
    EXPECT_TRUE(hasLine(0, -50, 0, 50));
    // With the side point on the left, a line short of the cut line grows to it.
    line(L"0.0 30.0 0.0", L"30.0 30.0 0.0");
    answer({InputEntry::makePickAt(50, 40), InputEntry::makePickAt(10, 30), InputEntry::makeEnter(),
            InputEntry::makePoint(10, 35)});
    eval(L"(c:ZrvZXXJ)");
    EXPECT_TRUE(hasLine(0, 30, 50, 30)) << transcript();
    // A pick of a circle is refused with its type.
    eval(L"(entmake '((0 . \"CIRCLE\") (10 200.0 0.0 0.0) (40 . 10.0)))");
    answer({InputEntry::makePickAt(210, 0)});
    eval(L"(c:ZrvZXXJ)");
    EXPECT_NE(transcript().find(L"您没有选择直线, 而是选择了CIRCLE."), std::wstring::npos);
}

TEST_F(LineToolTest, DoubleLinesByOffsetOrDistanceAndInsideBlocks) {
    line(L"0.0 0.0 0.0", L"100.0 0.0 0.0");
    answer({InputEntry::makeNumber(5), InputEntry::makeNumber(2), InputEntry::makePickAt(50, 0),
            InputEntry::makeEnter()});
    eval(L"(c:ZRVzxxsx)");
    EXPECT_TRUE(hasLine(-2, 5, 102, 5)) << transcript();
    EXPECT_TRUE(hasLine(-2, -5, 102, -5));
    // D and 10 is the same as 5, without lengthening.
    answer({InputEntry::makeText(L"D"), InputEntry::makeNumber(10), InputEntry::makeEnter(),
            InputEntry::makePickAt(50, 0), InputEntry::makeEnter()});
    eval(L"(c:ZRVzxxsx)");
    EXPECT_TRUE(hasLine(0, 5, 100, 5)) << transcript();
    EXPECT_TRUE(hasLine(0, -5, 100, -5));

    // An arc of radius 5 with offset 5: only the outer arc.
    eval(L"(entmake '((0 . \"ARC\") (10 300.0 0.0 0.0) (40 . 5.0) (50 . 0.0) (51 . 3.14159265358979)))");
    answer({InputEntry::makeNumber(5), InputEntry::makeEnter(), InputEntry::makePickAt(300, 5),
            InputEntry::makeEnter()});
    eval(L"(c:ZRVzxxsx)");
    EXPECT_EQ(groupValues(L"ARC", 40), (std::vector<std::wstring>{L"10", L"5"})) << transcript();
}

TEST_F(LineToolTest, DoubleLinesOfALineInsideARotatedBlockReference) {
    eval(L"(entmake '((0 . \"BLOCK\") (2 . \"DBL\") (70 . 0) (10 0.0 0.0 0.0)))");
    eval(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))");
    eval(L"(entmake '((0 . \"ENDBLK\")))");
    eval(L"(entmake '((0 . \"INSERT\") (2 . \"DBL\") (10 100.0 0.0 0.0) (41 . 3.0) (42 . 3.0) (50 . 1.5707963267949)))");
    answer({InputEntry::makeNumber(1), InputEntry::makeEnter(), InputEntry::makeText(L"L"), InputEntry::makeEnter()});
    eval(L"(c:ZRVzxxsx)");
    // Turned a quarter about (100,0), the block's scale not applied.
    EXPECT_TRUE(hasLine(99, 0, 99, 10)) << transcript();
    EXPECT_TRUE(hasLine(101, 0, 101, 10));
}

TEST_F(LineToolTest, WaveLineIsAFittedPolylineAndWrongArgumentsDrawNothing) {
    eval(L"(qdnwaveline '(0.0 0.0) '(40.0 0.0 0.0) 3 2.0)");
    ASSERT_EQ(count(L"LWPOLYLINE"), 1) << transcript();
    EXPECT_TRUE(LispHolds(L"(assoc 10 (entget (entlast)))"));
    eval(L"(qdnwaveline \"a\" '(40.0 0.0) 3 2.0)");
    eval(L"(qdnwaveline '(0.0 0.0) '(40.0 0.0) 2.7 1)");
    EXPECT_EQ(count(L"LWPOLYLINE"), 2);
}

}  // namespace
