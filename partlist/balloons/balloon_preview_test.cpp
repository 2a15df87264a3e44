// The leader-balloon preview: where its heads lie for each side and arrangement, the
// order of their numbers, the knees between heads side by side; and the drag with
// queued cursor positions, Enter turning the heads to the other side, a point ending it
// and Esc cancelling it.
#include "partlist/balloons/balloon_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/input_queue.h"
#include "ed/temp_graphics.h"
#include "gi/recording_world_draw.h"
#include "partlist/balloons/balloon_preview_jig.h"
#include "partlist/frame/partlist_test_fixture.h"

namespace {

using gi::PrimitiveKind;
using gi::RecordedPrimitive;

// Tests the preview by what it draws and the drag by what it records, with no cursor or screen
// involved. A case first fills the one shared settings record, because the preview reads it while
// drawing, and then either draws a local preview into a recorder or queues the whole input and
// runs the drag. The recorded primitives are picked apart by colour and kind, which is why leader,
// numbers and underlines get three different colours here. Their order in the recording matters
// too, since the cases index the lines and texts by drawing order.
constexpr short kLeader = 1, kNumber = 3, kUnderline = 5;

struct Segment {
    AcGePoint3d from, to;
};

// Settings with distinct colours, heads 10 long, 2 apart, stacked 7 apart, knees 2 deep.
BalloonPreviewSettings& FreshSettings() {
    // This is a reference to the module's record, not a copy, so later writes through the returned
    // reference reach the preview. The assignment of a default record clears the side, count and
    // stack flag an earlier test left behind.
    BalloonPreviewSettings& s = GetBalloonPreviewSettings();
    s = BalloonPreviewSettings();
    s.iLeaderColor = kLeader;
    s.iNumberColor = kNumber;
    s.iUnderlineColor = kUnderline;
    return s;
}

// Keeps the two-point polylines of one colour in drawing order. Arcs, texts and longer polylines
// are passed over, so the index of a line counts lines of its own colour.
std::vector<Segment> LinesOfColour(const std::vector<RecordedPrimitive>& drawn, short colour) {
    std::vector<Segment> lines;
    for (const RecordedPrimitive& p : drawn)
        if (p.kind == PrimitiveKind::Polyline && p.points.size() == 2 && p.traits.color == colour)
            lines.push_back({p.points[0], p.points[1]});
    return lines;
}

// The order of drawing is kept, so comparing the result with a list checks the order of the
// numbers as well as their text.
std::vector<std::wstring> Texts(const std::vector<RecordedPrimitive>& drawn) {
    std::vector<std::wstring> texts;
    for (const RecordedPrimitive& p : drawn)
        if (p.kind == PrimitiveKind::Text) texts.push_back(p.text);
    return texts;
}

// Compares by distance with a small tolerance, because the points come out of floating-point sums.
bool Same(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; }

class BalloonPreviewTest : public PartlistTest {
protected:
    // The preview is a local object drawn straight into the recorder and is not added to a
    // drawing. The settings must be complete before the call, as the drawing happens inside it.
    static std::vector<RecordedPrimitive> Draw(const AcGePoint3d& start, const AcGePoint3d& end) {
        CDoRevEnt preview(start, end);
        gi::RecordingWorldDraw draw;
        draw.drawDrawable(&preview);
        return draw.takePrimitives();
    }
};

// One head takes 10 and a gap 2, so neighbours start 12 apart and three heads span 34. To the left
// of x = 50 they therefore start at 16, 28 and 40, and the last one ends at the leader end. To the
// right they start at 50, 62 and 74.
TEST_F(BalloonPreviewTest, HeadsLieBesideTheLeaderEnd) {
    // The end B lies above the start A and the other end lies below it; that difference decides
    // whether a stack grows upward or hangs.
    const AcGePoint3d A(0, 0, 0), B(50, 20, 0), below(50, -20, 0);
    // The last vector stays zero, which stands for the state before the first toggle and centres
    // the head: 50 - 5 to 50 + 5.
    const AcGeVector3d right = AcGeVector3d::kXAxis, left = -AcGeVector3d::kXAxis, none;
    struct Case {
        const char* name;
        int count, vertical, reverse;
        AcGeVector3d direction;
        AcGePoint3d end;
        // A hanging stack is still drawn from the bottom up: y = -34, -27, -20. Its numbers
        // therefore come out as 3, 2, 1, which puts 1 on top.
        std::vector<Segment> underlines;  // in drawing order
        std::vector<std::wstring> numbers;
        int stackedDown;
    } cases[] = {
        {"one head to the right", 1, 0, 0, right, B, {{{50, 20, 0}, {60, 20, 0}}}, {L"1"}, 0},
        {"one head to the left", 1, 0, 0, left, B, {{{40, 20, 0}, {50, 20, 0}}}, {L"1"}, 0},
        {"no side yet: centred on the end", 1, 0, 0, none, B, {{{45, 20, 0}, {55, 20, 0}}}, {L"1"}, 0},
        {"three to the left end at the leader end", 3, 0, 0, left, B,
         {{{16, 20, 0}, {26, 20, 0}}, {{28, 20, 0}, {38, 20, 0}}, {{40, 20, 0}, {50, 20, 0}}},
         {L"1", L"2", L"3"}, 0},
        {"three to the right, numbers reversed", 3, 0, 1, right, B,
         {{{50, 20, 0}, {60, 20, 0}}, {{62, 20, 0}, {72, 20, 0}}, {{74, 20, 0}, {84, 20, 0}}},
         {L"3", L"2", L"1"}, 0},
        {"stacked above the start: upward from the end", 3, 1, 0, right, B,
         {{{50, 20, 0}, {60, 20, 0}}, {{50, 27, 0}, {60, 27, 0}}, {{50, 34, 0}, {60, 34, 0}}},
         {L"1", L"2", L"3"}, 0},
        {"stacked below the start: hanging, first number on top", 3, 1, 0, right, below,
         {{{50, -34, 0}, {60, -34, 0}}, {{50, -27, 0}, {60, -27, 0}}, {{50, -20, 0}, {60, -20, 0}}},
         {L"3", L"2", L"1"}, 1},
    };
    for (const Case& c : cases) {
        BalloonPreviewSettings& s = FreshSettings();
        s.iNumberCount = c.count;
        s.iVertical = c.vertical;
        s.iReverseNumbers = c.reverse;
        s.vDirection = c.direction;
        // The flag starts as the opposite of the expected value, so a stacked case passes only if
        // the drawing really writes it.
        s.iStackedDown = 1 - c.stackedDown;  // the drawing sets it
        const std::vector<RecordedPrimitive> drawn = Draw(A, c.end);
        const std::vector<Segment> underlines = LinesOfColour(drawn, kUnderline);
        // The sizes must agree before the loop below indexes both lists. A failure here ends the
        // whole test, so the cases after it do not run.
        ASSERT_EQ(underlines.size(), c.underlines.size()) << c.name;
        for (size_t i = 0; i < underlines.size(); ++i)
            EXPECT_TRUE(Same(underlines[i].from, c.underlines[i].from) && Same(underlines[i].to, c.underlines[i].to))
                << c.name << ", head " << i << ": " << underlines[i].from.x << "," << underlines[i].from.y << " - "
                << underlines[i].to.x << "," << underlines[i].to.y;
        EXPECT_EQ(Texts(drawn), c.numbers) << c.name;
        // The flag is compared for stacks alone; for heads side by side the inverted value from
        // above may still be there.
        if (c.vertical) {
            EXPECT_EQ(s.iStackedDown, c.stackedDown) << c.name;
        }
        // The leader and the dot at its start, in the leader colour.
        const std::vector<Segment> leader = LinesOfColour(drawn, kLeader);
        // Guards the access to the first element. The leader must be the first line in its colour,
        // ahead of knees and stack line.
        ASSERT_FALSE(leader.empty()) << c.name;
        EXPECT_TRUE(Same(leader[0].from, A) && Same(leader[0].to, c.end)) << c.name;
        // The dot is recognised as an arc centred on the leader start in the leader colour; its
        // size is not compared.
        bool dot = false;
        for (const RecordedPrimitive& p : drawn)
            dot |= p.kind == PrimitiveKind::Arc && Same(p.origin, A) && p.traits.color == kLeader;
        EXPECT_TRUE(dot) << c.name;
    }
}

// Uses one settings record for two drawings: first three heads side by side, then the same heads
// stacked, with the numbers off in both.
TEST_F(BalloonPreviewTest, KneesStackLinesAndHiddenNumbers) {
    BalloonPreviewSettings& s = FreshSettings();
    s.iNumberCount = 3;
    s.vDirection = AcGeVector3d::kXAxis;
    s.iShowNumbers = 0;
    std::vector<RecordedPrimitive> drawn = Draw(AcGePoint3d(0, 0, 0), AcGePoint3d(50, 20, 0));
    EXPECT_TRUE(Texts(drawn).empty()) << "numbers off: only lines and the dot";
    // Leader, then two knees of two lines each dipping 2 below the line halfway between heads.
    std::vector<Segment> leaderColour = LinesOfColour(drawn, kLeader);
    // One leader and two lines for each of the two gaps make 1 + 2 * 2 = 5.
    ASSERT_EQ(leaderColour.size(), 5u);
    // The first gap runs from 60 to 62, so its knee is at x = 61, and 20 - 2 gives y = 18. The
    // second gap, 72 to 74, gives 73.
    const AcGePoint3d knees[] = {{61, 18, 0}, {73, 18, 0}};
    // Both lines of a knee end at its low point. The first comes from the start of the next head
    // (62, then 74), the second from the end of the head before it (60, then 72).
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(Same(leaderColour[1 + 2 * k].to, knees[k])) << k;
        EXPECT_TRUE(Same(leaderColour[2 + 2 * k].to, knees[k])) << k;
        EXPECT_TRUE(Same(leaderColour[1 + 2 * k].from, AcGePoint3d(62 + 12 * k, 20, 0))) << k;
        EXPECT_TRUE(Same(leaderColour[2 + 2 * k].from, AcGePoint3d(60 + 12 * k, 20, 0))) << k;
    }

