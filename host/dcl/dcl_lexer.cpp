// The DCL tokenizer.
#include "dcl/dcl_lexer.h"

#include <cwctype>

namespace {

// Turns DCL text into a flat token list in one forward pass: run alternates between skipping
// blanks and comments and reading one token, until the text ends or the first fault occurs. The
// readers share one cursor, one line counter and the result, and a reader that succeeds leaves the
// cursor just past what it consumed. A fault is kept in the result and stops the loop, so the
// tokens before it survive.
bool isNameStart(wchar_t c) { return c == L'_' || std::iswalpha(c) || c > 0x7F; }
// Digits may follow in a name but not start one: "2col" goes to readNumber and fails there.
bool isNameChar(wchar_t c) { return isNameStart(c) || std::iswdigit(c); }

// Keeps a reference to the text, which must outlive it, and serves for one run, since run moves
// the result out.
class Lexer {
public:
    explicit Lexer(const std::wstring& text) : m_text(text) {}

    DclLexResult run() {
        while (m_result.ok) {
            skipBlanksAndComments();
            if (!m_result.ok) break;
            if (m_pos >= m_text.size()) break;
            readToken();
        }
        m_result.tokens.push_back({DclToken::Kind::End, L"", m_line});
        return std::move(m_result);
    }

private:
    // Reading past the end gives a null character, so looking one character ahead needs no bounds
    // check.
    wchar_t at(size_t i) const { return i < m_text.size() ? m_text[i] : L'\0'; }

    void fail(int line, const std::wstring& message) {
        if (!m_result.ok) return;
        m_result.ok = false;
        m_result.errorLine = line;
        m_result.errorMessage = message;
    }

    void skipBlanksAndComments() {
        while (m_pos < m_text.size()) {
            wchar_t c = m_text[m_pos];
            if (c == L'\n') {
                // Newlines after a // comment are counted here as well, because that branch stops
                // in front of them.
                ++m_line;
                ++m_pos;
            } else if (std::iswspace(c) || c == 0xFEFF) {
                // The byte order mark has to be consumed as a blank: isNameStart accepts
                // everything above 0x7F and would begin a name with it.
                ++m_pos;
            } else if (c == L'/' && at(m_pos + 1) == L'/') {
                while (m_pos < m_text.size() && m_text[m_pos] != L'\n') ++m_pos;
            } else if (c == L'/' && at(m_pos + 1) == L'*') {
                // m_line moves on inside the comment, so the opening line is kept for the error
                // message.
                int startLine = m_line;
                m_pos += 2;
                while (m_pos < m_text.size() && !(m_text[m_pos] == L'*' && at(m_pos + 1) == L'/')) {
                    if (m_text[m_pos] == L'\n') ++m_line;
                    ++m_pos;
                }
                if (m_pos >= m_text.size()) {
                    fail(startLine, L"comment not closed");
                    return;
                }
                m_pos += 2;
            } else {
                return;
            }
        }
    }

    void push(DclToken::Kind kind, std::wstring text = L"") {
        m_result.tokens.push_back({kind, std::move(text), m_line});
    }

    void readToken() {
        wchar_t c = m_text[m_pos];
        switch (c) {
        case L':': ++m_pos; push(DclToken::Kind::Colon); return;
        case L'{': ++m_pos; push(DclToken::Kind::OpenBrace); return;
        case L'}': ++m_pos; push(DclToken::Kind::CloseBrace); return;
        case L';': ++m_pos; push(DclToken::Kind::Semicolon); return;
        case L'=': ++m_pos; push(DclToken::Kind::Equals); return;
        case L'"': readString(); return;
        case L'@': readDirective(); return;
        default: break;
        }
        // A sign or point starts a number only when a digit or point follows, as in "-5" or "-.5";
        // alone it ends in the unexpected character error.
        if (std::iswdigit(c) || ((c == L'-' || c == L'+' || c == L'.') && (std::iswdigit(at(m_pos + 1)) || at(m_pos + 1) == L'.'))) {
            readNumber();
        } else if (isNameStart(c)) {
            size_t start = m_pos;
            while (m_pos < m_text.size() && isNameChar(m_text[m_pos])) ++m_pos;
            push(DclToken::Kind::Name, m_text.substr(start, m_pos - start));
        } else {
            fail(m_line, std::wstring(L"unexpected character '") + c + L"'");
        }
    }

    // A string must close on the line it begins on.
    void readString() {
        int startLine = m_line;
        std::wstring value;
        ++m_pos;
        while (true) {
            if (m_pos >= m_text.size() || m_text[m_pos] == L'\n') {
                fail(startLine, L"string not closed");
                return;
            }
            wchar_t c = m_text[m_pos++];
            if (c == L'"') break;
            if (c != L'\\') {
                value += c;
                continue;
            }
            wchar_t e = at(m_pos);
            ++m_pos;
            switch (e) {
            case L'n': value += L'\n'; break;
            case L't': value += L'\t'; break;
            case L'r': value += L'\r'; break;
            case L'"': value += L'"'; break;
            case L'\\': value += L'\\'; break;
            default:
                // For "\q" the backslash is stored and the cursor steps back, so the q is read as
                // an ordinary character. A newline or the end of the text after a backslash thus
                // still reaches the check at the top of the loop.
                value += L'\\';
                --m_pos;  // keep an unknown escape as written
                break;
            }
        }
        m_result.tokens.push_back({DclToken::Kind::String, std::move(value), startLine});
    }

    void readDirective() {
        // Steps over the '@' first, so word holds the bare name.
        size_t start = ++m_pos;
        while (m_pos < m_text.size() && isNameChar(m_text[m_pos])) ++m_pos;
        std::wstring word = m_text.substr(start, m_pos - start);
        if (word != L"include") {
            fail(m_line, L"unknown directive '@" + word + L"'");
            return;
        }
        push(DclToken::Kind::Include);
    }

    // The text is kept as written, sign included, without converting it to a value.
    void readNumber() {
        size_t start = m_pos;
        if (m_text[m_pos] == L'-' || m_text[m_pos] == L'+') ++m_pos;
        bool point = false;
        while (m_pos < m_text.size() && (std::iswdigit(m_text[m_pos]) || (m_text[m_pos] == L'.' && !point))) {
            if (m_text[m_pos] == L'.') point = true;
            ++m_pos;
        }
        // Without this check "12abc" would split into the number 12 and the name abc.
        if (m_pos < m_text.size() && isNameStart(m_text[m_pos])) {
            fail(m_line, L"malformed number");
            return;
        }
        push(DclToken::Kind::Number, m_text.substr(start, m_pos - start));
    }

    const std::wstring& m_text;
    size_t m_pos = 0;
    int m_line = 1;
    DclLexResult m_result;
};

}  // namespace

DclLexResult dclTokenize(const std::wstring& text) { return Lexer(text).run(); }
