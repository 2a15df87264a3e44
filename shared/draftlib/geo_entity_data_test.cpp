// The entity-data records: defaults, deep copies, transforms and extents.
#include "draftlib/geo_entity_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ge/plane.h"

namespace {

constexpr double kPi = std::numbers::pi;

void expectPoint(const AcGePoint3d& p, double x, double y, double z = 0) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

AcGeMatrix3d mirrorAboutYAxis() {
    return AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)));
}

// A polyline of the given (x, y, bulge) vertices and flags.
CGeoEntity_DataPolyline polyline(std::initializer_list<AcGePoint3d> vertices, uint8_t flags) {
    CGeoEntity_DataPolyline pl;
    for (const AcGePoint3d& v : vertices) {
        pl.vertices.append(v);
        pl.widths.append(AcGePoint3d(0, 0, 0));
    }
    pl.vertexCount = pl.vertices.length();
    pl.flags = flags;
    return pl;
}

}  // namespace

TEST(GeoEntityData, Defaults) {
    CGeoEntity_Data base;
    expectPoint(base.normal, 0, 0, 1);
    EXPECT_EQ(base.color, 256);
    EXPECT_EQ(base.linetype, L"CONTINUOUS");
    EXPECT_EQ(base.layer, L"");
    EXPECT_EQ(base.handle, L"");
    CGeoEntity_DataText text;
    EXPECT_EQ(text.style, L"Standard");
    EXPECT_EQ(text.rotation, 0);
    EXPECT_EQ(text.text, L"");
    EXPECT_EQ(text.spareText, L"NONE");
    CGeoEntity_DataHatch hatch;
    EXPECT_EQ(hatch.patternName, L"SOLID");
    EXPECT_EQ(hatch.patternScale, 1.0);
    EXPECT_EQ(hatch.patternAngle, 0.0);
    EXPECT_EQ(hatch.flag, 1);
    EXPECT_TRUE(hatch.loopSizes.isEmpty());
}

TEST(GeoEntityData, PolylineCopiesAreDeep) {
    CGeoEntity_DataPolyline source = polyline({{0, 0, 0}, {10, 0, 0.5}}, 0);
    source.layer = L"轮廓";
    CGeoEntity_DataPolyline copy(source);
    copy.vertices[1].x = 99;
    copy.widths[0].x = 3;
    copy.layer = L"other";
    EXPECT_EQ(source.vertices[1].x, 10);
    EXPECT_EQ(source.widths[0].x, 0);
    EXPECT_EQ(source.layer, L"轮廓");
}

TEST(GeoEntityData, CircleAndTextUnderScaling) {
    CGeoEntity_DataCircle circle;
    circle.center.set(1, 1, 0);
    circle.radius = 3;
    EXPECT_DOUBLE_EQ(circle.TransformBy(AcGeMatrix3d::scaling(2)), 6);
    expectPoint(circle.center, 2, 2);
    AcGePoint3d low, high;
    circle.GetDiagonalPoints(low, high);
    expectPoint(low, 2 - 6 / std::sqrt(2), 2 - 6 / std::sqrt(2));
    expectPoint(high, 2 + 6 / std::sqrt(2), 2 + 6 / std::sqrt(2));

    CGeoEntity_DataText text;
    text.alignPoint.set(5, 0, 0);
    text.height = 2.5;
    text.TransformBy(AcGeMatrix3d::scaling(2));
    EXPECT_EQ(text.height, 2.5);  // the height stays
    expectPoint(text.alignPoint, 10, 0);
    text.TransformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis));
    expectPoint(text.alignPoint, 0, 10);
    EXPECT_NEAR(text.rotation, kPi / 2, 1e-12);
}

TEST(GeoEntityData, MirroredArcStillRunsCounterClockwise) {
    CGeoEntity_DataArc arc;
    arc.center.set(5, 0, 0);
    arc.radius = 2;
    arc.startAngle = 0;
    arc.endAngle = kPi / 2;
    arc.TransformBy(mirrorAboutYAxis());
    expectPoint(arc.center, -5, 0);
    EXPECT_NEAR(arc.radius, 2, 1e-9);
    // The quarter from east to north becomes the quarter from north to west.
    EXPECT_NEAR(arc.startAngle, kPi / 2, 1e-9);
    EXPECT_NEAR(arc.endAngle, kPi, 1e-9);
}