    // Only the arrangement changes; count, side and hidden numbers carry over from above. The
    // stack line spans two pitches, from y = 20 to 20 + 2 * 7 = 34.
    s.iVertical = 1;
    drawn = Draw(AcGePoint3d(0, 0, 0), AcGePoint3d(50, 20, 0));
    leaderColour = LinesOfColour(drawn, kLeader);
    ASSERT_EQ(leaderColour.size(), 2u) << "leader and stack line, no knees";
    EXPECT_TRUE(Same(leaderColour[1].from, AcGePoint3d(50, 20, 0)) && Same(leaderColour[1].to, AcGePoint3d(50, 34, 0)));
}

class BalloonPreviewJigTest : public BalloonPreviewTest {
protected:
    // The entries are consumed in the order given. They have to be queued before the drag starts,
    // because the drag runs to its end inside one call.
    static void queue(std::initializer_list<InputEntry> entries) {
        for (const InputEntry& e : entries) currentInputQueue().push(e);
    }
    static InputEntry move(double x, double y) { return InputEntry::makeCursorMove(x, y); }
    // The first underline of a drag frame.
    static Segment FirstUnderline(const DragPreviewFrame& frame) {
        // A frame without underlines yields a segment at the origin, which matches none of the
        // expected ones, so the comparison fails instead of reading an empty list.
        const std::vector<Segment> lines = LinesOfColour(frame.primitives, kUnderline);
        return lines.empty() ? Segment{} : lines.front();
    }
};

