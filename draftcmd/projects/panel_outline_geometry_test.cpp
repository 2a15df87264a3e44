// Inset lines of a panel boundary and the edge chain of picked lines, without a host.
#include "draftcmd/projects/panel_outline_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace curtainwall {
namespace {

bool Near(Point a, Point b) { return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9; }

TEST(PanelOutlineGeometry, InsetLinesMoveEachEdgeTowardTheInsidePoint) {
    const std::vector<Point> cell = {{0, 0}, {1200, 0}, {1200, 600}, {0, 600}};
    const std::vector<Segment> lines = InsetEdgeLines(cell, {300, 200}, 10);
    ASSERT_EQ(lines.size(), 4u);
    // The bottom edge moved up by 10 and lengthened by 10 at both ends, from its moved end
    // to its moved start; the closing edge (left side) last.
    EXPECT_TRUE(Near(lines[0].start, {1210, 10}));
    EXPECT_TRUE(Near(lines[0].end, {-10, 10}));
    EXPECT_TRUE(Near(lines[3].start, {10, -10}));
    EXPECT_TRUE(Near(lines[3].end, {10, 610}));
    // An L-shaped panel with the point in its lower arm: the edges whose lines have the
    // point on the panel's outer side move outwards.
    const std::vector<Point> l = {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}};
    const std::vector<Segment> moved = InsetEdgeLines(l, {150, 50}, 10);
    EXPECT_DOUBLE_EQ(moved[3].start.x, 110) << "the inner vertical edge moves right, toward the point";
    EXPECT_DOUBLE_EQ(moved[4].start.y, 190);
}

TEST(PanelOutlineGeometry, EdgeChainFromTheFirstFreeEnd) {
    // An open U drawn in mixed directions and picked out of order.
    const std::vector<Segment> u = {{{100, 0}, {100, 50}}, {{0, 0}, {100, 0}}, {{0, 50}, {0, 0}}};
    std::vector<ChainEdge> edges = ChainEdges(u);
    ASSERT_EQ(edges.size(), 3u);
    // The first line's end (100,50) is free: the walk runs down, left along the base, up.
    EXPECT_EQ(ChainEdgeLine(1, edges[0]), L"1 270 50");
    EXPECT_EQ(ChainEdgeLine(2, edges[1]), L"2 180 100");
    EXPECT_EQ(ChainEdgeLine(3, edges[2]), L"3 90 50");
    // A closed loop has no free end; a line that does not join is left out.
    EXPECT_TRUE(ChainEdges({{{0, 0}, {10, 0}}, {{10, 0}, {0, 10}}, {{0, 10}, {0, 0}}}).empty());
    edges = ChainEdges({{{0, 0}, {1234.5, 0}}, {{500, 500}, {600, 600}}});
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(ChainEdgeLine(1, edges[0]), L"1 0 1234.5");
}

TEST(PanelOutlineGeometry, SectionNumberFollowsTheLastHeader) {
    EXPECT_EQ(NextSectionNumber({}), 1);
    EXPECT_EQ(NextSectionNumber({L"[2]", L"1 0 10", L"[4]", L"1 90 5"}), 5);
    EXPECT_EQ(NextSectionNumber({L"1 0 10", L"[4]"}), 5) << "a header as the very last line";
}

}  // namespace
}  // namespace curtainwall
