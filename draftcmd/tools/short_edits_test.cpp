// The short editing commands through the loaded module: copies along a direction, the
// hide layer, line ends at elevation 0, two lines meeting at their crossing, mirrors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/tools/copy_along.h"

namespace {

TEST(CopyAlong, DistancesOfTheThreeWays) {
    struct Case {
        CopyAlongMode mode;
        double spacing;
        int count;
        double length;
        std::vector<double> distances;
    } cases[] = {
        {CopyAlongMode::SpacingAndCount, 10, 3, 0, {10, 20, 30}},
        {CopyAlongMode::CountAndLength, 0, 4, 100, {25, 50, 75}},
        {CopyAlongMode::SpacingAndLength, 30, 0, 100, {30, 60, 90}},
        {CopyAlongMode::SpacingAndLength, 25, 0, 100, {25, 50, 75, 100}},
        {CopyAlongMode::SpacingAndLength, 0, 0, 100, {}},
        {CopyAlongMode::CountAndLength, 0, 0, 100, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CopyAlongDistances(c.mode, c.spacing, c.count, c.length), c.distances)
            << static_cast<int>(c.mode) << " " << c.spacing << " " << c.count << " " << c.length;
}

class ShortEditTest : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static void line(const std::wstring& from, const std::wstring& to, const std::wstring& groups = L"") {
        eval(L"(entmake '((0 . \"LINE\") " + groups + L" (10 " + from + L") (11 " + to + L")))");
    }
    static InputEntry all() { return InputEntry::makeText(L"ALL"); }
    static InputEntry enter() { return InputEntry::makeEnter(); }
    static long onLayer(const wchar_t* layer) {
        resbuf* value = nullptr;
        lispEvaluate(std::wstring(L"(if (setq ss (ssget \"X\" '((8 . \"") + layer + L"\")))) (sslength ss) 0)",
                     &value);
        const long n = value && value->restype == RTSHORT ? value->resval.rint : -1;
        acutRelRb(value);
        return n;
    }
};

TEST_F(ShortEditTest, CopiesAlongADirectionBySpacingAndTotalLength) {
    line(L"0.0 0.0 0.0", L"0.0 10.0 0.0");
    answer({InputEntry::makeText(L"D"), all(), enter(), InputEntry::makeNumber(0), InputEntry::makeNumber(30),
            InputEntry::makeNumber(100)});
    eval(L"(c:CAV)");
    EXPECT_EQ(groupValues(L"LINE", 10).size(), 4u) << transcript();
    for (const wchar_t* x : {L"30.0", L"60.0", L"90.0"})
        EXPECT_TRUE(LispHolds(std::wstring(L"(ssget \"X\" '((0 . \"LINE\") (10 ") + x + L" 0.0 0.0)))")) << x;

    // Mode S at 90 degrees: the copies inside the total length.
    answer({InputEntry::makeText(L"S"), all(), enter(), InputEntry::makeNumber(90), InputEntry::makeNumber(2),
            InputEntry::makeNumber(50)});
    eval(L"(c:CAV)");
    EXPECT_EQ(count(L"LINE"), 8);
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"LINE\") (-4 . \"*,>,*\") (10 0.0 24.9 0.0)))"));

    // Another word than A, S or D copies nothing.
    answer({InputEntry::makeText(L"x"), InputEntry::makeCancel()});
    eval(L"(c:CAV)");
    EXPECT_EQ(count(L"LINE"), 8);
}

TEST_F(ShortEditTest, HiddenEntitiesGoToAFrozenLayerThatIsOff) {
    line(L"0.0 0.0 0.0", L"10.0 0.0 0.0", L"(8 . \"Wall\")");
    line(L"0.0 5.0 0.0", L"10.0 5.0 0.0", L"(8 . \"Door\")");
    line(L"0.0 9.0 0.0", L"10.0 9.0 0.0", L"(8 . \"Door\") (62 . 4)");
    // c:EE hides what is on the layer typed, case counting.
    answer({all(), enter(), InputEntry::makeText(L"Door")});
    eval(L"(c:EE)");
    EXPECT_EQ(onLayer(L"LT_Hide"), 2);
    resbuf* layer = acdbTblSearch(L"LAYER", L"LT_Hide", 0);
    ASSERT_NE(layer, nullptr);
    for (const resbuf* rb = layer; rb; rb = rb->rbnext) {
        if (rb->restype == 70) {
            EXPECT_EQ(rb->resval.rint & 1, 1) << "frozen";
        }
        if (rb->restype == 62) {
            EXPECT_LT(rb->resval.rint, 0) << "off";
        }
    }
    acutRelRb(layer);

    // c:WW with the layer's name in another case hides every selected entity.
    answer({all(), enter(), InputEntry::makeText(L"wall")});
    eval(L"(c:WW)");
    EXPECT_EQ(onLayer(L"LT_Hide"), 3);
    EXPECT_EQ(onLayer(L"Wall"), 0);
}

