// Replacing in one cell of the parts-list editor: whole cell or every occurrence, with
// and without case.
#include "partlist/tables/cell_replace.h"

#include <gtest/gtest.h>

namespace {

TEST(ReplaceInCell, WholeCellOrEveryOccurrenceWithAndWithoutCase) {
    struct Case {
        const wchar_t *text, *find, *replacement;
        bool matchCase, wholeCell;
        const wchar_t* expected;
    } cases[] = {
        {L"abAB", L"ab", L"x", false, false, L"xx"},
        {L"abAB", L"ab", L"x", true, false, L"xAB"},
        {L"abc", L"ab", L"x", false, true, L"abc"},
        {L"ABC", L"abc", L"x", false, true, L"x"},
        {L"ABC", L"abc", L"x", true, true, L"ABC"},
        {L"aaa", L"aa", L"a", false, false, L"aa"},       // the search resumes after the replacement
        {L"aAa", L"a", L"aa", false, false, L"aaaaaa"},   // a replacement holding the text is not searched again
        {L"螺栓M10", L"m10", L"M12", false, false, L"螺栓M12"},
        {L"", L"x", L"y", false, true, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceInCell(c.text, c.find, c.replacement, c.matchCase, c.wholeCell), c.expected)
            << static_cast<const void*>(c.text);
}

}  // namespace
