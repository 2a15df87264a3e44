// C:JXQD and c:JXHY through the loaded module: circles and concentric arcs take the new
// size and what was attached follows.
#include <gtest/gtest.h>

#include <cmath>

#include "draftcmd/frame/dimdrive/dimension_drive_fixture.h"
#include "draftcmd/frame/dimdrive/radial_dimension_drive.h"

namespace {

// Dimensions are made by the real commands on drawn curves, so their definition points lie where
// the program puts them and the drive has to recognise them there.
class RadialDriveTest : public DimensionDriveTest {
protected:
    // The point places the dimension, and the entity returned is the last one in the drawing, so
    // nothing may be drawn between the command and Last().
    static DrawnEntity DimensionOn(const wchar_t* command, const DrawnEntity& curve, double x, double y) {
        const ads_point out = {x, y, 0};
        EXPECT_EQ(acedCommandS(RTSTR, command, RTENAME, curve.name, RT3DPOINT, out, RTNONE), RTNORM);
        return Last();
    }
    static double DistanceFromOrigin(const AcGePoint3d& p) { return std::hypot(p.x, p.y); }
};

}  // namespace

// The value starts at -1 and is compared only where a number is expected.
TEST(RadialDriveValue, OverrideNumberStartsAtTheFirstDigit) {
    struct Case {
        const wchar_t* text;
        bool found;
        double value;
    } cases[] = {{L"%%c52", true, 52}, {L"52", true, 52}, {L"R12.5", true, 12.5}, {L"%%c", false, 0}, {L"", false, 0}};
    for (const Case& c : cases) {
        double value = -1;
        EXPECT_EQ(OverrideNumber(c.text, value), c.found) << c.text;
        if (c.found) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

TEST_F(RadialDriveTest, DiameterDrivenTo50ResizesTheCircleAndMovesTheDimension) {
    const DrawnEntity circle = Circle(0, 0, 20);
    // Has the same radius as the driven circle and crosses it, so the fences reach it; only its
    // centre at (5,0) keeps it from being resized.
    const DrawnEntity stranger = Make(L"(0 . \"ARC\") (10 5 0 0) (40 . 20) (50 . 0.0) (51 . 3.14159)");
    const DrawnEntity dim = DimensionOn(L"._DIMDIAMETER", circle, 30, 30);
    const AcGePoint3d textBefore = PointOf(dim, 11);
    answer({pick(dim, 14.142, 14.142), InputEntry::makeNumber(50)});
    Run(L"C:JXQD");
    EXPECT_NEAR(RealOf(circle, 40), 25, 1e-9);
    EXPECT_NEAR(DistanceFromOrigin(PointOf(dim, 10)), 25, 1e-6);
    EXPECT_NEAR(DistanceFromOrigin(PointOf(dim, 15)), 25, 1e-6);
    const AcGePoint3d textAfter = PointOf(dim, 11);
    // The text moves by the change of radius, 25 - 20 = 5, not by the change of the diameter.
    EXPECT_NEAR(std::hypot(textAfter.x - textBefore.x, textAfter.y - textBefore.y), 5, 1e-6);
    EXPECT_GT(DistanceFromOrigin(textAfter), DistanceFromOrigin(textBefore)) << "the text point moved out";
    EXPECT_NEAR(Measured(dim), 50, 1e-6);
    EXPECT_NEAR(RealOf(stranger, 40), 20, 1e-9) << "not concentric: unchanged";
}

TEST_F(RadialDriveTest, HolesOnThePitchCircleMoveOntoTheNewCircle) {
    const DrawnEntity pitch = Circle(0, 0, 30);
    const DrawnEntity east = Circle(30, 0, 3), north = Circle(0, 30, 3);
    // Its centre (0,30) is on the pitch circle, but its curve point is about 32.2 from the origin,
    // so the drive takes the branch that moves the whole dimension.
    const DrawnEntity holeDim = DimensionOn(L"._DIMRADIUS", north, 10, 40);
    const DrawnEntity dim = DimensionOn(L"._DIMRADIUS", pitch, -30, -30);
    answer({pick(dim, -21.21, -21.21), InputEntry::makeNumber(40)});
    Run(L"C:JXQD");
    EXPECT_NEAR(RealOf(pitch, 40), 40, 1e-9);
    EXPECT_TRUE(Near2d(PointOf(east, 10), 40, 0));
    EXPECT_TRUE(Near2d(PointOf(north, 10), 0, 40));
    EXPECT_TRUE(Near2d(PointOf(holeDim, 10), 0, 40)) << "the hole's radius dimension moved with it";
}

TEST_F(RadialDriveTest, SlotArcKeepsItsChordAndTheLinesFollow) {
    // An upper half arc of radius 20 with two lines down from its ends.
    const DrawnEntity arc = Make(L"(0 . \"ARC\") (10 0 0 0) (40 . 20) (50 . 0.0) (51 . 3.141592653589793)");
    const DrawnEntity right = Line(20, 0, 20, -10), left = Line(-20, 0, -20, -10);
    const DrawnEntity dim = DimensionOn(L"._DIMRADIUS", arc, 20, 20);
    answer({pick(dim, 14.142, 14.142), InputEntry::makeNumber(25)});
    Run(L"C:JXQD");
    EXPECT_NEAR(RealOf(arc, 40), 25, 1e-9);
    // The half chord of 20 stays, so the ends rise to sqrt(25 * 25 - 20 * 20) = 15. The lower ends
    // of the lines are not arc ends and stay at -10.
    EXPECT_TRUE(Near2d(PointOf(right, 10), 20, 15));
    EXPECT_TRUE(Near2d(PointOf(left, 10), -20, 15));
    EXPECT_TRUE(Near2d(PointOf(right, 11), 20, -10));
}

TEST_F(RadialDriveTest, RestoreFromTheOverrideAndWrongPicks) {
    const DrawnEntity circle = Circle(0, 0, 20);
    const DrawnEntity dim = DimensionOn(L"._DIMDIAMETER", circle, 30, 30);
    // The cases build on one another: 52 sets the radius to 26, the text without a digit keeps
    // that 26, and 40 brings it back to 20, so that the pick at (20,0) after the loop lies on the
    // circle.
    struct Case {
        const wchar_t* text;
        double radius;
    } cases[] = {{L"%%c52", 26}, {L"no number", 26}, {L"40", 20}};
    for (const Case& c : cases) {
        SetOverride(dim, c.text);
        answer({pick(dim, 14.142, 14.142)});
        Run(L"c:JXHY");
        EXPECT_NEAR(RealOf(circle, 40), c.radius, 1e-9) << c.text;
    }
    answer({pick(circle, 20, 0)});
    Run(L"C:JXQD");
    EXPECT_NE(transcript().find(L"没有选择尺寸。"), std::wstring::npos);
}
