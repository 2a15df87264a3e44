// Aligning a balloon's head (the leader start kept, the head too near it left alone) and
// distributing boxes between two points (the worked example, reversed picks, boxes off
// the line, coinciding projections); the commands on balloons of a drawing.
#include "partlist/balloons/balloon_alignment.h"

#include <gtest/gtest.h>

#include "ads/input_queue.h"
#include "ed/transcript.h"
#include "annocore/frame/drawing_databases.h"
#include "partlist/model/model_test_fixture.h"

namespace {

bool Near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; }

TEST(BalloonAlignmentGeometry, HeadsTakeThePickedLineAndKeepTheirSide) {
    const struct {
        bool horizontal;
        AcGePoint3d base0, base1, base2, pick;
        bool moves;
        AcGePoint3d base1After, base2After;
    } cases[] = {
        // Horizontal: ptBase1 takes the pick's y, ptBase2 stays on its side.
        {true, {0, 0, 0}, {30, 40, 0}, {35, 40, 0}, {100, 60, 0}, true, {30, 60, 0}, {35, 60, 0}},
        {true, {0, 0, 0}, {-30, 40, 0}, {-35, 40, 0}, {5, 10, 0}, true, {-30, 10, 0}, {-35, 10, 0}},
        // The new head would lie on the leader start: left alone.
        {true, {30, 5, 0}, {30, 40, 0}, {35, 40, 0}, {100, 5, 0}, false, {30, 40, 0}, {35, 40, 0}},
        // Vertical: ptBase2 takes the pick's x, ptBase1 follows.
        {false, {0, 0, 0}, {30, 40, 0}, {35, 40, 0}, {50, -7, 0}, true, {45, 40, 0}, {50, 40, 0}},
    };
    for (const auto& c : cases) {
        BalloonHeadPoints points{c.base0, c.base1, c.base2, {}, 10.0};
        EXPECT_EQ(AlignBalloonHead(points, c.pick, c.horizontal), c.moves);
        EXPECT_TRUE(Near(points.base0, c.base0)) << "the leader start stays";
        EXPECT_TRUE(Near(points.base1, c.base1After));
        EXPECT_TRUE(Near(points.base2, c.base2After));
        if (c.moves) {
            EXPECT_TRUE(Near(points.base3, AcGePoint3d((c.base0.x + c.base1After.x) / 2,
                                                       (c.base0.y + c.base1After.y) / 2, 0)));
        }
    }
}

TEST(BalloonAlignmentGeometry, BoxesSpreadWithEqualGapsWhicheverWayThePointsWerePicked) {
    // Widths 10, 20, 10 between 0 and 100: gap 35, centres 0, 50, 100; given out of order
    // and off the line, they are sorted along it and put on it.
    const std::vector<DistributedBox> boxes = {{{60, 7, 0}, 20}, {{-3, 2, 0}, 10}, {{90, -4, 0}, 10}};
    for (bool reversed : {false, true}) {
        const AcGePoint3d a(0, 0, 0), b(100, 0, 0);
        const Distribution d = DistributeBoxes(boxes, reversed ? b : a, reversed ? a : b, true);
        ASSERT_EQ(d.order, (std::vector<int>{1, 0, 2}));
        EXPECT_TRUE(Near(d.targets[0], {0, 0, 0}));
        EXPECT_TRUE(Near(d.targets[1], {50, 0, 0}));
        EXPECT_TRUE(Near(d.targets[2], {100, 0, 0}));
    }
    // Vertical, with heights; a span too short gives overlapping boxes without complaint.
    const std::vector<DistributedBox> tall = {{{0, 0, 0}, 10}, {{0, 5, 0}, 10}, {{0, 9, 0}, 10}};
    const Distribution squeezed = DistributeBoxes(tall, {0, 10, 0}, {0, 0, 0}, false);
    EXPECT_TRUE(Near(squeezed.targets[0], {0, 0, 0}));
    EXPECT_TRUE(Near(squeezed.targets[1], {0, 5, 0}));
    EXPECT_TRUE(Near(squeezed.targets[2], {0, 10, 0}));
    // The first two projections coincide: the middle targets still run toward the end.
    const std::vector<DistributedBox> stacked = {{{20, 0, 0}, 0}, {{20, 30, 0}, 0}, {{80, 0, 0}, 0}};
    const Distribution along = DistributeBoxes(stacked, {0, 0, 0}, {100, 0, 0}, true);
    EXPECT_TRUE(Near(along.targets[1], {50, 0, 0}));
}

