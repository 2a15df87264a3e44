// Splitting texts and searching arrays.
#include "draftlib/string_split.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the splitters against tables of texts and expected pieces, and the array searches against
// small arrays with entries differing only in case. This helper turns a CStringArray into a vector
// of std::wstring, which can be compared with the expected list in one step. The tables
// concentrate on the edges where the splitters differ: empty texts, missing separators, and
// separators at the start, at the end or side by side.
std::vector<std::wstring> items(const CStringArray& array) {
    std::vector<std::wstring> out;
    for (const CString& s : array) out.push_back(s.str());
    return out;
}

using Words = std::vector<std::wstring>;

}  // namespace

TEST(StringSplit, SplitAtACharacter) {
    struct Case {
        const wchar_t* text;
        Words expected;
    };
    const Case cases[] = {
        {L"a|b|c", {L"a", L"b", L"c"}},
        {L"a||c|", {L"a", L"", L"c", L""}},
        {L"|a", {L"", L"a"}},
        {L"abc", {}},
        {L"", {}},
    };
    CStringArray parts;
    // Would show up in the first case if the array were not emptied; as `parts` is reused, later
    // cases check the same against the pieces before them, above all those expecting none.
    parts.Add(L"stale");
    for (const Case& c : cases) {
        SplitString(c.text, L'|', parts);
        EXPECT_EQ(items(parts), c.expected) << c.text;
    }
}

TEST(StringSplit, SplitAtAText) {
    struct Case {
        const wchar_t* text;
        const wchar_t* separator;
        Words expected;
    };
    // After "a" is cut from "a,,b" the rest begins with the separator and stays whole as ",b". In
    // "a," the rest is empty and is still added.
    const Case cases[] = {
        {L"a,b", L",", {L"a", L"b"}},
        {L"a,,b", L",", {L"a", L",b"}},
        {L"a;;b", L";", {L"a", L";b"}},
        {L",a", L",", {L",a"}},
        {L"abc", L",", {L"abc"}},
        {L"a,", L",", {L"a", L""}},
        {L"x--y--z", L"--", {L"x", L"y", L"z"}},
    };
    CStringArray parts;
    for (const Case& c : cases) {
        SplitStringBy(c.text, c.separator, parts);
        EXPECT_EQ(items(parts), c.expected) << c.text;
    }
}

TEST(StringSplit, SplitAtEveryOccurrenceKeepsEmptyPieces) {
    struct Case {
        const wchar_t* text;
        const wchar_t* separator;
        Words expected;
    };
    // Pieces are one more than separators: "0.02|0.05||" has three and gives four, and the four
    // dashes of "x--y----z" are two separators with an empty piece between them.
    const Case cases[] = {
        {L"a||c", L"|", {L"a", L"", L"c"}},
        {L"||", L"|", {L"", L"", L""}},
        {L"abc", L"|", {L"abc"}},
        {L"", L"|", {L""}},
        {L"|a", L"|", {L"", L"a"}},
        {L"0.02|0.05||", L"|", {L"0.02", L"0.05", L"", L""}},
        {L"x--y----z", L"--", {L"x", L"y", L"", L"z"}},
    };
    CStringArray parts;
    parts.Add(L"stale");
    for (const Case& c : cases) {
        SplitStringAtEvery(c.text, c.separator, parts);
        EXPECT_EQ(items(parts), c.expected) << c.text;
    }
}

TEST(StringSplit, SplitAtBlanksOnly) {
    CStringArray parts;
    SplitAtSpaces(L"  粗实线层  0 7\tx  CONTINUOUS ", parts);
    // The tab stays inside "7\tx", and the runs of blanks at the start, middle and end leave no
    // empty words.
    EXPECT_EQ(items(parts), (Words{L"粗实线层", L"0", L"7\tx", L"CONTINUOUS"}));
}

TEST(StringSplit, SplitIntoCharactersPairsWideUnits) {
    CStringArray parts;
    // Must survive as the first piece, because this splitter appends.
    parts.Add(L"kept");
    // A wide unit followed by an ASCII one, or standing last, is skipped.
    SplitIntoCharacters(L"a中文b\u00e9c中", parts);
    EXPECT_EQ(items(parts), (Words{L"kept", L"a", L"中文", L"b", L"c"}));
}

TEST(StringSplit, LookupsInArrays) {
    CStringArray keys;
    keys.Add(L"Alpha");
    keys.Add(L"beta");
    keys.Add(L"alpha");
    CStringArray values;
    values.Add(L"1");
    values.Add(L"2");
    // The exact search passes over "Alpha" at 0 and finds index 2, while the search without case
    // below stops at 0.
    EXPECT_EQ(FindStringInArray(keys, L"alpha"), 2);
    EXPECT_EQ(FindStringInArray(keys, L"ALPHA"), -1);
    EXPECT_EQ(FindStringInArrayNoCase(keys, L"ALPHA"), 0);
    EXPECT_EQ(LookupPairedString(L"BETA", keys, values), L"2");
    EXPECT_EQ(LookupPairedString(L"gamma", keys, values), L"");
    // Leaves one value for three keys: "beta" is still found at index 1, which now lies past the
    // end of `values`.
    values.RemoveAt(1);
    EXPECT_EQ(LookupPairedString(L"beta", keys, values), L"");

    CUIntArray numbers;
    numbers.Add(4);
    numbers.Add(9);
    EXPECT_EQ(FindInUIntArray(numbers, 9), 1);
    EXPECT_EQ(FindInUIntArray(numbers, 5), -1);
}
