// The shaft commands through the loaded module: a shaft made from picked outline points,
// then edited by the design engine's operations (each redraw replaces the block and its
// record; refusals and unchanged answers leave the drawing alone; undo brings the old
// shaft back).
#include <gtest/gtest.h>

#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/parts/shaft/shaft_record.h"
#include "lispkit/xdata_kit.h"

namespace {

// Each test queues the answers first and then runs the command, which takes them in order. An
// answer too many or too few would therefore shift the later prompts.
class ShaftCommandTest : public PartDrawingTest {
protected:
    // c:ZRVctz through the points with the centre line picked at height y (on nothing).
    static void PickOutline(std::initializer_list<std::pair<double, double>> points, double centreY = 0) {
        for (const auto& [x, y] : points) currentInputQueue().push(InputEntry::makePoint(x, y));
        // Enter ends the outline loop; the point after it answers the centre line prompt, and its
        // Y becomes the axis height.
        answer({InputEntry::makeEnter(), InputEntry::makePoint(-50, centreY)});
        lispEvaluate(L"(c:ZRVctz)", nullptr);
    }
    // Three cylinders of length 30 about the axis at Y 0: the heights 10, 15 and 12.5 give the
    // diameters 20, 30 and 25. The first segment spans X 0 to 30, the second 30 to 60 and the
    // third 60 to 90, which is what the picks in the tests rely on.
    static void MakeShaft_20_30_25() {
        PickOutline({{0, 10}, {30, 10}, {30, 15}, {60, 15}, {60, 12.5}, {90, 12.5}});
    }
    // Identifies the last entity by its handle (group 5). A shaft that is drawn again is a new
    // entity with a new handle, so comparing handles shows whether a redraw took place.
    static std::wstring LastHandle() {
        ads_name last;
        acdbEntLast(last);
        resbuf* list = acdbEntGet(last);
        std::wstring handle;
        for (const resbuf* rb = list; rb; rb = rb->rbnext)
            if (rb->restype == 5) handle = rb->resval.rstring;
        acutRelRb(list);
        return handle;
    }
    // The record of the drawing's only shaft block.
    static std::optional<ShaftRecord> Shaft() {
        resbuf* filter = acutBuildList(RTDXF0, L"INSERT", 0);
        ads_name ss, shaft;
        const bool found = acedSSGet(L"X", nullptr, nullptr, filter, ss) == RTNORM;
        // Released before the early return below, so the filter list is freed whether or not a
        // block was found.
        acutRelRb(filter);
        if (!found) return std::nullopt;
        // Takes the first block found without looking further, so the drawing must hold no other
        // INSERT.
        acedSSName(ss, 0, shaft);
        acedSSFree(ss);
        resbuf* xdata = GetXDataOf(shaft, kShaftDesignApp);
        // Skips the items ahead of the position (group 1011), where the record reader has to
        // start. Without such a group the reader gets null.
        const resbuf* position = xdata;
        while (position && position->restype != 1011) position = position->rbnext;
        std::optional<ShaftRecord> record = ReadShaftRecordChain(position, IdentifierItems::Text);
        acutRelRb(xdata);
        return record;
    }
    static void Run(const wchar_t* command) {
        lispEvaluate(std::wstring(L"(") + command + L")", nullptr);
    }
};

// The heights 20 and 15 above the axis become the diameters 40 and 30. The steps at X 0 and X 40
// are drawn as lines too but have no extent along the axis.
TEST_F(ShaftCommandTest, PickedOutlinePointsGiveOneShaftBlockWithItsRecord) {
    PickOutline({{0, 10}, {0, 20}, {40, 20}, {40, 15}, {70, 15}});
    EXPECT_EQ(count(L"INSERT"), 1) << transcript();
    EXPECT_EQ(count(L"LINE"), 0) << "the picked outline is erased";
    std::optional<ShaftRecord> shaft = Shaft();
    ASSERT_TRUE(shaft) << transcript();
    EXPECT_DOUBLE_EQ(shaft->position[0], 0);
    EXPECT_DOUBLE_EQ(shaft->position[1], 0);
    ASSERT_EQ(shaft->segments.size(), 2u) << "the vertical steps make no segment";
    EXPECT_EQ(shaft->segments[0].leftDiameter, 40);
    EXPECT_EQ(shaft->segments[0].length, 40);
    EXPECT_EQ(shaft->segments[1].rightDiameter, 30);
    EXPECT_EQ(shaft->segments[1].length, 30);
    EXPECT_FALSE(shaft->segments[0].identifier.empty());
}

// The segment from 40 to 70 comes first here; the one from 0 to 40 starts left of it and has to be
// put in front, which also moves the shaft's position to 0.
TEST_F(ShaftCommandTest, PickingFromRightToLeftGivesTheSameShaft) {
    PickOutline({{70, 15}, {40, 15}, {40, 20}, {0, 20}, {0, 10}});
    std::optional<ShaftRecord> shaft = Shaft();
    ASSERT_TRUE(shaft) << transcript();
    ASSERT_EQ(shaft->segments.size(), 2u);
    EXPECT_DOUBLE_EQ(shaft->position[0], 0);
    EXPECT_EQ(shaft->segments[0].leftDiameter, 40);
    EXPECT_EQ(shaft->segments[1].leftDiameter, 30);
}

// The line from (0,10) to (30,15) is about 30.4 long, but the segment must be 30, its reach in X.
TEST_F(ShaftCommandTest, ASlopedOutlineLineIsATaperAsLongAsItReachesAlongTheAxis) {
    PickOutline({{0, 10}, {30, 15}, {50, 15}});
    std::optional<ShaftRecord> shaft = Shaft();
    ASSERT_TRUE(shaft) << transcript();
    ASSERT_EQ(shaft->segments.size(), 2u);
    EXPECT_EQ(shaft->segments[0].leftDiameter, 20);
    EXPECT_EQ(shaft->segments[0].rightDiameter, 30);
    EXPECT_EQ(shaft->segments[0].length, 30);
}

TEST_F(ShaftCommandTest, AChamferRedrawsTheShaftAndUndoBringsTheOldOneBack) {
    MakeShaft_20_30_25();
    const std::wstring before = LastHandle();
    // The top line of the first segment, picked near its left end; length and angle as offered.
    answer({InputEntry::makePickAt(3, 10), InputEntry::makeEnter(), InputEntry::makeEnter()});
    Run(L"c:ZRVzddj");
    std::optional<ShaftRecord> shaft = Shaft();
    ASSERT_TRUE(shaft);
    EXPECT_NE(LastHandle(), before) << transcript();
    EXPECT_EQ(count(L"INSERT"), 1);
    // Compared as a whole rather than by bit, so a change at any other end or edge of the segment
    // would fail too.
    EXPECT_EQ(shaft->segments[0].mask, ShaftMask::LeftOuterChamfer);
    EXPECT_EQ(shaft->segments[0].leftChamferLength, 1);
    EXPECT_EQ(shaft->segments[0].leftChamferAngle, 45);
    EXPECT_NE(transcript().find(L"输入倒角长度<1.00>"), std::wstring::npos);
    // A single U has to take back the whole command, both the new block and the removal of the old
    // one. The old handle shows that it is the former entity and not a copy.
    lispEvaluate(L"(command \"._U\")", nullptr);
    shaft = Shaft();
    ASSERT_TRUE(shaft);
    EXPECT_EQ(count(L"INSERT"), 1);
    EXPECT_EQ(LastHandle(), before);
    EXPECT_EQ(shaft->segments[0].mask, 0u);
}

// The middle segment is the thickest. With chamfers it gets the bits of both outer segments, 0x41
// being 0x1 and 0x40 together; with fillets it gets none, and the thinner neighbours carry one
// each.
TEST_F(ShaftCommandTest, ChamferAllAndFilletAllFollowTheStepsOfTheShaft) {
    struct Case {
        const wchar_t* command;
        uint32_t masks[3];
    } cases[] = {{L"c:ZRVqbdj", {0x1, 0x41, 0x40}}, {L"c:ZRVqbdy", {0x100, 0, 0x4}}};
    for (const Case& c : cases) {
        // Each case starts in a new drawing; otherwise the fillets would be added to a shaft that
        // already has chamfers.
        acDocManager->destroyAllDocuments();
        acDocManager->createDocument(L"Drawing1.dwg");
        // LISP variables belong to one document, so the value has to be set again in the new
        // drawing.
        lispEvaluate(L"(setq zidur_scale 1.0)", nullptr);
        MakeShaft_20_30_25();
        // The point lies on the top line of the middle segment, which runs from X 30 to 60 at
        // height 15. The two Enters accept the offered values.
        answer({InputEntry::makePickAt(45, 15), InputEntry::makeEnter(), InputEntry::makeEnter()});
        Run(c.command);
        std::optional<ShaftRecord> shaft = Shaft();
        ASSERT_TRUE(shaft) << c.command;
        ASSERT_EQ(shaft->segments.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shaft->segments[i].mask, c.masks[i]) << c.command << " " << i;
    }
}

// The picked segment has diameter 20 and length 30. Accepting all offered sizes, a chamfer of 30,
// a fillet of 31 and a cancel must each leave the same block in place.
TEST_F(ShaftCommandTest, RefusedOrUnchangedAnswersLeaveTheShaftAlone) {
    MakeShaft_20_30_25();
    const std::wstring before = LastHandle();
    struct Case {
        const wchar_t* command;
        std::vector<InputEntry> answers;
        const wchar_t* message;
    } cases[] = {
        {L"c:ZRVxgzd", {InputEntry::makeEnter(), InputEntry::makeEnter(), InputEntry::makeEnter()}, nullptr},
        {L"c:ZRVzddj", {InputEntry::makeNumber(30), InputEntry::makeEnter()}, L"倒角值太大."},
        {L"c:ZRVzddy", {InputEntry::makeNumber(31)}, L"倒圆半径太大."},
        {L"c:ZRVzddj", {InputEntry::makeCancel()}, nullptr},
    };
    for (const Case& c : cases) {
        // The pick on the first segment comes before the answers of the case, as the command asks
        // for the shaft first.
        currentInputQueue().push(InputEntry::makePickAt(3, 10));
        for (const InputEntry& e : c.answers) currentInputQueue().push(e);
        Run(c.command);
        EXPECT_EQ(LastHandle(), before) << c.command;
        // Cases without a message are checked by the handle alone.
        if (c.message) {
            EXPECT_NE(transcript().find(c.message), std::wstring::npos) << c.command;
        }
        EXPECT_EQ(hostGetVarInt(L"CMDECHO"), 0);
    }
    std::optional<ShaftRecord> shaft = Shaft();
    ASSERT_TRUE(shaft);
    EXPECT_EQ(shaft->segments[0].mask, 0u);
}

TEST_F(ShaftCommandTest, AddingAndDeletingSegments) {
    MakeShaft_20_30_25();
    // A segment added at the left end of the first one: the shaft's left end stays.
    answer({InputEntry::makePickAt(3, 10), InputEntry::makeNumber(16), InputEntry::makeEnter(),
            InputEntry::makeNumber(10)});
    // The Enter takes the right diameter as offered, equal to the left one just typed, so the new
    // segment is a cylinder of 16 by 10.
    Run(L"c:ZRVtjzd");
    std::optional<ShaftRecord> shaft = Shaft();
    ASSERT_TRUE(shaft);
    ASSERT_EQ(shaft->segments.size(), 4u) << transcript();
    EXPECT_EQ(shaft->segments[0].leftDiameter, 16);
    EXPECT_EQ(shaft->segments[0].rightDiameter, 16);
    EXPECT_EQ(shaft->segments[0].length, 10);
    // The left end stays at 0 and the other segments move right by 10 to make room.
    EXPECT_DOUBLE_EQ(shaft->position[0], 0);
    // The old first segment now runs from 10 to 40: delete it.
    answer({InputEntry::makePickAt(25, 10)});
    Run(L"c:ZRVsczd");
    shaft = Shaft();
    ASSERT_TRUE(shaft);
    ASSERT_EQ(shaft->segments.size(), 3u);
    // The diameters now run 16, 30, 25, so the former middle segment has moved up to index 1.
    EXPECT_EQ(shaft->segments[1].leftDiameter, 30);
}

// A shaft needs at least one segment. The unchanged handle shows that the block is the same entity
// as before, not one drawn anew.
TEST_F(ShaftCommandTest, DeletingTheOnlySegmentBringsTheShaftBack) {
    PickOutline({{0, 10}, {50, 10}});
    const std::wstring before = LastHandle();
    answer({InputEntry::makePickAt(25, 10)});
    Run(L"c:ZRVsczd");
    EXPECT_EQ(count(L"INSERT"), 1);
    EXPECT_EQ(LastHandle(), before);
    std::optional<ShaftRecord> shaft = Shaft();
    ASSERT_TRUE(shaft);
    EXPECT_EQ(shaft->segments.size(), 1u);
}

TEST_F(ShaftCommandTest, DimensioningEverySegmentAddsDimensionsAndKeepsTheShaft) {
    MakeShaft_20_30_25();
    answer({InputEntry::makePickAt(45, 15)});
    Run(L"c:ZRVQBBZ");
    // One diameter and one length for each of the three segments.
    EXPECT_EQ(count(L"DIMENSION"), 6) << transcript();
    EXPECT_EQ(count(L"INSERT"), 1);
    // The expected texts stand in sorted order, not in shaft order: 25 comes before 30 although
    // the shaft runs 20, 30, 25.
    EXPECT_EQ(groupValues(L"DIMENSION", 1),
              (std::vector<std::wstring>{L"%%c20", L"%%c25", L"%%c30", L"30", L"30", L"30"}));
}

TEST_F(ShaftCommandTest, AThreadOffersHalfTheLengthAndTheTableDepth) {
    PickOutline({{0, 10}, {25, 10}});
    answer({InputEntry::makePickAt(3, 10), InputEntry::makeEnter(), InputEntry::makeEnter()});
    Run(L"c:ZRVJLW");
    // Half of 25 is 12.5, but the offer is the whole number 12.
    EXPECT_NE(transcript().find(L"输入螺纹长度<12.00>"), std::wstring::npos) << transcript();
    EXPECT_NE(transcript().find(L"输入螺纹深度<0.541>"), std::wstring::npos);
    std::optional<ShaftRecord> shaft = Shaft();
    ASSERT_TRUE(shaft);
    EXPECT_EQ(shaft->segments[0].leftThreadLength, 12);
    // The prompt shows the depth with three decimals, while the record keeps it with six as word
    // 3, the place of the left depth.
    EXPECT_EQ(shaft->segments[0].endText, L"L R 0.541500 - - - - - - - - - - - - - - - - - - -");
    // Too long a thread is refused.
    answer({InputEntry::makePickAt(3, 10), InputEntry::makeNumber(26)});
    // The segment is only 25 long, so a thread of 26 cannot fit.
    Run(L"c:ZRVJLW");
    EXPECT_NE(transcript().find(L"螺纹太长,不能绘制."), std::wstring::npos);
}

// The middle segment has a neighbour on both sides, so neither of its ends is an end of the shaft.
TEST_F(ShaftCommandTest, ACentreHoleOnlyAtAShaftEnd) {
    MakeShaft_20_30_25();
    const std::wstring before = LastHandle();
    answer({InputEntry::makePickAt(45, 15)});
    Run(L"c:ZRVJZXK");
    EXPECT_NE(transcript().find(L"请选择轴的两侧轴段."), std::wstring::npos) << transcript();
    EXPECT_EQ(LastHandle(), before);
}

// All three commands need a dialog from the library before they can change anything. When it
// cannot be loaded they must stop there and not go on with values read from the settings file.
TEST_F(ShaftCommandTest, AMissingDialogLibraryCountsAsACancelledDialog) {
    MakeShaft_20_30_25();
    const std::wstring before = LastHandle();
    for (const wchar_t* command : {L"c:ZRVJTDC", L"c:ZRVJDQC", L"c:ZRVJJC"}) {
        answer({InputEntry::makePickAt(3, 10)});
        Run(command);
        EXPECT_EQ(LastHandle(), before) << command;
    }
    EXPECT_NE(transcript().find(L"找不到Harnet.dll。"), std::wstring::npos) << transcript();
}

TEST_F(ShaftCommandTest, ABreakMarkAndItsDeleteChangeOnlyTheRecord) {
    PickOutline({{0, 10}, {100, 10}});
    answer({InputEntry::makePickAt(40, 10)});
    Run(L"c:ZRVDDZ");
    std::optional<ShaftRecord> shaft = Shaft();
    ASSERT_TRUE(shaft);
    EXPECT_TRUE(shaft->segments[0].mask & ShaftMask::BreakMark);
    // The break sits where the segment was picked, so X 40 on a shaft starting at 0 gives 40.
    EXPECT_NEAR(shaft->segments[0].breakPosition, 40, 1e-6);
    // The delete is picked at X 20, away from the break at 40: any point of the segment will do.
    // Both the mask bit and the position have to be cleared.
    answer({InputEntry::makePickAt(20, 10)});
    Run(L"c:ZRVSCDD");
    shaft = Shaft();
    ASSERT_TRUE(shaft);
    EXPECT_EQ(shaft->segments[0].mask & ShaftMask::BreakMark, 0u);
    EXPECT_EQ(shaft->segments[0].breakPosition, 0);
}

TEST_F(ShaftCommandTest, ATaperedSegmentIsDimensionedAtBothEnds) {
    PickOutline({{0, 10}, {30, 15}, {50, 15}});
    // The point lies on the slope: halfway between (0,10) and (30,15) the height is 12.5.
    answer({InputEntry::makePickAt(15, 12.5)});
    Run(L"c:ZRVbzzdcc");
    EXPECT_EQ(groupValues(L"DIMENSION", 1), (std::vector<std::wstring>{L"%%c20", L"%%c30", L"30"})) << transcript();
    EXPECT_EQ(count(L"INSERT"), 1) << "the shaft is not drawn again";
}

TEST_F(ShaftCommandTest, ACancelledPickClosesTheUndoGroupAndRestoresTheVariables) {
    PickOutline({{0, 10}, {50, 10}});
    // Set only after the outline is made, because that command changes OSMODE itself. The values
    // have to differ from what the commands set, or a missing restore would go unnoticed.
    hostSetVarInt(L"OSMODE", 33);
    hostSetVarInt(L"BLIPMODE", 1);
    answer({InputEntry::makeCancel()});
    Run(L"c:ZRVzddj");
    EXPECT_EQ(hostGetVarInt(L"OSMODE"), 33);
    EXPECT_EQ(hostGetVarInt(L"BLIPMODE"), 1);
    // Bit 8 of UNDOCTL is set while an undo group is open. A group left open would swallow the
    // commands that follow into one undo step.
    EXPECT_EQ(hostGetVarInt(L"UNDOCTL") & 8, 0) << "no UNDO group left open";
}

}  // namespace
