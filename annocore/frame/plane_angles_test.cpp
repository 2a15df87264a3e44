// Angles, rounding, tolerance comparison, turn direction and included angles.
#include "annocore/frame/plane_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ads/sysvars.h"
#include "annocore/frame/library_test_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;

double deg(double d) { return d * kPi / 180; }
AcGePoint3d at(double angleDegrees, double length = 1) {
    return AcGePoint3d(length * std::cos(deg(angleDegrees)), length * std::sin(deg(angleDegrees)), 0);
}

TEST(PlaneAngles, TruncateWrapRoundCompare) {
    EXPECT_EQ(TruncateToInteger(2.9), 2);
    EXPECT_EQ(TruncateToInteger(-2.9), -2);
    struct Wrap {
        double in;
        double out;
    } wraps[] = {{-0.5, kTwoPi - 0.5}, {kTwoPi, 0}, {-kTwoPi, kTwoPi}, {0, 0}, {7, 7 - kTwoPi}, {-7, 2 * kTwoPi - 7}};
    for (const Wrap& w : wraps) EXPECT_NEAR(WrapAngle(w.in), w.out, 1e-12) << w.in;
    struct Round {
        double x;
        int n;
        double out;
    } rounds[] = {{1.25, 1, 1.3}, {-1.25, 1, -1.3}, {-2.5, 0, -3}, {2.4999, 0, 2}, {1.2345, 3, 1.235}, {17.6, -1, 18}};
    for (const Round& r : rounds) EXPECT_DOUBLE_EQ(RoundToPlaces(r.x, r.n), r.out) << r.x << " " << r.n;
    EXPECT_EQ(CompareWithTolerance(1.0, 1.05, 0.1), 0);
    EXPECT_EQ(CompareWithTolerance(1.0, 2.0, 0.1), -1);
    EXPECT_EQ(CompareWithTolerance(2.0, 1.0, 0.1), 1);
    EXPECT_EQ(CompareWithTolerance(1.0, 1.1, 0.1), -1) << "the tolerance must exceed the difference";
    EXPECT_DOUBLE_EQ(BulgeFromRadiusAndChord(1, 2), 1) << "a half circle";
    EXPECT_NEAR(BulgeFromRadiusAndChord(1, std::sqrt(2.0)), std::tan(kPi / 8), 1e-12) << "a quarter circle";
}

class PlaneAnglesTest : public AnnoDrawingTest {};

TEST_F(PlaneAnglesTest, AnglesOfPoints) {
    EXPECT_EQ(AngleOf(AcGePoint3d(3, 3, 0), AcGePoint3d(3, 3, 0)), 0);
    EXPECT_NEAR(AngleOf(AcGePoint3d(0, 0, 0), AcGePoint3d(0, -1, 0)), 3 * kPi / 2, 1e-12);
    EXPECT_NEAR(AngleOfForward(AcGePoint3d(1, 1, 0), AcGePoint3d(0, 2, 5)), 3 * kPi / 4, 1e-12);
}

TEST_F(PlaneAnglesTest, LeftTurns) {
    const AcGePoint3d o(0, 0, 0);
    struct Case {
        double a;  // degrees of the direction to a
        double b;  // degrees of the direction to b
        int left;
    } cases[] = {
        {0, 90, 1},   {0, 270, 0},  {0, 179, 1},   {0, 181, 0},  {0, 0, 0},     // b on the ray through a, a below pi
        {200, 200, 1},                                                        // the same from pi on
        {200, 300, 1}, {200, 10, 1}, {200, 21, 0}, {200, 100, 0}, {180, 0.5, 0},
        {90, 270, 0},  // exactly half a turn is not a left turn
    };
    for (const Case& c : cases) EXPECT_EQ(IsLeftTurn(o, at(c.a), at(c.b, 2)), c.left) << c.a << " -> " << c.b;
}

TEST_F(PlaneAnglesTest, IncludedAngles) {
    hostSetVarReal(L"VIEWSIZE", 100);
    const AcGePoint3d v(5, 5, 0);
    auto leg = [&](double degrees, double length = 10) {
        return AcGePoint3d(5 + length * std::cos(deg(degrees)), 5 + length * std::sin(deg(degrees)), 0);
    };
    EXPECT_NEAR(IncludedAngle(v, leg(10), leg(350)), deg(20), 1e-9);
    EXPECT_NEAR(IncludedAngle(v, leg(350), leg(10)), deg(20), 1e-9);
    EXPECT_NEAR(IncludedAngle(v, leg(0), leg(180)), kPi, 1e-9);
    EXPECT_NEAR(IncludedAngle(v, leg(30), leg(120)), deg(90), 1e-9);
    EXPECT_EQ(IncludedAngle(v, leg(30, 0.09), leg(120)), 0) << "a leg shorter than 0.001 view heights";
    EXPECT_EQ(IncludedAngle(v, leg(30), leg(120, 0.09)), 0);
    EXPECT_GT(IncludedAngle(v, leg(30, 0.11), leg(120)), 0);
    EXPECT_DOUBLE_EQ(GetViewSize(), 100);
}

}  // namespace
