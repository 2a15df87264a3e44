// Shortest round-trip text of doubles: a direct path for values of at most 15 significant
// digits in fixed notation, std::to_chars for the rest.
#include "base/shortest_real_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kMaxPlaces = 15;
constexpr double kPowersOfTen[kMaxPlaces + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// Decimals of up to 15 significant digits: no two of them read back as the same double, so
// the one that reads back as the value is its shortest text.
constexpr double kDigitsLimit = 1e15;

struct DigitPairs {
    char text[200];
};
constexpr DigitPairs makeDigitPairs() {
    DigitPairs pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs.text[2 * i] = static_cast<char>('0' + i / 10);
        pairs.text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}
constexpr DigitPairs kDigitPairs = makeDigitPairs();

// Writes the last `count` digits of r (leading zeros kept) so that they end at `end`, two at a
// time; returns r without them.
uint64_t putLastDigits(char* end, uint64_t r, int count) {
    for (; count >= 2; count -= 2, r /= 100) {
        end -= 2;
        std::memcpy(end, &kDigitPairs.text[2 * (r % 100)], 2);
    }
    if (count == 1) {
        *--end = static_cast<char>('0' + r % 10);
        r /= 10;
    }
    return r;
}

int digitCount(uint64_t r) {
    int count = 1;
    for (uint64_t bound = 10; count < 16 && r >= bound; bound *= 10) ++count;
    return count;
}

}  // namespace

char* putShortestReal(char* at, double value, bool& digitsOnly) {
    const double magnitude = std::fabs(value);
    // NaN fails the comparison; -0 is written by to_chars with its sign.
    if (magnitude < kDigitsLimit && !(value == 0 && std::signbit(value))) {
        // The fewest decimal places whose text reads back as the value: magnitude * 10^places
        // must be within rounding of a whole number r, and r / 10^places (correctly rounded,
        // as reading the text is) must be the value itself. Rounding errors are below a
        // quarter here, so r is the scaled value rounded.
        for (int places = 0; places <= kMaxPlaces; ++places) {
            const double scaled = magnitude * kPowersOfTen[places];
            if (scaled >= kDigitsLimit) break;
            uint64_t r = static_cast<uint64_t>(static_cast<int64_t>(scaled + 0.5));
            const double whole = static_cast<double>(r);
            if (std::fabs(scaled - whole) > scaled * 0x1p-50 || whole / kPowersOfTen[places] != magnitude) continue;
            // to_chars prefers scientific notation when it is strictly shorter: "1e+06" for a
            // million, "1e-04" for 0.0001 (the exponent has two digits here). With the fewest
            // places the last digit is not 0 unless there are no places.
            const int count = digitCount(r);
            int significant = count;
            if (places == 0)
                for (uint64_t rest = r; significant > 1 && rest % 10 == 0; rest /= 10) --significant;
            const int scientific = significant + (significant > 1 ? 1 : 0) + 4;
            const int fixed = places == 0 ? count : std::max(count, places + 1) + 1;
            if (fixed > scientific) break;
            if (value < 0) *at++ = '-';
            digitsOnly = places == 0;
            // The whole part (at least "0"), the point, the places with their leading zeros.
            const int wholeDigits = places == 0 ? fixed : fixed - places - 1;
            r = putLastDigits(at + fixed, r, places);
            if (places > 0) at[wholeDigits] = '.';
            putLastDigits(at + wholeDigits, r, wholeDigits);
            return at + fixed;
        }
    }
    char* const end = std::to_chars(at, at + kShortestRealTextMax, value).ptr;
    digitsOnly = std::none_of(at, end, [](char c) { return c == '.' || c == 'e' || c == 'n'; });
    return end;
}
