// Point arguments: the host's point items and lists of two or three numbers are points,
// other lists and items are not, and every argument (nested lists included) is stepped
// over as one.
#include "annocore/frame/point_arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The item of the chain at `index` (counted from 0), null for -1.
const resbuf* ItemAt(const resbuf* chain, int index) {
    if (index < 0) return nullptr;
    for (int i = 0; i < index && chain; ++i) chain = chain->rbnext;
    return chain;
}

TEST(PointArguments, FormsOfAPointAndWhatFollowsThem) {
    const double flat[2] = {1.5, 2.0};
    const double solid[3] = {1.0, 2.0, 3.0};
    struct Case {
        const char* what;
        resbuf* chain;
        int type;
        AcGePoint3d point;
        int next;  // index of the item after the argument, -1 for none
    } cases[] = {
        {"2D point item", acutBuildList(RTPOINT, flat, RTSTR, L"a", 0), RTPOINT, {1.5, 2, 0}, 1},
        {"3D point item", acutBuildList(RT3DPOINT, solid, 0), RT3DPOINT, {1, 2, 3}, -1},
        {"two integers", acutBuildList(RTLB, RTSHORT, 50, RTSHORT, 0, RTLE, RTSTR, L"a", 0), RTPOINT, {50, 0, 0}, 4},
        {"three mixed numbers", acutBuildList(RTLB, RTSHORT, 10, RTLONG, 70000, RTREAL, 2.5, RTLE, 0), RT3DPOINT,
         {10, 70000, 2.5}, -1},
        {"negative integers", acutBuildList(RTLB, RTSHORT, -5, RTSHORT, -7, RTLE, RTSHORT, 1, 0), RTPOINT,
         {-5, -7, 0}, 4},
        {"one number", acutBuildList(RTLB, RTSHORT, 1, RTLE, RTSTR, L"a", 0), 0, {}, 3},
        {"four numbers", acutBuildList(RTLB, RTSHORT, 1, RTSHORT, 2, RTSHORT, 3, RTSHORT, 4, RTLE, 0), 0, {}, -1},
        {"a text in the list", acutBuildList(RTLB, RTSHORT, 1, RTSTR, L"2", RTLE, RTSHORT, 9, 0), 0, {}, 4},
        {"a nested list", acutBuildList(RTLB, RTSHORT, 1, RTLB, RTSHORT, 2, RTSHORT, 3, RTLE, RTLE, RTSTR, L"a", 0),
         0, {}, 7},
        {"a dotted pair", acutBuildList(RTLB, RTSHORT, 1, RTDOTE, RTSHORT, 2, RTLE, RTSTR, L"a", 0), 0, {}, 5},
        {"a list cut short", acutBuildList(RTLB, RTSHORT, 1, RTSHORT, 2, 0), 0, {}, -1},
        {"a text", acutBuildList(RTSTR, L"a", RTSHORT, 1, 0), 0, {}, 1},
        {"nothing", nullptr, 0, {}, -1},
    };
    for (const Case& c : cases) {
        const PointArgument read = ReadPointArgument(c.chain);
        EXPECT_EQ(read.type, c.type) << c.what;
        if (c.type) {
            EXPECT_EQ(read.point, c.point) << c.what;
        }
        EXPECT_EQ(read.next, ItemAt(c.chain, c.next)) << c.what;
        EXPECT_EQ(NextArgument(c.chain), ItemAt(c.chain, c.next)) << c.what;
        acutRelRb(c.chain);
    }
}

}  // namespace
