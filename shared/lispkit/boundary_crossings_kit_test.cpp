// A probing segment, arc or circle against boundaries of segments, circles and arcs, and
// the tolerance sort.
#include <gtest/gtest.h>

#include <cmath>

#include "lispkit/boundary_crossings_kit.h"
#include "lispkit/intersection_sort_kit.h"
#include "lispkit/test_chains.h"

using namespace kittest;

namespace {

constexpr double kPi = 3.14159265358979323846;


// A closed polygon as a segment list: each corner to the next.
resbuf* Polygon(std::initializer_list<std::pair<double, double>> corners) {
    std::vector<std::pair<double, double>> c(corners);
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (size_t i = 0; i < c.size(); ++i) {
        const auto& from = c[i];
        const auto& to = c[(i + 1) % c.size()];
        for (resbuf* rb : {Point(from.first, from.second), Point(to.first, to.second)}) {
            if (tail) tail->rbnext = rb;
            else head = rb;
            tail = rb;
        }
    }
    return head;
}

}  // namespace

TEST(BoundaryCrossingsKit, SegmentAgainstAllShapesSortedFromItsStart) {
    ads_point p1 = {0, 0, 0}, p2 = {10, 0, 0};
    ChainHolder circles(Chain({Point(5, 0), Real(3)}));
    EXPECT_EQ(Hits(IntersectSegmentWithShapes(p1, p2, nullptr, circles.chain, nullptr)), L"2,0,0 8,0,0");

    ChainHolder segments(Chain({Point(1, -1), Point(1, 1), Point(9, -1, 0, RTPOINT), Point(9, 1, 0, RTPOINT),
                                Point(4, 4)}));  // the last point has no partner
    ChainHolder arcs(Chain({Point(5, 0), Real(4), Real(kPi), Real(2 * kPi - 0.01), Text(L"stop")}));
    EXPECT_EQ(Hits(IntersectSegmentWithShapes(p1, p2, segments.chain, circles.chain, arcs.chain)),
              L"1,0,0 1,0,0 2,0,0 8,0,0 9,0,0");
}

TEST(BoundaryCrossingsKit, LooseTestFindsEndsJustShortOfTheSegment) {
    ads_point p1 = {-10, 0, 0}, p2 = {10, 0, 0};
    ChainHolder segments(Chain({Point(0, 5), Point(0, 0.00005), Point(3, 5), Point(3, 1)}));
    EXPECT_EQ(Hits(IntersectSegmentWithShapes(p1, p2, segments.chain, nullptr, nullptr)), L"");
    EXPECT_EQ(Hits(IntersectSegmentWithShapesLoose(p1, p2, segments.chain, nullptr, nullptr)), L"0,0,0");
}

TEST(BoundaryCrossingsKit, VerticesOfClosedBoundariesCountOnceOrNotAtAll) {
    ads_point p1 = {-10, 0, 0}, p2 = {10, 0, 0};
    struct Case {
        const char* what;
        resbuf* boundary;
        const wchar_t* crossings;
    } cases[] = {
        {"square", Polygon({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}), L"-5,0,0 5,0,0"},
        {"square turned by 45 degrees", Polygon({{-5, 0}, {0, -5}, {5, 0}, {0, 5}}), L"-5,0,0 5,0,0"},
        {"triangle touching with its apex", Polygon({{-3, -6}, {3, -6}, {0, 0}}), L""},
        {"triangle crossed through a corner", Polygon({{0, -4}, {6, 0}, {0, 4}}), L"0,0,0 6,0,0"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Hits(SegmentBoundaryCrossings(p1, p2, c.boundary, nullptr, nullptr)), c.crossings);
        acutRelRb(c.boundary);
    }
}

TEST(BoundaryCrossingsKit, EdgesAlongTheSegmentKeepTheCrossingCountRight) {
    ads_point p1 = {-10, 0, 0}, p2 = {10, 0, 0};
    // A step outline whose edge from (-2,0) to (2,0) lies on the segment: the boundary
    // comes from below and leaves upward, so that edge adds three points (an odd number:
    // the boundary crosses there); with the crossing at -5 that makes four.
    ChainHolder step(Polygon({{-5, -5}, {-2, -5}, {-2, 0}, {2, 0}, {2, 5}, {-5, 5}}));
    EXPECT_EQ(Hits(SegmentBoundaryCrossings(p1, p2, step.chain, nullptr, nullptr)), L"-5,0,0 -2,0,0 -2,0,0 2,0,0");
    // A notch whose edge lies on the segment with both neighbours below: an even count.
    ChainHolder notch(Polygon({{-5, -5}, {5, -5}, {5, 3}, {2, 3}, {2, 0}, {-2, 0}, {-2, 3}, {-5, 3}}));
    EXPECT_EQ(Hits(SegmentBoundaryCrossings(p1, p2, notch.chain, nullptr, nullptr)), L"-5,0,0 -2,0,0 2,0,0 5,0,0");
}

