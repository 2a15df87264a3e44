// The shortest decimal that reads back as a given double, and among those of its length
// the closest to it (ties to an even last digit), found with three multiplications by a
// power of ten from a table.
//
// A positive double v = c * 2^q reads back from every decimal in its rounding interval:
// from halfway to the next lower double to halfway to the next higher one, both ends
// included when c is even (reading rounds ties to even). Scaled by 10^-k, with k chosen so
// that the interval is between 1 and 10 wide, the interval holds at least one whole number
// and at most one multiple of 10. If it holds a multiple of 10, that one (without its
// trailing zeros) is the shortest text; if not, the shortest texts are the whole numbers in
// it, and the nearest of them to v is floor(v) or floor(v) + 1 (scaled). The ends and v
// are scaled in quarters, rounded to odd: whole results stay exact and the rest keep an odd
// last bit, which decides every comparison with even numbers (4 times a whole number, or 2
// more for the midpoint) as the exact values would.
#pragma once

#include <cstdint>

#include "base/ten_power_table.h"

// floor(q * log10(2)) for |q| up to 1700.
constexpr int floorLog10Pow2(int q) { return (q * 1262611) >> 22; }
// floor(log10(3/4 * 2^q)) for |q| up to 1700.
constexpr int floorLog10ThreeQuartersPow2(int q) { return (q * 1262611 - 524031) >> 22; }
// floor(n * log2(10)) for |n| up to 1200.
constexpr int floorLog2Pow10(int n) { return (n * 1741647) >> 19; }

// value = digits * 10^exponent.
struct Decimal {
    uint64_t digits;
    int exponent;
};

namespace shortest_decimal {

// floor(c * g / 2^128) with its last bit set when the value is not whole. g exceeds the
// exact scaled power by at most 1, so c * g exceeds c times it by at most c: the bits below
// 2^128 are at most c exactly when the value is whole (the table's generator proves that
// the values it scales are otherwise at least 2^-68 from a whole number, and c < 2^59).
// Mostly the product of g's high half tells alone: c * g.low / 2^64 is below c < 2^59, so
// when the bits below 2^64 of c * g.high are at least 2^59 from 0 and from 2^64, adding it
// carries nothing into the top, and the bits below 2^128 exceed c.
[[gnu::always_inline]] inline uint64_t scaledRoundedToOdd(const TenPower& g, uint64_t c) {
    using u128 = unsigned __int128;
    const u128 high = u128{g.high} * c;
    const uint64_t fraction = static_cast<uint64_t>(high);
    constexpr uint64_t kMargin = uint64_t{1} << 59;
    if (__builtin_expect(fraction - kMargin <= ~uint64_t{0} - 2 * kMargin, 1))
        return static_cast<uint64_t>(high >> 64) | 1;
    const u128 low = u128{g.low} * c;
    const u128 whole = high + (low >> 64);
    const u128 rest = (whole << 64) | static_cast<uint64_t>(low);
    return static_cast<uint64_t>(whole >> 64) | (rest > c ? 1 : 0);
}

// Removes the trailing zeros of digits (not 0, at most 15 of them), counting them in
// exponent: 8, 4, 2 and 1 at a time, each step selected without a branch.
template <uint64_t kPower, int kZeros>
[[gnu::always_inline]] inline void dropZeros(uint64_t& digits, int& exponent) {
    const uint64_t quotient = digits / kPower;
    const bool whole = quotient * kPower == digits;
    const uint64_t pickQuotient = uint64_t{0} - whole;  // all ones or none
    digits = (quotient & pickQuotient) | (digits & ~pickQuotient);
    exponent += kZeros & static_cast<int>(pickQuotient);
}
[[gnu::always_inline]] inline void dropTrailingZeros(uint64_t& digits, int& exponent) {
    dropZeros<100000000, 8>(digits, exponent);
    dropZeros<10000, 4>(digits, exponent);
    dropZeros<100, 2>(digits, exponent);
    dropZeros<10, 1>(digits, exponent);
}

}  // namespace shortest_decimal

// The shortest decimal of v = c * 2^q (c from 1 to 2^53 - 1, q from -1074 to 971, as a
// positive finite double's fields give them), without trailing zeros; digits below 10^17.
[[gnu::always_inline]] inline Decimal shortestDecimal(uint64_t c, int q) {
    using namespace shortest_decimal;
    // The gap below the smallest significand of a binade (but that of the subnormals) is
    // half as wide as above it, and so is that part of the interval.
    const bool narrowBelow = c == (uint64_t{1} << 52) && q > -1074;
    const int k = narrowBelow ? floorLog10ThreeQuartersPow2(q) : floorLog10Pow2(q);
    const TenPower& g = kTenPowers[-k - kLowestTenPower];
    // 2^(q+h) * g / 2^128 is 4 * 10^-k (h from 1 to 4): quarters of the scaled values.
    const int h = q + floorLog2Pow10(-k) + 1;
    const uint64_t centre = c << 2;
    const uint64_t lower = scaledRoundedToOdd(g, (centre - 2 + (narrowBelow ? 1 : 0)) << h);
    const uint64_t middle = scaledRoundedToOdd(g, centre << h);
    const uint64_t upper = scaledRoundedToOdd(g, (centre + 2) << h);
    // An end counts only when c is even: with c odd a whole number must exceed it by 1/4.
    const uint64_t open = c & 1;

    const uint64_t below = middle >> 2;  // floor(v * 10^-k)
    // The one multiple of 10 the interval may hold is the one below or above v. If it holds
    // none, the whole numbers below and above v are in it (one of them at least, as it is
    // wider than 1), and a number below v is below the upper end, one above v above the
    // lower end. Both are worked out and the answer selected without branches: which case
    // a value of many digits falls in is as good as random.
    const uint64_t tens = below / 10;
    const bool tenBelowIn = lower + open <= (tens * 10) << 2;
    const bool tenAboveIn = ((tens * 10 + 10) << 2) + open <= upper;
    const bool belowIn = lower + open <= below << 2;
    const bool aboveIn = ((below + 1) << 2) + open <= upper;
    // The nearer of the two, the even one when v is halfway (middle is 4 * v scaled).
    const uint64_t halfway = (below << 2) + 2;
    const bool belowNearer = (middle < halfway) | ((middle == halfway) & ((below & 1) == 0));
    const bool takeBelow = belowIn & (!aboveIn | belowNearer);
    const bool shorter = tenBelowIn != tenAboveIn;
    const uint64_t pickShorter = uint64_t{0} - shorter;  // all ones or none: no branch
    Decimal decimal{((tens + !tenBelowIn) & pickShorter) | ((below + !takeBelow) & ~pickShorter), k + shorter};
    if (decimal.digits % 10 == 0) dropTrailingZeros(decimal.digits, decimal.exponent);
    return decimal;
}
