// Shortest round-trip text of doubles: a direct path for values in fixed notation (of at
// most 15 significant digits, or 16 and 17 found exactly), std::to_chars for the rest.
#include "base/shortest_real_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/decimal_powers.h"
#include "base/full_precision_digits.h"

namespace {

constexpr int kMaxPlaces = 20;
constexpr double kPowersOfTen[kMaxPlaces + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                                  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                                  1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20};
// Decimals of up to 15 significant digits: no two of them read back as the same double, so
// the one that reads back as the value is its shortest text.
constexpr double kDigitsLimit = 1e15;
// Below this to_chars always prefers scientific notation ("1.5e-05").
constexpr double kSmallestFixed = 1e-5;

// The eight digits of v (below 10^8, leading zeros kept) as the characters of a 64-bit
// little-endian word: split into halves of four, those into pairs, the pairs into digits,
// every lane at once (each split multiplies by a reciprocal exact for its lane's range).
[[gnu::always_inline]] inline uint64_t eightDigitCharacters(uint32_t v) {
    const uint32_t high = v / 10000;
    const uint64_t fours = high | (uint64_t{v - 10000 * high} << 32);
    const uint64_t hundreds = ((fours * 5243) >> 19) & 0x0000007f0000007f;  // lane / 100
    const uint64_t pairs = hundreds | ((fours - 100 * hundreds) << 16);
    const uint64_t tens = ((pairs * 103) >> 10) & 0x000f000f000f000f;  // lane / 10
    return (tens | ((pairs - 10 * tens) << 8)) + 0x3030303030303030;
}

// r (below 10^17) as 24 digits with leading zeros, in whole words, followed by 24 bytes
// that copies of 16 or 24 bytes from within the digits may read.
struct PaddedDigits {
    char text[48] = {};
    static constexpr int kEnd = 24;
    explicit PaddedDigits(uint64_t r) {
        constexpr uint64_t kZeros = 0x3030303030303030;
        const uint64_t low = eightDigitCharacters(static_cast<uint32_t>(r % 100000000));
        std::memcpy(text + 16, &low, 8);
        const uint64_t high = r / 100000000;
        const uint64_t middle = high ? eightDigitCharacters(static_cast<uint32_t>(high % 100000000)) : kZeros;
        const uint64_t top = kZeros + (high / 100000000 << 56);  // one digit at most: its last character
        std::memcpy(text + 8, &middle, 8);
        std::memcpy(text, &top, 8);
    }
    // The last `count` digits.
    const char* last(int count) const { return text + kEnd - count; }
};

// The number of digits of r (below 10^17): its bit width times log10(2) gives it or one
// less, and one comparison tells which.
int digitCount(uint64_t r) {
    const int estimate = ((64 - std::countl_zero(r | 1)) * 1233) >> 12;
    return estimate + (r >= kDecimalPowers[estimate] ? 1 : 0);
}

// floor(log10(m)) or one less, from m's binary exponent (m a positive normal double).
int decimalExponentAtMost(double m) {
    uint64_t bits;
    std::memcpy(&bits, &m, sizeof bits);
    const int binaryExponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    return (binaryExponent * 78913) >> 18;  // floor(binaryExponent * log10(2))
}

// Removes up to `places` trailing zeros of r, one place each.
void dropTrailingZeros(uint64_t& r, int& places) {
    if (places >= 8 && r % 100000000 == 0) r /= 100000000, places -= 8;
    if (places >= 4 && r % 10000 == 0) r /= 10000, places -= 4;
    if (places >= 2 && r % 100 == 0) r /= 100, places -= 2;
    if (places >= 1 && r % 10 == 0) r /= 10, places -= 1;
}

// The text of r / 10^places in fixed notation, when to_chars would choose it; else null.
char* putFixed(char* at, uint64_t r, int places, bool negative) {
    // to_chars prefers scientific notation when it is strictly shorter: "1e+06" for a
    // million, "1e-04" for 0.0001 (the exponent has two digits here). With places the last
    // digit is not 0.
    const int count = digitCount(r);
    int significant = count;
    if (places == 0)
        for (uint64_t rest = r; significant > 1 && rest % 10 == 0; rest /= 10) --significant;
    const int scientific = significant + (significant > 1 ? 1 : 0) + 4;
    const int fixed = places == 0 ? count : std::max(count, places + 1) + 1;
    if (fixed > scientific) return nullptr;
    if (negative) *at++ = '-';
    // The whole part (at least "0"), the point, the places with their leading zeros, each
    // copied in whole words: the bytes past the text are left for the caller to overwrite.
    const PaddedDigits digits(r);
    if (places == 0) {
        std::memcpy(at, digits.last(count), 16);  // count <= 15 below 10^15
    } else if (count > places) {
        const int wholeDigits = count - places;  // at most 15, and places at most 16 then
        std::memcpy(at, digits.last(count), 16);
        at[wholeDigits] = '.';
        std::memcpy(at + wholeDigits + 1, digits.last(places), 16);
    } else {
        std::memcpy(at, "0.", 2);
        std::memcpy(at + 2, digits.last(places), 24);  // places <= count + 3 <= 20
    }
    return at + fixed;
}

}  // namespace

