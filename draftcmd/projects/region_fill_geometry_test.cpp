// The fill lines, border chains, opening cuts and side choice of a region, without a host.
#include "draftcmd/projects/region_fill_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace curtainwall {
namespace {

std::vector<double> Steps(const std::vector<Point>& chain) {
    std::vector<double> steps;
    for (size_t i = 1; i < chain.size(); ++i)
        steps.push_back(std::round(std::hypot(chain[i].x - chain[i - 1].x, chain[i].y - chain[i - 1].y) * 1e6) / 1e6);
    return steps;
}

TEST(RegionFillGeometry, LinesAndChainsOfARegionPickedFromItsLowerLeftCorner) {
    const RegionFill r = LayOutRegionFill({0, 0}, {3000, 2500}, 1000, 1400);
    ASSERT_EQ(r.horizontal.size(), 2u);
    EXPECT_DOUBLE_EQ(r.horizontal[0].start.y, 1000);
    EXPECT_DOUBLE_EQ(r.horizontal[1].start.y, 2000);
    EXPECT_DOUBLE_EQ(r.horizontal[0].start.x, 0) << "from the left end";
    EXPECT_DOUBLE_EQ(r.horizontal[0].end.x, 3000);
    ASSERT_EQ(r.vertical.size(), 2u);
    EXPECT_DOUBLE_EQ(r.vertical[0].start.x, 1400);
    EXPECT_DOUBLE_EQ(r.vertical[1].start.x, 2800);
    EXPECT_DOUBLE_EQ(r.vertical[0].start.y, 2500) << "from the top end";
    EXPECT_EQ(Steps(r.left), (std::vector<double>{1000, 1000, 500}));
    EXPECT_EQ(Steps(r.right), (std::vector<double>{1000, 1000, 500}));
    EXPECT_EQ(Steps(r.bottom), (std::vector<double>{1400, 1400, 200}));
    EXPECT_EQ(Steps(r.top), (std::vector<double>{1400, 1400, 200}));
    EXPECT_DOUBLE_EQ(r.left.front().y, 0) << "chains begin on the border through the first corner";
}

TEST(RegionFillGeometry, CornersInAnyOrderSpacingsThatDivideOrAreNotPositive) {
    // From the upper right corner the lines run down and left from it.
    const RegionFill down = LayOutRegionFill({3000, 2500}, {0, 0}, 1000, 1400);
    ASSERT_EQ(down.horizontal.size(), 2u);
    EXPECT_DOUBLE_EQ(down.horizontal[0].start.y, 1500);
    EXPECT_DOUBLE_EQ(down.horizontal[0].start.x, 0);
    EXPECT_DOUBLE_EQ(down.leftX, 0);
    EXPECT_DOUBLE_EQ(down.topY, 2500);
    // An exact multiple puts the last line on the far border; the chain closes with 0.
    const RegionFill exact = LayOutRegionFill({0, 0}, {2000, 2000}, 1000, 500);
    EXPECT_EQ(exact.horizontal.size(), 2u);
    EXPECT_DOUBLE_EQ(exact.horizontal.back().start.y, 2000);
    EXPECT_EQ(Steps(exact.left), (std::vector<double>{1000, 1000, 0}));
    // No lines for a spacing of 0 or less; the chain is the whole side.
    const RegionFill none = LayOutRegionFill({0, 0}, {2000, 1000}, 0, -5);
    EXPECT_TRUE(none.horizontal.empty());
    EXPECT_TRUE(none.vertical.empty());
    EXPECT_EQ(Steps(none.left), (std::vector<double>{1000}));
}

TEST(RegionFillGeometry, OpeningsCutTheLinesTheyCross) {
    const Opening window{{1000, 500}, {2000, 1500}};
    // A horizontal line drawn right to left keeps its two outer parts.
    auto parts = CutHorizontalLine({{3000, 1000}, {0, 1000}}, window);
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 2u);
    EXPECT_DOUBLE_EQ((*parts)[0].start.x, 0);
    EXPECT_DOUBLE_EQ((*parts)[0].end.x, 1000);
    EXPECT_DOUBLE_EQ((*parts)[1].start.x, 2000);
    EXPECT_DOUBLE_EQ((*parts)[1].end.x, 3000);
    // Lines the opening does not reach are left alone.
    EXPECT_FALSE(CutHorizontalLine({{0, 2000}, {3000, 2000}}, window));
    EXPECT_FALSE(CutVerticalLine({{500, 0}, {500, 2500}}, window));
    // An opening on the side border: the outer part there has no length and is dropped.
    parts = CutHorizontalLine({{0, 1000}, {3000, 1000}}, {{0, 500}, {2000, 1500}});
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 1u);
    EXPECT_DOUBLE_EQ((*parts)[0].start.x, 2000);
    // An opening down to the bottom border: the vertical line keeps a lower part of no length.
    parts = CutVerticalLine({{1400, 2500}, {1400, 0}}, {{1000, 0}, {2000, 1500}});
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 2u);
    EXPECT_DOUBLE_EQ((*parts)[0].start.y, 0);
    EXPECT_DOUBLE_EQ((*parts)[0].end.y, 0);
    EXPECT_DOUBLE_EQ((*parts)[1].start.y, 1500);
    EXPECT_DOUBLE_EQ((*parts)[1].end.y, 2500);
    // Past the region's side at the first corner's edge: that edge crosses no line.
    EXPECT_FALSE(CutHorizontalLine({{0, 1000}, {3000, 1000}}, {{-200, 500}, {2000, 1500}}));
}

TEST(RegionFillGeometry, DimensionPointChoosesTheSideItLiesOff) {
    const RegionFill r = LayOutRegionFill({0, 0}, {3000, 2500}, 1000, 1400);
    struct Case {
        Point q;
        Side last;
        Side chosen;
    };
    const Case cases[] = {
        {{-100, 1000}, Side::None, Side::Left},    {{1000, 2600}, Side::None, Side::Top},
        {{3100, 1000}, Side::Top, Side::Right},    {{1000, -100}, Side::None, Side::Bottom},
        {{-100, -100}, Side::Left, Side::Left},    // diagonally off a corner: the side chosen last
        {{1000, 1000}, Side::None, Side::None},    // inside, nothing chosen yet
        {{0, 1000}, Side::Bottom, Side::Bottom},   // on the border line
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseSide(r, c.q, c.last), c.chosen) << c.q.x << "," << c.q.y;
    EXPECT_EQ(ChainOf(r, Side::None), nullptr);
    EXPECT_EQ(ChainOf(r, Side::Bottom), &r.bottom);
}

}  // namespace
}  // namespace curtainwall
