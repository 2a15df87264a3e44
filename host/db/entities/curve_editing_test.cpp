// Splitting, extending and offsetting the built-in curves.
#include <cmath>

#include "db/entities/entities.h"
#include "db/entities/entity_test_support.h"

using namespace entitytest;

namespace {

// Checks splitting, extending and offsetting on curves that are never added to a drawing. Each
// test builds a curve on the stack, collects the new curves in an untyped pointer array and
// compares their points, angles, bulges or extents with values worked out by hand. The caller owns
// those results, so they are deleted through the entity base class. The array is emptied as well,
// because the operations append to it and the next check counts from index 0.
void freeAll(AcDbVoidPtrArray& parts) {
    for (int i = 0; i < parts.length(); ++i) delete static_cast<AcDbEntity*>(parts[i]);
    parts.setLogicalLength(0);
}

// Turns a braced list into the array type the split functions take, so the cuts can be written
// inside the call.
AcGeDoubleArray params(std::initializer_list<double> values) {
    AcGeDoubleArray a;
    for (double v : values) a.append(v);
    return a;
}

TEST(CurveEditing, LinesAndArcsSplitAtTheirParameters) {
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    AcDbVoidPtrArray parts;
    ASSERT_EQ(line.getSplitCurves(params({7, 3, 3, 20}), parts), Acad::eOk);  // repeats and outsiders ignored
    // The cuts left are 3 and 7, which give the pieces 0 to 3, 3 to 7 and 7 to 10.
    ASSERT_EQ(parts.length(), 3);
    EXPECT_TRUE(nearPoint(AcDbLine::cast(static_cast<AcDbEntity*>(parts[1]))->startPoint(), AcGePoint3d(3, 0, 0)));
    EXPECT_TRUE(nearPoint(AcDbLine::cast(static_cast<AcDbEntity*>(parts[1]))->endPoint(), AcGePoint3d(7, 0, 0)));
    freeAll(parts);

    // An arc through 0 degrees keeps its pieces in order.
    AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 1.5 * M_PI, 0.5 * M_PI);
    // The arc runs from 270 over 0 to 90 degrees. The cut at 0 has to be read as 360 to fall
    // between 270 and 450, otherwise it would be dropped and one piece would come back.
    ASSERT_EQ(arc.getSplitCurves(params({0.0}), parts), Acad::eOk);
    ASSERT_EQ(parts.length(), 2);
    auto* first = AcDbArc::cast(static_cast<AcDbEntity*>(parts[0]));
    EXPECT_NEAR(first->startAngle(), 1.5 * M_PI, 1e-12);
    // The cut was handled as 360 degrees, but the angle is read back as 0.
    EXPECT_NEAR(first->endAngle(), 0.0, 1e-12);
    freeAll(parts);

    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0);
    // One angle cannot bound an arc, so the call fails and adds nothing to the array.
    EXPECT_EQ(circle.getSplitCurves(params({1.0}), parts), Acad::eInvalidInput);
    ASSERT_EQ(circle.getSplitCurves(params({0.0, M_PI}), parts), Acad::eOk);
    EXPECT_EQ(parts.length(), 2);
    freeAll(parts);
}

TEST(CurveEditing, PolylineSplitsInsideAnArcSegment) {
    AcDbPolyline p;
    p.addVertexAt(0, AcGePoint2d(0, 0), 1.0);  // semicircle to (2, 0) through (1, -1)
    p.addVertexAt(1, AcGePoint2d(2, 0));
    p.addVertexAt(2, AcGePoint2d(2, 5));
    AcDbVoidPtrArray parts;
    // Parameter 0.5 is the middle of the first segment by angle, which is the lowest point of the
    // half circle.
    ASSERT_EQ(p.getSplitCurves(params({0.5}), parts), Acad::eOk);
    ASSERT_EQ(parts.length(), 2);
    auto* a = AcDbPolyline::cast(static_cast<AcDbEntity*>(parts[0]));
    auto* b = AcDbPolyline::cast(static_cast<AcDbEntity*>(parts[1]));
    ASSERT_EQ(a->numVerts(), 2u);
    AcGePoint2d mid;
    a->getPointAt(1, mid);
    EXPECT_NEAR(mid.x, 1.0, 1e-12);
    EXPECT_NEAR(mid.y, -1.0, 1e-12);
    double bulge = 0.0;
    a->getBulgeAt(0, bulge);
    EXPECT_NEAR(bulge, std::tan(M_PI / 8), 1e-12);  // a quarter circle
    // The cut point, then the old vertices (2, 0) and (2, 5).
    ASSERT_EQ(b->numVerts(), 3u);
    b->getBulgeAt(0, bulge);
    EXPECT_NEAR(bulge, std::tan(M_PI / 8), 1e-12);
    double length = 0.0, end = 0.0;
    b->getEndParam(end);
    b->getDistAtParam(end, length);
    // The rest of the arc is a quarter circle of radius 1, with length pi / 2, followed by the
    // straight of 5.
    EXPECT_NEAR(length, M_PI / 2 + 5.0, 1e-9);
    freeAll(parts);
}

