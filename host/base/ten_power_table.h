// Powers of ten as 128-bit numbers rounded up, for scaling a double's binary value to
// decimal in one multiplication (ten_power_table.py writes the table and proves it fit).
#pragma once

#include <cstdint>

#include "base/platform_types.h"

// g(n) = floor(10^n / 2^r) + 1, where 2^127 <= 10^n / 2^r < 2^128.
struct TenPower {
    uint64_t high;
    uint64_t low;
};

inline constexpr int kLowestTenPower = -292;
inline constexpr int kHighestTenPower = 324;
inline constexpr int kTenPowerCount = kHighestTenPower - kLowestTenPower + 1;

// g(n) at index n - kLowestTenPower.
HOST_API extern const TenPower kTenPowers[kTenPowerCount];
