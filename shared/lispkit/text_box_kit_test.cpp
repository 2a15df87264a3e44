// Texts centred and narrowed in boxes, as the drawing shows them.
#include <gtest/gtest.h>

#include <cmath>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "ed/document.h"
#include "lisp/lisp_engine.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/test_chains.h"
#include "lispkit/text_box_kit.h"
#include "rx/test_module.h"

using namespace kittest;

namespace {

// Runs the box functions in a new document and checks what they leave behind: the groups of the
// last entity, the number of entities of a type, and the session variables. Each test starts with
// OSMODE 37, so a changed value afterwards shows that the snap mode was not restored. Expected
// widths come from MeasureTextWidthKit, which lets the tests work with ratios and not with widths
// fixed in numbers. The static helpers fetch the last entity anew on each call, so they must be
// called before anything else is drawn.
class TextBoxKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostResetSessionVars();
        acDocManager->createDocument(L"Box.dwg");
        hostSetVarInt(L"CMDECHO", 0);
        hostSetVarInt(L"OSMODE", 37);
        // The support path is saved before it is emptied, so that TearDown can put it back for
        // later tests.
        savedPath = hostSupportPath();
        hostSetSupportPath({});
    }
    void TearDown() override {
        hostSetSupportPath(savedPath);
        hostUnloadAllModules();
        acDocManager->destroyAllDocuments();
    }
    // The last TEXT's groups.
    static double Group(int code) {
        ads_name last;
        acdbEntLast(last);
        ChainHolder list(acdbEntGet(last));
        const resbuf* item = FindResbufByCode(list.chain, code);
        // -1 marks a missing group, which none of the expected values equals.
        if (!item) return -1;
        // Group 72 is stored as an integer and the other codes asked for here as reals, so the
        // code decides which member is read.
        return code == 72 ? item->resval.rint : item->resval.rreal;
    }
    static double GroupX(int code) {
        ads_name last;
        acdbEntLast(last);
        ChainHolder list(acdbEntGet(last));
        // The group must be present, as the search result is used without a check.
        return FindResbufByCode(list.chain, code)->resval.rpoint[0];
    }
    static int Count(const wchar_t* type) {
        resbuf* filter = acutBuildList(RTDXF0, type, 0);
        ads_name set;
        // Stays 0 when the selection finds nothing; in that case there is no set to free either.
        int32_t n = 0;
        if (acedSSGet(L"X", nullptr, nullptr, filter, set) == RTNORM) {
            acedSSLength(set, &n);
            acedSSFree(set);
        }
        acutRelRb(filter);
        return n;
    }
    std::vector<std::wstring> savedPath;
};

const ads_point kCorner = {0, 0, 0};

}  // namespace

TEST_F(TextBoxKitTest, WideTextIsNarrowedByItsWidthFactor) {
    double width = MeasureTextWidthKit(L"ABCD", 2.5);
    ASSERT_GT(width, 0);
    // The room is half the natural width, so k is 0.5: the width factor ends at 0.5 while the
    // height returns to 2.5.
    EXPECT_EQ(DrawTextBox(kCorner, 100, 10, width / 2, 2.5, L"ABCD"), 1);
    EXPECT_NEAR(Group(41), 0.5, 1e-9);
    EXPECT_NEAR(Group(40), 2.5, 1e-9);
    EXPECT_EQ(Group(72), 4);
    // Group 11 is the alignment point, placed at half the box width of 100.
    EXPECT_NEAR(GroupX(11), 50, 1e-6) << "centred on the box";
    EXPECT_EQ(Count(L"LINE"), 4);
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 37);
    // The text colour is set only for the text command, and the current colour is BYLAYER again
    // afterwards.
    EXPECT_EQ(hostGetVarString(L"CECOLOR"), L"BYLAYER");
}

