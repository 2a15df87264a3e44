// CString and CStringA.
#include "mfc/cstring.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "win/case_fold.h"
#include "win/code_pages.h"

namespace {

// Implements a wide string and its ANSI counterpart on top of standard strings, with int positions
// and MFC-style results. Null text pointers are mostly treated as empty text, and cutting and
// editing methods clamp positions to the current length instead of failing. ANSI input is
// converted to wide on entry, so searching, trimming and tokenising work on wide text alone. The
// buffer methods hand out the string's own storage; after writing there, the caller uses
// ReleaseBuffer to set the length again.
bool isWhiteSpace(wchar_t ch) { return (ch >= 0x09 && ch <= 0x0D) || ch == L' ' || ch == 0x3000; }

wchar_t upperAscii(wchar_t ch) { return (ch >= L'a' && ch <= L'z') ? static_cast<wchar_t>(ch - 32) : ch; }
wchar_t lowerAscii(wchar_t ch) { return (ch >= L'A' && ch <= L'Z') ? static_cast<wchar_t>(ch + 32) : ch; }

// Expects low to be no greater than high. Callers pass 0 and a length or remaining length, which
// cannot be negative.
int clampTo(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// A null pointer becomes an empty view, since building a wstring_view from null is undefined.
std::wstring_view viewOf(LPCTSTR text) { return text ? std::wstring_view(text) : std::wstring_view(); }

}  // namespace

CString::CString(const wchar_t* text) : m_text(text ? text : L"") {}

// Takes exactly length characters, embedded terminators included, so the source must hold that
// many. Null text or a length of 0 or less gives an empty string.
CString::CString(const wchar_t* text, int length) {
    if (text && length > 0) m_text.assign(text, static_cast<size_t>(length));
}

CString::CString(const char* ansi) {
    if (ansi) m_text = winAnsiToWide(ansi);
}

// The length counts ANSI bytes, not characters; in a multi-byte code page the result can be
// shorter.
CString::CString(const char* ansi, int length) {
    if (ansi && length > 0) m_text = winAnsiToWide(std::string_view(ansi, static_cast<size_t>(length)));
}

CString::CString(wchar_t ch, int repeat) {
    if (repeat > 0) m_text.assign(static_cast<size_t>(repeat), ch);
}

CString& CString::operator=(const wchar_t* text) {
    m_text = text ? text : L"";
    return *this;
}

CString& CString::operator=(const char* ansi) {
    m_text = ansi ? winAnsiToWide(ansi) : L"";
    return *this;
}

CString& CString::operator=(wchar_t ch) {
    m_text.assign(1, ch);
    return *this;
}

void CString::SetString(LPCTSTR text) { m_text = text ? text : L""; }

void CString::SetString(LPCTSTR text, int length) {
    m_text.clear();
    if (text && length > 0) m_text.assign(text, static_cast<size_t>(length));
}

// Any index outside the text, the length itself included, reads as the terminator instead of
// failing.
wchar_t CString::GetAt(int index) const {
    if (index < 0 || index >= GetLength()) return L'\0';
    return m_text[static_cast<size_t>(index)];
}

// Replaces existing characters only; an index at or past the end is ignored and does not extend
// the text.
void CString::SetAt(int index, wchar_t ch) {
    if (index >= 0 && index < GetLength()) m_text[static_cast<size_t>(index)] = ch;
}

// Appends by stored length, so embedded terminators are kept, while the pointer overloads stop at
// the first one.
CString& CString::operator+=(const CString& text) {
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const wchar_t* text) {
    if (text) m_text += text;
    return *this;
}

CString& CString::operator+=(const char* ansi) {
    if (ansi) m_text += winAnsiToWide(ansi);
    return *this;
}

CString& CString::operator+=(wchar_t ch) {
    m_text.push_back(ch);
    return *this;
}

void CString::Append(LPCTSTR text) { *this += text; }
void CString::AppendChar(wchar_t ch) { m_text.push_back(ch); }

// Compares by character value and reduces the result to -1, 0 or 1. Capitals sort before small
// letters: "B" comes before "a".
int CString::Compare(LPCTSTR other) const {
    int c = m_text.compare(viewOf(other));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(LPCTSTR other) const { return winCompareNoCase(m_text, viewOf(other)); }

int CString::Find(wchar_t ch, int start) const {
    // Starting at the length itself is refused here, as no character is left to match.
    if (start < 0 || start >= GetLength()) return -1;
    size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(LPCTSTR sub, int start) const {
    // Here a start equal to the length is allowed, because an empty substring matches there: on
    // "abc", an empty sub with start 3 returns 3.
    if (!sub || start < 0 || start > GetLength()) return -1;
    size_t at = m_text.find(sub, static_cast<size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const {
    size_t at = m_text.rfind(ch);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(LPCTSTR chars) const {
    if (!chars || !*chars) return -1;
    size_t at = m_text.find_first_of(chars);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

// The start is clamped first, then the count to what remains. On "hello", Mid(3, 10) gives "lo";
// Mid(-2, 3) gives "hel", as a negative start does not shorten the count.
CString CString::Mid(int first, int count) const {
    first = clampTo(first, 0, GetLength());
    count = clampTo(count, 0, GetLength() - first);
    return CString(m_text.c_str() + first, count);
}

CString CString::Left(int count) const { return CString(m_text.c_str(), clampTo(count, 0, GetLength())); }

CString CString::Right(int count) const {
    count = clampTo(count, 0, GetLength());
    return CString(m_text.c_str() + (GetLength() - count), count);
}

// Returns the leading run made up of the given characters: "123abc" with "0123456789" stops at 3
// and gives "123". A null or empty set gives an empty string.
CString CString::SpanIncluding(LPCTSTR chars) const {
    size_t end = chars && *chars ? m_text.find_first_not_of(chars) : 0;
    return Left(end == std::wstring::npos ? GetLength() : static_cast<int>(end));
}

// The counterpart of SpanIncluding: it stops at the first listed character, and a null or empty
// set returns the whole text.
CString CString::SpanExcluding(LPCTSTR chars) const {
    size_t end = chars && *chars ? m_text.find_first_of(chars) : std::wstring::npos;
    return Left(end == std::wstring::npos ? GetLength() : static_cast<int>(end));
}

int CString::Replace(wchar_t oldChar, wchar_t newChar) {
    int count = 0;
    for (auto& ch : m_text) {
        if (ch == oldChar) {
            ch = newChar;
            ++count;
        }
    }
    return count;
}

// Replaces matches from left to right without overlap and does not rescan inserted text. In "aaa",
// replacing "aa" with "b" matches at 0, goes on from 2 and gives "ba" with a count of 1.
int CString::Replace(LPCTSTR oldText, LPCTSTR newText) {
    std::wstring_view from = viewOf(oldText);
    std::wstring_view to = viewOf(newText);
    // An empty search text matches everywhere without moving pos forward, so the loop below would
    // not end.
    if (from.empty()) return 0;
    int count = 0;
    // The result is built apart from m_text, so the views stay valid during the loop even if they
    // point into this string.
    std::wstring out;
    size_t pos = 0;
    for (size_t at; (at = m_text.find(from, pos)) != std::wstring::npos; pos = at + from.size()) {
        out.append(m_text, pos, at - pos);
        out.append(to);
        ++count;
    }
    if (count == 0) return 0;
    out.append(m_text, pos, std::wstring::npos);
    m_text = std::move(out);
    return count;
}

int CString::Remove(wchar_t ch) {
    size_t before = m_text.size();
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

// Returns the new length, not a position. Out-of-range indexes are clamped: a negative one inserts
// at the front, a large one at the end.
int CString::Insert(int index, wchar_t ch) {
    m_text.insert(static_cast<size_t>(clampTo(index, 0, GetLength())), 1, ch);
    return GetLength();
}

int CString::Insert(int index, LPCTSTR text) {
    if (text) m_text.insert(static_cast<size_t>(clampTo(index, 0, GetLength())), text);
    return GetLength();
}

// The count is cut to what follows the index, so a large count deletes through to the end and a
// negative one deletes nothing.
int CString::Delete(int index, int count) {
    index = clampTo(index, 0, GetLength());
    count = clampTo(count, 0, GetLength() - index);
    m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

// White space here is 0x09 to 0x0D, the space and the ideographic space 0x3000; other Unicode
// spaces, such as 0xA0, stay.
CString& CString::TrimLeft() {
    size_t first = 0;
    while (first < m_text.size() && isWhiteSpace(m_text[first])) ++first;
    m_text.erase(0, first);
    return *this;
}

CString& CString::TrimRight() {
    size_t end = m_text.size();
    while (end > 0 && isWhiteSpace(m_text[end - 1])) --end;
    m_text.resize(end);
    return *this;
}

CString& CString::TrimLeft(wchar_t ch) {
    // Forms a terminated one-character set for the overload below. A zero character makes that set
    // empty, and nothing is trimmed.
    wchar_t set[2] = {ch, L'\0'};
    return TrimLeft(set);
}

CString& CString::TrimRight(wchar_t ch) {
    wchar_t set[2] = {ch, L'\0'};
    return TrimRight(set);
}

CString& CString::TrimLeft(LPCTSTR chars) {
    if (!chars || !*chars) return *this;
    size_t first = m_text.find_first_not_of(chars);
    // No character outside the set means the whole text is trimmed away.
    m_text.erase(0, first == std::wstring::npos ? m_text.size() : first);
    return *this;
}

CString& CString::TrimRight(LPCTSTR chars) {
    if (!chars || !*chars) return *this;
    size_t last = m_text.find_last_not_of(chars);
    // The last kept index is turned into a length: "xxhixx" trimmed of "x" finds 3 and keeps 4
    // characters, "xxhi".
    m_text.resize(last == std::wstring::npos ? 0 : last + 1);
    return *this;
}

// Trimming the right end first leaves fewer characters to shift when the left end is erased.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(LPCTSTR chars) { return TrimRight(chars).TrimLeft(chars); }

// Changes only a to z; accented and other non-ASCII letters stay as they are, unlike in
// CompareNoCase, which uses the winCompareNoCase folding.
CString& CString::MakeUpper() {
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), upperAscii);
    return *this;
}

CString& CString::MakeLower() {
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), lowerAscii);
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

LPTSTR CString::GetBuffer() { return m_text.data(); }

// Grows the text with zero characters but does not shrink it. Until ReleaseBuffer, GetLength
// reports the enlarged size, and operations that resize the text can invalidate the pointer.
LPTSTR CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) m_text.resize(static_cast<size_t>(minLength), L'\0');
    return m_text.data();
}

LPTSTR CString::GetBufferSetLength(int length) {
    m_text.resize(static_cast<size_t>(length > 0 ? length : 0), L'\0');
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    // A negative length means "up to the first terminator". After GetBuffer(260) and writing
    // "abc", the scan finds 3 and the padding is dropped. The scan is bounded by the stored size.
    if (newLength < 0) newLength = static_cast<int>(wcsnlen(m_text.c_str(), m_text.size()));
    // The clamp means this call can shorten the text but not lengthen it.
    m_text.resize(static_cast<size_t>(clampTo(newLength, 0, GetLength())));
}

// Begin with start at 0 and pass the same variable back until it becomes -1. Runs of delimiters
// yield no empty tokens: "a,,b" with "," gives "a" and sets start to 2, then gives "b" and sets it
// to 5, then returns an empty string with -1.
CString CString::Tokenize(LPCTSTR delimiters, int& start) const {
    if (start >= 0 && start < GetLength()) {
        if (!delimiters || !*delimiters) {
            // No delimiters: the rest is one token, and the next call ends the walk.
            CString rest = Mid(start);
            start = GetLength() + 1;
            return rest;
        }
        size_t tokenStart = m_text.find_first_not_of(delimiters, static_cast<size_t>(start));
        if (tokenStart != std::wstring::npos) {
            size_t tokenEnd = m_text.find_first_of(delimiters, tokenStart);
            if (tokenEnd == std::wstring::npos) tokenEnd = m_text.size();
            // Skips the delimiter that ended the token. After a last token that runs to the end,
            // start lies past the length, so the next call ends the walk.
            start = static_cast<int>(tokenEnd) + 1;
            return Mid(static_cast<int>(tokenStart), static_cast<int>(tokenEnd - tokenStart));
        }
    }
    // -1 is the end mark; test it rather than the returned text. A further call with -1 ends here
    // again.
    start = -1;
    return CString();
}

// Loads nothing: it reports failure for every identifier and leaves the text unchanged.
BOOL CString::LoadString(UINT) { return FALSE; }

// The new text is complete before m_text is replaced, so an argument may point into this string's
// own text.
void CString::FormatV(LPCTSTR format, va_list args) { m_text = hostFormatV(format, args); }

void CString::AppendFormatV(LPCTSTR format, va_list args) { m_text += hostFormatV(format, args); }

CString operator+(const CString& a, const CString& b) {
    CString out(a);
    out += b;
    return out;
}

CString operator+(const CString& a, LPCTSTR b) {
    CString out(a);
    out += b;
    return out;
}

// Starts from a copy of the left text, where null counts as empty, so neither operand is changed.
CString operator+(LPCTSTR a, const CString& b) {
    CString out(a);
    out += b;
    return out;
}

CString operator+(const CString& a, wchar_t b) {
    CString out(a);
    out += b;
    return out;
}

CString operator+(wchar_t a, const CString& b) {
    // The explicit count selects the repeat constructor and gives a one-character string to append
    // to.
    CString out(a, 1);
    out += b;
    return out;
}

CStringA::CStringA(const wchar_t* text) {
    if (text) m_text = winWideToAnsi(text);
}

CStringA::CStringA(const CString& text) : m_text(winWideToAnsi(text.str())) {}

CStringA& CStringA::operator+=(const char* text) {
    if (text) m_text += text;
    return *this;
}

// Works like the wide version, but minLength counts bytes. The added zero bytes belong to the text
// until ReleaseBuffer cuts them off.
LPSTR CStringA::GetBuffer(int minLength) {
    if (minLength > GetLength()) m_text.resize(static_cast<size_t>(minLength), '\0');
    return m_text.data();
}

void CStringA::ReleaseBuffer(int newLength) {
    if (newLength < 0) newLength = static_cast<int>(strnlen(m_text.c_str(), m_text.size()));
    // Only a shorter length has an effect; one at or above the current length leaves the text as
    // it is.
    if (newLength < GetLength()) m_text.resize(static_cast<size_t>(newLength));
}
