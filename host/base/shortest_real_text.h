// The shortest text that reads back as the same double, exactly as std::to_chars(first,
// last, value) writes it (fixed or scientific, whichever is shorter, fixed on a tie),
// made quick for the values drawings are full of: whole numbers, decimals of a few places
// and full-precision coordinates. Every other value is left to std::to_chars.
#pragma once

#include <cstddef>

#include "base/platform_types.h"

// Room putShortestReal may need: "-2.2250738585072014e-308".
inline constexpr size_t kShortestRealTextMax = 24;

// Writes the text at `at` (which has room for kShortestRealTextMax characters) and
// returns its end. digitsOnly tells whether the text is a whole number without point or
// exponent ("-12", not "1.5", "1e+20" or "inf").
HOST_API char* putShortestReal(char* at, double value, bool& digitsOnly);
