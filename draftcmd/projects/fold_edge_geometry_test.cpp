// Fold edges at panel end lines and stiffener holes, without a host.
#include "draftcmd/projects/fold_edge_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace curtainwall {
namespace {

bool Near(Point a, Point b) { return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9; }

TEST(FoldEdgeGeometry, FoldAtTheEndFartherFromTheDirectionPoint) {
    // The right side of a 300 x 40 rectangle, drawn upwards; the bottom side runs into it.
    const Point s0{300, 0}, s1{300, 40};
    const double f = SideDirection({{0, 0}, {300, 0}}, s0, s1);
    EXPECT_DOUBLE_EQ(f, 0);
    FoldEdge fold = BuildFoldEdge(s0, s1, f, {300, 38}, 50);
    EXPECT_TRUE(fold.stretchA);
    EXPECT_TRUE(Near(fold.p1, {340, 0}));
    EXPECT_TRUE(Near(fold.p2, {340, 90}));
    EXPECT_TRUE(Near(fold.p3, {300, 90}));
    // A direction point near the other end builds the fold at s1 on side line B.
    fold = BuildFoldEdge(s0, s1, f, {300, 2}, 50);
    EXPECT_FALSE(fold.stretchA);
    EXPECT_TRUE(Near(fold.p1, {340, 40}));
    EXPECT_TRUE(Near(fold.p3, {300, -50}));
    // A side line drawn from the end line away: its direction is reversed.
    EXPECT_NEAR(SideDirection({{300, 0}, {0, 0}}, s0, s1), 0, 1e-12);
}

TEST(FoldEdgeGeometry, StiffenerHolesAtTheEndsAndEvenlyBetween) {
    EXPECT_EQ(StiffenerHoles(980, 50, 300), (std::vector<double>{50, 930, 490}));
    EXPECT_EQ(StiffenerHoles(300, 50, 300), (std::vector<double>{50, 250})) << "less than one spacing between";
    EXPECT_EQ(StiffenerHoles(1000, 50, 300), (std::vector<double>{50, 950, 350, 650}));
    EXPECT_EQ(StiffenerHoles(1000, 50, 0), (std::vector<double>{50, 950}));
}

}  // namespace
}  // namespace curtainwall