TEST(GeoEntityData, ArcExtentsIncludeQuadrantPoints) {
    CGeoEntity_DataArc arc;
    arc.radius = 1;
    arc.startAngle = 0;
    arc.endAngle = kPi / 2;
    AcGePoint3d low, high;
    arc.GetExtents(low, high);
    expectPoint(low, 0, 0);
    expectPoint(high, 1, 1);
    arc.startAngle = kPi / 4;
    arc.endAngle = 3 * kPi / 4;
    arc.GetExtents(low, high);
    EXPECT_NEAR(high.y, 1, 1e-9);  // the top quadrant point
    EXPECT_NEAR(low.y, std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(low.x, -std::sqrt(0.5), 1e-9);
    arc.startAngle = 0;
    arc.endAngle = 3 * kPi / 2;
    arc.GetExtents(low, high);
    expectPoint(low, -1, -1);
    expectPoint(high, 1, 1);
}

TEST(GeoEntityData, MirroredPolylineReversesEveryBulge) {
    CGeoEntity_DataPolyline pl = polyline({{0, 0, 0.5}, {10, 0, -1}, {10, 10, 0}}, 1);
    pl.TransformBy(mirrorAboutYAxis());
    expectPoint(pl.vertices[0], 0, 0, -0.5);
    expectPoint(pl.vertices[1], -10, 0, 1);
    expectPoint(pl.vertices[2], -10, 10, 0);
}

TEST(GeoEntityData, RotatedPolylineKeepsItsBulges) {
    CGeoEntity_DataPolyline pl = polyline({{0, 0, 0.3}, {10, 0, 0}}, 0);
    pl.TransformBy(AcGeMatrix3d::rotation(kPi / 3, AcGeVector3d::kZAxis));
    EXPECT_NEAR(pl.vertices[0].z, 0.3, 1e-9);
    expectPoint(pl.vertices[1], 10 * std::cos(kPi / 3), 10 * std::sin(kPi / 3));
}

TEST(GeoEntityData, ClosedPolylineWithLinetypeGenerationIsClosed) {
    // Flags 129: closed plus linetype generation. The closing segment's bulge is rebuilt.
    CGeoEntity_DataPolyline pl = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0.4}}, 129);
    EXPECT_TRUE(pl.IsClosed());
    pl.TransformBy(mirrorAboutYAxis());
    EXPECT_NEAR(pl.vertices[2].z, -0.4, 1e-9);
    CGeoEntity_DataPolyline open = polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0.4}}, 128);
    EXPECT_FALSE(open.IsClosed());
    open.TransformBy(mirrorAboutYAxis());
    expectPoint(open.vertices[2], -10, 10, 0.4);  // the last vertex of an open chain moves as a point
}

TEST(GeoEntityData, PolylineExtentsFollowBulges) {
    // A half circle below the chord from (0,0) to (10,0): the bulge is +1 (counter-clockwise).
    CGeoEntity_DataPolyline pl = polyline({{0, 0, 1}, {10, 0, 0}}, 0);
    AcGePoint3d low, high;
    pl.GetExtents(low, high);
    expectPoint(low, 0, -5);
    expectPoint(high, 10, 0);
    // Closed, the closing segment's bulge counts as well.
    CGeoEntity_DataPolyline closed = polyline({{0, 0, 0}, {10, 0, 1}}, 1);
    closed.GetExtents(low, high);
    expectPoint(low, 0, 0);
    expectPoint(high, 10, 5);
}

TEST(GeoEntityData, LineSolidAndHatch) {
    CGeoEntity_DataLine line;
    line.start.set(3, 4, 2);
    line.end.set(-1, 8, 2);
    AcGePoint3d low, high;
    line.GetExtents(low, high);
    expectPoint(low, -1, 4, 2);
    expectPoint(high, 3, 8, 2);
    line.TransformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 1, 0)));
    expectPoint(line.start, 4, 5, 2);

    CGeoEntity_DataSolid solid;
    solid.corners.append(AcGePoint3d(0, 0, 7));
    solid.corners.append(AcGePoint3d(2, 0, 7));
    solid.corners.append(AcGePoint3d(0, 2, 7));
    solid.TransformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 5, 5)));
    expectPoint(solid.corners[1], 7, 5, 7);  // z stays
    solid.GetExtents(low, high);
    expectPoint(low, 5, 5, 7);
    expectPoint(high, 7, 7, 7);

    CGeoEntity_DataHatch hatch;
    hatch.loopSizes.append(3);
    hatch.loopSizes.append(2);
    for (const AcGePoint3d& v : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0),
                                 AcGePoint3d(5, 0, 1), AcGePoint3d(7, 0, 1)})
        hatch.loopVertices.append(v);
    hatch.TransformBy(mirrorAboutYAxis());
    ASSERT_EQ(hatch.loopVertices.length(), 5);
    expectPoint(hatch.loopVertices[1], -1, 0, 0);
    expectPoint(hatch.loopVertices[3], -5, 0, -1);
    expectPoint(hatch.loopVertices[4], -7, 0, -1);  // the loop closes back to its first vertex
}
