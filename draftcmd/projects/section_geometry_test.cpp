// Section chains, the section line file's steps and the corner lines of the views,
// without a host.
#include "draftcmd/projects/section_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace section {
namespace {

std::vector<std::wstring> Lines(const std::vector<Step>& steps) {
    std::vector<std::wstring> lines;
    for (size_t i = 0; i < steps.size(); ++i) lines.push_back(StepLine(static_cast<int>(i), steps[i]));
    return lines;
}

TEST(SectionGeometry, ChainFromTheFirstFreeEndInSelectionOrder) {
    EXPECT_EQ(Lines(ChainSteps({{{0, 0, 0}, {0, 30, 0}}})), std::vector<std::wstring>{L"0 30.000000 90.000000"});
    // A U picked middle first and drawn in mixed directions: the middle line has no free
    // end, the second line's start (100,20) is free.
    const std::vector<Line3> u = {{{0, 0, 0}, {100, 0, 0}}, {{100, 20, 0}, {100, 0, 0}}, {{0, 20, 0}, {0, 0, 0}}};
    EXPECT_EQ(Lines(ChainSteps(u)), (std::vector<std::wstring>{L"0 20.000000 270.000000", L"1 100.000000 180.000000",
                                                                L"2 20.000000 90.000000"}));
    // Ends a Z apart still meet; the length is taken in 3D.
    const auto lifted = ChainSteps({{{0, 0, 0}, {30, 0, 0}}, {{30, 0, 5}, {30, 40, 5}}});
    ASSERT_EQ(lifted.size(), 2u);
    // A branch: the first line in set order that touches the point wins; a loose line is out.
    const auto branch = ChainSteps({{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 10, 0}}, {{10, 0, 0}, {20, 0, 0}},
                                    {{50, 50, 0}, {60, 50, 0}}});
    ASSERT_EQ(branch.size(), 2u);
    EXPECT_DOUBLE_EQ(branch[1].degrees, 90);
    // A closed outline starts at the first line's start.
    EXPECT_EQ(ChainSteps({{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {0, 10, 0}}, {{0, 10, 0}, {0, 0, 0}}}).size(), 3u);
}

TEST(SectionGeometry, StepsReadBackAndRebuiltFromAStartPoint) {
    const std::vector<Step> steps = ReadSteps({L"0 20.000000 270.000000", L"1  100.000000 180.000000"});
    ASSERT_EQ(steps.size(), 2u);
    const std::vector<Point> points = RebuildSection(steps, {5, 5});
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[1].x, 5, 1e-9);
    EXPECT_NEAR(points[1].y, -15, 1e-9);
    EXPECT_NEAR(points[2].x, -95, 1e-9);
}

TEST(SectionGeometry, CornerLinesOfTheViews) {
    // An L: up 50, then right 100 (the corner at (0,50) shared by both segments).
    const std::vector<Segment> l = {{{0, 0}, {0, 50}}, {{0, 50}, {100, 50}}};
    double low, high;
    std::vector<ViewLine> side = CornerLines(l, ViewKind::SideViewH, 500, {}, low, high);
    ASSERT_EQ(side.size(), 2u) << "the shared corner gives one line";
    EXPECT_DOUBLE_EQ(low, 0);
    EXPECT_DOUBLE_EQ(high, 50);
    EXPECT_FALSE(side[0].hidden);
    EXPECT_DOUBLE_EQ(side[1].line.end.x, 500);
    // Top view: corners at x 0 (twice) and 100; the vertical segment hides nothing.
    std::vector<ViewLine> top = CornerLines(l, ViewKind::TopViewH, 500, {}, low, high);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_DOUBLE_EQ(high, 100);
    // A corner behind a slanted face is hidden in the side view.
    const std::vector<Segment> z = {{{0, 0}, {50, 100}}, {{100, 50}, {100, 50}}};
    side = CornerLines(z, ViewKind::SideViewH, 500, {}, low, high);
    ASSERT_EQ(side.size(), 3u);
    EXPECT_TRUE(side[2].hidden) << "(100,50) lies behind the face through (25,50)";
    // The W side view: the lines at the extreme heights are always drawn visible, the
    // others with the mark turned round.
    const std::vector<ViewLine> w = CornerLines(z, ViewKind::SideViewW, 500, {10, 0}, low, high);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_FALSE(w[0].hidden);
    EXPECT_FALSE(w[1].hidden);
    EXPECT_FALSE(w[2].hidden) << "a hidden mark at a middle height is drawn visible";
    EXPECT_DOUBLE_EQ(w[0].line.start.x, 10);
}

}  // namespace
}  // namespace section
