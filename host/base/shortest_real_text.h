// The shortest text that reads back as the same double, exactly as std::to_chars(first,
// last, value) writes it (fixed or scientific, whichever is shorter, fixed on a tie),
// made quick for the values drawings are full of: zero, whole numbers, decimals of a few
// places and full-precision coordinates.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "base/platform_types.h"

// Room putShortestReal may need: the longest text is 24 characters
// ("-2.2250738585072014e-308"), but digits are written in whole words and may be
// followed by up to 16 more bytes ("-1234567890123456.5" followed by 15).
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
