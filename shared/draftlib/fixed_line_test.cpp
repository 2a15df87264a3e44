// Fixed segments: classification, lengths, relations, merging and intersections.
#include "draftlib/fixed_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

AcGeFixedLine line(double x1, double y1, double x2, double y2) {
    AcGeFixedLine l;
    l.InitLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0));
    return l;
}

AcGeFixedLine arc(double cx, double cy, double sx, double sy, double ex, double ey) {
    AcGeFixedLine a;
    a.InitArc(AcGePoint3d(cx, cy, 0), AcGePoint3d(sx, sy, 0), AcGePoint3d(ex, ey, 0));
    return a;
}

void expectPoint(const AcGePoint3d& actual, double x, double y) {
    EXPECT_NEAR(actual.x, x, 1e-6);
    EXPECT_NEAR(actual.y, y, 1e-6);
}

}  // namespace

TEST(FixedLine, ClassifyPointsAgainstAStraightSegment) {
    AcGeFixedLine segment = line(0, 0, 10, 0);
    struct Case {
        double x, y;
        int expected;
    };
    const Case cases[] = {{0, 0, 6}, {10, 0, 7}, {5, 0, 8}, {5, 1, 9}, {5, -1, 10}, {-3, 0, 11}, {13, 0, 12},
                          {0, 0.0000001, 6}};
    for (const Case& c : cases) EXPECT_EQ(segment.ClassifyPoint(AcGePoint3d(c.x, c.y, 0)), c.expected) << c.x << "," << c.y;
}

TEST(FixedLine, ClassifyPointsAgainstAnArc) {
    AcGeFixedLine quarter = arc(0, 0, 10, 0, 0, 10);
    struct Case {
        double x, y;
        int expected;
    };
    const Case cases[] = {{7.0710678, 7.0710678, 8}, {0, -10, 11}, {-10, 0, 12}, {1, 1, 9}, {20, 0, 10},
                          {10, 0, 6},                {0, 10, 7}};
    for (const Case& c : cases) EXPECT_EQ(quarter.ClassifyPoint(AcGePoint3d(c.x, c.y, 0)), c.expected) << c.x << "," << c.y;
}

