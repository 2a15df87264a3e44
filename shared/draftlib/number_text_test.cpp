// Numbers read from and written into texts.
#include "draftlib/number_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <random>
#include <string>
#include <vector>

// Checks number reading, fixed-point output, trimming, label increments and ranges, mostly through
// tables of texts and expected results. Reading is also compared with the C runtime over many
// generated texts. Functions that promise to leave their outputs alone on failure are given marker
// values, which must survive.
TEST(NumberText, TextToDoubleAcceptsOnlyPlainDecimals) {
    struct Case {
        const wchar_t* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {L"   ", true, 0.0},   {L"1e5", false, 0},  {L"12,5", false, 0}, {L"-0.5", true, -0.5},
        {L"+7", true, 7.0},    {L"-", false, 0},    {L"+", true, 0.0},   {L" 3.25 ", true, 3.25},
        {L"1.2.3", true, 1.2}, {L"1 2", false, 0},  {L"--1", false, 0},  {L"", true, 0.0},
    };
    for (const Case& c : cases) {
        // The marker 99 must still be there after a refused text.
        double value = 99.0;
        EXPECT_EQ(TextToDouble(c.text, value), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(value, c.ok ? c.value : 99.0) << c.text;
    }
}

// Every plain decimal reads as the C runtime reads it, to the last bit: short and long
// ones, many digits after the point, zeros, signs, several points.
TEST(NumberText, TextToDoubleReadsAsTheRuntimeDoes) {
    // The fixed texts sit around the limits of the direct conversion: fifteen digits are computed
    // directly, sixteen go to the runtime. 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, so it tests the rounding.
    std::vector<std::wstring> texts = {L"0", L"-0", L"-0.0", L"-.", L".", L"0.1", L"0.3", L"2.675", L"7.0", L"1.",
                                       L".5", L"123456789012345", L"1234567890123456", L"0.000000000000001",
                                       L"9007199254740993", L"99999999999999.9", L"1.2.3", L"12..5", L"000000000000000012.5"};
    // A fixed seed repeats the same texts on every run, so a failure can be reproduced.
    std::mt19937 random(37);
    for (int i = 0; i < 4000; ++i) {
        std::wstring text;
        // One to nineteen digits, so that both ways of converting are exercised.
        const int digits = 1 + static_cast<int>(random() % 19);
        // The two highest values are never reached by k and give texts without a point.
        const int point = static_cast<int>(random() % (digits + 2));
        for (int k = 0; k < digits; ++k) {
            if (k == point) text += L'.';
            text += static_cast<wchar_t>(L'0' + random() % 10);
        }
        if (random() % 3 == 0) text = L"-" + text;
        texts.push_back(text);
    }
    for (const std::wstring& text : texts) {
        const bool negative = text[0] == L'-';
        // The sign is taken off and multiplied back in as the reader does it, so that "-0" is
        // expected to be negative zero.
        const double wanted = std::wcstod(text.c_str() + (negative ? 1 : 0), nullptr) * (negative ? -1.0 : 1.0);
        double value = 99.0;
        ASSERT_TRUE(TextToDouble(text.c_str(), static_cast<int>(text.size()), value));
        // Compares bytes because == would treat 0.0 and -0.0 as equal.
        EXPECT_EQ(std::memcmp(&value, &wanted, sizeof value), 0) << std::string(text.begin(), text.end());
    }
}

// Fixed-point texts are as long as the number takes: the largest reals are written whole,
// not cut at the end of a buffer.
TEST(NumberText, FixedPointTextHasEveryDigit) {
    EXPECT_EQ(FixedPointText(2.5), L"2.500000");
    // The trailing zero stays: fixed-point texts are not trimmed.
    EXPECT_EQ(FixedPointText(-26.1799, 3), L"-26.180");
    EXPECT_EQ(FixedPointText(314.159, 0), L"314");
    EXPECT_EQ(FixedPointText(1.0, -2), L"1");
    const std::wstring huge = FixedPointText(1e308);
    // 309 digits before the point, then the point and six decimals.
    ASSERT_EQ(huge.size(), 309u + 7u);
    EXPECT_EQ(huge.substr(0, 5), L"10000");
    EXPECT_EQ(huge.substr(309), L".000000");
    // A minus sign, 101 digits, then the point and one decimal.
    EXPECT_EQ(FixedPointText(-1e100, 1).size(), 1u + 101u + 2u);
    EXPECT_EQ(FormatWithReal(L"<%0.2f>:", 2.0 / 3.0), L"<0.67>:");
    EXPECT_EQ(FormatWithReal(L"<%f>", 1e200), L"<" + FixedPointText(1e200) + L">");
    EXPECT_GT(FixedPointText(1e200).size(), 200u);
}

TEST(NumberText, TrimNumberTextDropsNeedlessZeros) {
    struct Case {
        const wchar_t* text;
        const wchar_t* expected;
    };
    // "100" and "120" guard the zeros of whole numbers, while "0.000" must keep one digit.
    const Case cases[] = {{L"2.500", L"2.5"}, {L"3.000", L"3"}, {L"100", L"100"},
                          {L"10.0", L"10"},   {L"0.000", L"0"}, {L"120", L"120"}};
    for (const Case& c : cases) EXPECT_EQ(TrimNumberText(c.text), c.expected) << c.text;
}

TEST(NumberText, IncrementNumberInLabels) {
    struct Case {
        const wchar_t* text;
        int increment;
        const wchar_t* expected;
    };
    // The rows cover growth past the old length (A999), a number followed by other text (P12-3B),
    // a text that is all number (007) and two that must not change (A0, abc).
    const Case cases[] = {
        {L"A009", 1, L"A010"}, {L"A099", 1, L"A100"},     {L"A999", 1, L"A1000"},
        {L"P12-3B", 1, L"P12-4B"}, {L"007", 1, L"008"},   {L"A0", 1, L"A0"},
        {L"9", 1, L"10"},      {L"abc", 1, L"abc"},       {L"B05", 10, L"B15"},
    };
    for (const Case& c : cases) EXPECT_EQ(IncrementNumberInText(c.text, c.increment), c.expected) << c.text;
}

TEST(NumberText, ParseNumberRange) {
    struct Case {
        const wchar_t* text;
        bool ok;
        double low, high;
    };
    // "-5-10" is refused because its first hyphen is taken as the separator, and "a~3" because its
    // left side is no number.
    const Case cases[] = {
        {L"5~10", true, 5, 10}, {L"5-10", true, 5, 10}, {L"-5~10", true, -5, 10},
        {L"-5-10", false, 0, 0}, {L"~3", false, 0, 0},  {L"a~3", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Two different markers, so that writing just one output, or swapping them, would show.
        double low = 77, high = 88;
        EXPECT_EQ(ParseNumberRange(c.text, low, high), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(low, c.ok ? c.low : 77) << c.text;
        EXPECT_DOUBLE_EQ(high, c.ok ? c.high : 88) << c.text;
    }
}
