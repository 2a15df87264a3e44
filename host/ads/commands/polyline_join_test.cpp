// Chaining polylines end to end: orientation, arcs run backwards, the fuzz distance.
#include "ads/commands/polyline_join.h"

#include <gtest/gtest.h>

namespace {

using planegeom::Chain;

Chain segment(double x1, double y1, double x2, double y2, double bulge = 0.0) {
    Chain c;
    c.vertices = {{AcGePoint2d(x1, y1), bulge}, {AcGePoint2d(x2, y2), 0.0}};
    return c;
}

TEST(PolylineJoin, SegmentsInAnyDirectionCloseIntoOneLoop) {
    // A square with its sides given out of order and two of them backwards; the top is a
    // half-circle bulge that must keep its side when run backwards.
    const std::vector<Chain> sides = {segment(0, 0, 10, 0), segment(10, 10, 10, 0), segment(0, 10, 0, 0),
                                      segment(0, 10, 10, 10, -1.0)};
    // A fuzz distance longer than the sides still takes the nearest end each time.
    EXPECT_EQ(planegeom::joinChains(sides, 50.0).at(0).vertices.size(), 4u);
    const std::vector<Chain> joined = planegeom::joinChains(sides, 0.0);
    ASSERT_EQ(joined.size(), 1u);
    const Chain& loop = joined[0];
    EXPECT_TRUE(loop.closed);
    EXPECT_EQ(loop.members.front(), 0u) << "the first polyline is the one kept";
    EXPECT_EQ(loop.members.size(), 4u);
    ASSERT_EQ(loop.vertices.size(), 4u);
    // Walking 0,0 -> 10,0 -> 10,10 -> 0,10: the top now runs right to left, bulge +1.
    const AcGePoint2d expected[] = {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10), AcGePoint2d(0, 10)};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(loop.vertices[i].point.isEqualTo(expected[i])) << i;
    EXPECT_DOUBLE_EQ(loop.vertices[2].bulge, 1.0);
    EXPECT_DOUBLE_EQ(loop.vertices[0].bulge, 0.0);
}

TEST(PolylineJoin, GapsJoinOnlyWithinTheFuzzDistanceAndClosedOnesStay) {
    Chain closed = segment(50, 50, 60, 50);
    closed.vertices.push_back({AcGePoint2d(55, 60), 0.0});
    closed.closed = true;
    const std::vector<Chain> parts = {segment(0, 0, 10, 0), segment(10.5, 0, 20, 0), segment(23, 0, 30, 0), closed};
    const std::vector<Chain> joined = planegeom::joinChains(parts, 1.0);
    ASSERT_EQ(joined.size(), 3u);
    EXPECT_EQ(joined[0].vertices.size(), 4u) << "the 0.5 gap bridged by a segment";
    EXPECT_FALSE(joined[0].closed);
    EXPECT_EQ(joined[1].members, std::vector<size_t>{2});
    EXPECT_TRUE(joined[2].closed);
    EXPECT_EQ(joined[2].vertices.size(), 3u);
}

TEST(PolylineJoin, FarEndsJoinAsNearOnesDo) {
    // Ends at 1e307 lie some 1e313 cells of the least fuzz distance from the origin.
    const std::vector<Chain> parts = {segment(1e307, 0, 1e307, 100), segment(1e307, 100, 1e307, 200), segment(-1e307, 0, -1e307, 5)};
    for (const double fuzz : {0.0, 1.0}) {
        const std::vector<Chain> joined = planegeom::joinChains(parts, fuzz);
        ASSERT_EQ(joined.size(), 2u) << fuzz;
        EXPECT_EQ(joined[0].vertices.size(), 3u) << fuzz;
        EXPECT_EQ(joined[1].members, std::vector<size_t>{2}) << fuzz;
    }
}

}  // namespace
