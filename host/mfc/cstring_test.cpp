// CString operations whose bounds and results are easy to get wrong.
#include "mfc/cstring.h"

#include <cstring>
#include <cwchar>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Checks CString results against literal values, mostly at the edges: negative, past-the-end,
// empty and null arguments. Two tests build a table of results and compare it in one loop that
// prints the case index. The others mostly edit one string or position step after step, so an
// expectation depends on the state left by the lines above it, and inserting or reordering a step
// changes the later numbers.
TEST(CString, FindAndReverseFindBounds) {
    CString s(L"a\\b\\c.dwg");
    struct Case {
        int got;
        int expected;
    };
    // The string has 9 characters, with backslashes at 1 and 3 and "dwg" at 6. An empty substring
    // matches at the start position itself, up to and including the length: 9 gives 9, 10 gives
    // -1.
    const Case cases[] = {
        {s.Find(L'\\'), 1},        {s.Find(L'\\', 2), 3},    {s.Find(L'\\', 4), -1},
        {s.Find(L'a', -1), -1},    {s.Find(L'a', 99), -1},   {s.Find(L"b\\"), 2},
        {s.Find(L"b\\", 3), -1},   {s.Find(L"", 9), 9},      {s.Find(L"", 10), -1},
        {s.Find(L"dwg", 6), 6},    {s.ReverseFind(L'\\'), 3}, {s.ReverseFind(L'x'), -1},
        {s.FindOneOf(L".\\"), 1}, {s.FindOneOf(L"xyz"), -1}, {s.FindOneOf(L""), -1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(CString, MidLeftRightClampToTheString) {
    CString s(L"图样代号ABC");
    struct Case {
        CString got;
        const wchar_t* expected;
    };
    // A negative first position becomes 0 without shortening the count, so Mid(-3, 2) still gives
    // two characters. An empty set stops SpanExcluding nowhere, so the whole string comes back.
    const Case cases[] = {
        {s.Mid(2), L"代号ABC"},   {s.Mid(2, 2), L"代号"}, {s.Mid(-3, 2), L"图样"}, {s.Mid(5, 100), L"BC"},
        {s.Mid(7), L""},          {s.Mid(99), L""},        {s.Mid(1, -1), L""},    {s.Left(2), L"图样"},
        {s.Left(-1), L""},        {s.Left(99), L"图样代号ABC"}, {s.Right(3), L"ABC"}, {s.Right(99), L"图样代号ABC"},
        {s.Right(-2), L""},       {s.SpanIncluding(L"图样"), L"图样"}, {s.SpanExcluding(L"AB"), L"图样代号"},
        {s.SpanIncluding(L"X"), L""}, {s.SpanExcluding(L""), L"图样代号ABC"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
    EXPECT_EQ(s.GetAt(99), L'\0');
    EXPECT_EQ(s[0], L'图');
}

TEST(CString, ReplaceRemoveInsertDelete) {
    CString s(L"aaa-aa");
    // The matches start at 0 and 4; the third 'a' stays because the scan resumes behind the first
    // match.
    EXPECT_EQ(s.Replace(L"aa", L"b"), 2);  // left to right, no overlaps
    EXPECT_EQ(s, L"ba-b");
    EXPECT_EQ(s.Replace(L"", L"x"), 0);
    // A null replacement counts as empty text, so both 'b' are removed.
    EXPECT_EQ(s.Replace(L"b", nullptr), 2);
    EXPECT_EQ(s, L"a-");
    CString grow(L"x");
    EXPECT_EQ(grow.Replace(L"x", L"xx"), 1);  // the replacement is not searched again
    EXPECT_EQ(grow, L"xx");
    CString path(L"a/b/c");
    EXPECT_EQ(path.Replace(L'/', L'\\'), 2);
    EXPECT_EQ(path, L"a\\b\\c");
    EXPECT_EQ(path.Remove(L'\\'), 2);
    EXPECT_EQ(path, L"abc");
    EXPECT_EQ(path.Insert(1, L"XY"), 5);
    // Positions clamp to the ends: 99 appends and -5 puts the character in front. The result is
    // the new length.
    EXPECT_EQ(path.Insert(99, L'!'), 6);
    EXPECT_EQ(path.Insert(-5, L'<'), 7);
    EXPECT_EQ(path, L"<aXYbc!");
    EXPECT_EQ(path.Delete(1, 3), 4);
    // The count is cut to what is left, here the final '!'. A start beyond the end, as in the next
    // call, removes nothing.
    EXPECT_EQ(path.Delete(3, 99), 3);
    EXPECT_EQ(path.Delete(99), 3);
    EXPECT_EQ(path, L"<bc");
}

TEST(CString, TrimAndCase) {
    CString s(L" \t值 1\r\n");
    // Trim works in place, so a temporary copy keeps s unchanged for the next lines.
    EXPECT_EQ(CString(s).Trim(), L"值 1");
    EXPECT_EQ(CString(s).TrimLeft(), L"值 1\r\n");
    EXPECT_EQ(CString(s).TrimRight(), L" \t值 1");
    EXPECT_EQ(CString(L"xx12xx").Trim(L'x'), L"12");
    EXPECT_EQ(CString(L"{12}").Trim(L"{}"), L"12");
    // The zeros go from the right first, giving "0012.5", then from the left. Chaining works
    // because each call returns the string itself.
    EXPECT_EQ(CString(L"0012.500").TrimRight(L'0').TrimLeft(L'0'), L"12.5");
    EXPECT_EQ(CString(L"   ").Trim(), L"");
    EXPECT_EQ(CString(L"Line层x").MakeUpper(), L"LINE层X");
    EXPECT_EQ(CString(L"LINE").MakeLower(), L"line");
    EXPECT_EQ(CString(L"abc").MakeReverse(), L"cba");
    EXPECT_EQ(CString(L"Layer").CompareNoCase(L"LAYER"), 0);
    EXPECT_EQ(CString(L"A").CompareNoCase(L"_"), 1);  // lower-case comparison: 'a' > '_'
    EXPECT_EQ(CString(L"abc").Compare(L"abd"), -1);
    EXPECT_TRUE(CString(L"a") < CString(L"b"));
    EXPECT_TRUE(L"b" > CString(L"a"));
}

TEST(CString, TokenizeWalksTokensAndEnds) {
    CString s(L",,粗实线, 细实线,,虚线,");
    std::vector<CString> tokens;
    int pos = 0;
    // The loop tests pos, not the token: the call that returns the last token leaves pos valid,
    // and the one after it sets -1.
    for (CString token = s.Tokenize(L",", pos); pos != -1; token = s.Tokenize(L",", pos)) tokens.push_back(token);
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0], L"粗实线");
    EXPECT_EQ(tokens[1], L" 细实线");
    EXPECT_EQ(tokens[2], L"虚线");

    pos = 0;
    EXPECT_EQ(CString(L"a b").Tokenize(L" ", pos), L"a");
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(CString(L"a b").Tokenize(L" ", pos), L"b");
    // The last token ends at 3 and pos still steps over a delimiter that is not there, giving 4,
    // one more than the length.
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(CString(L"a b").Tokenize(L" ", pos), L"");
    EXPECT_EQ(pos, -1);

    // Only delimiters, an empty string, or no delimiters at all: the walk ends.
    pos = 0;
    EXPECT_EQ(CString(L",,,").Tokenize(L",", pos), L"");
    EXPECT_EQ(pos, -1);
    pos = 0;
    EXPECT_EQ(CString().Tokenize(L",", pos), L"");
    EXPECT_EQ(pos, -1);
    pos = 1;
    CString whole(L"abc");
    // Without delimiters the rest of the string from pos is one token.
    EXPECT_EQ(whole.Tokenize(L"", pos), L"bc");
    EXPECT_EQ(whole.Tokenize(L"", pos), L"");
    EXPECT_EQ(pos, -1);
}

TEST(CString, GetBufferAndReleaseBuffer) {
    CString path;
    wchar_t* buffer = path.GetBuffer(260);
    std::wcscpy(buffer, L"\\opt\\suite\\support\\annocore.arx");
    path.ReleaseBuffer();
    EXPECT_EQ(path.GetLength(), 31);
    EXPECT_EQ(path.Left(path.ReverseFind(L'\\')), L"\\opt\\suite\\support");

    CString s(L"keep");
    buffer = s.GetBuffer(2);  // smaller than the string: the text stays
    EXPECT_EQ(std::wstring(buffer), L"keep");
    s.ReleaseBuffer(2);  // an explicit length
    EXPECT_EQ(s, L"ke");

    buffer = s.GetBufferSetLength(3);
    buffer[0] = L'x';
    buffer[1] = L'y';
    buffer[2] = L'z';
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"xyz");
    // The NUL written at index 1 becomes the new end when ReleaseBuffer looks for it.
    s.GetBuffer(10)[1] = L'\0';
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"x");
    EXPECT_EQ(s.GetLength(), 1);
}

TEST(CString, ConstructionConcatenationAndFormat) {
    EXPECT_EQ(CString("\xB4\xD6"), L"粗");  // narrow text is GBK
    EXPECT_EQ(CString(L'-', 3), L"---");
    // The cast selects the wide constructor; a bare nullptr would be ambiguous with the narrow
    // one.
    EXPECT_EQ(CString(static_cast<const wchar_t*>(nullptr)), L"");
    EXPECT_EQ(CString(L"abcdef", 3), L"abc");
    CString s = L"a";
    s += L"b";
    s += L'c';
    s += CString(L"d");
    EXPECT_EQ(s + L"e" + L'f', L"abcdef");
    EXPECT_EQ(L"<" + s + L">", L"<abcd>");
    EXPECT_EQ(CStringA(CString(L"粗")), "\xB4\xD6");

    CString layer(L"粗实线层");
    CString f;
    f.Format(L"%s|%d|%.3f|%S", layer, 5, 2.0, "n");  // a CString passes for %s
    EXPECT_EQ(f, L"粗实线层|5|2.000|n");
    f.AppendFormat(L"(%s)", std::wstring(L"w"));
    EXPECT_EQ(f, L"粗实线层|5|2.000|n(w)");
    // The argument points into f's own text. Format builds the whole result before assigning it,
    // so the source is still intact while it is read.
    f.Format(L"%s", static_cast<LPCTSTR>(f));  // formatting from itself
    EXPECT_EQ(f, L"粗实线层|5|2.000|n(w)");
    EXPECT_FALSE(f.LoadString(101));
    EXPECT_EQ(f, L"粗实线层|5|2.000|n(w)");
}

}  // namespace
