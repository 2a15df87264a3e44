// Crossings of lines, arcs and circles with symbol outlines, and wires between symbols.
#include "annocore/frame/symbol_crossings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "annocore/frame/library_test_fixture.h"
#include "db/entities/arc.h"
#include "db/entities/ellipse.h"
#include "db/entities/point.h"
#include "db/entities/polyline.h"

namespace {

class SymbolCrossingsTest : public AnnoLibraryTest {
protected:
    // A square symbol of side 10 centred on its insertion point.
    AcDbObjectId square(AcGePoint3d centre) {
        AcDbObjectId block = defineBlock(
            L"Square", {new AcDbLine(AcGePoint3d(-5, -5, 0), AcGePoint3d(5, -5, 0)),
                        new AcDbLine(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0)),
                        new AcDbLine(AcGePoint3d(5, 5, 0), AcGePoint3d(-5, 5, 0)),
                        new AcDbLine(AcGePoint3d(-5, 5, 0), AcGePoint3d(-5, -5, 0))});
        return insertBlock(block, centre);
    }
    // A round symbol of radius 5 centred on its insertion point.
    AcDbObjectId lamp(AcGePoint3d centre) {
        AcDbObjectId block = defineBlock(L"Lamp", {new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5)});
        return insertBlock(block, centre);
    }
    static AcDbObjectId lastEntity() {
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, db()->modelSpaceId(), AcDb::kForRead);
        AcDbObjectId id = space->hostEntityIds().back();
        space->close();
        return id;
    }
};

TEST_F(SymbolCrossingsTest, LinesCrossFromTheirStartTowardsTheirEnd) {
    AcDbObjectId symbol = square(AcGePoint3d(50, 0, 0));
    struct Case {
        AcGePoint3d a, b, p1, p2;
    } cases[] = {
        {{0, 0, 0}, {100, 0, 0}, {45, 0, 0}, {55, 0, 0}},
        {{100, 0, 0}, {0, 0, 0}, {55, 0, 0}, {45, 0, 0}},
        {{50, 0, 0}, {100, 0, 0}, {45, 0, 0}, {55, 0, 0}},  // starting inside
        {{0, 0, 0}, {48, 0, 0}, {45, 0, 0}, {55, 0, 0}},    // ending inside
        {{50, -20, 0}, {50, 20, 0}, {50, -5, 0}, {50, 5, 0}},
    };
    for (const Case& c : cases) {
        AcGePoint3d p1, p2;
        ASSERT_EQ(FindBlockLineCrossings(symbol, c.a, c.b, p1, p2), 1);
        EXPECT_TRUE(p1.isEqualTo(c.p1)) << p1.x << "," << p1.y << "," << p1.z;
        EXPECT_TRUE(p2.isEqualTo(c.p2)) << p2.x << "," << p2.y << "," << p2.z;
    }
    // A symbol and a wire above the XY plane give their crossings with z 0.
    AcDbObjectId raised = square(AcGePoint3d(50, 100, 4));
    AcGePoint3d p1(7, 7, 7), p2(7, 7, 7);
    ASSERT_EQ(FindBlockLineCrossings(raised, {0, 100, 4}, {100, 100, 4}, p1, p2), 1);
    EXPECT_TRUE(p1.isEqualTo(AcGePoint3d(45, 100, 0)));
    EXPECT_TRUE(p2.isEqualTo(AcGePoint3d(55, 100, 0)));
    p1 = p2 = AcGePoint3d(7, 7, 7);
    EXPECT_EQ(FindBlockLineCrossings(symbol, {0, 20, 0}, {100, 20, 0}, p1, p2), 0);
    EXPECT_EQ(FindBlockLineCrossings(symbol, {0, 0, 0}, {0, 0, 0}, p1, p2), 0);
    EXPECT_EQ(p1, AcGePoint3d(7, 7, 7));
}

