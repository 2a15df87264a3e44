// The platform-convention formatter: wide %s/%c, narrow %S/%hs, sizes and the
// conversions, as module code expects them.
#include "base/format.h"

#include <climits>

#include <gtest/gtest.h>

namespace {

// Checks formatted results against literal texts that spell out the platform's conventions. The
// first two tests keep tables of pairs, where hostFormat runs as the table is built and a loop
// then compares each result with its expected text. The third mixes argument sizes in one call, so
// that an argument read wrongly would upset those after it. The last covers the calls that write
// into a buffer, including text too long for it.
TEST(HostFormat, TextConversionsFollowThePlatform) {
    const char* gbkName = "\xB2\xE3";  // 层 in GBK
    struct Case {
        std::wstring got;
        std::wstring expected;
    };
    // A negative '*' width, as in -3 with "x", pads on the right. The unknown %q stays in the text
    // as written and takes no argument.
    const Case cases[] = {
        {hostFormat(L"[%s]", L"图层"), L"[图层]"},
        {hostFormat(L"[%ls|%ws]", L"a", L"b"), L"[a|b]"},
        {hostFormat(L"[%S|%hs]", gbkName, "ab"), L"[层|ab]"},
        {hostFormat(L"[%5s|%-5s|%.2s]", L"ab", L"ab", L"abcdef"), L"[   ab|ab   |ab]"},
        {hostFormat(L"[%05s]", L"ab"), L"[000ab]"},
        {hostFormat(L"[%*s|%-*s]", 4, L"x", 3, L"y"), L"[   x|y  ]"},
        {hostFormat(L"[%*s]", -3, L"x"), L"[x  ]"},
        {hostFormat(L"[%.*s]", 3, L"abcdef"), L"[abc]"},
        {hostFormat(L"[%.3S]", "abcdef"), L"[abc]"},
        {hostFormat(L"[%c%c|%C|%hc|%3c]", L'中', L'x', 'y', 'z', L'w'), L"[中x|y|z|  w]"},
        {hostFormat(L"[%s|%S]", static_cast<const wchar_t*>(nullptr), static_cast<const char*>(nullptr)), L"[(null)|(null)]"},
        {hostFormat(L"%s=%s", std::wstring(L"key"), std::wstring(L"值")), L"key=值"},
        {hostFormat(L"100%% %q"), L"100% %q"},
        {hostFormat(L"no conversions"), L"no conversions"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(HostFormat, NumbersWithFlagsWidthsAndSizes) {
    struct Case {
        std::wstring got;
        std::wstring expected;
    };
    // Short sizes wrap: 70000 - 65536 = 4464 for %hd, and 300 - 256 = 44 for %hhd. %.0f of 2.5
    // gives 2 because the tie goes to the even digit.
    const Case cases[] = {
        {hostFormat(L"%d|%i|%5d|%-5d|%05d|%+d|% d", 42, -7, 42, 42, -42, 3, 3), L"42|-7|   42|42   |-0042|+3| 3"},
        {hostFormat(L"%u|%x|%X|%#x|%o|%#o", 4000000000u, 255, 255, 255, 8, 8), L"4000000000|ff|FF|0xff|10|010"},
        {hostFormat(L"%.3d|%8.3d", 7, -7), L"007|    -007"},
        {hostFormat(L"%hd|%hu|%hhd", 70000, 70000, 300), L"4464|4464|44"},
        {hostFormat(L"%ld|%lu|%lx", 123456L, 4294967295UL, 0xABCDUL), L"123456|4294967295|abcd"},
        {hostFormat(L"%lld|%I64d|%I64u|%llx", LLONG_MIN, 9000000000LL, 18000000000ULL, 0x1234567890LL),
         L"-9223372036854775808|9000000000|18000000000|1234567890"},
        {hostFormat(L"%Id|%zu", static_cast<intptr_t>(-5), static_cast<size_t>(5)), L"-5|5"},
        {hostFormat(L"%f|%.2f|%8.3f|%-8.1f|%+.1f", 1.5, 3.14159, 2.5, 2.5, 2.0), L"1.500000|3.14|   2.500|2.5     |+2.0"},
        {hostFormat(L"%e|%.2E|%g|%G|%g", 12345.678, 0.000123, 0.0001, 1e-10, 100000.0), L"1.234568e+04|1.23E-04|0.0001|1E-10|100000"},
        {hostFormat(L"%.6f|%.0f|%#.0f", 0.1 + 0.2, 2.5, 3.0), L"0.300000|2|3."},
        {hostFormat(L"%Lf", static_cast<long double>(1.25)), L"1.250000"},
        {hostFormat(L"%p", reinterpret_cast<void*>(0xBEEF)), L"000000000000BEEF"},
        {hostFormat(L"%*.*f", 8, 2, 3.14159), L"    3.14"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(HostFormat, MixedArgumentsStayInStep) {
    // Each conversion must consume exactly its own argument, whatever its size.
    EXPECT_EQ(hostFormat(L"%s %d %.1f %S %lld %c %hs", L"a", 1, 2.0, "b", 3LL, L'c', "d"), L"a 1 2.0 b 3 c d");
    // %n must take its pointer from the list, or %d would not reach the 9; the null pointer is
    // fine because nothing is written.
    EXPECT_EQ(hostFormat(L"%n%d", static_cast<int*>(nullptr), 9), L"9");
}

TEST(HostFormat, BufferHelpersRefuseWhatDoesNotFit) {
    wchar_t buffer[8];
    EXPECT_EQ(swprintf_s(buffer, L"%s-%d", L"ab", 12), 5);
    EXPECT_EQ(std::wstring(buffer), L"ab-12");
    // Eight characters need nine places with the NUL, so the call fails and leaves an empty
    // string.
    EXPECT_EQ(swprintf_s(buffer, 8, L"%s", L"12345678"), -1);
    EXPECT_EQ(buffer[0], L'\0');
    EXPECT_EQ(_stprintf(buffer, _T("%s"), L"fits"), 4);
    EXPECT_EQ(std::wstring(buffer), L"fits");
    wchar_t big[2048];
    // 1500 characters are cut to 1023, which with the NUL makes the limit of 1024.
    EXPECT_EQ(wsprintfW(big, L"%s", std::wstring(1500, L'x')), 1023);
}

}  // namespace
