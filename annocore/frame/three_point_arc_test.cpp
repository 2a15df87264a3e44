// The arc through three points: both orientations, large arcs and refused inputs.
#include "annocore/frame/three_point_arc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ads/sysvars.h"
#include "annocore/frame/library_test_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;

class ThreePointArcTest : public AnnoDrawingTest {};

TEST_F(ThreePointArcTest, CentreAnglesAndBulge) {
    struct Case {
        AcGePoint3d a, m, b;
        AcGePoint3d centre;
        double radius, start, end, bulge;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 0}, 1, 0, kPi, 1},
        {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, 1, 0, kPi, -1},
        // a quarter circle counter-clockwise from (2,0) to (0,2) about the origin
        {{2, 0, 0}, {std::sqrt(2.0), std::sqrt(2.0), 0}, {0, 2, 0}, {0, 0, 0}, 2, 0, kPi / 2, std::tan(kPi / 8)},
        // three quarters: from (0,-1) through (-1,0) to (1,0), clockwise
        {{0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1, 0, 3 * kPi / 2, -std::tan(3 * kPi / 8)},
    };
    for (const Case& c : cases) {
        AcGePoint3d centre;
        double radius = 0, start = 0, end = 0, bulge = 0;
        ASSERT_EQ(ArcFrom3Points(c.a, c.m, c.b, centre, radius, start, end, bulge), 1);
        EXPECT_TRUE(centre.isEqualTo(c.centre)) << centre.x << "," << centre.y;
        EXPECT_NEAR(radius, c.radius, 1e-9);
        EXPECT_NEAR(start, c.start, 1e-9);
        EXPECT_NEAR(end, c.end, 1e-9);
        EXPECT_NEAR(bulge, c.bulge, 1e-9);
    }
}

TEST_F(ThreePointArcTest, NearlyStraightOrTooShortIsRefused) {
    hostSetVarReal(L"VIEWSIZE", 1000);
    AcGePoint3d centre(7, 7, 7);
    double radius = 7, start = 7, end = 7, bulge = 7;
    EXPECT_EQ(ArcFrom3Points({0, 0, 0}, {5, 0.004, 0}, {10, 0, 0}, centre, radius, start, end, bulge), 0);
    EXPECT_EQ(ArcFrom3Points({0, 0, 0}, {0.4, 0.4, 0}, {0.9, 0, 0}, centre, radius, start, end, bulge), 0)
        << "ends closer than 0.001 view heights";
    EXPECT_EQ(centre, AcGePoint3d(7, 7, 7));
    EXPECT_EQ(bulge, 7);
    EXPECT_EQ(ArcFrom3Points({0, 0, 0}, {5, 0.02, 0}, {10, 0, 0}, centre, radius, start, end, bulge), 1);
}

}  // namespace
