// The platform-convention formatter: parses each conversion, reads its argument with
// the platform's sizes and produces wide text. Numbers are rendered by the C library.
#include "base/format.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "win/code_pages.h"

namespace {

// Turns a format string and its arguments into wide text in one pass from left to right.
// hostFormatV copies ordinary characters; at a '%' parseSpec fills a Spec, and the conversion
// character decides how the argument is read and rendered. Numbers go through renderNumber, while
// strings and characters are widened where needed and then padded. The helpers take the argument
// list by reference, so each read moves it on for the next one; a read of the wrong size would
// shift the arguments after it.
enum class Size { kDefault, kChar, kShort, kLong32, kLongLong, kPointer, kLongDouble, kWide };

// One parsed conversion. A width or precision of -1 means none was given, which differs from 0:
// "%.0s" prints no characters, "%s" the whole string.
struct Spec {
    std::string flags;
    int width = -1;
    int precision = -1;
    Size size = Size::kDefault;
    wchar_t conversion = 0;
    bool hasFlag(char c) const { return flags.find(c) != std::string::npos; }
};

std::wstring widenAscii(const char* text) {
    std::wstring out;
    // Going through unsigned char keeps a byte above 127 from turning into a negative value.
    for (; *text; ++text) out.push_back(static_cast<unsigned char>(*text));
    return out;
}

// The C library's rendering of a number with the conversion's flags, width and precision.
template <class T>
std::wstring renderNumber(const Spec& spec, const char* lengthModifier, char conversion, T value) {
    std::string format = "%" + spec.flags;
    if (spec.width >= 0) format += std::to_string(spec.width);
    if (spec.precision >= 0) {
        format += '.';
        format += std::to_string(spec.precision);
    }
    format += lengthModifier;
    format += conversion;
    // The first call writes nothing and returns the length needed; the second fills a buffer of
    // that size plus the NUL, which is then cut off.
    int n = std::snprintf(nullptr, 0, format.c_str(), value);
    if (n < 0) return {};
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), format.c_str(), value);
    out.resize(static_cast<size_t>(n));
    return widenAscii(out.c_str());
}

// Strings and characters are padded to the width with blanks, or zeros with the '0'
// flag, as the platform does.
std::wstring pad(const Spec& spec, std::wstring text) {
    // The width is a minimum: longer text passes uncut.
    if (spec.width < 0 || text.size() >= static_cast<size_t>(spec.width)) return text;
    size_t fill = static_cast<size_t>(spec.width) - text.size();
    // '-' wins over '0', so left-aligned text is filled with blanks.
    if (spec.hasFlag('-')) return text + std::wstring(fill, L' ');
    return std::wstring(fill, spec.hasFlag('0') ? L'0' : L' ') + text;
}

std::wstring narrowText(const char* text, int precision) {
    if (!text) return L"(null)";
    // With a precision, at most that many bytes are looked at, so the text may then lack a
    // terminating NUL.
    size_t length = precision >= 0 ? strnlen(text, static_cast<size_t>(precision)) : std::strlen(text);
    std::wstring wide = winAnsiToWide(std::string_view(text, length));
    if (precision >= 0 && wide.size() > static_cast<size_t>(precision)) wide.resize(static_cast<size_t>(precision));
    return wide;
}

std::wstring wideText(const wchar_t* text, int precision) {
    if (!text) return L"(null)";
    size_t length = precision >= 0 ? wcsnlen(text, static_cast<size_t>(precision)) : std::wcslen(text);
    return std::wstring(text, length);
}

// Parses flags, width, precision and size after a '%'; returns the position of the
// conversion character. '*' values are taken from the arguments.
const wchar_t* parseSpec(const wchar_t* p, Spec& spec, va_list& args) {
    while (*p && std::wcschr(L"-+ #0", *p)) {
        if (!spec.hasFlag(static_cast<char>(*p))) spec.flags.push_back(static_cast<char>(*p));
        ++p;
    }
    if (*p == L'*') {
        spec.width = va_arg(args, int);
        // A negative '*' width means left alignment: -3 becomes width 3 with the '-' flag.
        if (spec.width < 0) {
            spec.width = -spec.width;
            if (!spec.hasFlag('-')) spec.flags.push_back('-');
        }
        ++p;
    } else {
        // The first digit replaces the -1: "12" gives 1, then 1 * 10 + 2 = 12. A leading 0 never
        // arrives here, as the flag loop has taken it.
        for (; *p >= L'0' && *p <= L'9'; ++p) spec.width = (spec.width < 0 ? 0 : spec.width * 10) + (*p - L'0');
    }
    if (*p == L'.') {
        ++p;
        spec.precision = 0;
        if (*p == L'*') {
            spec.precision = va_arg(args, int);
            // A negative '*' precision counts as none given.
            if (spec.precision < 0) spec.precision = -1;
            ++p;
        } else {
            for (; *p >= L'0' && *p <= L'9'; ++p) spec.precision = spec.precision * 10 + (*p - L'0');
        }
    }
    // Longer prefixes are tested before their own beginnings; otherwise "hh" would be taken as "h"
    // and "I64" as a bare "I".
    if (p[0] == L'h' && p[1] == L'h') spec.size = Size::kChar, p += 2;
    else if (p[0] == L'h') spec.size = Size::kShort, ++p;
    else if (p[0] == L'l' && p[1] == L'l') spec.size = Size::kLongLong, p += 2;
    else if (p[0] == L'l') spec.size = Size::kLong32, ++p;
    else if (p[0] == L'L') spec.size = Size::kLongDouble, ++p;
    else if (p[0] == L'w') spec.size = Size::kWide, ++p;
    else if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') spec.size = Size::kLongLong, p += 3;
    else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') spec.size = Size::kLong32, p += 3;
    else if (p[0] == L'I' || p[0] == L'z' || p[0] == L'j' || p[0] == L't') spec.size = Size::kPointer, ++p;
    spec.conversion = *p;
    return p;
}

