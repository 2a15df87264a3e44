// The runtime's number readers and bounded copies.
#include "base/tchar_runtime.h"

#include <gtest/gtest.h>

// Feeds the number readers text with blanks, signs, trailing letters or no number, fills small
// buffers to their limit and one step past it, and compares words that differ in case.
TEST(TcharRuntime, NumberReadersTakeTheLeadingNumber) {
    struct Case {
        const wchar_t* text;
        double real;
        int integer;
    };
    const Case cases[] = {
        {L"  12.5abc", 12.5, 12}, {L"-3.7", -3.7, -3}, {L"1.2.3", 1.2, 1},
        {L"abc", 0.0, 0},         {L"", 0.0, 0},       {L"+7", 7.0, 7},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(_wtof(c.text), c.real) << c.text;
        EXPECT_EQ(_wtoi(c.text), c.integer) << c.text;
    }
    EXPECT_EQ(_wtoi(L"99999999999"), INT_MAX);
    EXPECT_EQ(_wtoi(L"-99999999999"), INT_MIN);
    EXPECT_EQ(_wtoi(nullptr), 0);
}

TEST(TcharRuntime, BoundedCopyRefusesATextThatDoesNotFit) {
    wchar_t buffer[4] = L"xyz";
    EXPECT_EQ(_tcscpy_s(buffer, L"abc"), 0);
    EXPECT_STREQ(buffer, L"abc");
    // Four letters and the terminator need 5 places, and the buffer has 4.
    EXPECT_NE(_tcscpy_s(buffer, L"abcd"), 0);
    EXPECT_STREQ(buffer, L"");
    wchar_t joined[6] = L"ab";
    EXPECT_EQ(wcscat_s(joined, L"cd"), 0);
    EXPECT_STREQ(joined, L"abcd");
    // 4 used + 2 new + 1 terminator = 7, over the 6 places.
    EXPECT_NE(wcscat_s(joined, L"ef"), 0);
}

TEST(TcharRuntime, CaseBlindComparison) {
    EXPECT_EQ(_tcsicmp(L"Layer", L"LAYER"), 0);
    EXPECT_LT(_tcsicmp(L"abc", L"ABD"), 0);
    EXPECT_EQ(_tcsnicmp(L"Col12", L"COLx", 3), 0);
}
