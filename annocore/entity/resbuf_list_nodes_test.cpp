// Chains of resbuf list nodes and the circle through three points.
#include "annocore/entity/resbuf_list_nodes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "annocore/entity/three_point_circle.h"

namespace {

// A chain of three nodes whose second has no list.
ResbufListNode* ChainOfThree(resbuf* lists[3]) {
    ResbufListNode* nodes[3];
    for (int i = 0; i < 3; ++i) {
        nodes[i] = NewResbufListNode();
        EXPECT_EQ(nodes[i]->next, nullptr);
        EXPECT_EQ(nodes[i]->spareLink, nullptr);
        nodes[i]->list = lists[i];
        if (i) nodes[i - 1]->next = nodes[i];
    }
    return nodes[0];
}

TEST(ResbufListNodes, FreeingTheChainReleasesOnlyTheListsThatExist) {
    resbuf* lists[3] = {acutBuildList(RTSTR, L"1", RTSTR, L"轴", 0), nullptr, acutBuildList(RTSTR, L"2", 0)};
    FreeResbufListNodes(ChainOfThree(lists));  // the sanitizer run sees leaks and double frees
    FreeResbufListNodes(nullptr);

    resbuf* kept[3] = {acutBuildList(RTSTR, L"A", 0), nullptr, acutBuildList(RTSTR, L"B", 0)};
    FreeResbufListNodesOnly(ChainOfThree(kept));
    EXPECT_EQ(std::wstring(kept[0]->resval.rstring), L"A") << "the lists are left to their owner";
    EXPECT_EQ(std::wstring(kept[2]->resval.rstring), L"B");
    acutRelRb(kept[0]);
    acutRelRb(kept[2]);
    FreeResbufListNodesOnly(nullptr);
}

TEST(CircleFrom3Points, CentreAndRadiusOrNoCircle) {
    struct Case {
        const char* what;
        AcGePoint3d p1, p2, p3;
        int found;
        AcGePoint3d centre;
        double radius;
    } cases[] = {
        {"right angle", {0, 0, 0}, {10, 0, 0}, {0, 10, 0}, 1, {5, 5, 0}, std::sqrt(50.0)},
        {"on a raised plane", {0, 0, 5}, {4, 0, 5}, {2, 2, 5}, 1, {2, 0, 5}, 2},
        {"clockwise order", {0, 10, 0}, {10, 0, 0}, {0, 0, 0}, 1, {5, 5, 0}, std::sqrt(50.0)},
        {"on one line", {0, 0, 0}, {5, 5, 0}, {10, 10, 0}, 0, {-1, -1, -1}, -1},
        {"two alike", {0, 0, 0}, {0, 0, 0}, {10, 0, 0}, 0, {-1, -1, -1}, -1},
        {"first and last alike", {3, 3, 0}, {10, 0, 0}, {3, 3, 0}, 0, {-1, -1, -1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcGePoint3d centre(-1, -1, -1);
        double radius = -1;
        EXPECT_EQ(CircleFrom3Points(c.p1, c.p2, c.p3, centre, radius), c.found);
        EXPECT_TRUE(centre.isEqualTo(c.centre, AcGeTol(1e-9, 1e-9))) << centre.x << "," << centre.y << "," << centre.z;
        EXPECT_NEAR(radius, c.radius, 1e-9);
    }
}

}  // namespace
