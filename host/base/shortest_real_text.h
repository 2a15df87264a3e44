// The shortest text that reads back as the same double, exactly as std::to_chars(first,
// last, value) writes it (fixed or scientific, whichever is shorter, fixed on a tie),
// made quick for the values drawings are full of: whole numbers, decimals of a few places
// and full-precision coordinates. Every other value is left to std::to_chars.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "base/platform_types.h"

// Room putShortestReal may need: the longest text is 24 characters
// ("-2.2250738585072014e-308"), but fixed notation is written in whole words and may
// write up to 33 bytes ("-123456789012345.6" followed by 15 more).
inline constexpr size_t kShortestRealTextMax = 34;

// putShortestReal for every value but +0 (-0 included).
HOST_API char* putShortestRealOtherThanZero(char* at, double value, bool& digitsOnly);

// Writes the text at `at` (which has room for kShortestRealTextMax characters) and
// returns its end. digitsOnly tells whether the text is a whole number without point or
// exponent ("-12", not "1.5", "1e+20" or "inf").
inline char* putShortestReal(char* at, double value, bool& digitsOnly) {
    // Zero (+0, all bits clear), as common as all other values together, without a call.
    if (std::bit_cast<uint64_t>(value) == 0) {
        *at = '0';
        digitsOnly = true;
        return at + 1;
    }
    return putShortestRealOtherThanZero(at, value, digitsOnly);
}
