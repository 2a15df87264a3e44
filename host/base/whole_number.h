// A whole number as a script or a user writes it: an optional sign and decimal digits,
// nothing else, within the range the reader can take. Other text (a word, a fraction,
// digits beyond the range) is no number, so no reader of typed text throws or wraps.
#pragma once

#include <optional>
#include <string_view>

inline std::optional<long long> hostWholeNumber(std::wstring_view text, long long lowest, long long highest) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < L'0' || text[i] > L'9') return std::nullopt;
        value = value * 10 + (text[i] - L'0');
        if (value > highest && (!negative || -value < lowest)) return std::nullopt;  // beyond the range
    }
    if (negative) value = -value;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}
