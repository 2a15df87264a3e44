// The shortest text that reads back as the same double: std::to_chars(first, last, value)
// (fixed or scientific, whichever is shorter, fixed on a tie), and whether it is digits
// only, which DXF writers follow with ".0" to mark a real.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>

// Room putShortestReal needs: the longest text is 24 characters ("-2.2250738585072014e-308").
inline constexpr size_t kShortestRealTextMax = 24;

// Writes the text at `at` (which has room for kShortestRealTextMax characters) and
// returns its end. digitsOnly tells whether the text is a whole number without point or
// exponent ("-12", not "1.5", "1e+20" or "inf").
inline char* putShortestReal(char* at, double value, bool& digitsOnly) {
    char* const end = std::to_chars(at, at + kShortestRealTextMax, value).ptr;
    digitsOnly = std::none_of(at, end, [](char c) { return c == '.' || c == 'e' || c == 'n'; });
    return end;
}
