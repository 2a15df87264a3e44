// The ray crossing test of an outline of edges.
#include <gtest/gtest.h>

#include "ads/resbuf.h"
#include "lispkit/outline_inside_kit.h"
#include "lispkit/test_chains.h"

namespace {

// The closed outline through the vertices as an edge list of point pairs.
resbuf* EdgesThrough(std::initializer_list<std::pair<double, double>> vertices) {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    const auto* v = vertices.begin();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % vertices.size()];
        for (const auto& p : {a, b}) {
            *tail = kittest::Point(p.first, p.second);
            tail = &(*tail)->rbnext;
        }
    }
    return head;
}

}  // namespace

TEST(OutlineInsideKit, CountsCrossingsOfTheRay) {
    // An L-shaped outline: its notch is outside, its arms inside.
    resbuf* edges = EdgesThrough({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
    struct Case {
        double x, y;
        int outside;
    } cases[] = {
        {2, 2, 0}, {8, 2, 0}, {2, 8, 0},  // the arms
        {8, 8, 1},                        // the notch
        {-5, 2, 1}, {20, 2, 1},           // left and right of everything
        {2, 4, 0},                        // level with the notch's vertex at (4, 4): counted once
        {10, 2, 1},                       // on the right edge: that crossing is the point itself
    };
    for (const Case& c : cases) {
        const ads_point p = {c.x, c.y, 0};
        EXPECT_EQ(IsPointOutsideOutline(p, 100000, edges), c.outside) << c.x << "," << c.y;
    }
    const ads_point far = {-200, 2, 0};
    EXPECT_EQ(IsPointOutsideOutline(far, 100, edges), 1) << "the ray stops short of the outline";
    EXPECT_EQ(IsPointOutsideOutline(far, 100, nullptr), 1);
    acutRelRb(edges);
}
