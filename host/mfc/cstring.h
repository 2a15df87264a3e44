// CString: the framework's wide string, with the framework's index rules (positions
// out of range are clamped or give -1, never fault), formatting through the platform
// formatter (base/format.h) and narrow text taken as GBK. CStringA is the small narrow
// (GBK) counterpart.
//
// GetBuffer/ReleaseBuffer: GetBuffer(n) gives a writable buffer of at least n
// characters plus the terminating NUL; the string's length is the buffer's until
// ReleaseBuffer sets it (-1: up to the first NUL).
#pragma once

#include <cstdarg>
#include <string>

#include "base/format.h"
#include "base/platform_types.h"

class HOST_API CString {
public:
    CString() = default;
    CString(const wchar_t* text);
    CString(const wchar_t* text, int length);
    CString(const char* ansi);
    CString(const char* ansi, int length);
    CString(wchar_t ch, int repeat = 1);

    CString& operator=(const wchar_t* text);
    CString& operator=(const char* ansi);
    CString& operator=(wchar_t ch);

    operator LPCTSTR() const { return m_text.c_str(); }
    LPCTSTR GetString() const { return m_text.c_str(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    void SetString(LPCTSTR text);
    void SetString(LPCTSTR text, int length);

    // Out-of-range positions read as NUL and are ignored on write.
    wchar_t GetAt(int index) const;
    void SetAt(int index, wchar_t ch);
    wchar_t operator[](int index) const { return GetAt(index); }

    CString& operator+=(const CString& text);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(const char* ansi);
    CString& operator+=(wchar_t ch);
    void Append(LPCTSTR text);
    void AppendChar(wchar_t ch);

    // wcscmp-like, normalised to -1, 0, 1. The case-blind form compares lower case.
    int Compare(LPCTSTR other) const;
    int CompareNoCase(LPCTSTR other) const;

    // -1 when not found or when start lies outside the string.
    int Find(wchar_t ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    int FindOneOf(LPCTSTR chars) const;

    // Counts and positions are clamped to the string.
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCTSTR chars) const;
    CString SpanExcluding(LPCTSTR chars) const;

    // The number of replacements / removals; the new length for Insert and Delete.
    int Replace(wchar_t oldChar, wchar_t newChar);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Remove(wchar_t ch);
    int Insert(int index, wchar_t ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);

    // White space, one character, or any of a set.
    CString& Trim();
    CString& Trim(wchar_t ch);
    CString& Trim(LPCTSTR chars);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t ch);
    CString& TrimLeft(LPCTSTR chars);
    CString& TrimRight();
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(LPCTSTR chars);

    // Letters of the ASCII range change case, as in the platform's default locale.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    LPTSTR GetBuffer();
    LPTSTR GetBuffer(int minLength);
    LPTSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    void ReleaseBufferSetLength(int newLength) { ReleaseBuffer(newLength); }

    // The next token at or after start, skipping leading delimiters; start moves past
    // the token's delimiter. At the end: an empty string and start = -1.
    CString Tokenize(LPCTSTR delimiters, int& start) const;

    // There are no string resources in the stand-in: always fails, leaving the string.
    BOOL LoadString(UINT id);
#ifndef LoadString
    BOOL LoadStringW(UINT id) { return LoadString(id); }
#endif

    template <class... Args>
    void Format(LPCTSTR format, const Args&... args) {
        m_text = hostFormat(format, args...);
    }
    template <class... Args>
    void AppendFormat(LPCTSTR format, const Args&... args) {
        m_text += hostFormat(format, args...);
    }
    void FormatV(LPCTSTR format, va_list args);
    void AppendFormatV(LPCTSTR format, va_list args);

    const std::wstring& str() const { return m_text; }

private:
    std::wstring m_text;
};

inline const wchar_t* formatArg(const CString& text) { return text.GetString(); }

HOST_API CString operator+(const CString& a, const CString& b);
HOST_API CString operator+(const CString& a, LPCTSTR b);
HOST_API CString operator+(LPCTSTR a, const CString& b);
HOST_API CString operator+(const CString& a, wchar_t b);
HOST_API CString operator+(wchar_t a, const CString& b);

inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
inline bool operator==(LPCTSTR a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, LPCTSTR b) { return !(a == b); }
inline bool operator!=(LPCTSTR a, const CString& b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, LPCTSTR b) { return a.Compare(b) < 0; }
inline bool operator<(LPCTSTR a, const CString& b) { return b.Compare(a) > 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator>(const CString& a, LPCTSTR b) { return a.Compare(b) > 0; }
inline bool operator>(LPCTSTR a, const CString& b) { return b.Compare(a) < 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator<=(const CString& a, LPCTSTR b) { return a.Compare(b) <= 0; }
inline bool operator<=(LPCTSTR a, const CString& b) { return b.Compare(a) >= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
inline bool operator>=(const CString& a, LPCTSTR b) { return a.Compare(b) >= 0; }
inline bool operator>=(LPCTSTR a, const CString& b) { return b.Compare(a) <= 0; }

using CStringW = CString;

// Narrow text in the ANSI code page (GBK).
class HOST_API CStringA {
public:
    CStringA() = default;
    CStringA(const char* text) : m_text(text ? text : "") {}
    CStringA(const char* text, int length) : m_text(text ? std::string(text, length > 0 ? length : 0) : "") {}
    CStringA(const wchar_t* text);
    CStringA(const CString& text);

    operator LPCSTR() const { return m_text.c_str(); }
    LPCSTR GetString() const { return m_text.c_str(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    CStringA& operator+=(const char* text);
    LPSTR GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);
    const std::string& str() const { return m_text; }

private:
    std::string m_text;
};

inline const char* formatArg(const CStringA& text) { return text.GetString(); }
inline bool operator==(const CStringA& a, const CStringA& b) { return a.str() == b.str(); }
inline bool operator==(const CStringA& a, LPCSTR b) { return a.str() == (b ? b : ""); }
