// Polyline segments, distances along curves and points ordered along entities.
#include "draftlib/curve_segments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "db/entlist/entity_lists.h"
#include "ed/document.h"

namespace {

CGeoEntity_DataPolyline polyline(std::initializer_list<AcGePoint3d> vertices, uint8_t flags) {
    CGeoEntity_DataPolyline pl;
    for (const AcGePoint3d& v : vertices) pl.vertices.append(v);
    pl.vertexCount = pl.vertices.length();
    pl.flags = flags;
    return pl;
}

class CurveSegments : public ::testing::Test {
protected:
    void SetUp() override { doc = acDocManager->createDocument(L"Curves.dwg"); }
    void TearDown() override { acDocManager->destroyDocument(doc); }
    void make(resbuf* list, ads_name made) {
        ASSERT_EQ(acdbEntMake(list), RTNORM);
        acutRelRb(list);
        acdbEntLast(made);
    }
    AcApDocument* doc = nullptr;
};

}  // namespace

TEST(PolylineSegments, ClosedAndOpenSquares) {
    AcGeFixedLineArray segments;
    CGeoEntity_DataPolyline square = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1);
    EXPECT_EQ(GetPolylineSegments(square, segments), 4);
    square.flags = 0;
    EXPECT_EQ(GetPolylineSegments(square, segments), 3);
    CGeoEntity_DataPolyline bulged = polyline({{0, 0, 1}, {10, 0, 0}}, 0);
    ASSERT_EQ(GetPolylineSegments(bulged, segments), 1);
    EXPECT_EQ(segments[0].GetType(), AcGeFixedLine::kArc);
    EXPECT_NEAR(segments[0].GetLength(), 5 * std::numbers::pi, 1e-9);
}

TEST(PolylineSegments, DistancesAlongThePolyline) {
    CGeoEntity_DataPolyline pl = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 0);
    double length = -1;
    int index = -1;
    ASSERT_EQ(DistanceAlongPolyline(AcGePoint3d(10, 0, 0), pl, length, index), 1);
    EXPECT_EQ(index, 0);
    EXPECT_DOUBLE_EQ(length, 10);
    ASSERT_EQ(DistanceAlongPolyline(AcGePoint3d(10, 4, 0), pl, length, index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_DOUBLE_EQ(length, 14);
    length = -1;
    EXPECT_EQ(DistanceAlongPolyline(AcGePoint3d(5, 5, 0), pl, length, index), 0);
    EXPECT_EQ(length, -1);
    EXPECT_EQ(index, 0);

    // A clockwise half circle (bulge -1) from (0,0) to (10,0): measured from its start vertex.
    CGeoEntity_DataPolyline cw = polyline({{0, 0, -1}, {10, 0, 0}}, 0);
    ASSERT_EQ(DistanceAlongPolyline(AcGePoint3d(5, 5, 0), cw, length, index), 1);
    EXPECT_NEAR(length, 2.5 * std::numbers::pi, 1e-9);
    ASSERT_EQ(DistanceAlongPolyline(AcGePoint3d(5 - 5 * std::sqrt(0.5), 5 * std::sqrt(0.5), 0), cw, length, index), 1);
    EXPECT_NEAR(length, 1.25 * std::numbers::pi, 1e-9);
}

TEST_F(CurveSegments, PointsOrderedAlongLinesAndCircles) {
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0};
    ads_name line;
    make(acutBuildList(RTDXF0, L"LINE", 10, a, 11, b, 0), line);
    AcGePoint3dArray points{{7, 0, 0}, {3, 0, 0}, {5, 5, 0}};
    SortPointsAlongEntity(points, line);
    ASSERT_EQ(points.length(), 2);
    EXPECT_EQ(points[0], AcGePoint3d(3, 0, 0));
    EXPECT_EQ(points[1], AcGePoint3d(7, 0, 0));
    double length = 0;
    int index = 9;
    EXPECT_EQ(DistanceAlongEntity(AcGePoint3d(4, 0, 0), line, length, index), 1);
    EXPECT_DOUBLE_EQ(length, 4);
    EXPECT_EQ(index, 0);

    ads_name circle;
    make(acutBuildList(RTDXF0, L"CIRCLE", 10, a, 40, 5.0, 0), circle);
    AcGePoint3dArray around{{0, 5, 0}, {5, 0, 0}, {-5, 0, 0}};
    SortPointsAlongEntity(around, circle);
    EXPECT_EQ(around[0], AcGePoint3d(5, 0, 0));
    EXPECT_EQ(around[1], AcGePoint3d(0, 5, 0));
    EXPECT_EQ(around[2], AcGePoint3d(-5, 0, 0));

    ads_name arc;
    make(acutBuildList(RTDXF0, L"ARC", 10, a, 40, 5.0, 50, 0.0, 51, std::numbers::pi, 0), arc);
    EXPECT_EQ(DistanceAlongEntity(AcGePoint3d(0, 5, 0), arc, length, index), 1);
    EXPECT_NEAR(length, 2.5 * std::numbers::pi, 1e-9);
    EXPECT_EQ(DistanceAlongEntity(AcGePoint3d(0, -5, 0), arc, length, index), 0);
}

TEST(PolylineSegments, PointsOnRecords) {
    CGeoEntity_DataLine line;
    line.end.set(10, 0, 0);
    double distance = -1;
    int flag = 7;
    EXPECT_EQ(LocatePointOnLineRecord(AcGePoint3d(6, 0, 0), line, distance, flag), 1);
    EXPECT_DOUBLE_EQ(distance, 6);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(LocatePointOnLineRecord(AcGePoint3d(16, 0, 0), line, distance, flag), 0);
    CGeoEntity_DataArc arc;
    arc.radius = 2;
    arc.startAngle = 0;
    arc.endAngle = std::numbers::pi / 2;
    EXPECT_EQ(LocatePointOnArcRecord(AcGePoint3d(0, 2, 0), arc, distance, flag), 1);
    EXPECT_NEAR(distance, std::numbers::pi, 1e-9);
}
