// The strings of the older weld entities: texts ended by TABs, the fifteen mark integers
// as a scan reads them, and the widths string written and read back.
#include "annocore/legacy/legacy_weld_strings.h"

#include <gtest/gtest.h>

namespace {

// Table-driven checks of the plain string functions. Each case compares the whole fixed-size
// array, so a text or mark left out of a case's braces is expected to be empty or 0. The widths
// test goes both ways, formatting and scanning back, then sends one array through several scans in
// a row.
TEST(WeldStrings, TextsEndAtTabsAndWhatFollowsTheLastTabIsDropped) {
    struct Case {
        std::wstring texts;
        WeldTexts expected;
    };
    const std::wstring longText(300, L'焊');
    const Case cases[] = {
        {L"A\tB\t", {L"A", L"B"}},
        {L"A\tB", {L"A"}},
        {L"\t\tC\t", {L"", L"", L"C"}},
        {L"no tab at all", {}},
        {L"0\t1\t2\t3\t4\t5\t6\t7\t8\t", {L"0", L"1", L"2", L"3", L"4", L"5", L"6"}},
        {longText + L"\t", {longText}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseWeldTexts(c.texts), c.expected) << c.texts.size();
}

// The row ending in "9 2.5, 0.5" has fifteen integers before it, so what follows lies past the
// last mark and changes nothing. The smallest int is spelled -2147483647 - 1 because 2147483648 is
// no int literal to negate.
TEST(WeldStrings, MarksReadAsAScanReadsThemAndWhatItCannotReadIsZero) {
    struct Case {
        const wchar_t* marks;
        WeldMarks expected;
    };
    const Case cases[] = {
        {L"1\t0\t1", {1, 0, 1}},
        {L"1 0 1", {1, 0, 1}},
        {L"1\tx\t1", {1}},
        {L"0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t-2", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2}},
        {L"1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t9 2.5, 0.5", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {L"99999999999 -99999999999", {2147483647, -2147483647 - 1}},
        {L"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseWeldMarks(c.marks), c.expected) << c.marks;
}

TEST(WeldStrings, WidthsAreWrittenWithSixDecimalsAndReadBackAsFarAsTheyGo) {
    const WeldTextWidths widths{11.6, 0, 2.5, 0, 0, 0, 1234.5678905};
    EXPECT_EQ(FormatWeldTextWidths(widths), L"11.600000,0.000000,2.500000,0.000000,0.000000,0.000000,1234.567890");
    WeldTextWidths read{};
    EXPECT_EQ(ScanWeldTextWidths(FormatWeldTextWidths(widths), read), 7);
    EXPECT_DOUBLE_EQ(read[0], 11.6);

    // Carried through all the scans below, so the last check shows what each one left: 4 from
    // "4,inf,6", which overwrote the 1s, then 2 and 3 from the first scan, and 9s that no scan
    // reached.
    WeldTextWidths kept{9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(ScanWeldTextWidths(L"1,2, 3,x,5", kept), 3) << "a blank before a number is read, a letter stops";
    EXPECT_EQ(kept, (WeldTextWidths{1, 2, 3, 9, 9, 9, 9}));
    EXPECT_EQ(ScanWeldTextWidths(L"1 ,2", kept), 1) << "the comma must follow the number";
    EXPECT_EQ(ScanWeldTextWidths(L"4,inf,6", kept), 1) << "a width that is not finite is not read";
    EXPECT_EQ(ScanWeldTextWidths(L"", kept), 0);
    EXPECT_EQ(kept, (WeldTextWidths{4, 2, 3, 9, 9, 9, 9}));
}

}  // namespace
