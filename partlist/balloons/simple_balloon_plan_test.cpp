// Where a simple balloon group's pieces go: rows from the first centre and from the
// leader end, columns above and below the leader start, single balloons, no numbers, the
// preview's column; and the first centre worked out from the balloon point.
#include "partlist/balloons/simple_balloon_plan.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Compares x and y alone, since the plan is flat. The tolerance absorbs rounding in the sums.
void ExpectPoint(const AcGePoint3d& got, double x, double y) {
    EXPECT_NEAR(got.x, x, 1e-9);
    EXPECT_NEAR(got.y, y, 1e-9);
}

// The lengths are set here rather than left to the struct's defaults, so the expected coordinates
// do not move if those change. The first centre and the leader start stay at the origin, numbers
// are on and the layout is a row until a test says otherwise.
SimpleBalloonGroupInputs Inputs(int quantity, int firstNumber, bool right) {
    SimpleBalloonGroupInputs in;
    in.quantity = quantity;
    in.firstNumber = firstNumber;
    in.direction = right ? AcGeVector3d::kXAxis : -AcGeVector3d::kXAxis;
    in.lineLength = 7;
    in.gap = 1;
    in.columnPitch = 5;
    in.textHeight = 3.5;
    in.textClearance = 0.5;
    return in;
}

// Keeps the order of making, which the tests check because the leader reaches the first balloon
// made.
std::vector<int> Numbers(const SimpleBalloonPlan& plan) {
    std::vector<int> numbers;
    for (const SimpleBalloonPlanItem& item : plan.balloons) numbers.push_back(item.number);
    return numbers;
}

// Averages both ends, so it works whichever side the line's start lies on.
double CentreX(const SimpleBalloonPlanItem& item) { return (item.line.start.x + item.line.end.x) / 2; }

TEST(SimpleBalloonPlan, RowFromTheFirstCentreRisesRightWithNotchesAGapDeep) {
    const SimpleBalloonPlan plan = PlanSimpleBalloonGroup(Inputs(3, 5, true), false);
    // Stops the test on a wrong count, because the indexing below would otherwise run past the
    // end.
    ASSERT_EQ(plan.balloons.size(), 3u);
    EXPECT_EQ(Numbers(plan), (std::vector<int>{5, 6, 7})) << "the leader reaches 5";
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(CentreX(plan.balloons[i]), 8.0 * i, 1e-9);
        ExpectPoint(plan.balloons[i].textPoint, 8.0 * i, 0.5 + 1.75);
    }
    ExpectPoint(plan.balloons[0].line.start, -3.5, 0);  // the leader's side first
    // With nothing before it to join, the first balloon has neither of the two notch lines.
    EXPECT_FALSE(plan.balloons[0].hasOwnNotch || plan.balloons[0].hasConnector);
    const SimpleBalloonPlanItem& second = plan.balloons[1];
    ASSERT_TRUE(second.hasOwnNotch && second.hasConnector && second.connectorsFirst);
    // The second centre is at 8, so its left end is 8 - 3.5 = 4.5. The tip lies half a gap further
    // left and a full gap down, and the other notch line starts at the first balloon's right end,
    // 3.5.
    ExpectPoint(second.ownNotch.start, 4.5, 0);
    ExpectPoint(second.ownNotch.end, 4, -1);
    ExpectPoint(second.connector.start, 3.5, 0);
    ExpectPoint(second.connector.end, 4, -1);
    // The third balloon repeats the pattern: 16 - 3.5 - 0.5 = 12.
    ExpectPoint(plan.balloons[2].ownNotch.end, 12, -1);
}

TEST(SimpleBalloonPlan, RowRunningLeftIsMadeFromTheLeaderEndWithHalfDeepNotches) {
    SimpleBalloonGroupInputs in = Inputs(3, 5, false);
    const SimpleBalloonPlan plan = PlanSimpleBalloonGroup(in, false);
    EXPECT_EQ(Numbers(plan), (std::vector<int>{7, 6, 5})) << "made from the leader end: the leader reaches 7";
    // The first centre at 0 is the leftmost, so the first balloon made sits two steps of 8 to its
    // right.
    EXPECT_NEAR(CentreX(plan.balloons[0]), 16, 1e-9);
    ExpectPoint(plan.balloons[0].line.start, 19.5, 0);  // its first point on the leader's side
    const SimpleBalloonPlanItem& seven = plan.balloons[0];
    ASSERT_TRUE(seven.hasOwnNotch && !seven.connectorsFirst);
    // The left end is 16 - 3.5 = 12.5. The tip is half a gap left and, unlike in a row running
    // right, just half a gap down.
    ExpectPoint(seven.ownNotch.start, 12.5, 0);
    ExpectPoint(seven.ownNotch.end, 12, -0.5);
    ExpectPoint(seven.connector.end, 11.5, 0);  // the right end of the balloon to its left
    EXPECT_FALSE(plan.balloons[2].hasOwnNotch) << "the leftmost balloon has no notch";
}

