// The "\U+XXXX" escape that drawing text uses for a character by its code (exactly four
// hexadecimal digits, either case): files of older versions write the characters their
// code page lacks this way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The character of the escape that starts at text[at]; false when none starts there.
inline bool hostUnicodeEscapeAt(std::wstring_view text, size_t at, wchar_t& character) {
    if (at + 7 > text.size() || text[at] != L'\\' || (text[at + 1] != L'U' && text[at + 1] != L'u') || text[at + 2] != L'+')
        return false;
    unsigned value = 0;
    for (size_t k = at + 3; k < at + 7; ++k) {
        const wchar_t c = text[k];
        unsigned digit;
        if (c >= L'0' && c <= L'9') digit = static_cast<unsigned>(c - L'0');
        else if (c >= L'a' && c <= L'f') digit = static_cast<unsigned>(c - L'a' + 10);
        else if (c >= L'A' && c <= L'F') digit = static_cast<unsigned>(c - L'A' + 10);
        else return false;
        value = value * 16 + digit;
    }
    character = static_cast<wchar_t>(value);
    return true;
}

// The text with every escape replaced by its character; an escape of NUL or of half a
// surrogate pair stays as it is (no text holds those characters).
inline std::wstring hostDecodeUnicodeEscapes(std::wstring text) {
    if (text.find(L'\\') == std::wstring::npos) return text;
    size_t to = 0;
    for (size_t from = 0; from < text.size();) {
        wchar_t character;
        if (hostUnicodeEscapeAt(text, from, character) && character != 0 && (character < 0xD800 || character > 0xDFFF)) {
            text[to++] = character;
            from += 7;
        } else {
            text[to++] = text[from++];
        }
    }
    text.resize(to);
    return text;
}
