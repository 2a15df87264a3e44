// Plane geometry helpers: angles, turns, polygons, circles and bulge arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "draftlib/lines_and_arcs.h"
#include "draftlib/plane_vectors.h"
#include "draftlib/point_sets.h"
#include "draftlib/turn_direction.h"

namespace {

constexpr double kPi = std::numbers::pi;

void expectPoint(const AcGePoint3d& actual, double x, double y, double z = 0) {
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
    EXPECT_NEAR(actual.z, z, 1e-9);
}

resbuf* pointChain(std::initializer_list<AcGePoint3d> points) {
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    for (const AcGePoint3d& p : points) {
        resbuf* rb = acutNewRb(RT3DPOINT);
        rb->resval.rpoint[0] = p.x;
        rb->resval.rpoint[1] = p.y;
        rb->resval.rpoint[2] = p.z;
        if (tail) tail->rbnext = rb; else head = rb;
        tail = rb;
    }
    return head;
}

}  // namespace

TEST(PlaneVectors, AnglesAndSweeps) {
    EXPECT_EQ(GetAngleDelta(0, 0), 0);
    EXPECT_DOUBLE_EQ(GetAngleDelta(3 * kPi / 2, kPi / 2), kPi);
    EXPECT_DOUBLE_EQ(GetAngleDelta(kPi / 2, 3 * kPi / 2), kPi);
    EXPECT_DOUBLE_EQ(GetAngle(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 0, 0)), 3 * kPi / 2);
    EXPECT_DOUBLE_EQ(GetVectorAngle(AcGeVector3d(0, 0, 0), AcGeVector3d(-1, 0, 0)), kPi);
    EXPECT_DOUBLE_EQ(RadToDeg(kPi), 180);
    EXPECT_DOUBLE_EQ(DegToRad(90), kPi / 2);
    // A chord as long as the diameter gives 0, not pi.
    EXPECT_EQ(GetChordAngle(20, 10), 0);
    EXPECT_NEAR(GetChordAngle(10, 10), kPi / 3, 1e-12);
    EXPECT_NEAR(GetChordSagitta(16, 10), 4, 1e-12);
    EXPECT_EQ(GetChordSagitta(30, 10), 0);
    EXPECT_NEAR(GetArcLength(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0)), 5 * kPi, 1e-12);
}

TEST(PlaneVectors, UnitVectorsNormalsAndPolarPoints) {
    AcGeVector3d unit, normal;
    GetUnitVectorAndNormal3d(unit, AcGePoint3d(1, 1, 0), AcGePoint3d(1, 5, 0), normal);
    EXPECT_TRUE(unit.isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_TRUE(normal.isEqualTo(AcGeVector3d(1, 0, 0)));  // to the right of the travel
    AcGePoint3d polar;
    GetPolarPoint(polar, AcGePoint3d(1, 2, 3), kPi / 2, 4);
    expectPoint(polar, 1, 6, 3);
    ads_point a = {1, 2, 3}, b = {4, 5, 6}, mid;
    EXPECT_EQ(GetMidPointAds(a, b, mid), 1);
    EXPECT_DOUBLE_EQ(mid[1], 3.5);
    SwapPoint3d(a, b);
    EXPECT_EQ(a[0], 4);
    EXPECT_EQ(b[2], 3);
}

TEST(TurnDirection, StraightAndRightTurnsCountAsClockwise) {
    struct Case {
        AcGePoint3d p3;
        int expected;
    };
    const Case cases[] = {
        {AcGePoint3d(2, 0, 0), 1},   // straight on
        {AcGePoint3d(1, -1, 0), 1},  // right
        {AcGePoint3d(1, 1, 0), 0},   // left
        {AcGePoint3d(2, -1e-9, 0), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsClockwiseTurn3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), c.p3), c.expected)
            << c.p3.x << "," << c.p3.y;
    // The same across the pi boundary: heading west, then turning north is a right turn.
    EXPECT_EQ(IsClockwiseTurn3d(AcGePoint3d(0, 0, 0), AcGePoint3d(-1, 0, 0), AcGePoint3d(-1, 1, 0)), 1);
    EXPECT_EQ(IsClockwiseTurn3d(AcGePoint3d(0, 0, 0), AcGePoint3d(-1, 0, 0), AcGePoint3d(-1, -1, 0)), 0);
}