// Follows the side through a scripted drag. Five positions are queued, counting the final point,
// but the second 102 repeats the first and adds no frame, which leaves four.
TEST_F(BalloonPreviewJigTest, EnterTurnsTheHeadsAndAPointEndsTheDrag) {
    BalloonPreviewSettings& s = FreshSettings();
    s.vDirection = AcGeVector3d();
    // The host keeps the frames of earlier drags, so the count taken here marks where this drag's
    // frames begin.
    const size_t framesBefore = hostTempGraphics().dragFrames.size();
    ads_name lastBefore, lastAfter;
    // The drawing may be empty, in which case there is no last entity to compare; the flag
    // remembers which case applies.
    const bool hadLast = acdbEntLast(lastBefore) == RTNORM;

    CDoRevEntJig jig(AcGePoint3d(0, 0, 0));
    // The side goes from none at 101 to +X at 102. Two Enters before 103 turn it to -X and back to
    // +X, and the last Enter leaves -X for the point at 110.
    queue({move(101, 50), InputEntry::makeEnter(), move(102, 50), move(102, 50), InputEntry::makeEnter(),
           InputEntry::makeEnter(), move(103, 50), InputEntry::makeEnter(), InputEntry::makePoint(110, 60)});
    RunBalloonPlacementJig(jig);
    EXPECT_EQ(jig.status, 5100);
    EXPECT_TRUE(Same(jig.currentPoint, AcGePoint3d(110, 60, 0)));
    EXPECT_EQ(jig.preview, nullptr) << "the preview lives only for the run";
    EXPECT_TRUE(s.vDirection.isEqualTo(-AcGeVector3d::kXAxis)) << "four turns from none: +X, -X, +X, -X";

    const std::vector<DragPreviewFrame>& all = hostTempGraphics().dragFrames;
    const std::vector<DragPreviewFrame> frames(all.begin() + static_cast<long>(framesBefore), all.end());
    // The table below has four rows and is indexed by frame, so a different count must stop the
    // test here.
    ASSERT_EQ(frames.size(), 4u) << "the repeated position is no change";
    struct Expected {
        double cursorX;
        AcGePoint3d from, to;
    } expected[] = {
        {101, {96, 50, 0}, {106, 50, 0}},    // no side yet: centred
        {102, {102, 50, 0}, {112, 50, 0}},   // one Enter: right
        {103, {103, 50, 0}, {113, 50, 0}},   // two more: right again
        {110, {100, 60, 0}, {110, 60, 0}},   // one more: left
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_DOUBLE_EQ(frames[i].cursor[0], expected[i].cursorX) << i;
        const Segment underline = FirstUnderline(frames[i]);
        EXPECT_TRUE(Same(underline.from, expected[i].from) && Same(underline.to, expected[i].to))
            << i << ": " << underline.from.x << " - " << underline.to.x;
    }
    EXPECT_NE(transcript().find(L"\n请点取序号标注位置,回车改变方向,ESC退出::"), std::wstring::npos);
    // The last entity must exist after the drag exactly when it did before, and be the same one; a
    // preview added to the drawing would change either.
    ASSERT_EQ(acdbEntLast(lastAfter) == RTNORM, hadLast);
    if (hadLast) {
        EXPECT_TRUE(ads_name_equal(lastBefore, lastAfter)) << "nothing enters the drawing";
    }
}

// The cancel arrives while a preview exists. The run deletes it and clears the pointer on this
// path too, so the jig's destructor has nothing left to delete.
TEST_F(BalloonPreviewJigTest, EscCancels) {
    FreshSettings();
    CDoRevEntJig jig(AcGePoint3d(5, 5, 0));
    queue({move(201, 30), InputEntry::makeCancel()});
    RunBalloonPlacementJig(jig);
    EXPECT_EQ(jig.status, -5002);
    EXPECT_EQ(jig.preview, nullptr);
}

}  // namespace