TEST(BalloonAlignmentGeometry, ABentLeaderKeepsItsBendAndAStraightOneStaysStraight) {
    BalloonHeadPoints straight{{0, 0, 0}, {20, 20, 0}, {25, 20, 0}, {10, 10, 0}, 10};
    MoveHeadToTarget(straight, {25, 22, 0}, {35, 22, 0});
    EXPECT_TRUE(Near(straight.base1, {30, 20, 0}));
    EXPECT_TRUE(Near(straight.base2, {35, 20, 0}));
    EXPECT_TRUE(Near(straight.base3, {15, 10, 0}));
    BalloonHeadPoints bent{{0, 0, 0}, {20, 20, 0}, {25, 20, 0}, {0, 20, 0}, 10};
    MoveHeadToTarget(bent, {25, 22, 0}, {35, 22, 0});
    EXPECT_TRUE(Near(bent.base3, {0, 20, 0}));
}

class BalloonAlignmentTest : public ModelTest {};

TEST_F(BalloonAlignmentTest, CommandsMoveOnlyTheSelectedBalloonsHeads) {
    const AcDbObjectId a = makeBalloon(L"序号=1", {0, 0, 0}, {20, 30, 0});
    const AcDbObjectId b = makeBalloon(L"序号=2", {50, 0, 0}, {70, 45, 0});
    const AcDbObjectId c = makeBalloon(L"序号=3", {200, 0, 0}, {150, 35, 0});
    const AcDbObjectId line = addLine({0, 0, 0}, {1, 1, 0});
    auto pick = [](AcDbObjectId id) { return InputEntry::makePickHandle(GetHandleString(id).GetString(), 0, 0); };
    answer({pick(a), pick(b), pick(c), pick(line), InputEntry::makeEnter(), InputEntry::makePoint(500, 60),
            InputEntry::makeEnter()});
    lispEvaluate(L"(C:ZrvVHSPDQ)");
    for (AcDbObjectId id : {a, b, c}) EXPECT_NEAR(balloonBlock(id).ptBase1.y, 60, 1e-9);
    EXPECT_TRUE(balloonBlock(c).ptBase2.x < balloonBlock(c).ptBase1.x) << "a head left of its part stays left";
    EXPECT_TRUE(Near(balloonBlock(a).ptBase0, {0, 0, 0}));

    // Distribution: the boxes' centres between the picks; a zero span is refused.
    answer({pick(a), pick(b), pick(c), InputEntry::makeEnter(), InputEntry::makePoint(0, 90),
            InputEntry::makePoint(0, 120)});
    currentTranscript().takeNew();
    lispEvaluate(L"(C:ZrvVHSPJB)");
    EXPECT_NE(currentTranscript().takeNew().find(L"\n均布的水平距离应大于0。"), std::wstring::npos);
    answer({pick(a), pick(b), pick(c), InputEntry::makeEnter(), InputEntry::makePoint(10, 90),
            InputEntry::makePoint(210, 90)});
    lispEvaluate(L"(C:ZrvVHSPJB)");
    std::vector<double> centres;
    for (AcDbObjectId id : {a, b, c}) {
        CZRVDimEntity* balloon = nullptr;
        acdbOpenObject(balloon, id, AcDb::kForRead);
        AcGePoint3d low, high;
        balloon->GetDoRevExtents(low, high);
        balloon->close();
        centres.push_back((low.x + high.x) / 2);
        EXPECT_NEAR((low.y + high.y) / 2, 90, 1e-6);
    }
    EXPECT_NEAR(centres[0], 10, 1e-6);
    EXPECT_NEAR(centres[2], 210, 1e-6);
    EXPECT_GT(centres[1], 10);
    EXPECT_LT(centres[1], 210);
}

}  // namespace
