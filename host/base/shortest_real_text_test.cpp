// The shortest double text tells rightly whether it is digits only (what a DXF writer
// follows with ".0"), and the longest text fits the room it asks for.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/shortest_real_text.h"

namespace {

TEST(ShortestRealText, DigitsOnlyForWholeNumbersInFixedNotation) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* text;
        bool digitsOnly;
    } cases[] = {
        {0.0, "0", true},          {-0.0, "-0", true},
        {-12, "-12", true},        {1.5, "1.5", false},
        {1e20, "1e+20", false},    {123456789012, "123456789012", true},
        {0.001, "0.001", false},   {inf, "inf", false},
        {-inf, "-inf", false},     {std::nan(""), "nan", false},
        {-2.2250738585072014e-308, "-2.2250738585072014e-308", false},
    };
    for (const auto& c : cases) {
        char buffer[kShortestRealTextMax];
        bool digitsOnly = !c.digitsOnly;
        const std::string text(buffer, putShortestReal(buffer, c.value, digitsOnly));
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(digitsOnly, c.digitsOnly) << text;
    }
}

}  // namespace