TEST(BoundaryCrossingsKit, CirclesAndArcsInBoundaries) {
    ads_point p1 = {-10, 2, 0}, p2 = {10, 2, 0};
    // A half disc: the arc over the top and its diameter.
    ChainHolder diameter(Chain({Point(-5, 0), Point(5, 0)}));
    ChainHolder arc(Chain({Point(0, 0), Real(5), Real(0), Real(kPi)}));
    EXPECT_EQ(Hits(SegmentBoundaryCrossings(p1, p2, diameter.chain, nullptr, arc.chain)),
              L"-4.58258,2,0 4.58258,2,0");

    // A probe along y = 0 meets the arc at its two ends. An open arc leaves both ends on
    // the same side: both are kept, an even count. A full circle made of two arcs is
    // crossed once at each joint.
    ads_point q1 = {-10, 0, 0}, q2 = {10, 0, 0};
    EXPECT_EQ(Hits(SegmentBoundaryCrossings(q1, q2, nullptr, nullptr, arc.chain)), L"-5,0,0 5,0,0");
    ChainHolder both(Chain({Point(0, 0), Real(5), Real(0), Real(kPi), Point(0, 0), Real(5), Real(kPi), Real(2 * kPi)}));
    EXPECT_EQ(Hits(SegmentBoundaryCrossings(q1, q2, nullptr, nullptr, both.chain)), L"-5,0,0 5,0,0");

    // A circle just touching the probe is a crossing point only in the plain routine.
    ads_point t1 = {-10, 3, 0}, t2 = {10, 3, 0};
    ChainHolder circle(Chain({Point(0, 0), Real(3)}));
    EXPECT_EQ(Hits(SegmentBoundaryCrossings(t1, t2, nullptr, circle.chain, nullptr)), L"0,3,0");
    EXPECT_EQ(Hits(SegmentBoundaryCrossingsNoTangent(t1, t2, nullptr, circle.chain, nullptr)), L"");
}

TEST(BoundaryCrossingsKit, ArcsAndCirclesAreSortedAroundTheirCentre) {
    ads_point centre = {0, 0, 0};
    ChainHolder line(Chain({Point(3, -10), Point(3, 10)}));
    EXPECT_EQ(Hits(IntersectCircleWithShapes(centre, 5, line.chain, nullptr, nullptr)), L"3,4,0 3,-4,0");
    EXPECT_EQ(Hits(IntersectArcWithShapes(centre, 5, 1.5 * kPi, 0.5 * kPi, line.chain, nullptr, nullptr)),
              L"3,-4,0 3,4,0");
    ChainHolder circle(Chain({Point(8, 0), Real(5)}));
    EXPECT_EQ(Hits(IntersectCircleWithShapes(centre, 5, nullptr, circle.chain, nullptr)), L"4,3,0 4,-3,0");
    ChainHolder arc(Chain({Point(8, 0), Real(5), Real(0.5 * kPi), Real(1.5 * kPi)}));
    EXPECT_EQ(Hits(IntersectArcWithShapes(centre, 5, 0, kPi, nullptr, nullptr, arc.chain)), L"4,3,0");
    EXPECT_EQ(IntersectCircleWithShapes(centre, 1, line.chain, circle.chain, arc.chain), nullptr);
}

TEST(IntersectionSortKit, ToleranceSortKeepsNearTiesInOrder) {
    auto key = [](const resbuf* item) { return item->resval.rreal; };
    ChainHolder sorted(SortResbufsByKey(Chain({Real(3), Real(1), Real(2)}), key));
    EXPECT_EQ(Describe(sorted.chain), L"1 2 3");
    ChainHolder ties(SortResbufsByKey(Chain({Real(1.00002), Real(1.00001), Real(0.5)}), key));
    EXPECT_EQ(Describe(ties.chain), L"0.5 1.00002 1.00001");
    EXPECT_EQ(SortResbufsByKey(nullptr, key), nullptr);
}

TEST(IntersectionSortKit, KeysReadTheSortState) {
    ads_point reference = {1, 1, 0};
    SetSortReferencePoint(reference);
    ChainHolder p(Point(4, 5));
    EXPECT_DOUBLE_EQ(DistanceFromSortPoint(p.chain), 5.0);
    ChainHolder notAPoint(Real(7));
    EXPECT_EQ(DistanceFromSortPoint(notAPoint.chain), 0.0);

    ads_point centre = {0, 0, 0};
    SetSortCentreAndBase(centre, kPi / 2);
    ChainHolder atBase(Point(0, 3)), before(Point(1, 0)), nearlyBase(Point(-0.00001, 3));
    EXPECT_EQ(AngleFromSortBase(atBase.chain), 0.0);
    EXPECT_NEAR(AngleFromSortBase(before.chain), 1.5 * kPi, 1e-12);
    EXPECT_EQ(AngleFromSortBase(nearlyBase.chain), 0.0);
}

TEST(IntersectionSortKit, PointPairsAreAddedOnce) {
    resbuf* chain = nullptr;
    ChainHolder pair(Chain({Point(0, 0), Point(1, 0)}));
    EXPECT_EQ(AddPointPairUnique(&chain, pair.chain), chain);
    ChainHolder again(Chain({Point(1, 0.00001), Point(0, 0)}));
    EXPECT_EQ(AddPointPairUnique(&chain, again.chain), nullptr);
    ChainHolder half(Chain({Point(5, 5)}));
    EXPECT_EQ(AddPointPairUnique(&chain, half.chain), nullptr);
    EXPECT_EQ(Describe(chain), L"0,0,0 1,0,0 5,5,0");
    acutRelRb(chain);
}
