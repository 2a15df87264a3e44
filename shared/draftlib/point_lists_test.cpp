// Point lists, length texts and segments near a point.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "db/entlist/entity_lists.h"
#include "draftlib/length_lists.h"
#include "draftlib/point_lists.h"
#include "draftlib/segment_near_point.h"
#include "ed/document.h"
#include "ed/virtual_view.h"

namespace {

constexpr double kPi = std::numbers::pi;

void expectPoint(const AcGePoint3d& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
}

}  // namespace

TEST(PointLists, ArcsAsPoints) {
    AcGePoint3dArray points;
    ArcToPoints(points, AcGePoint3d(0, 0, 0), 10, 0, kPi / 2, 1);
    ASSERT_EQ(points.length(), 16);
    expectPoint(points.last(), 0, 10);
    ArcToPoints(points, AcGePoint3d(0, 0, 0), 1, 0, kPi / 2, 100);
    EXPECT_EQ(points.length(), 17);
    ArcToPoints(points, AcGePoint3d(0, 0, 0), 1, 0, kPi / 2, -1);
    EXPECT_EQ(points.length(), 1);
    ArcToPoints3P(points, AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(0, 2, 0), 1);
    expectPoint(points[0], 2, 0);
    expectPoint(points.last(), 0, 2);

    // A bulged polyline: the arc's points replace its vertex; six chords for a negative step.
    AcGePoint3dArray vertices{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    AcGePoint3dArray carriers{{-1, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    BulgePolylineToPoints(points, vertices, carriers, -1);
    ASSERT_EQ(points.length(), 7 + 1 + 1);
    expectPoint(points[0], 0, 0);
    expectPoint(points[3], 1, -1);  // the half circle below the chord, counter-clockwise from (0,0)
    expectPoint(points[7], 2, 0);
    expectPoint(points.last(), 4, 0);
}

TEST(PointLists, Offsets) {
    AcGePoint3dArray vertices{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    AcGePoint3dArray points;
    OffsetPolylineToSide(points, vertices, 1, AcGePoint3d(5, 5, 0));
    ASSERT_EQ(points.length(), 3);
    expectPoint(points[0], 0, 1);
    expectPoint(points[1], 9, 1);  // mitred corner
    expectPoint(points[2], 9, 10);
    OffsetPolylineToward(points, vertices, 1, AcGePoint3d(20, -5, 0));
    expectPoint(points[0], 0, -1);
    expectPoint(points[1], 11, -1);
    expectPoint(points[2], 11, 10);
}

TEST(PointLists, BezierCurves) {
    AcGePoint3dArray controls{{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
    AcGePoint3d mid;
    GetBezierPoint(mid, controls, 0.5);
    expectPoint(mid, 2, 1.5);
    AcGePoint3dArray points, other;
    BezierToPoints(points, controls, 0);
    ASSERT_EQ(points.length(), 11);
    expectPoint(points.last(), 4, 0);
    CubicBezierByPowers(points, controls, 8);
    CubicBezierByBernstein(other, controls, 8);
    ASSERT_EQ(points.length(), 9);
    for (int i = 0; i < 9; ++i) expectPoint(points[i], other[i].x, other[i].y);
    expectPoint(points[4], 2, 1.5);
    CubicBezierByPowers(points, AcGePoint3dArray{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 8);
    EXPECT_TRUE(points.isEmpty());
    AcGePoint3d none(5, 5, 5);
    GetBezierPoint(none, AcGePoint3dArray(), 0.3);
    expectPoint(none, 0, 0);
}

TEST(PointLists, ClipByASquare) {
    AcGePoint3dArray square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    AcGeIntArray inside, indices;
    AcGePoint3dArray crossings;
    ClipByConvexPolygon(AcGePoint3dArray{{-5, 5, 0}, {15, 5, 0}}, square, inside, crossings, indices);
    EXPECT_TRUE(inside.isEmpty());
    ASSERT_EQ(crossings.length(), 2);
    expectPoint(crossings[0], 0, 5);
    expectPoint(crossings[1], 10, 5);
    EXPECT_EQ(indices, (AcGeIntArray{1, 1}));
    ClipByConvexPolygon(AcGePoint3dArray{{-5, 5, 0}, {5, 5, 0}, {15, 5, 0}}, square, inside, crossings, indices);
    EXPECT_EQ(inside, (AcGeIntArray{1}));
    ASSERT_EQ(crossings.length(), 2);
    expectPoint(crossings[0], 0, 5);
    expectPoint(crossings[1], 10, 5);
    EXPECT_EQ(indices, (AcGeIntArray{1, 2}));
}

TEST(LengthLists, ParseSumAndSymmetry) {
    AcGePoint3dArray items;
    ParseLengthList(items, L"100*2+50*3");
    ASSERT_EQ(items.length(), 2);
    EXPECT_EQ(items[1], AcGePoint3d(50, 0, 3));
    EXPECT_DOUBLE_EQ(SumLengthList(L"100*2+50*3"), 350);
    ParseLengthList(items, L"0*5,20");
    ASSERT_EQ(items.length(), 1);
    EXPECT_EQ(items[0], AcGePoint3d(20, 0, 0));
    ParseLengthList(items, L"30<2*4");
    EXPECT_EQ(items[0], AcGePoint3d(30, 2, 4));
    EXPECT_EQ(IsSymmetricLengthList(AcGeDoubleArray{10, 20}, 40), 1);
    EXPECT_EQ(IsSymmetricLengthList(AcGeDoubleArray{10, 20}, 50), 0);
    EXPECT_EQ(IsSymmetricLengthList(AcGeDoubleArray{40}, 40.5), 1);
    EXPECT_EQ(IsSymmetricLengthList(AcGeDoubleArray{15, 15}, 30), 1);
}

TEST(SegmentNearPoint, LinesArcsAndPolylines) {
    AcApDocument* doc = acDocManager->createDocument(L"Near.dwg");
    hostSetView(50, 0, 100);
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0}, c[3] = {50, 0, 0};
    resbuf* list = acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0);
    acdbEntMake(list);
    acutRelRb(list);
    ads_name line;
    acdbEntLast(line);
    AcGePoint3d p(500, 500, 3), first, second;
    AcGeVector3d direction;
    int kind = 9;
    double radius = 0;
    ASSERT_EQ(GetEntitySegmentAtPoint(line, p, 0.1, direction, kind, first, second, radius), RTNORM);
    EXPECT_EQ(kind, 0);
    EXPECT_TRUE(direction.isEqualTo(AcGeVector3d(1, 0, 0)));

    list = acutBuildList(RTDXF0, L"CIRCLE", 10, c, 40, 5.0, 0);
    acdbEntMake(list);
    acutRelRb(list);
    AcGePoint3d onCircle(55, 0, 2);
    ASSERT_EQ(PickSegmentNearPoint(onCircle, 0.5, direction, kind, first, second, radius), RTNORM);
    EXPECT_EQ(kind, 1);
    EXPECT_DOUBLE_EQ(radius, 5);
    EXPECT_TRUE(direction.isEqualTo(AcGeVector3d(0, -1, 0)));  // the direction to the centre turned left

    const double v0[3] = {80, 0, 0}, v1[3] = {90, 0, 0}, v2[3] = {90, 10, 0};
    list = acutBuildList(RTDXF0, L"LWPOLYLINE", 100, L"AcDbEntity", 100, L"AcDbPolyline", 90, 3, 70, 129, 10, v0, 10,
                         v1, 10, v2, 0);
    acdbEntMake(list);
    acutRelRb(list);
    ads_name pline;
    acdbEntLast(pline);
    AcGePoint3d onClosing(85, 5, 0);
    // Flags 129 mean closed: the closing segment is tried too.
    ASSERT_EQ(GetEntitySegmentAtPoint(pline, onClosing, 0.01, direction, kind, first, second, radius), RTNORM);
    expectPoint(first, 90, 10);
    expectPoint(second, 80, 0);
    AcGePoint3d beyond(95, 0.001, 0);  // on the first segment's line, beyond its end
    ASSERT_EQ(GetEntitySegmentAtPoint(pline, beyond, 0.01, direction, kind, first, second, radius), RTNORM);
    expectPoint(first, 80, 0);
    AcGePoint3d nothing(200, 200, 0);
    EXPECT_NE(PickSegmentNearPoint(nothing, 0.5, direction, kind, first, second, radius), RTNORM);
    acDocManager->destroyDocument(doc);
}
