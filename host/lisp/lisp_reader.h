// Reads LISP source text into values: integers, reals, strings with escapes, symbols
// (upper-cased), quote, nested lists and dotted pairs; skips ";" line comments and
// ";| ... |;" (also "#| ... |#") block comments.
#pragma once

#include <string>

#include "lisp/lisp_value.h"

class LispReader {
public:
    static constexpr int kMaxDepth = 4000;

    explicit LispReader(std::wstring source) : m_text(std::move(source)) {}

    // Reads the next form into *form. False at the end of the text. Throws LispError on
    // malformed input (an unclosed list or string, a stray ")" or ".", nesting deeper
    // than kMaxDepth).
    bool next(LispRef* form);

private:
    LispRef readForm();
    LispRef readList();
    LispRef readString();
    LispRef readAtom();
    void skipBlanks();
    bool atEnd() const { return m_pos >= m_text.size(); }

    std::wstring m_text;
    size_t m_pos = 0;
    int m_depth = 0;  // lists and quotes being read
};

// Reads exactly one form from text (trailing blanks allowed); throws LispError otherwise.
LispRef lispReadOne(const std::wstring& text);
