// The region tests' quick answers (a chain that begins inside a crossing region, a chain
// whose box lies clear of the region's) agree with testing every outline segment against
// every edge of the region, near the border and far out.
#include "ads/selection/selection_regions.h"

#include <gtest/gtest.h>

#include <random>

#include "gi/primitive_queries.h"

namespace {

using selection::RegionTest;

// Every chain against every edge, then a chain's first point and a region corner.
bool SelectedByEveryEdge(const std::vector<gi::RecordedPrimitive>& record, const std::vector<AcGePoint2d>& region,
                         RegionTest test) {
    std::vector<std::pair<AcGePoint2d, AcGePoint2d>> edges;
    for (size_t i = 0; i + 1 < region.size(); ++i) edges.emplace_back(region[i], region[i + 1]);
    if (test != RegionTest::Fence && region.size() > 2) edges.emplace_back(region.back(), region.front());
    for (const gi::RecordedPrimitive& primitive : record) {
        for (const gi::OutlineChain& chain : gi::primitiveOutlines(primitive)) {
            std::vector<AcGePoint2d> points;
            for (const AcGePoint3d& p : chain.points) points.emplace_back(p.x, p.y);
            std::vector<std::pair<AcGePoint2d, AcGePoint2d>> segments;
            for (size_t i = 0; i + 1 < points.size(); ++i) segments.emplace_back(points[i], points[i + 1]);
            if (chain.closed && points.size() > 2) segments.emplace_back(points.back(), points.front());
            if (points.size() == 1) segments.emplace_back(points[0], points[0]);
            for (const auto& s : segments)
                for (const auto& e : edges)
                    if (selection::segmentsTouch(s.first, s.second, e.first, e.second)) return true;
            if (test == RegionTest::Crossing && !points.empty() && selection::pointInPolygon(points[0], region))
                return true;
        }
        if (test == RegionTest::Crossing &&
            gi::planDistance(primitive, AcGePoint3d(region.front().x, region.front().y, 0.0)) == 0.0)
            return true;
    }
    return false;
}

TEST(SelectionRegions, QuickAnswersAgreeWithTestingEveryEdge) {
    std::mt19937 random(69);
    auto uniform = [&random](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    int selected = 0, missed = 0;
    for (int round = 0; round < 6000; ++round) {
        // Coordinates around 0, 1e4 or 3e5 (beyond the reach where boxes alone decide).
        const double base = round % 3 == 0 ? 0.0 : (round % 3 == 1 ? 1e4 : 3e5);
        const double x0 = base + uniform(-5, 5), y0 = base + uniform(-5, 5);
        const double x1 = x0 + uniform(0.5, 10), y1 = y0 + uniform(0.5, 10);
        const bool fence = round % 5 == 4;
        const std::vector<AcGePoint2d> region =
            fence ? std::vector<AcGePoint2d>{{x0, y0}, {x1, y1}, {x1, y0}}
                  : std::vector<AcGePoint2d>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        const RegionTest test = fence ? RegionTest::Fence : RegionTest::Crossing;
        gi::RecordedPrimitive line;
        line.kind = gi::PrimitiveKind::Polyline;
        // Segments that touch, cross or miss the region's border by a little.
        const double gap = std::pow(10.0, uniform(-12, 0)) * (uniform(0, 1) < 0.5 ? -1 : 1);
        const double along = uniform(y0 - 2, y1 + 2);
        const int side = static_cast<int>(uniform(0, 4));
        auto outside = [&](double d) {
            switch (side) {
            case 0: return AcGePoint3d(x0 - d, along, 0);
            case 1: return AcGePoint3d(x1 + d, along, 0);
            case 2: return AcGePoint3d(x0 + (along - y0), y0 - d, 0);
            default: return AcGePoint3d(x0 + (along - y0), y1 + d, 0);
            }
        };
        line.points = {outside(gap), outside(gap + uniform(0, 3))};
        if (uniform(0, 1) < 0.3) line.points.push_back(outside(std::fabs(gap) + uniform(0, 1)));
        const std::vector<gi::RecordedPrimitive> record{line};
        const bool expected = SelectedByEveryEdge(record, region, test);
        EXPECT_EQ(selection::recordSelected(record, region, test), expected) << round;
        (expected ? selected : missed) += 1;
    }
    EXPECT_GT(selected, 500);
    EXPECT_GT(missed, 500);
}

}  // namespace
