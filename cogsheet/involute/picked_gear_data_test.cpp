// A picked gear's data record: a whole record, one that ends early, and the angle lists'
// positions including the carries of seconds that round to 60 and angles beyond the list.
#include "cogsheet/involute/picked_gear_data.h"

#include <gtest/gtest.h>

namespace {

constexpr double kDegree = 3.141592653589793 / 180;

TEST(InvolutePickedGear, ItemsFillTheFieldsWhileTheyLast) {
    const PickedGearData all = GearDataFromItems(
        {L"2.5", L"21", L"43", L"0.3", L"0.5", L"0.3490658503988659", L"0.14", L"1", L"0.25"});
    EXPECT_STREQ(all.module->GetString(), L"2.5");
    EXPECT_EQ(*all.z1, 21);
    EXPECT_EQ(*all.z2, 43);
    EXPECT_DOUBLE_EQ(*all.xSum, 0.5);
    EXPECT_DOUBLE_EQ(*all.pressureAngle, 0.3490658503988659);
    EXPECT_DOUBLE_EQ(*all.cCoef, 0.25);

    const PickedGearData three = GearDataFromItems({L"3", L"17.9", L"x"});
    EXPECT_EQ(*three.z1, 17) << "the leading digits";
    EXPECT_EQ(*three.z2, 0) << "no digits";
    EXPECT_FALSE(three.x1.has_value());
    EXPECT_FALSE(three.helixAngle.has_value());
    EXPECT_FALSE(three.cCoef.has_value());
}

TEST(InvolutePickedGear, AnglesSelectTheirListPositions) {
    struct Case {
        double degrees;
        int d, m, s;
    } cases[] = {
        {20, 20, 0, 0},
        {8 + 6 / 60.0 + 34 / 3600.0, 8, 6, 34},
        {8 + 6 / 60.0 + 59.7 / 3600.0, 8, 7, 0},     // seconds round to 60: one minute more
        {8 + 59 / 60.0 + 59.7 / 3600.0, 9, 0, 0},    // …and at 59 minutes one degree more
        {14.5, 14, 30, 0},
        {55, 0, 0, 0},                               // beyond the degree list
    };
    for (const Case& c : cases) {
        const AngleListPositions p = AngleListPositionsOf(c.degrees * kDegree);
        EXPECT_EQ(p.degrees, c.d) << c.degrees;
        EXPECT_EQ(p.minutes, c.m) << c.degrees;
        EXPECT_EQ(p.seconds, c.s) << c.degrees;
    }
    const AngleListPositions exact = AngleListPositionsOf(0.3490658503988659);
    EXPECT_EQ(exact.degrees, 20);
    EXPECT_EQ(exact.minutes, 0);
    EXPECT_EQ(exact.seconds, 0);
}

}  // namespace