TEST_F(ShortEditTest, HideAllButTheSelectionAndByColour) {
    line(L"0.0 0.0 0.0", L"10.0 0.0 0.0", L"(8 . \"A\") (62 . 1)");
    line(L"0.0 5.0 0.0", L"10.0 5.0 0.0", L"(8 . \"B\") (62 . 4)");
    line(L"0.0 9.0 0.0", L"10.0 9.0 0.0", L"(8 . \"C\")");
    answer({InputEntry::makeNumber(4), all(), enter()});
    eval(L"(c:CE)");
    EXPECT_EQ(onLayer(L"LT_Hide"), 1);
    EXPECT_EQ(onLayer(L"B"), 0);

    // Only the first line is kept; the others, on any layer, are hidden.
    eval(L"(command \"._LAYER\" \"T\" \"LT_Hide\" \"ON\" \"LT_Hide\" \"\")");
    answer({InputEntry::makePickAt(5, 0), enter()});
    eval(L"(c:VW)");
    EXPECT_EQ(onLayer(L"LT_Hide"), 2) << transcript();
    EXPECT_EQ(onLayer(L"A"), 1);
}

TEST_F(ShortEditTest, LineEndsToElevationZeroAndLinesMeetingAtTheirCrossing) {
    line(L"0.0 0.0 5.0", L"10.0 0.0 -3.0");
    answer({all(), enter()});
    eval(L"(c:ZO)");
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))"));
    eval(L"(entdel (entlast))");

    // Two crossing lines: each keeps the part from its start to the crossing at 5,5.
    line(L"0.0 5.0 0.0", L"20.0 5.0 0.0");
    line(L"5.0 0.0 0.0", L"5.0 20.0 0.0");
    answer({InputEntry::makePickAt(15, 5), InputEntry::makePickAt(5, 15)});
    eval(L"(c:WQ)");
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((10 0.0 5.0 0.0) (11 5.0 5.0 0.0)))")) << transcript();
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((10 5.0 0.0 0.0) (11 5.0 5.0 0.0)))"));
}

TEST_F(ShortEditTest, OffsetMoveTakesOneDistanceForEveryPickAndSkipsEmptyPicks) {
    line(L"0.0 0.0 0.0", L"10.0 0.0 0.0");
    eval(L"(entmake '((0 . \"CIRCLE\") (10 50.0 0.0 0.0) (40 . 10.0)))");
    answer({InputEntry::makeNumber(5), InputEntry::makePickAt(5, 0), InputEntry::makePoint(5, 3),
            InputEntry::makePickAt(200, 200), InputEntry::makePickAt(60, 0), InputEntry::makePoint(50, 0)});
    eval(L"(c:GE)");
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"LINE\") (10 0.0 5.0 0.0) (11 10.0 5.0 0.0)))")) << transcript();
    EXPECT_EQ(count(L"LINE"), 1);
    EXPECT_EQ(groupValues(L"CIRCLE", 40), std::vector<std::wstring>{L"5"}) << "shrunk towards its inside";
}

TEST_F(ShortEditTest, ExtendAtATemporaryLineRunsUntilCancelAndRemovesTheLine) {
    line(L"0.0 0.0 0.0", L"50.0 0.0 0.0");
    line(L"0.0 20.0 0.0", L"50.0 20.0 0.0");
    answer({InputEntry::makePoint(100, -10), InputEntry::makePoint(100, 30), InputEntry::makePickAt(40, 0),
            InputEntry::makePickAt(40, 20)});
    eval(L"(c:SEA)");
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((10 0.0 0.0 0.0) (11 100.0 0.0 0.0)))")) << transcript();
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((10 0.0 20.0 0.0) (11 100.0 20.0 0.0)))"));
    EXPECT_EQ(count(L"LINE"), 2) << "the temporary line is deleted";
    // The first point cancelled: nothing drawn, nothing run.
    answer({});
    eval(L"(c:SFA)");
    EXPECT_EQ(count(L"LINE"), 2);
}