TEST_F(TextBoxKitTest, NarrowTextKeepsItsFullWidth) {
    // A room of 90 is wider than "AB" at height 2.5, so the narrowing step is skipped and the
    // factor stays 1.
    EXPECT_EQ(DrawTextBox(kCorner, 100, 10, 90, 2.5, L"AB"), 1);
    EXPECT_NEAR(Group(41), 1.0, 1e-9);
    EXPECT_EQ(Group(72), 4);
}

TEST_F(TextBoxKitTest, EmptyTextDrawsOnlyTheBox) {
    EXPECT_EQ(DrawTextBox(kCorner, 100, 10, 90, 2.5, L""), 1);
    EXPECT_EQ(Count(L"TEXT"), 0);
    EXPECT_EQ(Count(L"LINE"), 4);
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 37);
}

TEST_F(TextBoxKitTest, FittedTextStartsAtTheLeftMargin) {
    double width = MeasureTextWidthKit(L"ABCD", 2.5);
    // Box width and room are both the natural width, so the spare width is 0 and the text must
    // start at the corner's x, 0.
    EXPECT_EQ(FitTextInBox(kCorner, width, 10, width, 2.5, L"ABCD", 0), 1);
    EXPECT_EQ(Count(L"LINE"), 0) << "no rectangle";
    EXPECT_NEAR(GroupX(10), 0.0, 1e-6);
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 37);
}

TEST_F(TextBoxKitTest, MeasureLeavesTheTextLeftAligned) {
    const ads_point at = {5, 5, 0};
    acedCommandS(RTSTR, L"_TEXT", RTSTR, L"non", RT3DPOINT, at, RTREAL, 2.5, RTREAL, 0.0, RTSTR, L"ABC", RTNONE);
    ads_name text;
    ASSERT_EQ(acdbEntLast(text), RTNORM);
    double width = 0;
    ASSERT_EQ(MeasureTextByJustify(text, width), 1);
    EXPECT_NEAR(width, MeasureTextWidthKit(L"ABC", 2.5), 1e-9);
    acdbEntLast(text);
    EXPECT_EQ(Group(72), 0);
    // The text was right-justified for the measurement, so x = 5 shows that the former start point
    // was written back.
    EXPECT_NEAR(GroupX(10), 5, 1e-9);
}

TEST_F(TextBoxKitTest, LispBoxFollowsTheDrawingScale) {
    lispEvaluate(L"(setq drawing_scale 2)");
    ASSERT_TRUE(loadTestModule<41>(L"box.arx", {{L"textbox", 1}}));
    // Handler 1 belongs to the function registered as "textbox", so the invocation below reaches
    // DrawTextBoxLisp with its arguments in place.
    testModule<41>().handlers[1] = [] { DrawTextBoxLisp(); };
    const ads_point corner = {0, 0, 0};
    resbuf* call = acutBuildList(RTSTR, L"textbox", RT3DPOINT, corner, RTREAL, 60.0, RTREAL, 3.0, RTSTR, L"AB", 0);
    EXPECT_EQ(acedInvoke(call, nullptr), RTNORM);
    acutRelRb(call);
    EXPECT_NEAR(Group(40), 3.0, 1e-9);
    resbuf* filter = acutBuildList(RTDXF0, L"LINE", 0);
    ads_name lines;
    ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, filter, lines), RTNORM);
    acutRelRb(filter);
    double tallest = 0;
    int32_t n = 0;
    acedSSLength(lines, &n);
    // Horizontal sides contribute a y difference of 0, so the maximum is the height of the box,
    // whatever the order of the lines.
    for (int32_t i = 0; i < n; ++i) {
        ads_name e;
        acedSSName(lines, i, e);
        ChainHolder list(acdbEntGet(e));
        tallest = std::max(tallest, std::fabs(FindResbufByCode(list.chain, 11)->resval.rpoint[1] -
                                              FindResbufByCode(list.chain, 10)->resval.rpoint[1]));
    }
    acedSSFree(lines);
    EXPECT_NEAR(tallest, 3.0 + 8, 1e-9) << "text height plus 4 x scale";
}
