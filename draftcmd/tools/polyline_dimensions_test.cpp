// Polyline dimensions: the outline's vertices, the arc points of the angles, and the four
// commands through the loaded module.
#include "draftcmd/tools/polyline_dimensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ads/sysvars.h"
#include "draftcmd/parts/part_drawing_fixture.h"

namespace {

using Outline = std::vector<std::vector<double>>;

TEST(OutlineVertices, TenAtMostAndNoneFromAVertexAtTheOrigin) {
    Outline twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back({10.0 + i, 5.0, 0});
    EXPECT_EQ(OutlineVertices(twelve).size(), 10u);
    EXPECT_EQ(OutlineVertices({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0.00001, 0, 0}, {5, 5, 0}}).size(), 3u);
}

TEST(OutlineVertices, ArcPointsLieInsideTheSmallerAngle) {
    const Outline rectangle{{0, 0, 0}, {400, 0, 0}, {400, 300, 0}, {0, 300, 0}};
    ads_point arc;
    double value = 0;
    ASSERT_TRUE(VertexAngle(rectangle, 0, arc, value));
    EXPECT_NEAR(arc[0], 30, 1e-9);
    EXPECT_NEAR(arc[1], 30, 1e-9);
    EXPECT_NEAR(value, 3.14159265358979323846 / 2, 1e-12);
    // The reflex corner of an L: its 90 degrees, on the outer side.
    const Outline l{{0, 0, 0}, {200, 0, 0}, {200, 100, 0}, {100, 100, 0}, {100, 200, 0}, {0, 200, 0}};
    ASSERT_TRUE(VertexAngle(l, 3, arc, value));
    EXPECT_NEAR(std::fmod(value, 2 * 3.14159265358979323846), 3.14159265358979323846 / 2, 1e-9);
    EXPECT_NEAR(arc[0], 130, 1e-9);
    EXPECT_NEAR(arc[1], 130, 1e-9);
}

class PolylineDimensionTest : public PartDrawingTest {
protected:
    void SetUp() override {
        PartDrawingTest::SetUp();
        hostSetVarInt(L"DIMZIN", 0);
    }
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static void rectangle(bool counterClockwise) {
        eval(counterClockwise
                 ? L"(command \"_.PLINE\" '(0.0 0.0) '(400.0 0.0) '(400.0 300.0) '(0.0 300.0) \"C\")"
                 : L"(command \"_.PLINE\" '(0.0 0.0) '(0.0 300.0) '(400.0 300.0) '(400.0 0.0) \"C\")");
    }
    static void all() { answer({InputEntry::makeText(L"ALL"), InputEntry::makeEnter()}); }
};

TEST_F(PolylineDimensionTest, SidesLieOutsideACounterClockwiseOutline) {
    rectangle(true);
    all();
    eval(L"(c:A1)");
    EXPECT_EQ(groupValues(L"DIMENSION", 1),
              (std::vector<std::wstring>{L"300.000", L"300.000", L"400.000", L"400.000"}))
        << transcript();
    // The bottom side's dimension line runs 30 below it.
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"DIMENSION\") (1 . \"400.000\") (10 0.0 -30.0 0.0)))") ||
                LispHolds(L"(ssget \"X\" '((0 . \"DIMENSION\") (1 . \"400.000\") (10 400.0 -30.0 0.0)))"))
        << transcript();
}

TEST_F(PolylineDimensionTest, DiagonalsOnlyForFourVerticesAndAnglesAtEveryCorner) {
    rectangle(true);
    all();
    eval(L"(c:A2)");
    EXPECT_EQ(groupValues(L"DIMENSION", 1), (std::vector<std::wstring>{L"500.000", L"500.000"}));
    eval(L"(command \"_.ERASE\" (ssget \"X\" '((0 . \"DIMENSION\"))) \"\")");
    all();
    eval(L"(c:A3)");
    EXPECT_EQ(count(L"DIMENSION"), 4) << transcript();
    for (const std::wstring& text : groupValues(L"DIMENSION", 1)) EXPECT_EQ(text, L"90.000%%d");
    eval(L"(command \"_.ERASE\" (ssget \"X\" '((0 . \"DIMENSION\"))) \"\")");
    all();
    eval(L"(c:DA1)");
    EXPECT_EQ(count(L"DIMENSION"), 4 + 2 + 4);
    // Five vertices: no diagonals.
    eval(L"(command \"_.ERASE\" (ssget \"X\") \"\")");
    eval(L"(command \"_.PLINE\" '(1.0 1.0) '(400.0 0.0) '(400.0 300.0) '(200.0 400.0) '(0.0 300.0) \"C\")");
    all();
    eval(L"(c:A2)");
    EXPECT_EQ(count(L"DIMENSION"), 0);
}

}  // namespace
