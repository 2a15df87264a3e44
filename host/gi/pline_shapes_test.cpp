// Segment shapes of lightweight polylines: arcs from bulges, closing segments, segment
// ranges, coincident vertices and the bands of wide segments.
#include "gi/pline_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using gi::PlineShape;
using gi::PlineVertex;
constexpr double kPi = std::numbers::pi;

void expectPoint(const AcGePoint2d& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(PlineShapes, BulgesGiveArcsOnTheRightSide) {
    const std::vector<PlineVertex> v = {
        {{0, 0}, 0.0},
        {{10, 0}, std::tan(kPi / 8)},  // quarter turn counter-clockwise to (20, 10)
        {{20, 10}, -1.0},              // half turn clockwise to (30, 10)
        {{30, 10}, 0.0},
    };
    const auto shapes = gi::plineShapes(v, false);
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].kind, PlineShape::Kind::Line);
    expectPoint(shapes[0].end, 10, 0);

    EXPECT_EQ(shapes[1].kind, PlineShape::Kind::Arc);
    expectPoint(shapes[1].centre, 10, 10);
    EXPECT_NEAR(shapes[1].radius, 10.0, 1e-9);
    EXPECT_NEAR(shapes[1].sweep, kPi / 2, 1e-12);

    EXPECT_EQ(shapes[2].kind, PlineShape::Kind::Arc);
    expectPoint(shapes[2].centre, 25, 10);
    EXPECT_NEAR(shapes[2].radius, 5.0, 1e-9);
    EXPECT_NEAR(shapes[2].sweep, -kPi, 1e-12);
}

TEST(PlineShapes, ClosingSegmentRangesAndCoincidentVertices) {
    const std::vector<PlineVertex> square = {{{0, 0}}, {{1, 0}}, {{1, 1}}, {{1, 1}}, {{0, 1}}};
    const struct {
        bool closed;
        unsigned from;
        unsigned count;
        size_t shapes;
    } cases[] = {
        {false, 0, 0, 3},  // four segments, one between coincident vertices
        {true, 0, 0, 4},   // and the closing one
        {true, 3, 0, 2},   // from vertex 3 to the end
        {true, 1, 1, 1},
        {true, 2, 1, 0},   // only the coincident segment
        {false, 4, 0, 0},  // past the last segment of an open polyline
        {true, 9, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gi::plineShapes(square, c.closed, c.from, c.count).size(), c.shapes)
            << c.closed << " " << c.from << " " << c.count;
    EXPECT_TRUE(gi::plineShapes({{{0, 0}}}, true).empty());
    const auto closing = gi::plineShapes(square, true, 4, 1);
    ASSERT_EQ(closing.size(), 1u);
    expectPoint(closing[0].end, 0, 0);
}

TEST(PlineShapes, WideSegmentsAreBandsOfTheirWidths) {
    const std::vector<PlineVertex> v = {
        {{0, 0}, 0.0, 2.0, 4.0},
        {{10, 0}, 1.0, 1.0, 1.0},  // half turn counter-clockwise about (15, 0), radius 5
        {{20, 0}},
    };
    const auto shapes = gi::plineShapes(v, false);
    ASSERT_EQ(shapes.size(), 2u);
    ASSERT_EQ(shapes[0].kind, PlineShape::Kind::Band);
    ASSERT_EQ(shapes[0].outline.size(), 4u);
    expectPoint(shapes[0].outline[0], 0, 1);
    expectPoint(shapes[0].outline[1], 10, 2);
    expectPoint(shapes[0].outline[2], 10, -2);
    expectPoint(shapes[0].outline[3], 0, -1);

    ASSERT_EQ(shapes[1].kind, PlineShape::Kind::Band);
    const auto& band = shapes[1].outline;
    const size_t half = band.size() / 2;
    for (size_t i = 0; i < band.size(); ++i) {
        const double r = band[i].distanceTo(AcGePoint2d(15, 0));
        EXPECT_NEAR(r, i < half ? 5.5 : 4.5, 1e-9) << i;
    }
    expectPoint(band.front(), 9.5, 0);
    expectPoint(band[half - 1], 20.5, 0);
    // The arc runs below the chord: counter-clockwise from (10, 0) about (15, 0).
    EXPECT_LT(band[half / 2].y, -5.0);
}

}  // namespace
