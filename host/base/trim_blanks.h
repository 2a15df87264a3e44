// Typed text without the spaces and tabs around it, as the prompts and conversions
// read numbers, points and angles.
#pragma once

#include <string>
#include <string_view>

inline std::wstring hostTrimBlanks(std::wstring_view text) {
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring_view::npos) return L"";
    const size_t last = text.find_last_not_of(L" \t");
    return std::wstring(text.substr(first, last - first + 1));
}
