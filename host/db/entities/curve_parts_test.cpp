// Tests of the plain curve geometry behind the curve entities.
#include "db/entities/curve_parts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace curvegeom;

namespace {

::testing::AssertionResult near(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-7) {
    if (a.distanceTo(b) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << "," << a.y << "," << a.z << ") vs (" << b.x << ","
                                         << b.y << "," << b.z << ")";
}

bool contains(const std::vector<AcGePoint3d>& pts, const AcGePoint3d& p) {
    for (const auto& q : pts)
        if (q.distanceTo(p) < 1e-6) return true;
    return false;
}

}  // namespace

TEST(CurvePieces, ArbitraryAxisOfDownwardNormalFlipsX) {
    AcGeVector3d x, y, z;
    arbitraryAxes(AcGeVector3d(0, 0, -1), x, y, z);
    EXPECT_NEAR(x.x, -1.0, 1e-12);
    EXPECT_NEAR(y.y, 1.0, 1e-12);
    arbitraryAxes(AcGeVector3d(1, 0, 0), x, y, z);
    EXPECT_NEAR(x.y, 1.0, 1e-12);  // Z x N
    EXPECT_NEAR(y.z, 1.0, 1e-12);
}

TEST(CurvePieces, BulgeGivesArcOnTheExpectedSide) {
    struct Case { double bulge; double cx, cy, r; bool cw; AcGePoint3d mid; };
    const Case cases[] = {
        {1.0, 1.0, 0.0, 1.0, false, AcGePoint3d(1, -1, 0)},   // counter-clockwise semicircle passes below
        {-1.0, 1.0, 0.0, 1.0, true, AcGePoint3d(1, 1, 0)},    // clockwise passes above
        {std::tan(M_PI / 8), 1.0, 1.0, std::sqrt(2.0), false, AcGePoint3d(1, 1 - std::sqrt(2.0), 0)},
    };
    for (const Case& c : cases) {
        const BulgeArc arc = bulgeToArc(AcGePoint2d(0, 0), AcGePoint2d(2, 0), c.bulge);
        EXPECT_NEAR(arc.center.x, c.cx, 1e-9) << c.bulge;
        EXPECT_NEAR(arc.center.y, c.cy, 1e-9) << c.bulge;
        EXPECT_NEAR(arc.radius, c.r, 1e-9) << c.bulge;
        EXPECT_EQ(arc.clockwise, c.cw);
        const CurvePiece p = bulgeSegment(AcGePoint2d(0, 0), AcGePoint2d(2, 0), c.bulge, 0.0, AcGeVector3d::kZAxis);
        EXPECT_TRUE(near(p.midPoint(), c.mid)) << c.bulge;
    }
}

TEST(CurvePieces, ArcExtentsIncludeAxisCrossingsInsideTheSweep) {
    // Quarter from 45 to 135 degrees crosses the top only.
    const CurvePiece arc = CurvePiece::circularArc(AcGePoint3d(0, 0, 0), 2.0, AcGeVector3d::kZAxis, M_PI / 4, 3 * M_PI / 4);
    AcGePoint3d lo, hi;
    ASSERT_TRUE(extentsOf({arc}, lo, hi));
    EXPECT_TRUE(near(lo, AcGePoint3d(-std::sqrt(2.0), std::sqrt(2.0), 0)));
    EXPECT_TRUE(near(hi, AcGePoint3d(std::sqrt(2.0), 2.0, 0)));
    // An arc that wraps through 0 degrees reaches +x.
    const CurvePiece wrap = CurvePiece::circularArc(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis, 1.5 * M_PI, 0.5 * M_PI);
    ASSERT_TRUE(extentsOf({wrap}, lo, hi));
    EXPECT_NEAR(hi.x, 1.0, 1e-12);
    EXPECT_NEAR(lo.x, 0.0, 1e-12);
}

TEST(CurvePieces, IntersectionsHonourBoundsAndExtension) {
    const CurvePiece a = CurvePiece::line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    const CurvePiece b = CurvePiece::line(AcGePoint3d(2, -1, 0), AcGePoint3d(2, 1, 0));
    EXPECT_TRUE(intersect(a, false, b, false).empty());
    const auto ext = intersect(a, true, b, false);
    ASSERT_EQ(ext.size(), 1u);
    EXPECT_TRUE(near(ext[0], AcGePoint3d(2, 0, 0)));

    const CurvePiece circle = CurvePiece::fullCircle(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis);
    const CurvePiece across = CurvePiece::line(AcGePoint3d(-2, 0, 0), AcGePoint3d(2, 0, 0));
    const auto lc = intersect(across, false, circle, false);
    ASSERT_EQ(lc.size(), 2u);
    EXPECT_TRUE(contains(lc, AcGePoint3d(1, 0, 0)));
    EXPECT_TRUE(contains(lc, AcGePoint3d(-1, 0, 0)));
    // Tangent line touches once.
    const CurvePiece tangent = CurvePiece::line(AcGePoint3d(-2, 1, 0), AcGePoint3d(2, 1, 0));
    EXPECT_EQ(intersect(tangent, false, circle, false).size(), 1u);

    // Upper half arc meets the horizontal line only at its ends; extended it is the full circle.
    const CurvePiece upper = CurvePiece::circularArc(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis, 0.25, M_PI - 0.25);
    const CurvePiece low = CurvePiece::line(AcGePoint3d(-2, -0.5, 0), AcGePoint3d(2, -0.5, 0));
    EXPECT_TRUE(intersect(upper, false, low, false).empty());
    EXPECT_EQ(intersect(upper, true, low, false).size(), 2u);

    const CurvePiece other = CurvePiece::fullCircle(AcGePoint3d(1, 0, 0), 1.0, AcGeVector3d::kZAxis);
    const auto cc = intersect(circle, false, other, false);
    ASSERT_EQ(cc.size(), 2u);
    EXPECT_TRUE(contains(cc, AcGePoint3d(0.5, std::sqrt(3.0) / 2, 0)));
}

TEST(CurvePieces, EllipseMeetsLinesAndCircles) {
    const CurvePiece ellipse = CurvePiece::ellipticalArc(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis,
                                                         AcGeVector3d(2, 0, 0), 0.5, 0.0, 2 * M_PI);
    const CurvePiece vertical = CurvePiece::line(AcGePoint3d(0, -5, 0), AcGePoint3d(0, 5, 0));
    const auto pts = intersect(ellipse, false, vertical, false);
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_TRUE(contains(pts, AcGePoint3d(0, 1, 0)));
    EXPECT_TRUE(contains(pts, AcGePoint3d(0, -1, 0)));
    const CurvePiece circle = CurvePiece::fullCircle(AcGePoint3d(0, 0, 0), 1.5, AcGeVector3d::kZAxis);
    EXPECT_EQ(intersect(ellipse, false, circle, false).size(), 4u);
    // Quadrants of the full ellipse are its axis ends.
    const auto quads = quadrantPoints(ellipse);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_TRUE(contains(quads, AcGePoint3d(0, 1, 0)));
    EXPECT_TRUE(contains(quads, AcGePoint3d(-2, 0, 0)));
}

TEST(CurvePieces, NearestAndPerpendicularPoints) {
    const Pieces square = {CurvePiece::line(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)),
                           CurvePiece::line(AcGePoint3d(4, 0, 0), AcGePoint3d(4, 4, 0))};
    EXPECT_TRUE(near(nearestPoint(square, AcGePoint3d(5, 1, 0)), AcGePoint3d(4, 1, 0)));
    EXPECT_TRUE(near(nearestPoint(square, AcGePoint3d(-3, -3, 0)), AcGePoint3d(0, 0, 0)));
    const auto feet = perpendicularFeet(square, AcGePoint3d(2, 2, 0));
    EXPECT_TRUE(contains(feet, AcGePoint3d(2, 0, 0)));
    EXPECT_TRUE(contains(feet, AcGePoint3d(4, 2, 0)));
}
