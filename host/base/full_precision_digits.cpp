// Nearest decimals of 16 and 17 significant digits and their read-back check, exact in
// unsigned 128-bit integers. A magnitude v = m / 2^k (m < 2^53, k = 3..69 in the accepted
// range) and a decimal D / 10^p compare as D * 2^k and m * 10^p, both below 2^127 here.
#include "base/full_precision_digits.h"

#include <cstring>

#include "base/decimal_powers.h"

namespace {

using u128 = unsigned __int128;

// 10^p for p up to 21 (16 digits below 1e-4, with an estimate of one place too many).
u128 powerOfTen(int places) {
    return places <= 19 ? u128{kDecimalPowers[places]} : u128{kDecimalPowers[19]} * kDecimalPowers[places - 19];
}

constexpr uint64_t kSmallestSignificand = uint64_t{1} << 52;

// v = m / 2^k and scaled = m * 10^p: the decimal D / 10^p nearest to v (ties to even)
// when it reads back as v, that is when it lies within half an ulp of v, a boundary
// counting only for an even m (reading rounds ties to even). D * 2^k is scaled plus or
// minus its remainder, and an ulp of v is 10^p in these units. Powers of two, with a
// narrower gap below them, never come here (below).
[[gnu::always_inline]] inline bool nearestReadingBack(u128 scaled, uint64_t m, int k, int places, uint64_t& digits) {
    const u128 unit = u128{1} << k;
    const u128 rest = scaled & (unit - 1);
    digits = static_cast<uint64_t>(scaled >> k);
    const bool up = rest > (unit >> 1) || (rest == (unit >> 1) && (digits & 1));
    digits += up ? 1 : 0;
    const u128 twiceDistance = (up ? unit - rest : rest) << 1;
    const u128 ulp = powerOfTen(places);
    return twiceDistance < ulp || (twiceDistance == ulp && (m & 1) == 0);
}

}  // namespace

bool fullPrecisionDigits(double magnitude, uint64_t& digits, int& places) {
    if (!(magnitude >= 1e-5 && magnitude < 1e15)) return false;
    uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;  // normal and positive here
    const uint64_t m = (bits & (kSmallestSignificand - 1)) | kSmallestSignificand;
    // Powers of two in the range have exact texts of at most 15 digits (2^49 =
    // 562949953421312, 2^-16 = 0.0000152587890625), so they are not expected here.
    if (m == kSmallestSignificand) return false;
    const int k = 52 - binaryExponent;
    // floor(log10 v) is this estimate or one more; 16 digits of v are m * 10^p / 2^k below
    // 10^16, which an exact comparison tells.
    const int estimate = (binaryExponent * 78913) >> 18;  // floor(binaryExponent * log10(2))
    int p16 = 15 - estimate;
    u128 scaled16 = u128{m} * powerOfTen(p16);
    if (scaled16 >= (u128{kDecimalPowers[16]} << k)) scaled16 = u128{m} * powerOfTen(--p16);

    // A 16-digit decimal ending in 0 (or reaching 10^16) has a shorter form that should have
    // read back already; one of 17 digits ending in 0 would be a 16-digit one. Either is
    // left to the caller's general path.
    if (nearestReadingBack(scaled16, m, k, p16, digits)) {
        places = p16;
        return digits % 10 != 0;
    }
    places = p16 + 1;
    return nearestReadingBack(scaled16 * 10, m, k, places, digits) && digits % 10 != 0;
}
