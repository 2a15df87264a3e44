// Shortest round-trip text of doubles: a direct path for values of at most 15 significant
// digits in fixed notation, std::to_chars for the rest.
#include "base/shortest_real_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kMaxPlaces = 15;
constexpr double kPowersOfTen[kMaxPlaces + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// Decimals of up to 15 significant digits: no two of them read back as the same double, so
// the one that reads back as the value is its shortest text.
constexpr double kDigitsLimit = 1e15;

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
            uint64_t r = static_cast<uint64_t>(scaled + 0.5);
            const double whole = static_cast<double>(r);
            if (std::fabs(scaled - whole) > scaled * 0x1p-50 || whole / kPowersOfTen[places] != magnitude) continue;
            char digits[16];
            char* first = digits + sizeof digits;
            do {
                *--first = static_cast<char>('0' + r % 10);
                r /= 10;
            } while (r != 0);
            const ptrdiff_t count = digits + sizeof digits - first;
            // to_chars prefers scientific notation when it is strictly shorter: "1e+06" for a
            // million, "1e-04" for 0.0001 (the exponent has two digits here). With the fewest
            // places the last digit is not 0 unless there are no places.
            ptrdiff_t significant = count;
            if (places == 0)
                while (significant > 1 && first[significant - 1] == '0') --significant;
            const ptrdiff_t scientific = significant + (significant > 1 ? 1 : 0) + 4;
            const ptrdiff_t fixed = places == 0 ? count : std::max<ptrdiff_t>(count, places + 1) + 1;
            if (fixed > scientific) break;
            if (value < 0) *at++ = '-';
            digitsOnly = places == 0;
            if (places == 0) return std::copy(first, digits + sizeof digits, at);
            if (count <= places) {
                *at++ = '0';
                *at++ = '.';
                at = std::fill_n(at, places - count, '0');
                return std::copy(first, digits + sizeof digits, at);
            }
            at = std::copy(first, digits + sizeof digits - places, at);
            *at++ = '.';
            return std::copy(digits + sizeof digits - places, digits + sizeof digits, at);
        }
    }
    char* const end = std::to_chars(at, at + kShortestRealTextMax, value).ptr;
    digitsOnly = std::none_of(at, end, [](char c) { return c == '.' || c == 'e' || c == 'n'; });
    return end;
}
