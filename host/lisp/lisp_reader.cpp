// The LISP reader.
#include "lisp/lisp_reader.h"

#include <cerrno>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <cwctype>

#include "lisp/lisp_error.h"

namespace {

bool isDelimiter(wchar_t c) {
    return std::iswspace(c) || c == L'(' || c == L')' || c == L'\'' || c == L'"' || c == L';';
}

bool allDigits(const std::wstring& s, size_t from, size_t to) {
    if (from >= to) return false;
    for (size_t i = from; i < to; ++i) {
        if (!std::iswdigit(s[i])) return false;
    }
    return true;
}

// Parses a token as a number: [+-]digits, or a real with a point and/or an exponent.
bool parseNumber(const std::wstring& token, LispRef* out) {
    size_t i = 0;
    if (i < token.size() && (token[i] == L'+' || token[i] == L'-')) ++i;
    size_t mantissaStart = i;
    size_t exponent = token.find_first_of(L"eE", i);
    size_t mantissaEnd = exponent == std::wstring::npos ? token.size() : exponent;
    size_t point = token.find(L'.', mantissaStart);
    if (point != std::wstring::npos && point >= mantissaEnd) point = std::wstring::npos;
    bool intPart = allDigits(token, mantissaStart, point == std::wstring::npos ? mantissaEnd : point);
    bool fracPart = point != std::wstring::npos && allDigits(token, point + 1, mantissaEnd);
    bool emptyFrac = point != std::wstring::npos && point + 1 == mantissaEnd;
    if (point == std::wstring::npos) {
        if (!intPart) return false;
    } else if (!(intPart && (fracPart || emptyFrac)) && !(fracPart && mantissaStart == point)) {
        return false;
    }
    if (exponent != std::wstring::npos) {
        size_t e = exponent + 1;
        if (e < token.size() && (token[e] == L'+' || token[e] == L'-')) ++e;
        if (!allDigits(token, e, token.size())) return false;
    }
    if (point == std::wstring::npos && exponent == std::wstring::npos) {
        errno = 0;
        long long value = std::wcstoll(token.c_str(), nullptr, 10);
        if (errno == 0 && value >= INT32_MIN && value <= INT32_MAX) {
            *out = lispInteger(static_cast<int32_t>(value));
            return true;
        }
        // Integers beyond 32 bits are read as reals.
    }
    const double value = std::wcstod(token.c_str(), nullptr);
    if (!std::isfinite(value)) throw LispError(L"number out of range: " + token);
    *out = lispReal(value);
    return true;
}

}  // namespace

void LispReader::skipBlanks() {
    while (!atEnd()) {
        wchar_t c = m_text[m_pos];
        if (std::iswspace(c)) {
            ++m_pos;
        } else if (c == L';' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == L'|') {
            size_t end = m_text.find(L"|;", m_pos + 2);
            m_pos = end == std::wstring::npos ? m_text.size() : end + 2;
        } else if (c == L'#' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == L'|') {
            size_t end = m_text.find(L"|#", m_pos + 2);
            m_pos = end == std::wstring::npos ? m_text.size() : end + 2;
        } else if (c == L';') {
            while (!atEnd() && m_text[m_pos] != L'\n') ++m_pos;
        } else {
            return;
        }
    }
}

bool LispReader::next(LispRef* form) {
    skipBlanks();
    if (atEnd()) return false;
    *form = readForm();
    return true;
}

LispRef LispReader::readForm() {
    struct DepthCount {
        int& depth;
        explicit DepthCount(int& d) : depth(d) {
            if (++depth > kMaxDepth) {
                --depth;
                throw LispError(L"input nested too deeply");
            }
        }
        ~DepthCount() { --depth; }
    } count(m_depth);
    skipBlanks();
    if (atEnd()) throw LispError(L"malformed list on input");
    wchar_t c = m_text[m_pos];
    if (c == L'(') {
        ++m_pos;
        return readList();
    }
    if (c == L')') {
        ++m_pos;
        throw LispError(L"extra right paren on input");
    }
    if (c == L'\'') {
        ++m_pos;
        LispRef quoted = readForm();
        return lispList({lispSymbol(L"QUOTE"), quoted});
    }
    if (c == L'"') {
        ++m_pos;
        return readString();
    }
    return readAtom();
}

LispRef LispReader::readList() {
    std::vector<LispRef> items;
    LispRef tail;
    for (;;) {
        skipBlanks();
        if (atEnd()) throw LispError(L"malformed list on input");
        wchar_t c = m_text[m_pos];
        if (c == L')') {
            ++m_pos;
            return lispList(items, tail);
        }
        bool dot = c == L'.' && (m_pos + 1 >= m_text.size() || isDelimiter(m_text[m_pos + 1]));
        if (dot) {
            ++m_pos;
            if (items.empty()) throw LispError(L"misplaced dot on input");
            tail = readForm();
            skipBlanks();
            if (atEnd() || m_text[m_pos] != L')') throw LispError(L"misplaced dot on input");
            ++m_pos;
            return lispList(items, tail);
        }
        items.push_back(readForm());
    }
}

LispRef LispReader::readString() {
    std::wstring text;
    for (;;) {
        if (atEnd()) throw LispError(L"malformed string on input");
        wchar_t c = m_text[m_pos++];
        if (c == L'"') return lispString(text);
        if (c != L'\\') {
            text += c;
            continue;
        }
        if (atEnd()) throw LispError(L"malformed string on input");
        wchar_t e = m_text[m_pos++];
        switch (e) {
        case L'n': text += L'\n'; break;
        case L't': text += L'\t'; break;
        case L'r': text += L'\r'; break;
        case L'e': text += wchar_t(27); break;
        case L'\\': text += L'\\'; break;
        case L'"': text += L'"'; break;
        default:
            if (e >= L'0' && e <= L'7') {
                // Up to three octal digits give a character code.
                int code = e - L'0';
                for (int k = 0; k < 2 && !atEnd() && m_text[m_pos] >= L'0' && m_text[m_pos] <= L'7'; ++k) {
                    code = code * 8 + (m_text[m_pos++] - L'0');
                }
                text += static_cast<wchar_t>(code);
            } else {
                text += e;  // an unknown escape stands for the character itself
            }
        }
    }
}

LispRef LispReader::readAtom() {
    size_t start = m_pos;
    while (!atEnd() && !isDelimiter(m_text[m_pos])) ++m_pos;
    std::wstring token = m_text.substr(start, m_pos - start);
    LispRef number;
    if (parseNumber(token, &number)) return number;
    if (token == L".") throw LispError(L"misplaced dot on input");
    LispRef symbol = lispSymbol(token);
    if (symbol->text == L"NIL") return nullptr;
    if (symbol->text == L"T") return lispT();
    return symbol;
}

LispRef lispReadOne(const std::wstring& text) {
    LispReader reader(text);
    LispRef form;
    if (!reader.next(&form)) throw LispError(L"malformed list on input");
    LispRef extra;
    if (reader.next(&extra)) throw LispError(L"extra input: more than one form");
    return form;
}
