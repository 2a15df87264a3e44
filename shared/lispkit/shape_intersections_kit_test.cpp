// Pairwise intersections of segments, lines, circles and arcs.
#include <gtest/gtest.h>

#include <cmath>

#include "lispkit/shape_intersections_kit.h"
#include "lispkit/test_chains.h"

using namespace kittest;

namespace {

constexpr double kPi = 3.14159265358979323846;
double Deg(double degrees) { return degrees * kPi / 180.0; }

}  // namespace

TEST(ShapeIntersectionsKit, PointOnArcAcrossAngleZero) {
    ads_point centre = {0, 0, 0};
    struct Case {
        double degrees;
        int on;
    } cases[] = {{0, 1}, {5, 1}, {350, 1}, {10, 1}, {180, 0}, {11, 0}, {349, 0}};
    for (const Case& c : cases) {
        ads_point p = {2 * std::cos(Deg(c.degrees)), 2 * std::sin(Deg(c.degrees)), 0};
        EXPECT_EQ(PointOnArc(p, centre, 2.0, Deg(350), Deg(10)), c.on) << c.degrees;
    }
    ads_point off = {2.001, 0, 0};
    EXPECT_EQ(PointOnArc(off, centre, 2.0, Deg(350), Deg(10)), 0);
    ads_point inside = {1, 1, 0};
    EXPECT_EQ(PointOnArc(inside, centre, 2.0, 0, Deg(90)), 0);
}

TEST(ShapeIntersectionsKit, SideOfLineTellsTheHalfPlane) {
    ads_point p1 = {0, 0, 0}, p2 = {10, 0, 0}, at = {5, 0, 0};
    ads_point up = {5, 1, 0}, down = {5, -1, 0}, along = {9, 0, 0};
    EXPECT_EQ(SideOfLine(p1, p2, at, up), 1);
    EXPECT_EQ(SideOfLine(p1, p2, at, down), 0);
    EXPECT_EQ(SideOfLine(p1, p2, at, along), 0);
}

TEST(ShapeIntersectionsKit, SegmentAgainstCircle) {
    ads_point a = {0, 0, 0}, b = {10, 0, 0}, centre = {5, 0, 0};
    EXPECT_EQ(Hits(IntersectSegmentCircle(a, b, centre, 3)), L"8,0,0 2,0,0");
    EXPECT_EQ(Hits(SegmentCircleCrossings(a, b, centre, 3)), L"8,0,0 2,0,0");
    EXPECT_EQ(Hits(IntersectSegmentCircle(a, b, centre, 6)), L"");
    EXPECT_EQ(Hits(IntersectLineCircle(a, b, centre, 6)), L"11,0,0 -1,0,0");

    ads_point above = {5, 3, 0};
    EXPECT_EQ(Hits(IntersectSegmentCircle(a, b, above, 3)), L"5,0,0") << "a touching point counts once";
    EXPECT_EQ(Hits(SegmentCircleCrossings(a, b, above, 3)), L"") << "a touching point is no crossing";
    EXPECT_EQ(Hits(IntersectLineCircle(a, b, above, 3)), L"5,0,0");

    ads_point far = {14, 0, 0};
    EXPECT_EQ(Hits(IntersectSegmentCircle(a, b, far, 4)), L"10,0,0") << "a segment ending on the circle";
    EXPECT_EQ(Hits(IntersectSegmentCircle(a, a, centre, 5)), L"") << "no segment";

    ads_point first, second;
    int count = 0;
    ASSERT_EQ(IntersectLineCirclePts(a, b, above, 3, first, second, count), 1);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(IntersectLineCirclePts(a, b, centre, 3, first, second, count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(first[0], 8, 1e-9);
    EXPECT_NEAR(second[0], 2, 1e-9);
    EXPECT_EQ(IntersectLineCirclePts(a, b, centre, 0.5, first, second, count) == 1, true);
    ads_point away = {5, 9, 0};
    EXPECT_EQ(IntersectLineCirclePts(a, b, away, 3, first, second, count), 0);
}

TEST(ShapeIntersectionsKit, SegmentAgainstArc) {
    ads_point a = {0, 0, 0}, b = {10, 0, 0}, centre = {5, 0, 0};
    // The upper half of the circle holds neither point on the segment but its ends.
    EXPECT_EQ(Hits(IntersectSegmentArc(a, b, centre, 3, 0, kPi)), L"8,0,0 2,0,0");
    EXPECT_EQ(Hits(IntersectSegmentArc(a, b, centre, 3, Deg(90), Deg(270))), L"2,0,0");
    EXPECT_EQ(Hits(SegmentArcCrossings(a, b, centre, 3, Deg(270), Deg(90))), L"8,0,0");
    ads_point above = {5, 3, 0};
    EXPECT_EQ(Hits(IntersectSegmentArc(a, b, above, 3, Deg(180), Deg(360))), L"5,0,0");
    EXPECT_EQ(Hits(IntersectSegmentArc(a, b, above, 3, 0, Deg(180))), L"");
    EXPECT_EQ(Hits(SegmentArcCrossings(a, b, above, 3, Deg(180), Deg(360))), L"");
}

TEST(ShapeIntersectionsKit, CircleAgainstCircle) {
    ads_point origin = {0, 0, 0}, eight = {8, 0, 0}, ten = {10, 0, 0}, one = {1, 0, 0};
    EXPECT_EQ(Hits(IntersectCircles(origin, 5, eight, 5)), L"4,-3,0 4,3,0");
    EXPECT_EQ(Hits(IntersectCircles(origin, 4, eight, 5)), L"3.4375,-2.04538,0 3.4375,2.04538,0");
    EXPECT_EQ(Hits(IntersectCircles(origin, 4, ten, 6)), L"4,0,0") << "touching from outside";
    EXPECT_EQ(Hits(IntersectCircles(origin, 5, one, 4)), L"5,0,0") << "touching from inside";
    EXPECT_EQ(Hits(IntersectCircles(origin, 5, one, 2)), L"") << "one inside the other";
    EXPECT_EQ(Hits(IntersectCircles(origin, 2, ten, 3)), L"") << "apart";
    EXPECT_EQ(Hits(IntersectCircles(origin, 2, origin, 2)), L"") << "the same circle";

    ads_point first, second;
    int count = 0;
    ASSERT_EQ(IntersectCirclesPts(origin, 5, eight, 5, first, second, count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(IntersectCirclesPts(origin, 0.00001, eight, 8, first, second, count), 0);

    // Arcs keep only the points they pass through.
    EXPECT_EQ(Hits(IntersectCircleArc(origin, 5, eight, 5, Deg(90), Deg(270))), L"4,-3,0 4,3,0");
    EXPECT_EQ(Hits(IntersectCircleArc(origin, 5, eight, 5, Deg(90), Deg(180))), L"4,3,0");
    EXPECT_EQ(Hits(IntersectArcs(origin, 5, 0, Deg(90), eight, 5, Deg(90), Deg(270))), L"4,3,0");
    EXPECT_EQ(Hits(IntersectArcs(origin, 5, Deg(90), Deg(180), eight, 5, Deg(90), Deg(270))), L"");
}
