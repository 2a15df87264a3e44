#include "ads/resbuf.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>

TEST(Resbuf, BuildListCarriesEachTypedValue) {
    ads_point p = {1.0, 2.0, 3.0};
    ads_name n = {7, 9};
    resbuf* list = acutBuildList(RTDXF0, L"LINE", 8, L"0", 10, p, 40, 2.5, 62, 3, 90, 123456, -1, n, RTLB, RTLE, 0);
    ASSERT_NE(list, nullptr);
    resbuf* rb = list;
    EXPECT_EQ(rb->restype, RTDXF0);
    EXPECT_STREQ(rb->resval.rstring, L"LINE");
    rb = rb->rbnext;
    EXPECT_STREQ(rb->resval.rstring, L"0");
    rb = rb->rbnext;
    EXPECT_DOUBLE_EQ(rb->resval.rpoint[2], 3.0);
    rb = rb->rbnext;
    EXPECT_DOUBLE_EQ(rb->resval.rreal, 2.5);
    rb = rb->rbnext;
    EXPECT_EQ(rb->resval.rint, 3);
    rb = rb->rbnext;
    EXPECT_EQ(rb->resval.rlong, 123456);
    rb = rb->rbnext;
    EXPECT_EQ(rb->resval.rlname[0], 7);
    EXPECT_EQ(rb->rbnext->restype, RTLB);
    EXPECT_EQ(rb->rbnext->rbnext->restype, RTLE);
    EXPECT_EQ(rb->rbnext->rbnext->rbnext, nullptr);
    EXPECT_EQ(acutRelRb(list), RTNORM);
}

TEST(Resbuf, Copy2dPointClearsZAndDuplicatesStrings) {
    ads_point p = {4.0, 5.0, 6.0};
    resbuf* list = acutBuildList(RTPOINT, p, RTSTR, L"文字", 0);
    resbuf* copy = acutCopyRbList(list);
    EXPECT_DOUBLE_EQ(list->resval.rpoint[2], 0.0);
    EXPECT_NE(copy->rbnext->resval.rstring, list->rbnext->resval.rstring);
    EXPECT_EQ(std::wcscmp(copy->rbnext->resval.rstring, L"文字"), 0);
    acutRelRb(list);
    acutRelRb(copy);
}

TEST(Resbuf, BuildList2dPointReadsOnlyTwoCoordinates) {
    // An array of exactly two values, as callers that hold 2D points pass: reading a
    // third would run past it.
    auto xy = std::make_unique<double[]>(2);
    xy[0] = 20.0;
    xy[1] = 30.0;
    resbuf* list = acutBuildList(RTPOINT, xy.get(), RTSHORT, 1, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_DOUBLE_EQ(list->resval.rpoint[0], 20.0);
    EXPECT_DOUBLE_EQ(list->resval.rpoint[1], 30.0);
    EXPECT_DOUBLE_EQ(list->resval.rpoint[2], 0.0);
    ASSERT_NE(list->rbnext, nullptr);
    EXPECT_EQ(list->rbnext->resval.rint, 1);
    acutRelRb(list);
}
