// The dimension appearance switches through the loaded module: variables set only for
// the update and put back, overrides per dimension, trailing zeros and the height code.
#include <gtest/gtest.h>

#include <string>

#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"
#include "draftcmd/frame/dimtools/appearance_switches.h"

namespace {

// Adds two readers to the fixture, so that a test checks what is stored in the drawing and not
// what a command reports. OverrideOf shows a change made on one dimension, and TextOf shows the
// override text in group 1.
class AppearanceSwitchTest : public DimensionDriveTest {
protected:
    // The dimension's own value of the variable with the DXF group, as its "ACAD" data
    // holds it (texts as they stand, reals in decimal); empty when it has none.
    static std::wstring OverrideOf(const DrawnEntity& e, int group) {
        resbuf* apps = acutBuildList(RTSTR, L"ACAD", 0);
        resbuf* list = acdbEntGetX(e.name, apps);
        acutRelRb(apps);
        std::wstring value;
        // The data holds pairs, a 1070 item with the variable's group number followed by its
        // value. The loop stops before the last item because a match reads the item after it.
        for (const resbuf* item = list; item && item->rbnext; item = item->rbnext) {
            if (item->restype != 1070 || item->resval.rint != group) continue;
            const resbuf* next = item->rbnext;
            // A real becomes text with six decimals, so -0.7 comes back as "-0.700000" and callers
            // turn it into a number before comparing.
            value = next->restype == 1000 ? next->resval.rstring : std::to_wstring(next->resval.rreal);
            break;
        }
        acutRelRb(list);
        return value;
    }
    static std::wstring TextOf(const DrawnEntity& e) {
        resbuf* list = acdbEntGet(e.name);
        const resbuf* item = FindResbufByCode(list, 1);
        std::wstring text = item && item->resval.rstring ? item->resval.rstring : L"";
        acutRelRb(list);
        return text;
    }
};

}  // namespace

TEST_F(AppearanceSwitchTest, UpdateSetsTheVariablesOnlyForTheUpdate) {
    const DrawnEntity a = LinearDimension(0, 0, 30, 0, 15, -10), b = LinearDimension(0, 20, 0, 50, -10, 35);
    // Both variables start at 0, so a value left behind by the command would show in the two
    // checks after the run.
    hostSetVarInt(L"DIMTIH", 0);
    hostSetVarInt(L"DIMTOH", 0);
    answer({pick(a, 15, -10), pick(b, -10, 35), InputEntry::makeEnter()});
    Run(L"c:ZRVTextHorDim");
    EXPECT_EQ(hostGetVarInt(L"DIMTIH"), 0);
    EXPECT_EQ(hostGetVarInt(L"DIMTOH"), 0);
    const auto updates = [] {
        int n = 0;
        for (const CommandRunRecord& run : hostCommandRuns()) n += run.text().find(L"\"upd\"") != std::wstring::npos;
        return n;
    };
    // Two dimensions are picked but one update is expected: the whole selection goes through a
    // single command run.
    EXPECT_EQ(updates(), 1);
    // A cancelled selection runs no update.
    Run(L"c:ZRVTextOnLine");
    EXPECT_EQ(updates(), 1);
}

