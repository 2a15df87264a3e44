// The word walk over text lines.
#include <gtest/gtest.h>

#include "lispkit/line_words_kit.h"

// Runs the word readers over one line with irregular blanks, and the three edits over short lines,
// driven by tables of expected results. The rows include word numbers below the first and past the
// last word.
TEST(LineWordsKit, WordsAreSeparatedByBlankRuns) {
    const ACHAR* line = L"  A   B C\n";
    struct Case {
        int n;
        const wchar_t* word;
        const wchar_t* tail;
    } cases[] = {{0, L"A", L"A   B C"}, {1, L"A", L"A   B C"}, {2, L"B", L"B C"}, {3, L"C", L"C"}, {4, L"", L""}};
    // Word 0 gives the same as word 1. Word 4 lies past the end, and its empty results also show
    // that the line feed is left out.
    for (const Case& c : cases) {
        ACHAR out[64];
        EXPECT_EQ(GetNthWord(line, c.n, out), 1);
        EXPECT_STREQ(out, c.word) << c.n;
        GetLineTail(line, c.n, out);
        EXPECT_STREQ(out, c.tail) << c.n;
    }
    // The tab does not end the word; only the blank before c does.
    ACHAR out[8];
    GetNthWord(L"a\tb c", 1, out);
    EXPECT_STREQ(out, L"a\tb");
}

TEST(LineWordsKit, EditsInPlace) {
    struct Case {
        const char* what;
        const wchar_t* line;
        int n;
        const wchar_t* replaced;  // by "X"
        const wchar_t* inserted;  // "X"
        const wchar_t* deleted;
    } cases[] = {
        {"middle word", L"A B C", 2, L"A X C", L"A X B C", L"A  C"},
        {"first word after blanks", L"  A B", 1, L"  X B", L"  X A B", L"   B"},
        {"past the end", L"A B C", 5, L"A B CX", L"A B CX ", L"A B C"},
        {"past the end before the line feed", L"A B C\n", 5, L"A B CX\n", L"A B CX \n", L"A B C\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ACHAR line[64];
        wcscpy(line, c.line);
        ReplaceNthWord(line, c.n, L"X");
        EXPECT_STREQ(line, c.replaced);
        // The previous edit changed the buffer, so each edit starts again from the table's line.
        wcscpy(line, c.line);
        InsertNthWord(line, c.n, L"X");
        EXPECT_STREQ(line, c.inserted);
        wcscpy(line, c.line);
        DeleteNthWord(line, c.n);
        EXPECT_STREQ(line, c.deleted);
    }
    // One leading blank, two between a and b, and one at the end make 4; the tab is not counted.
    EXPECT_EQ(CountBlanks(L" a  b\tc "), 4);
    EXPECT_EQ(CountBlanks(nullptr), 0);
}
