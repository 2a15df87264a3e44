// Shortest round-trip text of doubles: the shortest decimal (shortestDecimal), laid out in
// fixed or scientific notation as std::to_chars chooses; std::to_chars itself for -0,
// infinities, NaN and whole numbers from 2^53 up written in fixed notation (whose text is
// the exact value rather than the shortest digits followed by zeros).
#include "base/shortest_real_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/decimal_powers.h"
#include "base/digit_characters.h"
#include "base/shortest_decimal.h"

namespace {

// The `count` digits of r (the first not 0) at `at`, followed by zeros up to 8 or 17 bytes
// in all, for the caller to overwrite; returns the first eight characters as a word. Every
// copy is of a whole word from a register: nothing written is read back. Numbers of more
// than 8 digits are made 17 digits long: whether a value of many digits needs 16 or 17 is
// as good as random, and no branch asks.
[[gnu::always_inline]] inline uint64_t putLeading(char* at, uint64_t r, int count) {
    if (count <= 8) {
        const uint64_t word = eightDigitCharacters(static_cast<uint32_t>(r * kDecimalPowers[8 - count]));
        std::memcpy(at, &word, 8);
        return word;
    }
    const uint64_t seventeen = r * kDecimalPowers[17 - count];
    const uint64_t first = '0' + seventeen / kDecimalPowers[16];
    at[0] = static_cast<char>(first);
    return first | putSixteenDigitCharacters(at + 1, seventeen % kDecimalPowers[16]) << 8;
}

// The `count` digits of r (the first not 0) with a point after the first `before` of them
// (1 to 7, at most count; after all of them the point is past the end): the digits are
// written one place on, and then the first word again with the point put in and the
// digits after it moved up one place.
[[gnu::always_inline]] inline void putWithPoint(char* at, uint64_t r, int count, int before) {
    uint64_t first;
    if (r >= kDecimalPowers[15]) {
        // 16 or 17 digits, the most common with places: r's 17 digits (the first 0 when it
        // has 16) one place on or in place, from splits of r that need not wait for count.
        const uint64_t high = r / 100000000, top = r / kDecimalPowers[16];
        const bool sixteen = top == 0;
        char* const digitsAt = at + (sixteen ? 0 : 1);
        *digitsAt = static_cast<char>('0' + top);
        const uint64_t next = putSixteenDigitCharacters(digitsAt + 1, high - top * 100000000, r - high * 100000000);
        first = sixteen ? next : ('0' + top) | next << 8;
    } else {
        first = putLeading(at + 1, r, count);
    }
    const int shift = 8 * before;
    const uint64_t kept = first & ((uint64_t{1} << shift) - 1);
    const uint64_t moved = (first << 8) & (~uint64_t{0} << 8 << shift);
    const uint64_t word = kept | uint64_t{'.'} << shift | moved;
    std::memcpy(at, &word, 8);
}

// The number of digits of r (1 to 10^17): that of the least number of its bit width, or
// one more, which one comparison tells.
int digitCount(uint64_t r) {
    // The digits of 2^(width-1), the least number of each bit width.
    static constexpr uint8_t kLeastDigits[65] = {
        1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7,
        7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10, 10, 11, 11, 11, 12, 12, 12, 13, 13, 13,
        13, 14, 14, 14, 15, 15, 15, 16, 16, 16, 16, 17, 17, 17, 18, 18, 18, 19, 19, 19, 19};
    const int least = kLeastDigits[64 - std::countl_zero(r)];
    return least + (r >= kDecimalPowers[least] ? 1 : 0);
}

constexpr uint64_t kExactWholeLimit = uint64_t{1} << 53;

// r / 10^places (places from 1, whole part of 8 digits or more, r below 10^17) in fixed
// notation: the whole part, the point, the places (at most 9).
char* putWholeAndPlaces(char* at, uint64_t r, int wholeDigits, int places, uint64_t whole) {
    putLeading(at, whole, wholeDigits);
    at[wholeDigits] = '.';
    putSixteenDigitCharacters(at + wholeDigits + 1, (r - whole * kDecimalPowers[places]) * kDecimalPowers[16 - places]);
    return at + wholeDigits + 1 + places;
}

// r * 10^exponent as "d.ddde+XX" (count digits, the first of them not 0).
char* putScientific(char* at, uint64_t r, int count, int exponent) {
    if (count > 1) {
        putWithPoint(at, r, count, 1);
        at += count + 1;
    } else {
        *at++ = static_cast<char>('0' + r);
    }
    *at++ = 'e';
    *at++ = exponent < 0 ? '-' : '+';
    unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    if (magnitude >= 100) {
        *at++ = static_cast<char>('0' + magnitude / 100);
        magnitude %= 100;
    }
    at[0] = static_cast<char>('0' + magnitude / 10);
    at[1] = static_cast<char>('0' + magnitude % 10);
    return at + 2;
}

// The text of digits * 10^exponent (digits without trailing zeros; magnitude its value
// as a double) in the notation to_chars chooses: fixed unless scientific is strictly
// shorter. Null for a whole number from 2^53 up in fixed notation.
[[gnu::always_inline]] inline char* putDecimal(char* at, Decimal decimal, double magnitude, bool negative,
                                              bool& digitsOnly) {
    const int count = digitCount(decimal.digits);
    const int exponent = decimal.exponent;
    const int scientificExponent = count - 1 + exponent;
    // The sign without a branch: the '-' is overwritten when there is none.
    *at = '-';
    at += negative ? 1 : 0;
    const bool whole = exponent >= 0;
    if (scientificExponent >= 0 && scientificExponent < (whole ? 5 : 7)) {
        // The most common: a whole number of up to 5 digits, or a whole part of up to 7
        // digits and places; fixed notation is never longer. Both are written alike (the
        // point after a whole number is past its end), so that a mix of them does not
        // make the processor guess.
        const int wholeDigits = scientificExponent + 1;
        const int written = whole ? wholeDigits : count;
        putWithPoint(at, whole ? decimal.digits * kDecimalPowers[exponent] : decimal.digits, written, wholeDigits);
        digitsOnly = whole;
        return at + written + (whole ? 0 : 1);
    }
    digitsOnly = false;
    if (!whole && scientificExponent >= 0) {
        // The whole part of a decimal with places is that of the value: a whole number
        // between them would read back as the value too, and be shorter.
        return putWholeAndPlaces(at, decimal.digits, scientificExponent + 1, -exponent, static_cast<uint64_t>(magnitude));
    }
    const int scientific = count + (count > 1 ? 1 : 0) + (scientificExponent <= -100 || scientificExponent >= 100 ? 5 : 4);
    if (whole && count + exponent <= scientific) {
        if (scientificExponent >= 16) return nullptr;
        const uint64_t digits = decimal.digits * kDecimalPowers[exponent];
        if (digits >= kExactWholeLimit) return nullptr;
        digitsOnly = true;
        putLeading(at, digits, count + exponent);
        return at + count + exponent;
    }
    if (!whole && 2 - exponent <= scientific) {
        // "0.", the zeros after the point (at most 3 here), the digits.
        std::memcpy(at, "0.000000", 8);
        putLeading(at - scientificExponent + 1, decimal.digits, count);
        return at + 2 - exponent;
    }
    return putScientific(at, decimal.digits, count, scientificExponent);
}

// Whole numbers and decimals of one or two places, the most common reals in drawings:
// their text without a search. Below 10^13 they have at most 15 significant digits, and
// no other decimal of that few digits reads back as the same double, so if r / 100 reads
// back as the value it is its shortest text (without r's trailing zeros). The scaled
// value's rounding error is below a quarter here, so r is the scaled value rounded, and a
// value further from a decimal of two places than that is not one.
bool isOfTwoPlaces(double magnitude, Decimal& decimal) {
    // The range first: converting a scaled value beyond int64_t (or NaN) is undefined.
    if (!(magnitude < 1e13)) return false;
    const double scaled = magnitude * 100;
    const int64_t r = static_cast<int64_t>(scaled + 0.5);
    const double whole = static_cast<double>(r);
    if (!(std::fabs(scaled - whole) <= scaled * 0x1p-50 && whole / 100 == magnitude && r != 0)) return false;
    // Trailing zeros dropped by branches: waiting for a selection without one would hold
    // up the rest, and a wrong guess costs less here.
    decimal = {static_cast<uint64_t>(r), -2};
    if (decimal.digits % 10 == 0) {
        decimal.digits /= 10, decimal.exponent = -1;
        if (decimal.digits % 10 == 0) {
            decimal.digits /= 10, decimal.exponent = 0;
            if (decimal.digits % 10 == 0) shortest_decimal::dropTrailingZeros(decimal.digits, decimal.exponent);
        }
    }
    return true;
}

}  // namespace

char* putShortestRealOtherThanZero(char* at, double value, bool& digitsOnly) {
    const double magnitude = std::fabs(value);
    const bool negative = std::signbit(value);
    Decimal decimal;
    if (isOfTwoPlaces(magnitude, decimal)) return putDecimal(at, decimal, magnitude, negative, digitsOnly);
    const uint64_t bits = std::bit_cast<uint64_t>(magnitude);
    const int biasedExponent = static_cast<int>(bits >> 52);
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    // Infinities, NaN and -0 (+0 never comes here) are left to to_chars.
    if (biasedExponent != 0x7ff && bits != 0) {
        const uint64_t c = biasedExponent ? fraction | uint64_t{1} << 52 : fraction;
        const int q = biasedExponent ? biasedExponent - 1075 : -1074;
        if (char* end = putDecimal(at, shortestDecimal(c, q), magnitude, negative, digitsOnly)) return end;
    }
    char* const end = std::to_chars(at, at + kShortestRealTextMax, value).ptr;
    digitsOnly = std::none_of(at, end, [](char c) { return c == '.' || c == 'e' || c == 'n'; });
    return end;
}
