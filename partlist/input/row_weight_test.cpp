// The total weight of a row: the product, its decimals and the texts that are no number.
#include "partlist/input/row_weight.h"

#include <gtest/gtest.h>

#include "win/code_pages.h"

TEST(RowWeight, ProductWithTheDecimalsAndTrailingZerosCut) {
    // The third case rounds 0.999 up to 1.0 at one decimal and trims it to 1; with no decimals 0.3
    // becomes 0, whose only digit the trimming must leave.
    struct Case {
        const wchar_t *unit, *quantity;
        int decimals;
        const wchar_t* total;
    } cases[] = {
        {L"1.5", L"4", -1, L"6"},       {L"0.333", L"3", -1, L"0.999"}, {L"0.333", L"3", 1, L"1"},
        {L"1.2345", L"3", 2, L"3.7"},   {L"1.5", L"2", -1, L"3"},       {L"0.1", L"3", 0, L"0"},
        {L"2", L"0.125", 8, L"0.25"},
    };
    for (const Case& c : cases) {
        // Starting from a filled total shows that a success replaces the old text.
        CString total = L"old";
        ASSERT_TRUE(ComputeTotalWeight(c.unit, c.quantity, c.decimals, total)) << winWideToUtf8(c.unit);
        EXPECT_EQ(total, CString(c.total)) << winWideToUtf8(c.unit) << " x " << winWideToUtf8(c.quantity);
    }
}

TEST(RowWeight, TextsThatAreNoNumberLeaveTheTotal) {
    // The second pair fails on the quantity after a valid unit weight, the other two on the unit
    // weight, so both conversions are covered.
    for (auto [unit, quantity] : {std::pair{L"", L"2"}, {L"1.5", L"两个"}, {L"abc", L"1"}}) {
        CString total = L"old";
        EXPECT_FALSE(ComputeTotalWeight(unit, quantity, -1, total)) << winWideToUtf8(unit);
        EXPECT_EQ(total, CString(L"old"));
    }
}