long long readSigned(Size size, va_list& args) {
    switch (size) {
    // Small types reach "..." promoted to int, so they are read as int and cut back: 300 becomes
    // 300 - 256 = 44.
    case Size::kChar: return static_cast<signed char>(va_arg(args, int));
    case Size::kShort: return static_cast<short>(va_arg(args, int));
    case Size::kLongLong:
    case Size::kLongDouble: return va_arg(args, long long);
    case Size::kPointer: return static_cast<long long>(va_arg(args, intptr_t));
    default: return va_arg(args, int);
    }
}

unsigned long long readUnsigned(Size size, va_list& args) {
    switch (size) {
    case Size::kChar: return static_cast<unsigned char>(va_arg(args, unsigned int));
    case Size::kShort: return static_cast<unsigned short>(va_arg(args, unsigned int));
    case Size::kLongLong:
    case Size::kLongDouble: return va_arg(args, unsigned long long);
    case Size::kPointer: return static_cast<unsigned long long>(va_arg(args, uintptr_t));
    default: return va_arg(args, unsigned int);
    }
}

}  // namespace

std::wstring hostFormatV(const ACHAR* format, va_list args) {
    std::wstring out;
    if (!format) return out;
    va_list ap;
    // Works on a copy, so the caller's list is not advanced here. Where va_list is an array type,
    // the parameter is really a pointer and could not bind to the helpers' va_list&; the local
    // copy can.
    va_copy(ap, args);
    for (const wchar_t* p = format; *p; ++p) {
        if (*p != L'%') {
            out.push_back(*p);
            continue;
        }
        const wchar_t* start = p;
        Spec spec;
        p = parseSpec(p + 1, spec, ap);
        const wchar_t c = spec.conversion;
        switch (c) {
        case L'%': out.push_back(L'%'); break;
        case L'd':
        // The value is already widened to long long, so "ll" fits whatever size the format named.
        case L'i': out += renderNumber(spec, "ll", 'd', readSigned(spec.size, ap)); break;
        case L'u':
        case L'x':
        case L'X':
        case L'o': out += renderNumber(spec, "ll", static_cast<char>(c), readUnsigned(spec.size, ap)); break;
        case L'f':
        case L'F':
        case L'e':
        case L'E':
        case L'g':
        case L'G':
        case L'a':
        case L'A':
            if (spec.size == Size::kLongDouble) out += renderNumber(spec, "L", static_cast<char>(c), va_arg(ap, long double));
            else out += renderNumber(spec, "", static_cast<char>(c), va_arg(ap, double));
            break;
        case L'p': {
            Spec pointerSpec;
            // The sixteen digits come from a Spec of their own; the written width and alignment
            // apply afterwards, in pad.
            pointerSpec.flags = "0";
            pointerSpec.width = 16;
            out += pad(spec, renderNumber(pointerSpec, "ll", 'X', static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(va_arg(ap, void*)))));
            break;
        }
        case L'c':
        case L'C': {
            // %C is narrow unless l or w widens it, and h makes either letter narrow. %s and %S
            // follow the same rule below.
            bool narrow = (c == L'C' && spec.size != Size::kLong32 && spec.size != Size::kWide) || spec.size == Size::kShort;
            int value = va_arg(ap, int);
            std::wstring text;
            if (narrow) {
                char byte = static_cast<char>(value);
                text = winAnsiToWide(std::string_view(&byte, 1));
            } else {
                text.push_back(static_cast<wchar_t>(value));
            }
            out += pad(spec, text);
            break;
        }
        case L's':
        case L'S': {
            bool narrow = (c == L'S' && spec.size != Size::kLong32 && spec.size != Size::kWide) || spec.size == Size::kShort;
            std::wstring text = narrow ? narrowText(va_arg(ap, const char*), spec.precision)
                                       : wideText(va_arg(ap, const wchar_t*), spec.precision);
            out += pad(spec, text);
            break;
        }
        // The pointer is consumed to keep later arguments in step, but nothing is stored through
        // it.
        case L'n': (void)va_arg(ap, void*); break;
        default:
            // Not a conversion: the text stands as written.
            if (!c) {
                out.append(start, p);
                // The format ended inside a conversion, as in "abc%5", and p is on the NUL.
                // Stepping back lets the loop's ++p land on it again instead of running past the
                // end.
                --p;
            } else {
                out.append(start, p + 1);
            }
            break;
        }
    }
    va_end(ap);
    return out;
}

std::wstring hostFormatC(const ACHAR* format, ...) {
    va_list args;
    va_start(args, format);
    std::wstring text = hostFormatV(format, args);
    va_end(args);
    return text;
}

int hostCopyFormatted(wchar_t* buffer, size_t count, const std::wstring& text) {
    if (!buffer || count == 0) return -1;
    // The NUL needs a place too: a buffer of 8 takes at most 7 characters.
    if (text.size() >= count) {
        buffer[0] = L'\0';
        return -1;
    }
    std::wmemcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}