char* putShortestRealOtherThanZero(char* at, double value, bool& digitsOnly) {
    const double magnitude = std::fabs(value);
    // NaN fails the comparisons; -0 is written by to_chars with its sign.
    if (magnitude >= kSmallestFixed && magnitude < kDigitsLimit) {
        // r / 10^places, correctly rounded as reading the text is, must be the value itself.
        // Rounding errors of the scaled value are below a quarter here, so r is the scaled
        // value rounded (and nothing with places reads back as the value when it is further
        // from a whole number than that).
        const auto readsBack = [magnitude](int places, uint64_t& r) {
            const double scaled = magnitude * kPowersOfTen[places];
            r = static_cast<uint64_t>(static_cast<int64_t>(scaled + 0.5));
            const double whole = static_cast<double>(r);
            const bool nearWhole = scaled < kDigitsLimit && std::fabs(scaled - whole) <= scaled * 0x1p-50;
            // With few places most values are far from a whole number; with 15 digits about
            // half of the values of many digits are near one, unforeseeably, so the division
            // is made for all (no branch between the tests).
            return places <= 2 ? nearWhole && whole / kPowersOfTen[places] == magnitude
                               : nearWhole & (whole / kPowersOfTen[places] == magnitude);
        };
        // Whole numbers and decimals of one or two places, the most common, are tried first,
        // all at once with two places (below 1e13 they have at most 15 digits then, and no
        // other decimal of that few digits reads back as the value); then the value's 15
        // significant digits: if they read back as the value, they are its shortest text
        // without their trailing zeros; if not, it needs 16 or 17 digits.
        uint64_t r = 0;
        int places = 2;
        if (readsBack(places, r)) {
            if (r % 10 == 0) r /= 10, --places;
            if (r % 10 == 0) r /= 10, --places;
        } else {
            places = 14 - decimalExponentAtMost(magnitude);
            places -= magnitude * kPowersOfTen[places] >= kDigitsLimit ? 1 : 0;  // as often as not: no branch
            if (!readsBack(places, r)) {
                if (!fullPrecisionDigits(magnitude, r, places)) places = -1;
            } else {
                dropTrailingZeros(r, places);
            }
        }
        if (places >= 0)
            if (char* end = putFixed(at, r, places, value < 0)) {
                digitsOnly = places == 0;
                return end;
            }
    }
    char* const end = std::to_chars(at, at + kShortestRealTextMax, value).ptr;
    digitsOnly = std::none_of(at, end, [](char c) { return c == '.' || c == 'e' || c == 'n'; });
    return end;
}