TEST(FixedLine, LengthsAndDistances) {
    AcGeFixedLine quarter = arc(0, 0, 10, 0, 0, 10);
    EXPECT_NEAR(quarter.GetLength(), 5 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(quarter.GetLengthToPoint(AcGePoint3d(7.0710678118654755, 7.0710678118654755, 0)),
                2.5 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(quarter.DistanceTo(AcGePoint3d(0, 20, 0)), 10, 1e-9);
    quarter.Reverse();
    EXPECT_NEAR(quarter.GetLength(), 15 * std::numbers::pi, 1e-9);

    AcGeFixedLine segment = line(0, 0, 10, 0);
    EXPECT_DOUBLE_EQ(segment.GetLength(), 10);
    EXPECT_DOUBLE_EQ(segment.GetLengthFromPoint(AcGePoint3d(4, 0, 0)), 6);
    EXPECT_NEAR(segment.DistanceTo(AcGePoint3d(30, -3, 0)), 3, 1e-12);  // to the unbounded line
    AcGePoint3d closest;
    expectPoint(segment.GetClosestPoint(closest, AcGePoint3d(30, -3, 0)), 30, 0);
    AcGeVector3d direction;
    EXPECT_TRUE(segment.GetDirection(direction).isEqualTo(AcGeVector3d(1, 0, 0)));

    // Coinciding ends have no foot: distance 0, closest point the origin.
    AcGeFixedLine dot = line(3, 3, 3, 3);
    EXPECT_EQ(dot.DistanceTo(AcGePoint3d(5, 5, 0)), 0);
    expectPoint(dot.GetClosestPoint(closest, AcGePoint3d(5, 5, 0)), 0, 0);
}

TEST(FixedLine, RelationsOfStraightSegments) {
    AcGeFixedLine segment = line(0, 0, 10, 0);
    struct Case {
        AcGeFixedLine other;
        int expected;
    };
    const Case cases[] = {
        {line(10, 0, 0, 0), 0}, {line(2, 0, 20, 0), 1}, {line(0, 5, 10, 5), 2}, {line(0, -5, 10, -5), 3},
        {line(5, -5, 5, 5), 4}, {line(20, 5, 20, 6), 5},
    };
    for (const Case& c : cases) EXPECT_EQ(segment.GetRelation(c.other), c.expected);
}

TEST(FixedLine, RelationsOfArcs) {
    AcGeFixedLine quarter = arc(0, 0, 10, 0, 0, 10);
    EXPECT_EQ(quarter.GetRelation(arc(0, 0, 0, 10, 10, 0)), 0);
    EXPECT_EQ(quarter.GetRelation(arc(0, 0, -10, 0, 0, -10)), 1);
    EXPECT_EQ(quarter.GetRelation(arc(0, 0, 5, 0, 0, 5)), 2);
    EXPECT_EQ(quarter.GetRelation(arc(0, 0, 15, 0, 0, 15)), 3);
    EXPECT_EQ(quarter.GetRelation(arc(1, 0, 11, 0, 1, 10)), 5);
}

TEST(FixedLine, MergeOverlappingAndBridgedSegments) {
    AcGeFixedLine segment = line(0, 0, 10, 0);
    AcGePoint3d start(-1, -1, 0), end(-1, -1, 0);
    EXPECT_EQ(segment.MergeWith(line(5, 0, 20, 0), start, end, 0), 1);
    expectPoint(start, 0, 0);
    expectPoint(end, 20, 0);
    EXPECT_EQ(segment.MergeWith(line(-5, 0, 3, 0), start, end, 0), 1);
    expectPoint(start, -5, 0);
    expectPoint(end, 10, 0);
    EXPECT_EQ(segment.MergeWith(line(20, 0, -5, 0), start, end, 0), 1);  // covers it: (e, s)
    expectPoint(start, -5, 0);
    expectPoint(end, 20, 0);

    start.set(-1, -1, 0);
    EXPECT_EQ(segment.MergeWith(line(12, 0, 15, 0), start, end, 0), 0);
    expectPoint(start, -1, -1);
    EXPECT_EQ(segment.MergeWith(line(12, 0, 15, 0), start, end, 1), 1);
    expectPoint(start, 0, 0);
    expectPoint(end, 15, 0);
    EXPECT_EQ(segment.MergeWith(line(-8, 0, -3, 0), start, end, 1), 1);
    expectPoint(start, -8, 0);
    expectPoint(end, 10, 0);

    EXPECT_EQ(segment.MergeWith(line(5, -5, 5, 5), start, end, 1), 0);
    EXPECT_EQ(segment.MergeWith(arc(0, 0, 10, 0, 0, 10), start, end, 1), 0);
}

TEST(FixedLine, IntersectionsOfCircles) {
    AcGeFixedLine left = arc(0, 0, 10, 0, 0, 10);
    AcGePoint3d p1, p2;
    int count = -1;
    // Centres on one horizontal line.
    EXPECT_EQ(left.GetIntersections(arc(10, 0, 20, 0, 10, 10), count, p1, p2, 0), 1);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(p1.x, 5, 1e-9);
    EXPECT_NEAR(p2.x, 5, 1e-9);
    EXPECT_NEAR(std::fabs(p1.y), 8.660254, 1e-6);
    EXPECT_NEAR(p1.y, -p2.y, 1e-9);
    // Centres on a slant.
    EXPECT_EQ(left.GetIntersections(arc(6, 8, 16, 8, 6, 18), count, p1, p2, 0), 1);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(p1.distanceTo(AcGePoint3d(0, 0, 0)), 10, 1e-9);
    EXPECT_NEAR(p1.distanceTo(AcGePoint3d(6, 8, 0)), 10, 1e-9);
    EXPECT_NEAR(p2.distanceTo(AcGePoint3d(6, 8, 0)), 10, 1e-9);
    // Apart, touching, concentric.
    EXPECT_EQ(left.GetIntersections(arc(30, 5, 35, 5, 30, 10), count, p1, p2, 0), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(left.GetIntersections(arc(20, 0, 30, 0, 20, 10), count, p1, p2, 0), 0);
    EXPECT_EQ(left.GetIntersections(arc(0, 0, 5, 0, 0, 5), count, p1, p2, 0), 0);
    // Filtered: of the two crossings only the one on both arcs stays.
    EXPECT_EQ(left.GetIntersections(arc(10, 0, 10, 10, 10, -10), count, p1, p2, 1), 1);
    EXPECT_EQ(count, 1);
    expectPoint(p1, 5, 8.660254037844386);
}

TEST(FixedLine, IntersectionsOfALineWithAnArc) {
    AcGeFixedLine straight = line(-20, 0, 20, 0);
    AcGeFixedLine upperLeft = arc(0, 0, 0, 10, -10, 0);
    AcGePoint3d p1, p2;
    int count = 0;
    EXPECT_EQ(straight.GetIntersections(upperLeft, count, p1, p2, 0), 1);
    EXPECT_EQ(count, 2);
    expectPoint(p1, 10, 0);
    expectPoint(p2, -10, 0);
    EXPECT_EQ(straight.GetIntersections(upperLeft, count, p1, p2, 1), 1);
    EXPECT_EQ(count, 1);
    expectPoint(p1, -10, 0);
    // The arc asked about the line gives the same points.
    EXPECT_EQ(upperLeft.GetIntersections(straight, count, p1, p2, 1), 1);
    expectPoint(p1, -10, 0);
    // Tangent, and a line that misses.
    EXPECT_EQ(line(-20, 10, 20, 10).GetIntersections(upperLeft, count, p1, p2, 0), 1);
    EXPECT_EQ(count, 1);
    expectPoint(p1, 0, 10);
    EXPECT_EQ(line(-20, 30, 20, 30).GetIntersections(upperLeft, count, p1, p2, 0), 0);
    EXPECT_EQ(count, 0);
}

TEST(FixedLine, IntersectionsOfStraightSegments) {
    AcGeFixedLine segment = line(0, 0, 10, 0);
    AcGePoint3d p1, p2;
    int count = 0;
    EXPECT_EQ(segment.GetIntersections(line(5, -5, 5, 5), count, p1, p2, 1), 1);
    EXPECT_EQ(count, 1);
    expectPoint(p1, 5, 0);
    EXPECT_EQ(segment.GetIntersections(line(15, -5, 15, 5), count, p1, p2, 0), 1);
    expectPoint(p1, 15, 0);
    EXPECT_EQ(segment.GetIntersections(line(15, -5, 15, 5), count, p1, p2, 1), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(segment.GetIntersections(line(0, 5, 10, 5), count, p1, p2, 0), 0);
    // Segments at different heights meet in the plane.
    AcGeFixedLine raised;
    raised.InitLine(AcGePoint3d(0, 0, 4), AcGePoint3d(10, 0, 4));
    EXPECT_EQ(raised.GetIntersections(line(5, -5, 5, 5), count, p1, p2, 1), 1);
    AcGePoint3d start;
    EXPECT_EQ(raised.GetStartPoint(start).z, 0);

    AcGePoint3d with(9, 9, 0);
    EXPECT_EQ(segment.IntersectWith(line(15, -5, 15, 5), with, 0), 1);
    expectPoint(with, 15, 0);
    EXPECT_EQ(segment.IntersectWith(line(15, -5, 15, 5), with, 1), 0);
}

TEST(FixedLine, NearestIntersectionPrefersTheSecondOnATie) {
    AcGeFixedLine straight = line(-20, 0, 20, 0);
    AcGeFixedLine circle = arc(0, 0, 10, 0, 10, 0);
    AcGePoint3d out(1, 1, 1);
    EXPECT_EQ(straight.GetNearestIntersection(circle, out, AcGePoint3d(0, 5, 0)), 1);
    expectPoint(out, -10, 0);
    EXPECT_EQ(straight.GetNearestIntersection(circle, out, AcGePoint3d(8, 0, 0)), 1);
    expectPoint(out, 10, 0);
    out.set(1, 1, 1);
    EXPECT_EQ(line(-20, 30, 20, 30).GetNearestIntersection(circle, out, AcGePoint3d(0, 0, 0)), 0);
    expectPoint(out, 1, 1);
}