TEST_F(SymbolCrossingsTest, CirclesAndArcsCrossAboutTheirCentre) {
    AcDbObjectId symbol = insertBlock(
        defineBlock(L"Box", {new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)),
                             new AcDbLine(AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0)),
                             new AcDbLine(AcGePoint3d(10, 10, 0), AcGePoint3d(0, 10, 0)),
                             new AcDbLine(AcGePoint3d(0, 10, 0), AcGePoint3d(0, 0, 0)),
                             new AcDbPoint(AcGePoint3d(15, 0, 0))}),  // lies on the circle: not counted
        AcGePoint3d(10, -5, 0));
    const double x = std::sqrt(225.0 - 25.0);
    AcDbObjectId circle = addCircle(AcGePoint3d(0, 0, 0), 15);
    AcGePoint3d p1, p2;
    ASSERT_EQ(FindBlockCurveCrossings(symbol, circle, p1, p2), 1);
    EXPECT_TRUE(p1.isEqualTo(AcGePoint3d(x, -5, 0))) << "the clockwise-most crossing";
    EXPECT_TRUE(p2.isEqualTo(AcGePoint3d(x, 5, 0))) << "the counter-clockwise-most crossing";

    // An arc that stops short of the symbol is taken as its whole circle.
    AcDbObjectId arc = add(new AcDbArc(AcGePoint3d(0, 0, 0), 15, 2.0, 4.0));
    ASSERT_EQ(FindBlockCurveCrossings(symbol, arc, p1, p2), 1);
    EXPECT_TRUE(p1.isEqualTo(AcGePoint3d(x, -5, 0)));
    EXPECT_TRUE(p2.isEqualTo(AcGePoint3d(x, 5, 0)));

    AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 0));
    ASSERT_EQ(FindBlockCurveCrossings(symbol, line, p1, p2), 1);
    EXPECT_TRUE(p1.isEqualTo(AcGePoint3d(10, 0, 0)));
    EXPECT_TRUE(p2.isEqualTo(AcGePoint3d(20, 0, 0)));
}

TEST_F(SymbolCrossingsTest, OtherWiresHaveNoCrossings) {
    AcDbObjectId symbol = square(AcGePoint3d(0, 0, 0));
    auto* polyline = new AcDbPolyline();
    polyline->addVertexAt(0, AcGePoint2d(-20, 0));
    polyline->addVertexAt(1, AcGePoint2d(0, 0));
    polyline->addVertexAt(2, AcGePoint2d(20, 0));
    AcDbObjectId threeVertices = add(polyline);
    AcDbObjectId ellipse = add(new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(20, 0, 0), 0.5));
    AcDbObjectId farCircle = addCircle(AcGePoint3d(100, 0, 0), 3);
    for (AcDbObjectId wire : {threeVertices, ellipse, farCircle, AcDbObjectId()}) {
        AcGePoint3d p1(7, 7, 7), p2;
        EXPECT_EQ(FindBlockCurveCrossings(symbol, wire, p1, p2), 0);
        EXPECT_EQ(p1, AcGePoint3d(7, 7, 7));
    }
}

TEST_F(SymbolCrossingsTest, WiresBetweenSymbols) {
    AcDbObjectId a = lamp(AcGePoint3d(0, 0, 0));
    AcDbObjectId b = lamp(AcGePoint3d(30, 0, 0));
    AcDbObjectId wire = ConnectBlocks(a, b, 2, 0);
    ASSERT_FALSE(wire.isNull());
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, wire, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint3d(5, 0, 0))) << "where the segment leaves the first symbol";
    EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(25, 0, 0))) << "where it enters the second";
    EXPECT_EQ(line->colorIndex(), 2);
    line->close();

    ads_name na, nb;
    acdbGetAdsName(na, a);
    acdbGetAdsName(nb, b);
    AcDbObjectId wide = ConnectBlocksByName(na, nb, 2, 0.5);
    EXPECT_EQ(wide.objectClass(), AcDbPolyline::desc());

    EXPECT_TRUE(ConnectBlocks(a, lamp(AcGePoint3d(0, 0, 0)), 2, 0).isNull()) << "the same insertion point";

    // Symbols whose outlines the joining segment misses: insertion point to insertion point.
    AcDbObjectId off = defineBlock(L"Off", {new AcDbCircle(AcGePoint3d(0, 10, 0), AcGeVector3d::kZAxis, 1)});
    AcDbObjectId c = insertBlock(off, AcGePoint3d(0, 100, 0));
    AcDbObjectId d = insertBlock(off, AcGePoint3d(40, 100, 0));
    AcDbObjectId direct = ConnectBlocks(c, d, 1, 0);
    ASSERT_FALSE(direct.isNull());
    ASSERT_EQ(acdbOpenObject(line, direct, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint3d(0, 100, 0)));
    EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(40, 100, 0)));
    line->close();
    ads_name bad = {0, 0};
    EXPECT_TRUE(ConnectBlocksByName(bad, nb, 1, 0).isNull());
}

}  // namespace