TEST(SimpleBalloonPlan, SingleBalloonsColumnsAndBalloonsWithoutNumbers) {
    // Expected numbers and heights are listed in the order of making, so a column built downwards
    // has falling centreY values. The field connectors counts items with hasConnector; a row's own
    // notches are not included.
    struct Case {
        const char* what;
        int quantity;
        bool right, column, numbersOn, preview, downward;
        double firstCentreY;
        std::vector<int> numbers;
        std::vector<double> centreY;
        int connectors, texts;
    };
    // With a pitch of 5, the column whose first centre is at 10 rises to 25, while the one at -20
    // starts at -20 + 15 = -5 and comes down. Numbers start at 5 in each case, and the preview
    // differs by staying upwards with its numbers reversed.
    const Case cases[] = {
        {"one balloon running left", 1, false, false, true, false, false, 0, {5}, {0}, 0, 1},
        {"column above the leader start", 4, true, true, true, false, false, 10, {5, 6, 7, 8}, {10, 15, 20, 25}, 3, 4},
        {"column below: built down from the top", 4, true, true, true, false, false, -20, {5, 6, 7, 8},
         {-5, -10, -15, -20}, 3, 4},
        {"column level with the leader start: from the top down", 2, true, true, true, false, false, 0, {5, 6},
         {5, 0}, 1, 2},
        {"row without numbers", 3, true, false, false, false, false, 0, {5, 6, 7}, {0, 0, 0}, 2, 0},
        {"preview column hanging down: upwards, numbers reversed, no connectors", 3, true, true, true, true, true, 0,
         {7, 6, 5}, {0, 5, 10}, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimpleBalloonGroupInputs in = Inputs(c.quantity, 5, c.right);
        in.column = c.column;
        in.numbersOn = c.numbersOn;
        in.columnDownward = c.downward;
        // The leader start stays at y = 0, so the sign of firstCentreY alone decides which way a
        // final column is built.
        in.firstCentre = AcGePoint3d(0, c.firstCentreY, 0);
        const SimpleBalloonPlan plan = PlanSimpleBalloonGroup(in, c.preview);
        EXPECT_EQ(Numbers(plan), c.numbers);
        int connectors = 0, texts = 0;
        for (size_t i = 0; i < plan.balloons.size(); ++i) {
            // The lines are horizontal, so the height of the start is also that of the centre.
            EXPECT_NEAR(plan.balloons[i].line.start.y, c.centreY[i], 1e-9);
            connectors += plan.balloons[i].hasConnector;
            texts += plan.balloons[i].hasText;
        }
        EXPECT_EQ(connectors, c.connectors);
        EXPECT_EQ(texts, c.texts);
    }
    // A column's connector runs from a line's first point one pitch towards the next.
    SimpleBalloonGroupInputs in = Inputs(2, 1, true);
    // The first centre lies above the leader start at the origin, so the column rises: x is 10 -
    // 3.5 = 6.5 and the connector spans y from 10 to 15.
    in.column = true;
    in.firstCentre = AcGePoint3d(10, 10, 0);
    const SimpleBalloonPlan plan = PlanSimpleBalloonGroup(in, false);
    ExpectPoint(plan.balloons[0].connector.start, 6.5, 10);
    ExpectPoint(plan.balloons[0].connector.end, 6.5, 15);
}

TEST(SimpleBalloonPlan, FirstCentreFromTheBalloonPoint) {
    // Starts as true so that the first call has to clear it, not merely leave it alone.
    bool down = true;
    const AcGePoint3d p(100, 50, 0), start(80, 40, 0);
    // Running right, the centre is half a line beyond the pick: 100 + 3.5.
    ExpectPoint(SimpleBalloonFirstCentre(p, start, AcGeVector3d::kXAxis, 3, false, 7, 1, 5, down), 103.5, 50);
    EXPECT_FALSE(down);
    // 19.5 to the left: the leftmost balloon.
    ExpectPoint(SimpleBalloonFirstCentre(p, start, -AcGeVector3d::kXAxis, 3, false, 7, 1, 5, down), 80.5, 50);
    // A single balloon running left needs no row offset: 100 - 3.5 = 96.5.
    ExpectPoint(SimpleBalloonFirstCentre(p, start, -AcGeVector3d::kXAxis, 1, false, 7, 1, 5, down), 96.5, 50);
    // The pick at 50 is below the leader start at 60, so the lowest of four balloons lies three
    // pitches down: 50 - 15 = 35.
    ExpectPoint(SimpleBalloonFirstCentre(p, AcGePoint3d(80, 60, 0), AcGeVector3d::kXAxis, 4, true, 7, 1, 5, down),
                103.5, 35);
    EXPECT_TRUE(down) << "a column below the leader start hangs from its lowest balloon";
    // The call before left the flag true, so this one also shows that it is cleared. The returned
    // point is not of interest here.
    SimpleBalloonFirstCentre(p, AcGePoint3d(80, 50, 0), AcGeVector3d::kXAxis, 4, true, 7, 1, 5, down);
    EXPECT_FALSE(down) << "level with the leader start is not moved down";
}

}  // namespace
