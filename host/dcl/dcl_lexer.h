// Splits DCL text into tokens with their line numbers: names, quoted strings, numbers,
// the punctuation : { } ; = and "@include". Skips blanks and // and /* */ comments.
#pragma once

#include <string>
#include <vector>

struct DclToken {
    enum class Kind { Name, String, Number, Colon, OpenBrace, CloseBrace, Semicolon, Equals, Include, End };
    Kind kind = Kind::End;
    std::wstring text;  // the name, the decoded string, the number's text
    int line = 0;
};

struct DclLexResult {
    std::vector<DclToken> tokens;  // always ends with an End token
    bool ok = true;
    int errorLine = 0;
    std::wstring errorMessage;
};

DclLexResult dclTokenize(const std::wstring& text);
