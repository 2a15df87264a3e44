#include "ads/resbuf.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <utility>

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

// The kinds of the group codes at the edges of their ranges, and the result types.
TEST(Resbuf, ValueKindOfEachCodeRange) {
    using K = ResbufValueKind;
    const std::pair<int, K> cases[] = {
        {-6, K::None},     {-5, K::None},     {-4, K::String},   {-3, K::None},   {-2, K::Name},
        {-1, K::Name},     {0, K::String},    {9, K::String},    {10, K::Point},  {37, K::Point},
        {38, K::Real},     {59, K::Real},     {60, K::Short},    {79, K::Short},  {80, K::None},
        {90, K::Long},     {99, K::Long},     {100, K::String},  {103, K::None},  {105, K::String},
        {110, K::Point},   {113, K::Real},    {149, K::Real},    {160, K::Int64}, {169, K::Int64},
        {170, K::Short},   {210, K::Point},   {239, K::Point},   {270, K::Short}, {299, K::Short},
        {300, K::String},  {310, K::Binary},  {320, K::Handle},  {330, K::Name},  {369, K::Name},
        {370, K::Short},   {390, K::Name},    {400, K::Short},   {410, K::String}, {420, K::Long},
        {430, K::String},  {440, K::Long},    {460, K::Real},    {470, K::String}, {481, K::Name},
        {482, K::None},    {999, K::String},  {1000, K::String}, {1004, K::Binary}, {1005, K::String},
        {1009, K::String}, {1010, K::Point},  {1039, K::Point},  {1040, K::Real}, {1060, K::Short},
        {1070, K::Short},  {1071, K::Long},   {1072, K::None},   {4999, K::None}, {RTNONE, K::None},
        {RTREAL, K::Real}, {RTANG, K::Real},  {RTORINT, K::Real}, {RTPOINT, K::Point}, {RT3DPOINT, K::Point},
        {RTSHORT, K::Short}, {RTLONG, K::Long}, {RTINT64, K::Int64}, {RTSTR, K::String}, {RTDXF0, K::String},
        {RTENAME, K::Name}, {RTPICKS, K::Name}, {RTLB, K::None},  {RTNORM, K::None}, {RTERROR, K::None},
    };
    for (const auto& [code, kind] : cases) EXPECT_EQ(acutValueKind(code), kind) << code;
}
