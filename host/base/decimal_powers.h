// The powers of ten that fit in 64 bits, for exact decimal arithmetic on integers.
#pragma once

#include <cstdint>

// Maps an exponent to its power of ten by position: kDecimalPowers[n] is 10^n for n from 0 to 19,
// so kDecimalPowers[3] is 1000. The table ends at 10^19 because 10^20 exceeds the largest
// uint64_t, 18446744073709551615. The last entry is already above the int64_t maximum of about
// 9.22 * 10^18, so the values must stay unsigned, and an index has to be kept below 20 by its
// user.
inline constexpr uint64_t kDecimalPowers[20] = {1ull,
                                                10ull,
                                                100ull,
                                                1000ull,
                                                10000ull,
                                                100000ull,
                                                1000000ull,
                                                10000000ull,
                                                100000000ull,
                                                1000000000ull,
                                                10000000000ull,
                                                100000000000ull,
                                                1000000000000ull,
                                                10000000000000ull,
                                                100000000000000ull,
                                                1000000000000000ull,
                                                10000000000000000ull,
                                                100000000000000000ull,
                                                1000000000000000000ull,
                                                10000000000000000000ull};
