// c:XYHQD through the loaded module: a picked line or corner moves with the dimension's
// origin and the lines on its ends follow; a diameter resizes its circles.
#include <gtest/gtest.h>

#include <cmath>

#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"
#include "draftcmd/frame/dimdrive/resize_by_dimension.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class ResizeByDimensionTest : public DimensionDriveTest {
protected:
    // A 30 x 20 rectangle from the origin; its bottom measured by a rotated dimension.
    void SetUp() override {
        DimensionDriveTest::SetUp();
        bottom = Line(0, 0, 30, 0);
        top = Line(0, 20, 30, 20);
        Line(0, 0, 0, 20);
        right = Line(30, 0, 30, 20);
        dim = LinearDimension(0, 0, 30, 0, 15, -10);
    }
    DrawnEntity bottom, top, right, dim;
};

}  // namespace

// The angles are compared as plain numbers, so a table entry swapped for the same direction one
// full turn away would fail. The two cases at pi / 6 fall in row 0 and expect 0.
TEST(ResizeDirection, RotatedDimensionTable) {
    const AcGePoint3d left(0, 0, 0), right(10, 0, 0), low(0, 0, 0), high(0, 10, 0);
    struct Case {
        double rotation;
        AcGePoint3d x1, x2;
        bool first, grow;
        double angle;
    } cases[] = {{0, left, right, false, true, 0},       {0, left, right, false, false, kPi},
                 {0, left, right, true, true, kPi},      {0, right, left, true, true, 0},
                 {kPi / 2, high, low, true, true, kPi / 2}, {kPi / 2, low, high, false, false, 3 * kPi / 2},
                 {kPi / 6, left, right, false, true, 0}, {kPi / 6, left, right, true, false, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RotatedMoveDirection(c.rotation, c.x1, c.x2, c.first, c.grow), c.angle)
            << c.rotation << " " << c.first << " " << c.grow;
}

TEST_F(ResizeByDimensionTest, PickedLineShiftsWithTheOriginAndTheLinesOnItsEndsFollow) {
    struct Case {
        double value, x;
    } cases[] = {{40, 40}, {20, 20}};
    for (const Case& c : cases) {
        // Each case draws its own rectangle, since the run before has moved the lines that the
        // members refer to.
        SetUp();
        const AcGePoint3d text = PointOf(dim, 11);
        // The answers follow the order of the prompts: the dimension, the new value, the line, and
        // Enter to close the selection. One picked line leads to shiftLine.
        answer({pick(dim, 15, -10), InputEntry::makeNumber(c.value), pick(right, 30, 10), InputEntry::makeEnter()});
        Run(L"c:XYHQD");
        // DXF codes: 10 and 11 are a line's start and end; in a dimension 11 is the text position
        // and 14 the second origin.
        EXPECT_TRUE(Near2d(PointOf(right, 10), c.x, 0)) << c.value;
        EXPECT_TRUE(Near2d(PointOf(right, 11), c.x, 20)) << c.value;
        EXPECT_TRUE(Near2d(PointOf(bottom, 11), c.x, 0)) << c.value;
        EXPECT_TRUE(Near2d(PointOf(top, 11), c.x, 20)) << c.value;
        EXPECT_TRUE(Near2d(PointOf(dim, 14), c.x, 0)) << c.value;
        // The text follows by half the change: 5 to the right for 40, 5 to the left for 20.
        EXPECT_NEAR(PointOf(dim, 11).x - text.x, (c.x - 30) / 2, 1e-6) << c.value;
        EXPECT_NEAR(Measured(dim), c.value, 1e-6);
        TearDown();
    }
    // The framework calls TearDown once more after the body, so a SetUp has to follow the loop's
    // last TearDown.
    SetUp();
}

TEST_F(ResizeByDimensionTest, LinesThatDoNotMeetChangeNothing) {
    // This line lies far from the right side, so intersectWith finds no point and moveCorner
    // returns before the dimension or a line is touched.
    const DrawnEntity apart = Line(100, 100, 110, 100);
    answer({pick(dim, 15, -10), InputEntry::makeNumber(40), pick(right, 30, 10), pick(apart, 105, 100),
            InputEntry::makeEnter()});
    Run(L"c:XYHQD");
    EXPECT_NEAR(Measured(dim), 30, 1e-6);
    EXPECT_TRUE(Near2d(PointOf(right, 10), 30, 0));
}

TEST_F(ResizeByDimensionTest, CornerOfTwoLinesMoves) {
    // The right and bottom sides meet at (30,0), the second origin. 36 - 30 moves that point by 6,
    // so the right side ends up slanted, from (36,0) to (30,20).
    answer({pick(dim, 15, -10), InputEntry::makeNumber(36), pick(right, 30, 10), pick(bottom, 10, 0),
            InputEntry::makeEnter()});
    Run(L"c:XYHQD");
    EXPECT_TRUE(Near2d(PointOf(dim, 14), 36, 0));
    EXPECT_TRUE(Near2d(PointOf(right, 10), 36, 0));
    EXPECT_TRUE(Near2d(PointOf(bottom, 11), 36, 0));
    EXPECT_TRUE(Near2d(PointOf(right, 11), 30, 20)) << "the far end of the line stays";
}

TEST_F(ResizeByDimensionTest, DiameterResizesItsCircleButNotArcs) {
    const DrawnEntity circle = Circle(100, 0, 10);
    // The arc has the circle's centre and radius, so only its type keeps it from being resized.
    const DrawnEntity arc = Make(L"(0 . \"ARC\") (10 100 0 0) (40 . 10) (50 . 0.0) (51 . 1.0)");
    const ads_point out = {120, 20, 0};
    ASSERT_EQ(acedCommandS(RTSTR, L"._DIMDIAMETER", RTENAME, circle.name, RT3DPOINT, out, RTNONE), RTNORM);
    const DrawnEntity diameter = Last();
    answer({pick(diameter, 107.07, 7.07), InputEntry::makeNumber(30)});
    Run(L"c:XYHQD");
    EXPECT_NEAR(RealOf(circle, 40), 15, 1e-9);
    EXPECT_NEAR(RealOf(arc, 40), 10, 1e-9);
    EXPECT_NEAR(Measured(diameter), 30, 1e-6);
}
