// The platform's wildcard matcher: each alternative is read into tokens, then matched
// with the usual backtracking over the last '*'.
#include "win/wildcard_patterns.h"

#include <algorithm>
#include <cwctype>
#include <string>
#include <utility>
#include <vector>

#include "win/case_fold.h"

namespace {

// Matches a text against a pattern of comma-separated alternatives and succeeds as soon as one of
// them does. splitAlternatives cuts the pattern, readAlternative turns each part into tokens, and
// tokensMatch runs these over the text, asking tokenMatches about single characters. The splitter
// and the reader both interpret escapes and brackets, so a change to that syntax has to be made in
// both. Patterns without special characters skip all this and are compared directly.
enum class TokenKind { Literal, AnyOne, Digit, Letter, NonAlnum, Star, Set };

// ch is used by Literal; negated and ranges are used by Set.
struct Token {
    TokenKind kind = TokenKind::Literal;
    wchar_t ch = 0;
    bool negated = false;
    std::vector<std::pair<wchar_t, wchar_t>> ranges;  // Set
};

// negated turns round the result of the whole alternative, unlike the flag in Token, which
// concerns one set.
struct Alternative {
    bool negated = false;
    std::vector<Token> tokens;
};

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Letters in any script: Latin letters, and characters beyond ASCII that are neither
// blanks, digits nor punctuation (CJK ideographs count as letters, as on the platform).
bool isLetter(wchar_t c) {
    if (c < 0x80) return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
    // 0x3000, the ideographic space, is excluded by name. The isw functions follow the current C
    // locale, so answers beyond ASCII can depend on it.
    return !std::iswspace(c) && !std::iswpunct(c) && !std::iswdigit(c) && c != 0x3000;
}

// Splits at ',' outside brackets and not escaped by '`'.
std::vector<std::wstring_view> splitAlternatives(std::wstring_view pattern) {
    // The parts are views into the pattern, so its characters must outlive them.
    std::vector<std::wstring_view> parts;
    size_t start = 0;
    bool inSet = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t c = pattern[i];
        if (c == L'`') {
            // The escaped character is stepped over, so "a`,b" stays one part. The '`' remains in
            // it for readAlternative to resolve.
            ++i;
        } else if (inSet) {
            if (c == L']') inSet = false;
        } else if (c == L'[' && pattern.find(L']', i + 1) != std::wstring_view::npos) {
            // Commas in a closed set do not split, so "[a,b]" is one part. Without a later ']' the
            // bracket is ordinary, and "[a,b" gives "[a" and "b".
            inSet = true;
            // A ']' right after '[' or '[~' belongs to the set.
            if (i + 1 < pattern.size() && pattern[i + 1] == L'~') ++i;
            if (i + 1 < pattern.size() && pattern[i + 1] == L']') ++i;
        } else if (c == L',') {
            parts.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest is added even when empty, so "a," has a second alternative that matches the empty
    // text.
    parts.push_back(pattern.substr(start));
    return parts;
}

Alternative readAlternative(std::wstring_view p) {
    Alternative alt;
    size_t i = 0;
    // '~' negates only at the very start; further on, outside brackets, it is an ordinary
    // character.
    if (!p.empty() && p[0] == L'~') {
        alt.negated = true;
        i = 1;
    }
    for (; i < p.size(); ++i) {
        Token t;
        const wchar_t c = p[i];
        switch (c) {
        case L'`':
            // An escape at the very end has nothing to protect and stands for itself.
            t.ch = i + 1 < p.size() ? p[++i] : L'`';
            break;
        case L'*': t.kind = TokenKind::Star; break;
        case L'?': t.kind = TokenKind::AnyOne; break;
        case L'#': t.kind = TokenKind::Digit; break;
        case L'@': t.kind = TokenKind::Letter; break;
        case L'.': t.kind = TokenKind::NonAlnum; break;
        case L'[': {
            size_t j = i + 1;
            bool negated = false;
            if (j < p.size() && p[j] == L'~') {
                negated = true;
                ++j;
            }
            // Remembers where the members begin, so that a ']' in that place is a member: "[]a]"
            // holds ']' and 'a'.
            const size_t first = j;
            std::vector<std::pair<wchar_t, wchar_t>> ranges;
            bool closed = false;
            for (; j < p.size(); ++j) {
                if (p[j] == L']' && j > first) {
                    closed = true;
                    break;
                }
                wchar_t lo = p[j];
                if (lo == L'`' && j + 1 < p.size()) lo = p[++j];
                wchar_t hi = lo;
                // A '-' forms a range only if something other than ']' follows: "[a-c]" is one
                // range, while "[a-]" holds 'a' and '-'.
                if (j + 2 < p.size() && p[j + 1] == L'-' && p[j + 2] != L']') {
                    hi = p[j + 2];
                    j += 2;
                }
                ranges.emplace_back(lo, hi);
            }
            if (!closed) {
                // i has not moved, so the characters after the bracket are read again as ordinary
                // tokens.
                t.ch = c;  // no closing bracket: an ordinary '['
                break;
            }
            t.kind = TokenKind::Set;
            t.negated = negated;
            t.ranges = std::move(ranges);
            // Leaves i on the closing bracket; the loop's own step then moves past it.
            i = j;
            break;
        }
        default: t.ch = c; break;
        }
        alt.tokens.push_back(std::move(t));
    }
    return alt;
}

bool sameChar(wchar_t a, wchar_t b, bool ignoreCase) {
    return a == b || (ignoreCase && winFoldCase(a) == winFoldCase(b));
}

bool inRange(wchar_t c, std::pair<wchar_t, wchar_t> r, bool ignoreCase) {
    if (c >= r.first && c <= r.second) return true;
    if (!ignoreCase) return false;
    // The bounds are folded along with the character, so with case ignored 'b' lies within [A-C].
    const wchar_t f = winFoldCase(c);
    return f >= winFoldCase(r.first) && f <= winFoldCase(r.second);
}

bool tokenMatches(const Token& t, wchar_t c, bool ignoreCase) {
    switch (t.kind) {
    case TokenKind::Literal: return sameChar(t.ch, c, ignoreCase);
    case TokenKind::AnyOne: return true;
    case TokenKind::Digit: return isDigit(c);
    case TokenKind::Letter: return isLetter(c);
    // A '.' in a pattern is not a literal dot: "v1.2" also matches "v1-2".
    case TokenKind::NonAlnum: return !isDigit(c) && !isLetter(c);
    case TokenKind::Set: {
        bool found = false;
        for (const auto& r : t.ranges) found = found || inRange(c, r, ignoreCase);
        return found != t.negated;
    }
    // tokensMatch handles a star before it asks about a character, so a star does not match one
    // here.
    case TokenKind::Star: break;
    }
    return false;
}

bool tokensMatch(const std::vector<Token>& tokens, std::wstring_view text, bool ignoreCase) {
    size_t ti = 0, si = 0;
    size_t starToken = std::wstring_view::npos, starText = 0;
    while (si < text.size()) {
        if (ti < tokens.size() && tokens[ti].kind == TokenKind::Star) {
            // The star first takes no characters; its place and the text position are kept for a
            // retry.
            starToken = ti++;
            starText = si;
        } else if (ti < tokens.size() && tokenMatches(tokens[ti], text[si], ignoreCase)) {
            ++ti;
            ++si;
        } else if (starToken != std::wstring_view::npos) {
            // On a mismatch the last star takes one more character and matching resumes behind it.
            // For "*ab" and "aab" the first try fails at the second 'a', the star then takes the
            // first 'a', and "ab" fits. Text left over after the last token comes here too.
            ti = starToken + 1;
            si = ++starText;
        } else {
            return false;
        }
    }
    while (ti < tokens.size() && tokens[ti].kind == TokenKind::Star) ++ti;
    // The text is used up, so the match holds only if nothing but stars remained.
    return ti == tokens.size();
}

}  // namespace

bool wildcardMatches(std::wstring_view text, std::wstring_view pattern, bool ignoreCase) {
    // A pattern without any character of special meaning matches the text equal to it,
    // without tokens built for it (selection filters test one name against thousands).
    if (pattern.find_first_of(L"`*?#@.[~,") == std::wstring_view::npos)
        return text.size() == pattern.size() &&
               std::equal(text.begin(), text.end(), pattern.begin(),
                          [&](wchar_t a, wchar_t b) { return sameChar(a, b, ignoreCase); });
    for (std::wstring_view part : splitAlternatives(pattern)) {
        const Alternative alt = readAlternative(part);
        // Alternatives are joined by "or", negated ones included: "~a*,ab" accepts "b" through the
        // first and "ab" through the second, but rejects "ac".
        if (tokensMatch(alt.tokens, text, ignoreCase) != alt.negated) return true;
    }
    return false;
}
