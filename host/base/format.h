// The platform's printf-style formatting, used by acutPrintf, CString::Format and the
// swprintf-style helpers below. It follows the platform, not the C library of this
// machine: in a wide format, %s and %c take WIDE arguments and %S, %hs, %C, %hc narrow
// ones (narrow text is in the ANSI code page, GBK); %ls/%ws/%lc are wide as well.
// Supported: flags "-+ #0", width and precision (also '*'), the size prefixes
// hh h l ll L I I32 I64 z j t w, and %d %i %u %x %X %o %f %F %e %E %g %G %a %A %p %%.
// As on the platform, 'l' means 32 bits for integers; ll and I64 64 bits; I, z, j, t
// pointer size. %p gives 16 upper-case hex digits. %n writes nothing. A NULL string
// prints "(null)".
//
// The variadic templates accept CString and std::wstring arguments for %s and pass them
// as text; the C-variadic forms need plain pointers.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

#include "base/platform_types.h"

HOST_API std::wstring hostFormatV(const ACHAR* format, va_list args);
HOST_API std::wstring hostFormatC(const ACHAR* format, ...);

// How one argument travels through "...": unchanged, except text objects, which pass
// their characters. Further overloads (CString) sit beside their classes.
template <class T>
auto formatArg(const T& value) {
    return value;
}
inline const wchar_t* formatArg(const std::wstring& text) { return text.c_str(); }
inline const char* formatArg(const std::string& text) { return text.c_str(); }

template <class... Args>
std::wstring hostFormat(const ACHAR* format, const Args&... args) {
    return hostFormatC(format, formatArg(args)...);
}

// Copies a formatted text into a buffer of `count` characters, NUL included. Returns
// the length written, or -1 (buffer set to "") when it does not fit.
HOST_API int hostCopyFormatted(wchar_t* buffer, size_t count, const std::wstring& text);

// The platform's wide formatting calls, with the platform's conventions above.
template <class... Args>
int swprintf_s(wchar_t* buffer, size_t count, const wchar_t* format, const Args&... args) {
    return hostCopyFormatted(buffer, count, hostFormat(format, args...));
}
template <size_t N, class... Args>
int swprintf_s(wchar_t (&buffer)[N], const wchar_t* format, const Args&... args) {
    return hostCopyFormatted(buffer, N, hostFormat(format, args...));
}
// Unbounded forms: the caller vouches for the buffer's size.
template <class... Args>
int _swprintf(wchar_t* buffer, const wchar_t* format, const Args&... args) {
    std::wstring text = hostFormat(format, args...);
    return hostCopyFormatted(buffer, text.size() + 1, text);
}
// The window system's form: at most 1024 characters.
template <class... Args>
int wsprintfW(wchar_t* buffer, const wchar_t* format, const Args&... args) {
    std::wstring text = hostFormat(format, args...);
    if (text.size() > 1023) text.resize(1023);
    return hostCopyFormatted(buffer, text.size() + 1, text);
}

#define _stprintf_s swprintf_s
#define _stprintf _swprintf
#define wsprintf wsprintfW
