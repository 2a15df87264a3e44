// The C runtime's wide-text helpers in the platform's shape (_wtof, _wtoi, _tcs* and the
// bounded copies). Numbers are read as the platform's runtime reads them: leading blanks
// skipped, the longest number at the start taken, 0 when there is none; _wtoi clamps a
// value out of the int range to INT_MAX or INT_MIN. The bounded copies return 0 on
// success and an error number (buffer set to "") when the text does not fit.
#pragma once

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

#include "base/platform_types.h"

inline double _wtof(const wchar_t* text) {
    if (!text) return 0.0;
    return std::wcstod(text, nullptr);
}

inline int _wtoi(const wchar_t* text) {
    if (!text) return 0;
    long long value = std::wcstoll(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

inline long _wtol(const wchar_t* text) { return _wtoi(text); }

inline int _wcsicmp(const wchar_t* a, const wchar_t* b) {
    for (;; ++a, ++b) {
        wint_t ca = std::towlower(static_cast<wint_t>(*a));
        wint_t cb = std::towlower(static_cast<wint_t>(*b));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

inline int _wcsnicmp(const wchar_t* a, const wchar_t* b, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        wint_t ca = std::towlower(static_cast<wint_t>(a[i]));
        wint_t cb = std::towlower(static_cast<wint_t>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
    return 0;
}

inline int wcscpy_s(wchar_t* buffer, size_t count, const wchar_t* text) {
    if (!buffer || count == 0) return EINVAL;
    if (!text) {
        buffer[0] = L'\0';
        return EINVAL;
    }
    size_t length = std::wcslen(text);
    if (length + 1 > count) {
        buffer[0] = L'\0';
        return ERANGE;
    }
    std::wmemcpy(buffer, text, length + 1);
    return 0;
}
template <size_t N>
int wcscpy_s(wchar_t (&buffer)[N], const wchar_t* text) {
    return wcscpy_s(buffer, N, text);
}

inline int wcscat_s(wchar_t* buffer, size_t count, const wchar_t* text) {
    if (!buffer || count == 0) return EINVAL;
    size_t used = std::wcslen(buffer);
    if (!text || used + std::wcslen(text) + 1 > count) {
        buffer[0] = L'\0';
        return text ? ERANGE : EINVAL;
    }
    std::wmemcpy(buffer + used, text, std::wcslen(text) + 1);
    return 0;
}
template <size_t N>
int wcscat_s(wchar_t (&buffer)[N], const wchar_t* text) {
    return wcscat_s(buffer, N, text);
}

#define _ttoi _wtoi
#define _ttol _wtol
#define _tstof _wtof
#define _ttof _wtof
#define _tcslen wcslen
#define _tcscmp wcscmp
#define _tcsncmp wcsncmp
#define _tcsicmp _wcsicmp
#define _tcsnicmp _wcsnicmp
#define _tcschr wcschr
#define _tcsrchr wcsrchr
#define _tcsstr wcsstr
#define _tcscpy wcscpy
#define _tcscat wcscat
#define _tcsncpy wcsncpy
#define _tcscpy_s wcscpy_s
#define _tcscat_s wcscat_s