TEST_F(AppearanceSwitchTest, ArrowsAndFrameAreOverriddenOnTheDimensionsOnly) {
    const DrawnEntity dim = LinearDimension(0, 0, 30, 0, 15, -10);
    const DrawnEntity line = Line(0, 40, 30, 40);
    // A line is picked together with the dimension, and the overrides must still reach the
    // dimension.
    answer({pick(dim, 15, -10), pick(line, 10, 40), InputEntry::makeEnter()});
    Run(L"c:ZRVDotArrowDim");
    // Groups 5, 6 and 7 are DIMBLK, DIMBLK1 and DIMBLK2, so the common arrow and both separate
    // ones must carry the same block.
    EXPECT_EQ(OverrideOf(dim, 5), L"_DOTSMALL");
    EXPECT_EQ(OverrideOf(dim, 6), L"_DOTSMALL");
    EXPECT_EQ(OverrideOf(dim, 7), L"_DOTSMALL");

    hostSetVarReal(L"DIMTXT", 3.5);
    hostSetVarReal(L"DIMGAP", 0.625);
    answer({pick(dim, 15, -10)});
    Run(L"c:ZRVjzcc");
    // Group 147 is DIMGAP, and a negative gap draws the frame around the text. The expected 0.7 is
    // a fifth of the DIMTXT of 3.5, while the drawing's own DIMGAP of 0.625 must stay.
    EXPECT_NEAR(std::stod(OverrideOf(dim, 147)), -0.7, 1e-9);
    EXPECT_DOUBLE_EQ(hostGetVarReal(L"DIMGAP"), 0.625);
}

// "30.0" loses its point along with the zero. "10.00H7" ends in letters and keeps its zeros, and
// an empty override stays empty.
TEST_F(AppearanceSwitchTest, TrailingZerosLeaveTheOverrideTexts) {
    struct Case {
        const wchar_t* before;
        const wchar_t* after;
    } cases[] = {{L"25.500", L"25.5"}, {L"30.0", L"30"}, {L"10.00H7", L"10.00H7"}, {L"", L""}};
    for (const Case& c : cases) {
        const DrawnEntity dim = LinearDimension(0, 0, 30, 0, 15, -10);
        SetOverride(dim, c.before);
        answer({pick(dim, 15, -10), InputEntry::makeEnter()});
        Run(L"c:ZRVqcccwz");
        EXPECT_EQ(TextOf(dim), c.after) << c.before;
    }
}

// Needs no drawing, as the function works on a string alone. The x after the number survives, ".7"
// counts as a number without a leading digit, a second code stays, and a lower-case "\h" is not
// accepted.
TEST(DimTextHeight, NumberAfterTheFirstHeightCodeIsReplaced) {
    struct Case {
        const wchar_t* before;
        double height;
        bool changed;
        const wchar_t* after;
    } cases[] = {{L"{\\H2.5x;50}", 3, true, L"{\\H3x;50}"},
                 {L"\\H.7;A", 3, true, L"\\H3;A"},
                 {L"\\H1x;A\\H1x;B", 2.5, true, L"\\H2.5x;A\\H1x;B"},
                 {L"{\\h2x;50}", 3, false, L"{\\h2x;50}"},
                 {L"", 3, false, L""}};
    for (const Case& c : cases) {
        std::wstring text = c.before;
        EXPECT_EQ(SetDimOverrideTextHeight(text, c.height), c.changed) << c.before;
        EXPECT_EQ(text, c.after) << c.before;
    }
}

TEST_F(AppearanceSwitchTest, SetDimTextHeightFromLisp) {
    const DrawnEntity dim = LinearDimension(0, 0, 30, 0, 15, -10);
    SetOverride(dim, L"{\\H2.5x;50}");
    // The expression does not hold even though the text changes, so success has to be read from
    // the dimension.
    EXPECT_FALSE(LispHolds(L"(ZrvSetDimTextHeight (handent \"" + dim.handle + L"\") 3.0)"));
    EXPECT_EQ(TextOf(dim), L"{\\H3x;50}");
    lispEvaluate(L"(ZrvSetDimTextHeight (handent \"" + dim.handle + L"\") 3)", nullptr);  // not a real: ignored
    EXPECT_EQ(TextOf(dim), L"{\\H3x;50}");
    SetOverride(dim, L"50");
    lispEvaluate(L"(ZrvSetDimTextHeight (handent \"" + dim.handle + L"\") 3.0)", nullptr);
    EXPECT_NE(transcript().find(L"尺寸替代文字中找不到\"\\H\"字符串"), std::wstring::npos);
}
