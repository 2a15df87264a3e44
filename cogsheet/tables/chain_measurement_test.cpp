// The sprocket table's calculation: MR for even and odd tooth counts, the deviation
// classes at their limits, tooth counts that give nothing, the chain-type look-up and the
// texts of the deviation cells.
#include "cogsheet/tables/chain_measurement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cogsheet/frame/number_helpers.h"

namespace {

constexpr double kPi = 3.141592653589793;

TEST(ChainMeasurement, MrForEvenAndOddToothCounts) {
    // 08A: P 12.7, d1 7.92.
    const double d25 = 12.7 / std::sin(kPi / 25);
    const ChainMeasurement odd = ComputeChainMeasurement(12.7, 7.92, L"25");
    ASSERT_TRUE(odd.valid);
    EXPECT_NEAR(odd.mr, d25 * std::cos(kPi / 50) + 7.92, 1e-9);
    EXPECT_EQ(odd.mrText, CString(L"109.05"));
    EXPECT_NEAR(odd.df, d25 - 7.92, 1e-9);
    EXPECT_EQ(odd.mrUp, CString(L"0"));
    EXPECT_EQ(odd.mrDown, CString(L"-0.25"));
    EXPECT_EQ(odd.drUp, CString(L"+0.01"));
    EXPECT_EQ(odd.drDown, CString(L"0"));

    const ChainMeasurement even = ComputeChainMeasurement(12.7, 7.92, L"26");
    EXPECT_NEAR(even.mr, 12.7 / std::sin(kPi / 26) + 7.92, 1e-9);
    EXPECT_EQ(even.mrText, CString(L"113.282"));
    // Without a roller diameter an even count measures the pitch circle itself.
    EXPECT_NEAR(ComputeChainMeasurement(12.7, 0, L"26").mr, 12.7 / std::sin(kPi / 26), 1e-9);
    // The integer part decides the parity; the real count enters the formulas.
    const ChainMeasurement typed = ComputeChainMeasurement(12.7, 7.92, L"25.5");
    EXPECT_NEAR(typed.mr, 12.7 / std::sin(kPi / 25.5) * std::cos(kPi / 51) + 7.92, 1e-9);
}

TEST(ChainMeasurement, ToothCountsThatGiveNothing) {
    for (const wchar_t* teeth : {L"", L"0", L"abc", L"-5", L"  "}) {
        const ChainMeasurement m = ComputeChainMeasurement(12.7, 7.92, teeth);
        EXPECT_FALSE(m.valid) << teeth;
        EXPECT_TRUE(m.mrText.IsEmpty()) << teeth;
        EXPECT_TRUE(m.mrUp.IsEmpty() && m.mrDown.IsEmpty()) << teeth;
    }
}

TEST(ChainMeasurement, LowerDeviationClassesAtTheirLimits) {
    const struct {
        double df;
        const wchar_t* lower;
    } cases[] = {
        {-3, L"-0.25"},      {127, L"-0.25"},     {127.001, L"-0.30"}, {250, L"-0.30"},
        {250.001, L"-0.32"}, {315, L"-0.32"},     {315.5, L"-0.36"},   {400, L"-0.36"},
        {450, L"-0.40"},     {630, L"-0.44"},     {700, L"-0.50"},     {1000, L"-0.56"},
        {1250, L"-0.66"},    {1500, L"-0.78"},    {2000, L"-0.92"},    {2500, L"-1.10"},
        {2500.1, L"-1.35"},  {3150, L"-1.35"},    {3150.001, L"0"},    {10000, L"0"},
    };
    for (const auto& c : cases) EXPECT_EQ(MrLowerDeviation(c.df), CString(c.lower)) << c.df;
    // A large sprocket reaches the IT11 classes through the recomputation: 72B with 50 teeth.
    const ChainMeasurement big = ComputeChainMeasurement(114.3, 72.39, L"50");
    EXPECT_NEAR(big.df, 114.3 / std::sin(kPi / 50) - 72.39, 1e-9);
    EXPECT_EQ(big.mrDown, MrLowerDeviation(big.df));
    EXPECT_EQ(big.mrDown, CString(L"-0.92"));
}

TEST(ChainMeasurement, ChainTypeLookUp) {
    CStringArray lines;
    for (int i = 0; i < 16; ++i) lines.Add(L"X,1.5,0.75,-,-,-,-,-,-,-,-,-,-,-,-,-");
    lines[3] = L"08B,12.70,8.51,-,-,-,-,-,-,-,-,-,-,-,-,-";
    lines[4] = L"10A";
    double p = 9, d1 = 9;
    EXPECT_TRUE(LookUpChainType(lines, 3, p, d1));
    EXPECT_DOUBLE_EQ(p, 12.7);
    EXPECT_DOUBLE_EQ(d1, 8.51);
    // A line without both fields, a type beyond the file and a short file leave the values.
    for (int index : {4, 16, -1}) {
        p = d1 = 9;
        EXPECT_FALSE(LookUpChainType(lines, index, p, d1)) << index;
        EXPECT_EQ(p, 9);
        EXPECT_EQ(d1, 9);
    }
    lines.RemoveAt(15);
    EXPECT_FALSE(LookUpChainType(lines, 3, p, d1));
    EXPECT_EQ(p, 9);
}

TEST(ChainMeasurement, DeviationTextsOfTheTable) {
    const struct {
        const wchar_t* typed;
        wchar_t sign;
        const wchar_t* drawn;
    } cases[] = {
        {L"0", L'-', L" 0"},          {L"  0 ", L'+', L" 0"},    {L"0.25", L'-', L"-0.25"},
        {L" 0.01", L'+', L"+0.01"},   {L"-0.30", L'-', L"-0.30"}, {L"+0.01", L'+', L"+0.01"},
        {L".5", L'-', L".5"},         {L"", L'-', L""},           {L"0.0", L'-', L"-0.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(PrepareDeviationText(c.typed, c.sign), CString(c.drawn)) << c.typed;
    EXPECT_EQ(DeviationStackText(109.05, L" 0", L"-0.25"), CString(L"\\A1;109.05{\\H0.6x;\\S 0^-0.25;}"));
    EXPECT_EQ(DeviationStackText(7.92, L"+0.01", L" 0"), CString(L"\\A1;7.92{\\H0.6x;\\S+0.01^ 0;}"));
}

}  // namespace