TEST(CurveEditing, ExtendLengthensAtTheNearerEnd) {
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    ASSERT_EQ(line.extend(12.0), Acad::eOk);
    EXPECT_TRUE(nearPoint(line.endPoint(), AcGePoint3d(12, 0, 0)));
    // The first call changed only the end, so parameter 0 is still at the origin and -2 lies two
    // units before it.
    ASSERT_EQ(line.extend(-2.0), Acad::eOk);
    EXPECT_TRUE(nearPoint(line.startPoint(), AcGePoint3d(-2, 0, 0)));
    AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, M_PI / 2);
    ASSERT_EQ(arc.extend(M_PI * 0.75), Acad::eOk);
    EXPECT_NEAR(arc.endAngle(), M_PI * 0.75, 1e-12);
    // The angle is stored normalised, so -0.25 reads back as two pi minus 0.25. It lies just
    // before the start at 0, so the start moves and the end stays.
    ASSERT_EQ(arc.extend(-0.25), Acad::eOk);
    EXPECT_NEAR(arc.startAngle(), 2 * M_PI - 0.25, 1e-12);
}

TEST(CurveEditing, OffsetsMoveToTheLeftOrGrow) {
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    AcDbVoidPtrArray parts;
    ASSERT_EQ(line.getOffsetCurves(2.0, parts), Acad::eOk);
    // The line runs along +X, so its left side is +Y.
    EXPECT_TRUE(nearPoint(AcDbLine::cast(static_cast<AcDbEntity*>(parts[0]))->startPoint(), AcGePoint3d(0, 2, 0)));
    freeAll(parts);
    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0);
    // The radius would become -1. The call refuses before creating anything, so there is nothing
    // to free.
    EXPECT_EQ(circle.getOffsetCurves(-3.0, parts), Acad::eInvalidOffset);
    // A closed counter-clockwise square offset to the left shrinks inwards.
    AcDbPolyline square;
    // The first pair names its type, which lets the plain braces after it be read as pairs too.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}})
        square.addVertexAt(square.numVerts(), AcGePoint2d(x, y));
    square.setClosed(true);
    ASSERT_EQ(square.getOffsetCurves(1.0, parts), Acad::eOk);
    auto* inner = AcDbPolyline::cast(static_cast<AcDbEntity*>(parts[0]));
    // Each pair of neighbouring sides crosses, so no bridging vertex is added, and vertex 0 still
    // belongs to the corner at (0, 0).
    ASSERT_EQ(inner->numVerts(), 4u);
    AcGePoint2d p0, p2;
    inner->getPointAt(0, p0);
    inner->getPointAt(2, p2);
    EXPECT_TRUE(p0.isEqualTo(AcGePoint2d(1, 1)));
    EXPECT_TRUE(p2.isEqualTo(AcGePoint2d(9, 9)));
    freeAll(parts);

    // A slot: two straights joined by half circles; offset inwards it stays a slot.
    AcDbPolyline slot;
    slot.addVertexAt(0, AcGePoint2d(0, 0));
    slot.addVertexAt(1, AcGePoint2d(10, 0), 1.0);
    slot.addVertexAt(2, AcGePoint2d(10, 4));
    slot.addVertexAt(3, AcGePoint2d(0, 4), 1.0);
    slot.setClosed(true);
    // The arcs shrink from radius 2 to 1 and the straights move to y = 1 and y = 3. They only
    // touch the circles there, at (10, 1) for example, and that contact has to count as a
    // crossing.
    ASSERT_EQ(slot.getOffsetCurves(1.0, parts), Acad::eOk);
    auto* narrower = AcDbPolyline::cast(static_cast<AcDbEntity*>(parts[0]));
    ASSERT_EQ(narrower->numVerts(), 4u);
    AcDbExtents ext;
    narrower->getGeomExtents(ext);
    // The ends reach one radius beyond the centres at x = 0 and x = 10, hence -1 and 11.
    EXPECT_TRUE(nearPoint(ext.minPoint(), AcGePoint3d(-1, 1, 0), 1e-9));
    EXPECT_TRUE(nearPoint(ext.maxPoint(), AcGePoint3d(11, 3, 0), 1e-9));
    double bulge = 0.0;
    narrower->getBulgeAt(1, bulge);
    // The arc still turns through half a circle, so its bulge stays 1 although its radius was
    // halved.
    EXPECT_NEAR(bulge, 1.0, 1e-9);
    freeAll(parts);
    // Offsetting a half circle past its radius is refused.
    EXPECT_EQ(slot.getOffsetCurves(3.0, parts), Acad::eInvalidOffset);
}

}  // namespace
