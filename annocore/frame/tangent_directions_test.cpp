// Tangent points of a direction on circles, arcs and ellipses.
#include "annocore/frame/tangent_directions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/arc.h"
#include "db/entities/ellipse.h"

namespace {

constexpr double kPi = std::numbers::pi;

class TangentDirectionsTest : public AnnoDrawingTest {};

TEST_F(TangentDirectionsTest, CirclesAndArcs) {
    AcDbCircle unit(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1);
    AcGePoint3d p1, p2;
    ASSERT_EQ(TangentPointsForDirection(&unit, 0, p1, p2), 1);
    EXPECT_TRUE(p1.isEqualTo(AcGePoint3d(0, 1, 0)));
    EXPECT_TRUE(p2.isEqualTo(AcGePoint3d(0, -1, 0)));
    AcDbArc arc(AcGePoint3d(5, 5, 0), 2, 0, 0.5);  // its own ends do not matter
    ASSERT_EQ(TangentPointsForDirection(&arc, kPi / 2, p1, p2), 1);
    EXPECT_TRUE(p1.isEqualTo(AcGePoint3d(3, 5, 0)));
    EXPECT_TRUE(p2.isEqualTo(AcGePoint3d(7, 5, 0)));
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    EXPECT_EQ(TangentPointsForDirection(&line, 0, p1, p2), 0);
}

TEST_F(TangentDirectionsTest, EllipsesAtTheirTangentDirection) {
    // Semi-axes 4 along a direction of 30 degrees and 2 across; centre (10, 20).
    const double phi = kPi / 6;
    AcDbEllipse ellipse(AcGePoint3d(10, 20, 0), AcGeVector3d::kZAxis,
                        AcGeVector3d(4 * std::cos(phi), 4 * std::sin(phi), 0), 0.5);
    for (double direction : {phi, phi + 0.4, phi + kPi / 2 - 0.2, 2.0}) {
        AcGePoint3d p1, p2;
        ASSERT_EQ(TangentPointsForDirection(&ellipse, direction, p1, p2), 1);
        for (const AcGePoint3d& p : {p1, p2}) {
            // On the ellipse, and its tangent there runs along the direction.
            const double dx = p.x - 10, dy = p.y - 20;
            const double u = dx * std::cos(phi) + dy * std::sin(phi);
            const double v = -dx * std::sin(phi) + dy * std::cos(phi);
            EXPECT_NEAR(u * u / 16 + v * v / 4, 1, 1e-9) << direction;
            const double tu = -4 * v / 2, tv = 2 * u / 4;  // tangent of (4 cos t, 2 sin t)
            const double tangent = std::atan2(tu * std::sin(phi) + tv * std::cos(phi), tu * std::cos(phi) - tv * std::sin(phi));
            EXPECT_NEAR(std::sin(tangent - direction), 0, 1e-9) << direction;
        }
        EXPECT_NEAR(p1.x + p2.x, 20, 1e-9) << "opposite each other about the centre";
    }
}

}  // namespace
