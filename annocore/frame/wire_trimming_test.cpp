// Wires cut back, split, extended or turned into arcs at a symbol's outline.
#include "annocore/frame/wire_trimming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ads/selection/selection_sets.h"
#include "annocore/frame/library_test_fixture.h"
#include "db/entities/arc.h"
#include "db/entities/ellipse.h"
#include "db/entities/polyline.h"
#include "db/entities/polyline_2d.h"
#include "db/tables/layer_table_record.h"

namespace {

constexpr double kPi = std::numbers::pi;

double deg(double d) { return d * kPi / 180; }

class WireTrimmingTest : public AnnoLibraryTest {
protected:
    void SetUp() override {
        AnnoLibraryTest::SetUp();
        // A square symbol of side 10 centred on (50, 0).
        AcDbObjectId block = defineBlock(
            L"Square", {new AcDbLine(AcGePoint3d(-5, -5, 0), AcGePoint3d(5, -5, 0)),
                        new AcDbLine(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0)),
                        new AcDbLine(AcGePoint3d(5, 5, 0), AcGePoint3d(-5, 5, 0)),
                        new AcDbLine(AcGePoint3d(-5, 5, 0), AcGePoint3d(-5, -5, 0))});
        symbol = insertBlock(block, AcGePoint3d(50, 0, 0));
    }
    static std::vector<AcDbObjectId> modelSpace() {
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, db()->modelSpaceId(), AcDb::kForRead);
        std::vector<AcDbObjectId> ids;
        for (const AcDbObjectId& id : space->hostEntityIds())
            if (!id.isErased()) ids.push_back(id);
        space->close();
        return ids;
    }
    static std::pair<AcGePoint3d, AcGePoint3d> endsOf(AcDbObjectId id) {
        AcDbCurve* curve = nullptr;
        EXPECT_EQ(acdbOpenObject(curve, id, AcDb::kForRead), Acad::eOk);
        AcGePoint3d s, e;
        if (!curve) return {s, e};
        curve->getStartPoint(s);
        curve->getEndPoint(e);
        curve->close();
        return {s, e};
    }
    static void expectEnds(AcDbObjectId id, AcGePoint3d s, AcGePoint3d e) {
        auto [start, end] = endsOf(id);
        EXPECT_TRUE(start.isEqualTo(s)) << start.x << "," << start.y;
        EXPECT_TRUE(end.isEqualTo(e)) << end.x << "," << end.y;
    }
    static std::pair<double, double> anglesOf(AcDbObjectId id) {
        AcDbArc* arc = nullptr;
        EXPECT_EQ(acdbOpenObject(arc, id, AcDb::kForRead), Acad::eOk);
        if (!arc) return {};
        std::pair<double, double> angles{arc->startAngle(), arc->endAngle()};
        arc->close();
        return angles;
    }

    AcDbObjectId symbol;
};