TEST(TurnDirection, PolygonOrientation) {
    resbuf* one = pointChain({{0, 0, 0}});
    resbuf* two = pointChain({{0, 0, 0}, {1, 0, 0}});
    resbuf* ccw = pointChain({{0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    resbuf* cw = pointChain({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(IsChainClockwise(one), -1);
    EXPECT_EQ(IsChainClockwise(two), 0);
    EXPECT_EQ(IsChainClockwise(ccw), 0);
    EXPECT_EQ(IsChainClockwise(cw), 1);
    AcGePoint3dArray square{{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(IsPolygonClockwise(square), 1);
    square.reverse();
    EXPECT_EQ(IsPolygonClockwise(square), 0);
    EXPECT_EQ(IsPolygonClockwise(AcGePoint3dArray{{0, 0, 0}}), -1);
    acutRelRb(one);
    acutRelRb(two);
    acutRelRb(ccw);
    acutRelRb(cw);
}

TEST(TurnDirection, PointInConvexPolygon) {
    resbuf* square = pointChain({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    int count = -1, index = -1;
    EXPECT_EQ(PointInConvexPolygon(AcGePoint3d(5, 5, 0), square, count, index), 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(PointInConvexPolygon(AcGePoint3d(15, 5, 0), square, count, index), -1);
    EXPECT_EQ(index, 2);
    // On the first edge's line, even beyond the polygon: 0.
    EXPECT_EQ(PointInConvexPolygon(AcGePoint3d(30, 0, 0), square, count, index), 0);
    EXPECT_EQ(PointInConvexPolygon(AcGePoint3d(10, 5, 0), square, count, index), 0);
    resbuf* two = pointChain({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(PointInConvexPolygon(AcGePoint3d(0, 0, 0), two, count, index), RTERROR);
    EXPECT_EQ(count, 0);

    AcGePoint3dArray v{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    EXPECT_EQ(IsInsideConvexPolygon(AcGePoint3d(5, 5, 0), v), 1);
    EXPECT_EQ(IsInsideConvexPolygon(AcGePoint3d(10, 5, 0), v), 0);
    EXPECT_EQ(IsInsideConvexPolygon(AcGePoint3d(-1, 5, 0), v), 0);
    EXPECT_EQ(IsInsideConvexPolygon(AcGePoint3d(5, 5, 0), AcGePoint3dArray{{0, 0, 0}, {1, 0, 0}}), -1);
    acutRelRb(square);
    acutRelRb(two);
}

TEST(LinesAndArcs, FeetAndTangents) {
    AcGePoint3d foot;
    GetFootOnLine(foot, AcGePoint3d(3, 5, 0), AcGeLine3d(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    expectPoint(foot, 3, 0);
    AcGePoint3d p(3, 5, 7), s(0, 0, 2), e(10, 10, 2);
    GetFootOnLine2P(foot, p, s, e);
    expectPoint(foot, 4, 4);
    EXPECT_EQ(p.z, 0);  // the caller's points are flattened
    EXPECT_EQ(s.z, 0);
    EXPECT_TRUE(GetPerpendicularFoot2P(foot, AcGePoint3d(3, 5, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0)));
    expectPoint(foot, 4, 4);
    EXPECT_FALSE(GetPerpendicularFoot2P(foot, AcGePoint3d(3, 5, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0)));

    AcGePoint3d hit(9, 9, 9);
    EXPECT_FALSE(IntersectRayWithLine(AcGePoint3d(0, 1, 0), AcGeVector3d(1, 0, 0),
                                      AcGeLine3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), hit));
    expectPoint(hit, 9, 9, 9);
    EXPECT_TRUE(IntersectRayWithLine(AcGePoint3d(0, 1, 0), AcGeVector3d(1, -1, 0),
                                     AcGeLine3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), hit));
    expectPoint(hit, 1, 0);

    AcGePoint3d t1(-1, -1, 0), t2(-1, -1, 0);
    EXPECT_EQ(GetTangentPoints(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 0, 0), 5, t1, t2), 0);
    expectPoint(t1, -1, -1);  // inside: nothing written
    EXPECT_EQ(GetTangentPoints(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0), 5, t1, t2), 0);
    EXPECT_NEAR(t1.distanceTo(AcGePoint3d(0, 0, 0)), 5, 1e-9);
    EXPECT_NEAR(t1.x, 2.5, 1e-9);
    // From (10,0) the centre lies west; turning that direction counter-clockwise
    // points south-west first.
    EXPECT_LT(t1.y, 0);
    EXPECT_GT(t2.y, 0);
}

TEST(LinesAndArcs, CircleThroughThreePoints) {
    AcGePoint3d centre(7, 7, 7), start(7, 7, 7), end(7, 7, 7);
    EXPECT_EQ(GetCircleCenter3P(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0), centre, start, end),
              0);
    expectPoint(centre, 7, 7, 7);
    ASSERT_EQ(GetCircleCenter3P(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 0, 0), centre, start, end),
              1);
    expectPoint(centre, 1, 0);
    expectPoint(start, 2, 0);
    expectPoint(end, 0, 0);
    double bulge = 0;
    ASSERT_EQ(GetArcBulge3P(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 0, 0), centre, start, end,
                            bulge),
              1);
    EXPECT_NEAR(bulge, 1.0, 1e-12);  // a half circle
}

TEST(LinesAndArcs, BulgeArcCentre) {
    AcGePoint3d centre, start, end;
    EXPECT_EQ(GetBulgeArcCenter(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), -0.5, centre, start, end), 1);
    expectPoint(centre, 1, 0.75);
    expectPoint(start, 0, 0);
    expectPoint(end, 2, 0);
    GetBulgeArcCenter(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), 0.5, centre, start, end);
    expectPoint(centre, 1, -0.75);
    expectPoint(start, 2, 0);
    expectPoint(end, 0, 0);
}

TEST(PointSets, AreasPerimetersAndExtents) {
    AcGePoint3dArray square{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
    EXPECT_DOUBLE_EQ(GetPolygonArea(square), 12);
    EXPECT_DOUBLE_EQ(GetPolygonPerimeter(square), 14);
    EXPECT_EQ(GetPolygonArea(AcGePoint3dArray{{0, 0, 0}, {4, 0, 0}}), 0);
    EXPECT_EQ(GetPolygonArea(AcGePoint3dArray()), 0);
    resbuf* chain = pointChain({{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}});
    EXPECT_DOUBLE_EQ(GetChainPolygonArea(chain), 12);
    EXPECT_DOUBLE_EQ(GetChainPerimeter(chain), 14);
    acutRelRb(chain);
    AcGePoint2d low(9, 9), high(9, 9);
    GetPointsExtents(AcGePoint3dArray{{1, 5, 0}, {-2, 3, 0}, {4, -1, 0}}, low, high);
    EXPECT_EQ(low, AcGePoint2d(-2, -1));
    EXPECT_EQ(high, AcGePoint2d(4, 5));
}

TEST(PointSets, SortsByDistanceAndAlongADirection) {
    AcGePoint3dArray points;
    for (int i = 60; i > 0; --i) points.append(AcGePoint3d(i, 0, 0));
    SortPointsByDistance(points, AcGePoint3d(0, 0, 0));
    for (int i = 0; i < 60; ++i) ASSERT_EQ(points[i].x, i + 1) << "every point in order, however many";
    AcGePoint3dArray one{{5, 5, 5}};
    SortPointsByDistance(one, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(one[0], AcGePoint3d(5, 5, 5));

    AcGePoint3dArray line{{3, 3, 1}, {1, 1, 2}, {2, 2, 3}};
    EXPECT_EQ(SortPointsAlongVector(line, AcGeVector3d(1, 1, 0)), 2);
    expectPoint(line[0], 1, 1, 2);
    expectPoint(line[1], 2, 2, 3);
    expectPoint(line[2], 3, 3, 1);
    SortPointsAlongVector(line, AcGeVector3d(-1, -1, 0));
    EXPECT_EQ(line[0].x, 3);

    resbuf* chain = pointChain({{5, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    SortChainByDistance(chain, AcGePoint3d(0, 0, 0), 1);
    EXPECT_EQ(chain->resval.rpoint[0], 1);
    EXPECT_EQ(chain->rbnext->rbnext->resval.rpoint[0], 5);
    SortChainByDistance(chain, AcGePoint3d(0, 0, 0), 0);
    EXPECT_EQ(chain->resval.rpoint[0], 5);
    acutRelRb(chain);
}

TEST(PointSets, NumbersAndTolerantSearches) {
    AcGePoint3dArray points{{0, 0, 0}, {1, 0, 0}, {1.0000001, 0, 0}};
    int index = -1;
    EXPECT_EQ(FindPointNear(points, AcGePoint3d(1, 0, 0), index, 1e-3), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(IsPointNearAny(points, AcGePoint3d(5, 0, 0), 1e-3), 0);
    AcGeDoubleArray values{3.0, 1.0, 2.0};
    EXPECT_EQ(FindValueNear(values, 2.0004, index, 1e-3), 1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(IsValueNearAny(values, 2.1, 1e-3), 0);
    AcGeDoubleArray sorted;
    SortDoubles(sorted, values);
    EXPECT_EQ(sorted, (AcGeDoubleArray{1.0, 2.0, 3.0}));
    EXPECT_EQ(values, (AcGeDoubleArray{3.0, 1.0, 2.0}));
    EXPECT_EQ(ReverseDoubles(values), (AcGeDoubleArray{2.0, 1.0, 3.0}));
    AcGeIntArray ints;
    SortInts(ints, AcGeIntArray{5, -1, 3});
    EXPECT_EQ(ints, (AcGeIntArray{-1, 3, 5}));

    EXPECT_EQ(GetCommonDivisor(AcGeDoubleArray{12, 18, 30}), 6);
    EXPECT_EQ(GetCommonDivisor(AcGeDoubleArray{7, 5}), 1);
    EXPECT_EQ(GetCommonDivisor(AcGeDoubleArray{1, 5}), 0);
    EXPECT_EQ(GetCommonDivisor(AcGeDoubleArray()), 0);
}
