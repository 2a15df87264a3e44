// Decimal digits of whole numbers as characters, eight or sixteen at a time, with leading
// zeros: every split of a number into its higher and lower digits is made in all lanes at
// once, dividing by a multiplication with a reciprocal that is exact for the lane's range.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The eight digits of v (below 10^8) as the characters of a 64-bit little-endian word:
// split into halves of four, those into pairs, the pairs into digits.
[[gnu::always_inline]] inline uint64_t eightDigitCharacters(uint32_t v) {
    const uint32_t high = v / 10000;
    const uint64_t fours = high | (uint64_t{v - 10000 * high} << 32);
    const uint64_t hundreds = ((fours * 5243) >> 19) & 0x0000007f0000007f;  // lane / 100
    const uint64_t pairs = hundreds | ((fours - 100 * hundreds) << 16);
    const uint64_t tens = ((pairs * 103) >> 10) & 0x000f000f000f000f;  // lane / 10
    return (tens | ((pairs - 10 * tens) << 8)) + 0x3030303030303030;
}

// The eight digits of high and the eight of low (both below 10^8) written at `at`;
// returns the first eight as a word, as eightDigitCharacters gives them.
[[gnu::always_inline]] inline uint64_t putSixteenDigitCharacters(char* at, uint64_t high, uint64_t low) {
#if defined(__SSE2__)
    // The two halves of eight digits in two 64-bit lanes; their halves of four (x / 10^4 is
    // x * 3518437209 >> 45 below 2^27) in four 32-bit lanes, in the order of the digits.
    const __m128i eights = _mm_set_epi64x(static_cast<int64_t>(low), static_cast<int64_t>(high));
    const __m128i highFours = _mm_srli_epi64(_mm_mul_epu32(eights, _mm_set1_epi64x(3518437209)), 45);
    const __m128i lowFours = _mm_sub_epi64(eights, _mm_mul_epu32(highFours, _mm_set1_epi64x(10000)));
    const __m128i fours = _mm_or_si128(highFours, _mm_slli_epi64(lowFours, 32));
    // Each four in four 16-bit lanes (two fours a register), divided by 1000, 100, 10 and
    // 1 (x / 10^j is (x * m >> 16) >> s below 10^4, the shift made by a multiplication);
    // a digit is its lane less ten times the lane before.
    const __m128i twice = _mm_or_si128(fours, _mm_slli_epi32(fours, 16));
    const __m128i multipliers = _mm_setr_epi16(8389, 5243, static_cast<int16_t>(52429), 0, 8389, 5243,
                                               static_cast<int16_t>(52429), 0);
    const __m128i shifts = _mm_setr_epi16(1 << 9, 1 << 13, 1 << 13, 0, 1 << 9, 1 << 13, 1 << 13, 0);
    const __m128i ones = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const auto digits = [&](__m128i four) {
        const __m128i quotients =
            _mm_or_si128(_mm_mulhi_epu16(_mm_mulhi_epu16(four, multipliers), shifts), _mm_and_si128(four, ones));
        return _mm_sub_epi16(quotients, _mm_mullo_epi16(_mm_slli_epi64(quotients, 16), _mm_set1_epi16(10)));
    };
    const __m128i characters = _mm_or_si128(
        _mm_packus_epi16(digits(_mm_unpacklo_epi32(twice, twice)), digits(_mm_unpackhi_epi32(twice, twice))),
        _mm_set1_epi8('0'));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), characters);
    return static_cast<uint64_t>(_mm_cvtsi128_si64(characters));
#else
    const uint64_t first = eightDigitCharacters(static_cast<uint32_t>(high));
    const uint64_t second = eightDigitCharacters(static_cast<uint32_t>(low));
    std::memcpy(at, &first, 8);
    std::memcpy(at + 8, &second, 8);
    return first;
#endif
}

// The sixteen digits of v (below 10^16) written at `at`; returns the first eight.
[[gnu::always_inline]] inline uint64_t putSixteenDigitCharacters(char* at, uint64_t v) {
    return putSixteenDigitCharacters(at, v / 100000000, v % 100000000);
}
