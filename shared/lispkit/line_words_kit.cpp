// The word walk over text lines and the edits built on it.
#include "lispkit/line_words_kit.h"

#include <cwchar>
#include <string>

namespace {

// Finds words by position and edits lines by rebuilding them. The readers and editors share one
// walk to the start of word n, and those that need the word's extent then look for its end. Each
// edit assembles the full result in a temporary string before it overwrites the buffer, because
// the pieces are read from that same buffer. Past the last word, start and end coincide at the
// line's end.
bool EndsLine(ACHAR c) { return c == L'\0' || c == L'\n'; }

// Where word n starts: after the leading blanks, then one more word at each blank run,
// stopping early at the line's end.
size_t WordStart(const ACHAR* line, int n) {
    size_t i = 0;
    while (line[i] == L' ') ++i;
    // In "  A   B C" word 2 is found by starting at index 2, stepping to the blank at 3 and
    // skipping to index 6. An n below 2 never enters the loop, so 0 and 1 both mean the first
    // word.
    for (int counter = 1; counter < n && !EndsLine(line[i]);) {
        if (line[i] == L' ') {
            while (line[i] == L' ') ++i;
            ++counter;
        } else {
            ++i;
        }
    }
    return i;
}

size_t WordEnd(const ACHAR* line, size_t start) {
    size_t i = start;
    while (!EndsLine(line[i]) && line[i] != L' ') ++i;
    return i;
}

// The extra character is the terminator; without it the rest of a longer old line would stay
// visible.
void Store(ACHAR* line, const std::wstring& text) { std::wmemcpy(line, text.c_str(), text.size() + 1); }

}  // namespace

int GetNthWord(const ACHAR* line, int n, ACHAR* output) {
    size_t start = WordStart(line, n);
    size_t end = WordEnd(line, start);
    std::wmemcpy(output, line + start, end - start);
    output[end - start] = L'\0';
    return 1;
}

int GetLineTail(const ACHAR* line, int n, ACHAR* output) {
    size_t start = WordStart(line, n);
    size_t end = start;
    while (!EndsLine(line[end])) ++end;
    std::wmemcpy(output, line + start, end - start);
    output[end - start] = L'\0';
    return 1;
}

int ReplaceNthWord(ACHAR* line, int n, const ACHAR* text) {
    size_t start = WordStart(line, n);
    size_t end = WordEnd(line, start);
    Store(line, std::wstring(line, start) + text + std::wstring(line + end));
    return 1;
}

int InsertNthWord(ACHAR* line, int n, const ACHAR* text) {
    size_t start = WordStart(line, n);
    Store(line, std::wstring(line, start) + text + L" " + std::wstring(line + start));
    return 1;
}

int DeleteNthWord(ACHAR* line, int n) {
    size_t start = WordStart(line, n);
    size_t end = WordEnd(line, start);
    // Removing B from "A B C" leaves two blanks, which still count as one separator, so C becomes
    // word 2.
    Store(line, std::wstring(line, start) + std::wstring(line + end));
    return 1;
}

int CountBlanks(const ACHAR* text) {
    int count = 0;
    for (; text && *text; ++text) count += *text == L' ' ? 1 : 0;
    return count;
}
