// The platform's wildcard patterns.
#include "ads/selection/wildcard_match.h"

#include <gtest/gtest.h>

#include "ads/resbuf.h"

namespace {

struct WildcardCase {
    const wchar_t* text;
    const wchar_t* pattern;
    bool ignoreCase;
    bool matches;
};

const WildcardCase kCases[] = {
    {L"QDN_BASE", L"QDN_*", false, true},
    {L"QDN", L"QDN*", false, true},             // '*' matches nothing as well
    {L"XQDN_BASE", L"QDN_*", false, false},     // anchored at both ends
    {L"qdn_base", L"QDN_*", false, false},      // letter case counts ...
    {L"qdn_base", L"QDN_*", true, true},        // ... unless ignored
    {L"ABC", L"A?C", false, true},
    {L"AC", L"A?C", false, false},
    {L"R12", L"R##", false, true},
    {L"R1A", L"R##", false, false},
    {L"Ab9", L"@@#", false, true},
    {L"序号", L"@@", false, true},              // CJK characters are letters
    {L"A-B", L"A.B", false, true},
    {L"AxB", L"A.B", false, false},
    {L"LINE", L"LINE,ARC,CIRCLE", false, true},
    {L"CIRCLE", L"LINE,ARC,CIRCLE", false, true},
    {L"POINT", L"LINE,ARC,CIRCLE", false, false},
    {L"TEXT", L"~LINE", false, true},
    {L"LINE", L"~LINE", false, false},
    {L"B", L"[ABC]", false, true},
    {L"D", L"[ABC]", false, false},
    {L"D", L"[~ABC]", false, true},
    {L"m", L"[a-z]", false, true},
    {L"M", L"[a-z]", true, true},
    {L"M", L"[a-z]", false, false},
    {L"*U12", L"`*U#*", false, true},          // backquote: a literal '*'
    {L"XU12", L"`*U#*", false, false},
    {L"A,B", L"A`,B", false, true},            // an escaped comma does not split
    {L"[X", L"[X", false, true},               // '[' without ']' is ordinary
    {L"", L"*", false, true},
    {L"", L"", false, true},
    {L"A", L"", false, false},
    {L"ABCABD", L"*AB?", false, true},         // backtracking over the star
    {L"ABCXYZ", L"A*C*Z", false, true},
    {L"ABCXYZ", L"A*C*Q", false, false},
    {L"_ZRV_REG_DOREV", L"_ZRV_REG_DOREV", false, true},  // patterns of plain characters
    {L"_zrv_reg_dorev", L"_ZRV_REG_DOREV", true, true},
    {L"_zrv_reg_dorev", L"_ZRV_REG_DOREV", false, false},
    {L"_ZRV_REG_DOREVS", L"_ZRV_REG_DOREV", true, false},
    {L"_ZRV_REG_DORE", L"_ZRV_REG_DOREV", true, false},
    {L"序号", L"序号", true, true},
};

TEST(WildcardMatch, PatternTable) {
    for (const WildcardCase& c : kCases) {
        EXPECT_EQ(wildcardMatches(c.text, c.pattern, c.ignoreCase), c.matches)
            << "text \"" << std::wstring(c.text).size() << "\" pattern index " << (&c - kCases);
    }
}

TEST(WildcardMatch, CInterfaceAnswersStatusCodes) {
    EXPECT_EQ(acutWcMatch(L"Layer1", L"Layer#"), RTNORM);
    EXPECT_EQ(acutWcMatch(L"layer1", L"Layer#"), RTERROR);
    EXPECT_EQ(acutWcMatchEx(L"layer1", L"Layer#", true), RTNORM);
    EXPECT_EQ(acedWcMatch(L"Layer1", L"Layer#"), RTNORM);
    EXPECT_EQ(acutWcMatch(nullptr, L"*"), RTERROR);
}

}  // namespace