TEST_F(WireTrimmingTest, AWireThroughTheSymbolIsSplitAtItsOutline) {
    makeLayer(L"Wires");
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    line->setColorIndex(3);
    line->setLayer(L"Wires");
    AcDbObjectId wire = add(line);
    const size_t before = modelSpace().size();
    BreakCurveAtBlock(symbol, wire, 0);
    expectEnds(wire, {0, 0, 0}, {45, 0, 0});
    ASSERT_EQ(modelSpace().size(), before + 1);
    AcDbObjectId second = modelSpace().back();
    expectEnds(second, {55, 0, 0}, {100, 0, 0});
    AcDbEntity* copy = nullptr;
    ASSERT_EQ(acdbOpenObject(copy, second, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(copy->colorIndex(), 3) << "the second wire has the first one's properties";
    ACHAR* layerName = copy->layer();
    EXPECT_STREQ(layerName, L"Wires");
    acutDelString(layerName);
    copy->close();
}

TEST_F(WireTrimmingTest, StraightWiresByWhereTheSymbolLies) {
    struct Case {
        const char* what;
        AcGePoint3d s, e;
        int extend;
        AcGePoint3d newS, newE;
    } cases[] = {
        {"short of the symbol, extend clear", {0, 0, 0}, {40, 0, 0}, 0, {0, 0, 0}, {40, 0, 0}},
        {"short of the symbol, extended", {0, 0, 0}, {40, 0, 0}, 1, {0, 0, 0}, {45, 0, 0}},
        {"beyond the symbol, extended back", {60, 0, 0}, {100, 0, 0}, 1, {55, 0, 0}, {100, 0, 0}},
        {"beyond the symbol, extend clear", {60, 0, 0}, {100, 0, 0}, 0, {60, 0, 0}, {100, 0, 0}},
        {"ending inside", {0, 0, 0}, {50, 0, 0}, 0, {0, 0, 0}, {45, 0, 0}},
        {"starting inside", {50, 0, 0}, {100, 0, 0}, 0, {55, 0, 0}, {100, 0, 0}},
        {"ending within 0.01 past the first crossing", {0, 0, 0}, {45.005, 0, 0}, 1, {0, 0, 0}, {45.005, 0, 0}},
        {"ending at the far crossing", {0, 0, 0}, {55.005, 0, 0}, 0, {0, 0, 0}, {45, 0, 0}},
    };
    for (const Case& c : cases) {
        AcDbObjectId wire = addLine(c.s, c.e);
        const size_t before = modelSpace().size();
        BreakCurveAtBlock(symbol, wire, c.extend);
        SCOPED_TRACE(c.what);
        expectEnds(wire, c.newS, c.newE);
        EXPECT_EQ(modelSpace().size(), before);
    }
}

TEST_F(WireTrimmingTest, TwoVertexPolylinesAreWiresToo) {
    auto* light = new AcDbPolyline();
    light->addVertexAt(0, AcGePoint2d(0, 0));
    light->addVertexAt(1, AcGePoint2d(100, 0));
    AcDbObjectId lightId = add(light);
    BreakCurveAtBlock(symbol, lightId, 0);
    expectEnds(lightId, {0, 0, 0}, {45, 0, 0});
    expectEnds(modelSpace().back(), {55, 0, 0}, {100, 0, 0});

    AcGePoint3dArray points;
    points.append(AcGePoint3d(50, 0, 0));
    points.append(AcGePoint3d(50, 40, 0));
    AcDbObjectId old = add(new AcDb2dPolyline(AcDb::k2dSimplePoly, points));
    BreakCurveAtBlock(symbol, old, 0);
    expectEnds(old, {50, 5, 0}, {50, 40, 0});

    auto* three = new AcDbPolyline();
    three->addVertexAt(0, AcGePoint2d(0, 0));
    three->addVertexAt(1, AcGePoint2d(50, 1));
    three->addVertexAt(2, AcGePoint2d(100, 0));
    AcDbObjectId threeId = add(three);
    AcDbObjectId ellipse = add(new AcDbEllipse(AcGePoint3d(50, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(30, 0, 0), 0.5));
    const size_t before = modelSpace().size();
    BreakCurveAtBlock(symbol, threeId, 1);
    BreakCurveAtBlock(symbol, ellipse, 1);
    expectEnds(threeId, {0, 0, 0}, {100, 0, 0});
    EXPECT_EQ(modelSpace().size(), before);
}

TEST_F(WireTrimmingTest, CirclesBecomeTheArcOutsideTheSymbol) {
    // A circle of radius 15 about (35, 0) crosses the square's top and bottom sides.
    auto* circle = new AcDbCircle(AcGePoint3d(35, 0, 0), AcGeVector3d::kZAxis, 15);
    circle->setColorIndex(4);
    AcDbObjectId wire = add(circle);
    BreakCurveAtBlock(symbol, wire, 0);
    EXPECT_TRUE(wire.isErased());
    AcDbObjectId arcId = modelSpace().back();
    ASSERT_EQ(arcId.objectClass(), AcDbArc::desc());
    auto [start, end] = anglesOf(arcId);
    const double crossing = std::asin(5.0 / 15.0);
    EXPECT_NEAR(start, crossing, 1e-9) << "from the counter-clockwise-most crossing";
    EXPECT_NEAR(end, 2 * kPi - crossing, 1e-9) << "to the clockwise-most crossing";
    AcDbEntity* arc = nullptr;
    acdbOpenObject(arc, arcId, AcDb::kForRead);
    EXPECT_EQ(arc->colorIndex(), 4);
    arc->close();
}

TEST_F(WireTrimmingTest, ArcsByWhereTheSymbolLies) {
    // Arcs of radius 15 about (35, 0) cross the square at about +-19.47 degrees.
    const double p = std::asin(5.0 / 15.0);
    struct Case {
        const char* what;
        double start, end;  // degrees
        int extend;
        std::vector<std::pair<double, double>> arcs;  // radians, the edited arc first
    } cases[] = {
        {"through the middle", 300, 60, 0, {{deg(300), 2 * kPi - p}, {p, deg(60)}}},
        {"ending inside", 300, 10, 0, {{deg(300), 2 * kPi - p}}},
        {"starting inside", 350, 60, 0, {{p, deg(60)}}},
        {"short of the symbol, extended", 200, 300, 1, {{deg(200), 2 * kPi - p}}},
        {"short of the symbol, extend clear", 200, 300, 0, {{deg(200), deg(300)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbObjectId wire = add(new AcDbArc(AcGePoint3d(35, 0, 0), 15, deg(c.start), deg(c.end)));
        const size_t before = modelSpace().size();
        BreakCurveAtBlock(symbol, wire, c.extend);
        ASSERT_EQ(modelSpace().size(), before + c.arcs.size() - 1);
        std::vector<AcDbObjectId> ids{wire};
        if (c.arcs.size() > 1) ids.push_back(modelSpace().back());
        for (size_t i = 0; i < ids.size(); ++i) {
            auto [start, end] = anglesOf(ids[i]);
            EXPECT_NEAR(start, c.arcs[i].first, 1e-9) << i;
            EXPECT_NEAR(end, c.arcs[i].second, 1e-9) << i;
        }
    }
}

TEST_F(WireTrimmingTest, SelectionsAreExtendedToTheSymbol) {
    AcDbObjectId shortWire = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(40, 0, 0));
    AcDbObjectId fromAbove = addLine(AcGePoint3d(50, 30, 0), AcGePoint3d(50, 8, 0));
    ads_name selection;
    ASSERT_TRUE(hostMakeSelectionSet({shortWire, fromAbove}, selection));
    EXPECT_EQ(BreakSelectionAtBlock(symbol, selection), 2);
    acedSSFree(selection);
    expectEnds(shortWire, {0, 0, 0}, {45, 0, 0});
    expectEnds(fromAbove, {50, 30, 0}, {50, 5, 0});
}

}  // namespace