TEST_F(ShortEditTest, TextContentsByNumberAndByPickedSources) {
    for (int i = 0; i < 3; ++i)
        eval(L"(entmake '((0 . \"TEXT\") (10 " + std::to_wstring(i * 20) + L" 0.0 0.0) (40 . 5.0) (1 . \"t" +
             std::to_wstring(i) + L"\")))");
    line(L"0.0 50.0 0.0", L"10.0 50.0 0.0");
    auto at = [](int i) { return InputEntry::makePickAt(i * 20 + 2, 2); };
    // c:YM from 7: the line picked between is refused and keeps the number for the next.
    answer({InputEntry::makeNumber(7), at(2), InputEntry::makePickAt(5, 50), at(0), at(1)});
    eval(L"(c:YM)");
    EXPECT_EQ(groupValues(L"TEXT", 1), (std::vector<std::wstring>{L"7", L"8", L"9"})) << transcript();
    EXPECT_NE(transcript().find(L"选择不是单行文字或者多行文字，请重新选择"), std::wstring::npos);
    // c:CY: the contents of texts 2 and 0 (7 and 8) go, in that order, into texts 1 and 2.
    answer({at(2), at(0), InputEntry::makePickAt(500, 500), at(1), at(2)});
    eval(L"(c:CY)");
    EXPECT_TRUE(LispHolds(L"(= (cdr (assoc 1 (entget (ssname (ssget \"X\" '((0 . \"TEXT\") (10 20.0 0.0 0.0))) 0)))) \"7\")"))
        << transcript();
    EXPECT_TRUE(LispHolds(L"(= (cdr (assoc 1 (entget (ssname (ssget \"X\" '((0 . \"TEXT\") (10 40.0 0.0 0.0))) 0)))) \"8\")"));
    // c:CT: text 0's content into every text of the selection; the line is skipped.
    answer({at(0), all(), enter()});
    eval(L"(c:CT)");
    EXPECT_EQ(groupValues(L"TEXT", 1), (std::vector<std::wstring>{L"8", L"8", L"8"})) << transcript();
    EXPECT_EQ(count(L"LINE"), 1);
}

TEST_F(ShortEditTest, ColourPicksBecomeThePickFirstSetAndSelectionsBecomeABlock) {
    line(L"0.0 0.0 0.0", L"10.0 0.0 0.0", L"(62 . 4)");
    line(L"0.0 5.0 0.0", L"10.0 5.0 0.0", L"(62 . 1)");
    line(L"0.0 9.0 0.0", L"10.0 9.0 0.0");
    answer({InputEntry::makeNumber(4), all(), enter()});
    eval(L"(c:SELC)");
    EXPECT_TRUE(LispHolds(L"(= (sslength (cadr (ssgetfirst))) 1)")) << transcript();

    answer({all(), enter(), InputEntry::makePoint(10, 10)});
    eval(L"(c:CVV)");
    EXPECT_EQ(count(L"LINE"), 0);
    EXPECT_EQ(count(L"INSERT"), 1);
    EXPECT_TRUE(LispHolds(L"(equal (cdr (assoc 10 (entget (ssname (ssget \"X\" '((0 . \"INSERT\"))) 0)))) "
                          L"'(10.0 10.0 0.0))"));
}

TEST_F(ShortEditTest, MirrorsKeepOrEraseTheSource) {
    line(L"1.0 0.0 0.0", L"1.0 10.0 0.0");
    for (auto [command, lines] : {std::pair{L"(c:ERN)", 2}, std::pair{L"(c:ERY)", 2}}) {
        answer({InputEntry::makePickAt(1, 5), enter(), InputEntry::makePoint(0, 0), InputEntry::makePoint(0, 10)});
        eval(command);
        EXPECT_EQ(count(L"LINE"), lines) << command << transcript();
    }
    // ERY mirrored the line at x = 1 once more and erased it: both lines stand at x = -1.
    EXPECT_FALSE(LispHolds(L"(ssget \"X\" '((10 1.0 0.0 0.0)))"));
    EXPECT_EQ(groupValues(L"LINE", 10).size(), 2u);
}

}  // namespace
