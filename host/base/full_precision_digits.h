// The 16 or 17 significant digits that a double needs when no shorter decimal reads back
// as it, found by exact integer arithmetic: the nearest decimal of that many digits and a
// check that it lies within the double's rounding interval.
#pragma once

#include <cstdint>

// For a magnitude in [1e-5, 1e15) that no decimal of 15 or fewer significant digits reads
// back as: sets digits / 10^places to its shortest text (16 or 17 digits, the closest to
// it among those of that length) and returns true. Returns false when it cannot tell
// (outside the range, a power of two, or a shorter text reads back).
bool fullPrecisionDigits(double magnitude, uint64_t& digits, int& places);
