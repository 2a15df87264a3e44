// The angle conversions and the plain drag of a selection set.
#include "draftcmd/projects/selection_drag.h"

#include <gtest/gtest.h>

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"
#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

using namespace curtainwall;

// Checks the angle conversions at their limits, then runs DragSelSet in a drawing with scripted
// answers. The drag tests share a fixture that makes one line and its selection set, and they
// judge the outcome by the return code and by where the line lies afterwards.
TEST(PanelAngles, FoldBelow180AndLessAQuarter) {
    // 180 stays while 180.5 folds to 0.5; -30 and 400 lie outside the folded range and pass
    // through.
    const struct {
        double angle, folded;
    } cases[] = {{90, 90}, {180, 180}, {180.5, 0.5}, {270, 90}, {360, 180}, {0, 0}, {-30, -30}, {400, 400}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(FoldAngleBelow180(c.angle), c.folded) << c.angle;
    EXPECT_EQ(AngleMinus90(0), -90);
    EXPECT_EQ(AngleMinus90(90), 0);
}

class SelectionDrag : public PartDrawingTest {
protected:
    // A line from the origin to (10, 0) in a set of its own.
    void SetUp() override {
        PartDrawingTest::SetUp();
        lispEvaluate(L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 10.0 0.0 0.0)))", nullptr);
        ads_name line;
        // The line just made is the newest entity, so nothing may be drawn between these two
        // steps.
        acdbEntLast(line);
        acedSSAdd(line, nullptr, set);
    }
    void TearDown() override {
        // The set is released while the base fixture is still up.
        acedSSFree(set);
        PartDrawingTest::TearDown();
    }
    ads_name set = {0, 0};
};

TEST_F(SelectionDrag, TheOriginLandsOnThePickedPointInTheWorld) {
    // A UCS whose origin lies at (100, 0): the pick (10, 5) is the world's (110, 5).
    const ads_point ucsOrigin = {100, 0, 0};
    acedCommandS(RTSTR, L"_UCS", RT3DPOINT, ucsOrigin, RTSTR, L"", RTNONE);
    answer({InputEntry::makePoint(10, 5)});
    // In this UCS (-100, 0) is the world origin, so the line moves by the full (110, 5).
    ads_point base = {-100, 0, 0}, result = {0, 0, 0};
    EXPECT_EQ(DragSelSet(set, base, L"\n插入点:", 0, result), RTNORM);
    EXPECT_EQ(base[0], 0) << "the base point is taken to the world";
    EXPECT_EQ(result[0], 110);
    EXPECT_TRUE(hasLine(110, 5, 120, 5)) << transcript();
}

TEST_F(SelectionDrag, ACancelledDragLeavesTheSetWhereItWas) {
    answer({InputEntry::makeCancel()});
    ads_point base = {0, 0, 0}, result = {0, 0, 0};
    EXPECT_EQ(DragSelSet(set, base, L"\n插入点:", 0, result), RTERROR);
    EXPECT_TRUE(hasLine(0, 0, 10, 0));
}

}  // namespace
