// C:XXQD and c:XXHY through the loaded module: a rectangle stretched by windows and a
// polygon, the restore from the override text, and what ends the command.
#include <gtest/gtest.h>

#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"

namespace {

// A 40 x 20 rectangle of lines from the origin and its horizontal dimension of 40 below.
class LinearDriveTest : public DimensionDriveTest {
protected:
    void SetUp() override {
        DimensionDriveTest::SetUp();
        bottom = Line(0, 0, 40, 0);
        top = Line(0, 20, 40, 20);
        left = Line(0, 0, 0, 20);
        right = Line(40, 0, 40, 20);
        dim = LinearDimension(0, 0, 40, 0, 20, -10);
        hostSetVarInt(L"OSMODE", 37);
    }
    void expectStretchedRightBy(double d) {
        EXPECT_TRUE(Near2d(PointOf(right, 10), 40 + d, 0));
        EXPECT_TRUE(Near2d(PointOf(right, 11), 40 + d, 20));
        EXPECT_TRUE(Near2d(PointOf(bottom, 11), 40 + d, 0));
        EXPECT_TRUE(Near2d(PointOf(top, 11), 40 + d, 20));
        EXPECT_TRUE(Near2d(PointOf(left, 10), 0, 0));
        EXPECT_NEAR(Measured(dim), 40 + d, 1e-6);
    }
    DrawnEntity bottom, top, left, right, dim;
};

}  // namespace

TEST_F(LinearDriveTest, NewValueStretchesTheFarSideAndKeepsTheDirectionOfTheFirstWindow) {
    answer({pick(dim, 20, -10), InputEntry::makeNumber(55), at(30, -15), at(50, 25), InputEntry::makeEnter()});
    Run(L"C:XXQD");
    expectStretchedRightBy(15);
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 37);

    // Second run to 50: the first window, on the left, fixes the direction (towards the
    // other end, shortening: to the right); a later window on the right end of the same
    // run moves that way too, so the width stays 55.
    answer({pick(dim, 20, -10), InputEntry::makeNumber(50), at(-5, -5), at(5, 25), at(50, -5), at(60, 25),
            InputEntry::makeEnter()});
    Run(L"C:XXQD");
    EXPECT_TRUE(Near2d(PointOf(left, 10), 5, 0));
    EXPECT_TRUE(Near2d(PointOf(right, 10), 60, 0));
    EXPECT_NEAR(Measured(dim), 55, 1e-6);
}

TEST_F(LinearDriveTest, RestoreReadsTheOverrideText) {
    struct Case {
        const wchar_t* text;
        double stretch;
        bool alert;
    } cases[] = {{L"", 0, false}, {L"60.5", 20.5, false}, {L"60mm", 0, true}};
    for (const Case& c : cases) {
        SetOverride(dim, c.text);
        answer({pick(dim, 20, -10), at(30, -15), at(50, 25), InputEntry::makeEnter()});
        Run(L"c:XXHY");
        EXPECT_NEAR(PointOf(right, 10).x, 40 + c.stretch, 1e-6) << c.text;
        EXPECT_EQ(transcript().find(L"尺寸文字是60mm, 它不能包含字符") != std::wstring::npos, c.alert) << c.text;
        if (c.stretch != 0) {  // back to the start for the next case
            SetOverride(dim, L"40");
            answer({pick(dim, 20, -10), at(30, -15), at(70, 25), InputEntry::makeEnter()});
            Run(L"c:XXHY");
        }
        currentInputQueue().clear();
    }
}

TEST_F(LinearDriveTest, PolygonWithUndoAndTakenOutEntity) {
    // C, a first point, three points of which the third is taken back (U), two more and
    // Enter to close on the first point; the top line is taken out of the selection.
    answer({pick(dim, 20, -10), InputEntry::makeNumber(50), InputEntry::makeKeyword(L"C"), at(30, -15),
            InputEntry::makeKeyword(L"U"),  // one rubber line at most: nothing to undo
            at(50, -15), at(50, 25), at(100, 100), InputEntry::makeKeyword(L"U"), at(30, 25),
            InputEntry::makeEnter(),                          // closes on the first point
            pick(top, 40, 20), InputEntry::makeEnter(), InputEntry::makeText(L"Y"),
            InputEntry::makeEnter(),                          // direction from the polygon's centre
            InputEntry::makeEnter()});
    Run(L"C:XXQD");
    EXPECT_TRUE(Near2d(PointOf(right, 10), 50, 0));
    EXPECT_TRUE(Near2d(PointOf(bottom, 11), 50, 0));
    EXPECT_TRUE(Near2d(PointOf(top, 11), 40, 20)) << "taken out of the selection";
    EXPECT_NEAR(Measured(dim), 50, 1e-6);
    long lines = 0;
    resbuf* value = nullptr;
    lispEvaluate(L"(sslength (ssget \"X\" '((0 . \"LINE\"))))", &value);
    if (value) lines = value->restype == RTSHORT ? value->resval.rint : value->resval.rlong;
    acutRelRb(value);
    EXPECT_EQ(lines, 4) << "the rubber lines are erased";
}

TEST_F(LinearDriveTest, WrongPicksEndTheCommandWithTheirMessage) {
    lispEvaluate(L"(setq zrv_Language \"english\")", nullptr);
    answer({pick(right, 40, 10)});
    Run(L"C:XXQD");
    EXPECT_NE(transcript().find(L"Please select liner dimension,press Enter to return;"), std::wstring::npos);
    EXPECT_NE(transcript().find(L"You don't select dimension."), std::wstring::npos);
    lispEvaluate(L"(setq zrv_Language nil)", nullptr);
    answer({pick(right, 40, 10)});
    Run(L"C:XXQD");
    EXPECT_NE(transcript().find(L"没有选择尺寸。"), std::wstring::npos);
    EXPECT_TRUE(Near2d(PointOf(right, 10), 40, 0));
}
