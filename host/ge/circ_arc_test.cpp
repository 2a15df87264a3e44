// Circular arcs: three-point construction, angles, closest points, intersections and
// transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ge/geometry.h"

namespace {
// These tests build arcs in space and in the plane from points whose results can be worked out by
// hand, then check them through the public methods. Case tables cover the three-point form,
// closest points and transforms, while the intersection tests reuse one circle and its upper half
// to show what the sweep removes. Many cases share the circle of radius 5 about the origin and its
// 3-4-5 points.
constexpr double kPi = std::numbers::pi;
// Passed explicitly to the comparisons, so how strict they are does not hang on the global
// tolerance that the methods use by default.
const AcGeTol kTight(1e-9, 1e-9);
}  // namespace

TEST(CircArc3d, ThroughThreePointsInEitherTurn) {
    // The points a, m and b are in the order the arc must run.
    struct Case {
        const char* name;
        AcGePoint3d a, m, b;
        AcGePoint3d center;
        double radius, sweep;
    };
    // In the first and third rows the turn is clockwise from above, so the arc's normal points
    // down and the sweep is still positive. From (5,0,0) through (0,-5,0) to (0,5,0) it covers
    // three quarters, not the short quarter.
    const Case cases[] = {
        {"clockwise half", {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {1, 0, 0}, 1.0, kPi},
        {"counter-clockwise quarter", {1, 0, 0}, {std::sqrt(0.5), std::sqrt(0.5), 0}, {0, 1, 0}, {0, 0, 0}, 1.0, kPi / 2},
        {"three quarters", {5, 0, 0}, {0, -5, 0}, {0, 5, 0}, {0, 0, 0}, 5.0, 3 * kPi / 2},
        {"tilted plane", {0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {1, 0, 0}, 1.0, kPi},
    };
    for (const Case& c : cases) {
        const AcGeCircArc3d arc(c.a, c.m, c.b);
        EXPECT_TRUE(arc.center().isEqualTo(c.center, kTight)) << c.name;
        EXPECT_NEAR(arc.radius(), c.radius, 1e-12) << c.name;
        EXPECT_NEAR(arc.sweep(), c.sweep, 1e-12) << c.name;
        EXPECT_TRUE(arc.startPoint().isEqualTo(c.a, kTight)) << c.name;
        EXPECT_TRUE(arc.endPoint().isEqualTo(c.b, kTight)) << c.name;
        // For the half circles the ends and the sweep fit either side; only the middle point shows
        // that the right half was chosen.
        EXPECT_TRUE(arc.isOn(c.m, kTight)) << c.name;
    }
}

TEST(CircArc3d, CollinearPointsLeaveTheArcAndSayWhy) {
    // Centre and radius differ from the default unit circle, so a reset would show up below.
    AcGeCircArc3d arc({5, 5, 0}, AcGeVector3d::kZAxis, 2.0);
    AcGe::ErrorCondition error = AcGe::kOk;
    arc.set({0, 0, 0}, {1, 1, 0}, {3, 3, 0}, error);
    EXPECT_EQ(error, AcGe::kLinearlyDependentArg1Arg2Arg3);
    // Equal points are collinear as well, so this pins the order of the checks: the coincidence is
    // reported.
    arc.set({0, 0, 0}, {0, 0, 0}, {3, 3, 0}, error);
    EXPECT_EQ(error, AcGe::kEqualArg1Arg2);
    EXPECT_TRUE(arc.center().isEqualTo({5, 5, 0}));
    EXPECT_EQ(arc.radius(), 2.0);
}

TEST(CircArc3d, ClosestPointIsOnTheArcOrItsNearerEnd) {
    // Upper half of the circle of radius 2 about (1,1,0).
    const AcGeCircArc3d arc({1, 1, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0, 0.0, kPi);
    struct Case {
        AcGePoint3d from, closest;
    };
    // From (4,0,0) the direction lies below the half circle; the start is about 1.4 away and the
    // end about 5.1, so the start wins.
    const Case cases[] = {
        {{1, 5, 0}, {1, 3, 0}},      // above: on the arc
        {{1, 2, 4}, {1, 3, 0}},      // off the plane: projected first
        {{4, 0, 0}, {3, 1, 0}},      // below on the right: start point
        {{-2, -1, 0}, {-1, 1, 0}},   // below on the left: end point
        {{1, 1, 0}, {3, 1, 0}},      // the centre: the start point
    };
    for (const Case& c : cases) {
        const AcGePoint3d got = arc.closestPointTo(c.from);
        EXPECT_TRUE(got.isEqualTo(c.closest, kTight)) << got.x << "," << got.y << "," << got.z;
    }
    AcGePoint3d end;
    EXPECT_TRUE(arc.hasEndPoint(end));
    // A full circle reports no end point, though its angles do have an end value.
    EXPECT_FALSE(AcGeCircArc3d({0, 0, 0}, AcGeVector3d::kZAxis, 1.0).hasEndPoint(end));
}

TEST(CircArc3d, IntersectionsWithLinesAndArcs) {
    const AcGeCircArc3d circle({0, 0, 0}, AcGeVector3d::kZAxis, 5.0);
    const AcGeCircArc3d upperHalf({0, 0, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5.0, 0.0, kPi);
    // Starts at an impossible count, so the test sees that the call writes it.
    int n = -1;
    AcGePoint3d p1, p2;
    EXPECT_TRUE(circle.intersectWith(AcGeLine3d(AcGePoint3d(-9, 3, 0), AcGeVector3d(1, 0, 0)), n, p1, p2));
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(p1.isEqualTo({-4, 3, 0}, kTight));
    EXPECT_TRUE(p2.isEqualTo({4, 3, 0}, kTight));
    // The line x = 3 meets the circle at y = -4 and y = 4. The lower hit is off the half circle,
    // so the upper one must move up into p1.
    EXPECT_TRUE(upperHalf.intersectWith(AcGeLine3d(AcGePoint3d(3, -9, 0), AcGeVector3d(0, 1, 0)), n, p1, p2));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(p1.isEqualTo({3, 4, 0}, kTight));
    EXPECT_TRUE(circle.intersectWith(AcGeLine3d(AcGePoint3d(0, 5, -3), AcGeVector3d(0, 0, 1)), n, p1, p2));  // through the plane
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(p1.isEqualTo({0, 5, 0}, kTight));
    // The segment starts at the centre and ends about 1.4 from it; its unbounded line would meet
    // the circle twice.
    EXPECT_FALSE(circle.intersectWith(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), n, p1, p2));
    EXPECT_EQ(n, 0);
    // The distance from the centre equals the radius, so the two hits merge into one.
    EXPECT_TRUE(circle.intersectWith(AcGeLine3d(AcGePoint3d(-9, 5, 0), AcGeVector3d(1, 0, 0)), n, p1, p2));  // tangent
    EXPECT_EQ(n, 1);

    // Equal circles 8 apart meet halfway at x = 4, with y = 3 and y = -3.
    EXPECT_TRUE(circle.intersectWith(AcGeCircArc3d({8, 0, 0}, AcGeVector3d::kZAxis, 5.0), n, p1, p2));
    EXPECT_EQ(n, 2);
    EXPECT_NEAR(p1.x, 4.0, 1e-12);
    // The absolute value leaves open which of the two points comes first.
    EXPECT_NEAR(std::fabs(p1.y), 3.0, 1e-12);
    EXPECT_TRUE(upperHalf.intersectWith(AcGeCircArc3d({8, 0, 0}, AcGeVector3d::kZAxis, 5.0), n, p1, p2));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(p1.isEqualTo({4, 3, 0}, kTight));
    // A circle standing upright through the first one's rim.
    EXPECT_TRUE(circle.intersectWith(AcGeCircArc3d({5, 0, 2}, AcGeVector3d::kYAxis, 2.0), n, p1, p2));
    // The planes cross along the X axis, which meets the first circle at x = 5 and x = -5. Only
    // (5,0,0) is 2 away from the upright circle's centre (5,0,2).
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(p1.isEqualTo({5, 0, 0}, kTight));
}

TEST(CircArc3d, TransformKeepsTheArcsPointsEvenWhenMirrored) {
    // A partial arc from 30 to 90 degrees has distinct ends, so swapped ends or a reversed
    // direction cannot pass unnoticed.
    const AcGeCircArc3d arc({1, 2, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 3.0, kPi / 6, kPi / 2);
    const AcGeMatrix3d matrices[] = {
        AcGeMatrix3d::rotation(0.8, {1, 1, 1}, {2, 0, 0}) * AcGeMatrix3d::scaling(2.0),
        AcGeMatrix3d::mirroring(AcGePlane({0, 0, 0}, AcGeVector3d::kXAxis)),
        AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis)),
    };
    for (const AcGeMatrix3d& m : matrices) {
        // transformBy changes the arc in place, so each matrix gets a fresh copy.
        AcGeCircArc3d moved(arc);
        moved.transformBy(m);
        EXPECT_TRUE(moved.startPoint().isEqualTo(m * arc.startPoint(), kTight));
        EXPECT_TRUE(moved.endPoint().isEqualTo(m * arc.endPoint(), kTight));
        // 60 degrees is inside the sweep, so this fails if the moved arc takes the other way round
        // between the right ends.
        EXPECT_TRUE(moved.isOn(m * arc.pointAtAngle(kPi / 3), kTight));
        EXPECT_NEAR(moved.radius(), 3.0 * m.scale(), 1e-12);
    }
}

TEST(CircArc2d, ThroughThreePointsKeepsStartAndEndInEitherTurn) {
    // In the plane there is no normal to flip, so the turn shows in the clockwise flag, and start
    // and end keep their order.
    const AcGeCircArc2d clockwise({0, 0}, {1, 1}, {2, 0});
    EXPECT_TRUE(clockwise.isClockWise());
    EXPECT_TRUE(clockwise.center().isEqualTo({1, 0}, kTight));
    EXPECT_TRUE(clockwise.startPoint().isEqualTo({0, 0}, kTight));
    EXPECT_TRUE(clockwise.endPoint().isEqualTo({2, 0}, kTight));
    EXPECT_TRUE(clockwise.isOn({1, 1}, kTight));
    // This point is on the full circle but on the half not swept.
    EXPECT_FALSE(clockwise.isOn({1, -1}, kTight));

    const AcGeCircArc2d counter({2, 0}, {1, 1}, {0, 0});
    EXPECT_FALSE(counter.isClockWise());
    EXPECT_TRUE(counter.startPoint().isEqualTo({2, 0}, kTight));
    EXPECT_NEAR(counter.sweep(), kPi, 1e-12);
}

TEST(CircArc2d, AnglesFromTheReferenceDirectionInTheArcsSense) {
    // Clockwise from the Y axis by a quarter turn: from (0,2) to (2,0) about the origin.
    const AcGeCircArc2d arc({0, 0}, 2.0, 0.0, kPi / 2, AcGeVector2d::kYAxis, true);
    EXPECT_TRUE(arc.startPoint().isEqualTo({0, 2}, kTight));
    EXPECT_TRUE(arc.endPoint().isEqualTo({2, 0}, kTight));
    EXPECT_TRUE(arc.closestPointTo({5, 5}).isEqualTo({std::sqrt(2.0), std::sqrt(2.0)}, kTight));
    // Outside the quarter, the end (2,0) is nearer than the start (0,2): squared distances 18
    // against 26.
    EXPECT_TRUE(arc.closestPointTo({-1, -3}).isEqualTo({2, 0}, kTight));
    EXPECT_TRUE(AcGeCircArc2d({0, 0}, 1.0).isClosed());
    EXPECT_FALSE(arc.isClosed());
    AcGePoint2d p;
    EXPECT_FALSE(AcGeCircArc2d({0, 0}, 1.0).hasStartPoint(p));
}

TEST(CircArc2d, IntersectionsWithSegmentsAndArcs) {
    const AcGeCircArc2d arc({0, 0}, 5.0, 0.0, kPi);  // upper half
    int n = -1;
    AcGePoint2d p1, p2;
    EXPECT_TRUE(arc.intersectWith(AcGeLineSeg2d(AcGePoint2d(-9, 3), AcGePoint2d(9, 3)), n, p1, p2));
    EXPECT_EQ(n, 2);
    // Starting at x = 0 the segment misses the hit at x = -4, so (4,3) is the only point and lands
    // in p1.
    EXPECT_TRUE(arc.intersectWith(AcGeLineSeg2d(AcGePoint2d(0, 3), AcGePoint2d(9, 3)), n, p1, p2));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(p1.isEqualTo({4, 3}, kTight));
    // The line y = -3 does cut the full circle, but only below the half that the arc covers.
    EXPECT_FALSE(arc.intersectWith(AcGeLineSeg2d(AcGePoint2d(-9, -3), AcGePoint2d(9, -3)), n, p1, p2));
    EXPECT_TRUE(arc.intersectWith(AcGeCircArc2d({8, 0}, 5.0), n, p1, p2));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(p1.isEqualTo({4, 3}, kTight));
    EXPECT_FALSE(arc.intersectWith(AcGeCircArc2d({0, 0}, 3.0), n, p1, p2));  // concentric
}
