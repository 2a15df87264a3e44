// Chaining hatch boundary edges: loops in any edge order and direction, an arc's bulge
// turned with it, open chains and edges of no length left out.
#include "ads/commands/hatch_edge_loops.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

AcGePoint2d P(double x, double y) { return AcGePoint2d(x, y); }

TEST(HatchEdgeLoops, EdgesInAnyOrderAndDirectionCloseTheirLoops) {
    const double quarter = std::tan(M_PI / 8.0);
    // A square with a quarter-round corner (arc from (10,5) to (5,10) about (5,5)), given
    // shuffled and partly reversed, and a dangling line that closes nothing.
    const std::vector<HatchEdge> edges = {
        {P(0, 10), P(5, 10), 0.0},
        {P(0, 0), P(10, 0), 0.0},
        {P(10, 5), P(5, 10), quarter},
        {P(20, 20), P(30, 30), 0.0},
        {P(0, 10), P(0, 0), 0.0},
        {P(10, 5), P(10, 0), 0.0},           // reversed
        {P(3, 3), P(3, 3), 0.0},             // no length
    };
    const std::vector<HatchEdgeLoop> loops = chainHatchEdges(edges, 1e-6);
    ASSERT_EQ(loops.size(), 1u);
    const HatchEdgeLoop& loop = loops[0];
    ASSERT_EQ(loop.vertices.size(), 5u);
    const AcGePoint2d expected[] = {P(0, 10), P(5, 10), P(10, 5), P(10, 0), P(0, 0)};
    const double bulges[] = {0.0, -quarter, 0.0, 0.0, 0.0};
    // The walk starts with the first edge as given, (0,10) -> (5,10), and meets the arc at
    // its end, so the arc is walked backwards (clockwise).
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(loop.vertices[i].x, expected[i].x, 1e-12) << i;
        EXPECT_NEAR(loop.vertices[i].y, expected[i].y, 1e-12) << i;
        EXPECT_NEAR(loop.bulges[i], bulges[i], 1e-12) << i;
    }
}

TEST(HatchEdgeLoops, TwoSeparateLoopsAndNothingFromAnOpenChain) {
    const std::vector<HatchEdge> edges = {
        {P(0, 0), P(1, 0), 0.0}, {P(1, 0), P(0, 1), 0.0}, {P(0, 1), P(0, 0), 0.0},
        {P(5, 5), P(6, 5), 0.0}, {P(6, 5), P(5, 6), 0.0}, {P(5, 6), P(5, 5), 0.0},
    };
    EXPECT_EQ(chainHatchEdges(edges, 1e-6).size(), 2u);
    EXPECT_TRUE(chainHatchEdges({{P(0, 0), P(1, 0), 0.0}, {P(1, 0), P(1, 1), 0.0}}, 1e-6).empty());
}

}  // namespace
