// Single DXF code/value lines formatted into a char buffer that has room for them: the
// pieces DxfTextOut's most frequent lines are made of, inline so that a group written
// through the filer costs few calls.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/platform_types.h"
#include "base/shortest_real_text.h"

namespace dxftext {

// A code line is at most "-2147483648\n".
inline constexpr size_t kCodeLineMax = 12;
// A handle's line: up to 16 hexadecimal digits.
inline constexpr size_t kHandleLineMax = kCodeLineMax + 17;
// An integer's line: up to 20 characters.
inline constexpr size_t kIntegerLineMax = kCodeLineMax + 21;

// The code lines of codes 0-999: the code right-aligned in three places, as DXF writers
// do, and its line break.
struct ShortCodeLines {
    char lines[1000][4];
};
constexpr ShortCodeLines makeShortCodeLines() {
    ShortCodeLines table{};
    for (int code = 0; code < 1000; ++code) {
        table.lines[code][0] = code >= 100 ? static_cast<char>('0' + code / 100) : ' ';
        table.lines[code][1] = code >= 10 ? static_cast<char>('0' + code / 10 % 10) : ' ';
        table.lines[code][2] = static_cast<char>('0' + code % 10);
        table.lines[code][3] = '\n';
    }
    return table;
}
// (Internal to each file that uses it: read without a look-up of its address.)
constexpr ShortCodeLines kShortCodeLines = makeShortCodeLines();

// Every byte's two upper-case hexadecimal digits.
struct HexPairs {
    char pairs[256][2];
};
constexpr HexPairs makeHexPairs() {
    constexpr char digits[] = "0123456789ABCDEF";
    HexPairs table{};
    for (int b = 0; b < 256; ++b) {
        table.pairs[b][0] = digits[b >> 4];
        table.pairs[b][1] = digits[b & 15];
    }
    return table;
}
constexpr HexPairs kHexPairs = makeHexPairs();

// The code line of a code beyond 0-999 (extended data, negative codes).
HOST_API char* putLongCode(char* at, int code);

// Writes the code line; returns where the value goes.
inline char* putCode(char* at, int code) {
    if (static_cast<unsigned>(code) >= 1000) [[unlikely]]
        return putLongCode(at, code);
    std::memcpy(at, kShortCodeLines.lines[code], 4);
    return at + 4;
}

// A handle's value line: upper-case hexadecimal without leading zeros.
inline char* putHandleValue(char* at, uint64_t handle) {
    const int count = handle == 0 ? 1 : (std::bit_width(handle) + 3) / 4;
    char* digit = at + count;
    *digit = '\n';
    char* const end = digit + 1;
    for (; digit - at >= 2; handle >>= 8) {
        digit -= 2;
        std::memcpy(digit, kHexPairs.pairs[handle & 0xFF], 2);
    }
    if (digit != at) *at = kHexPairs.pairs[handle & 15][1];
    return end;
}

// A real's code line and value line: the shortest round-trip text, whole numbers with a
// ".0" as DXF readers expect of a real.
inline constexpr size_t kRealLineMax = kCodeLineMax + kShortestRealTextMax + 3;
inline char* putRealLine(char* at, int code, double value) {
    bool digitsOnly = false;
    at = putShortestReal(putCode(at, code), value, digitsOnly);
    if (digitsOnly) {
        *at++ = '.';
        *at++ = '0';
    }
    *at++ = '\n';
    return at;
}

// Printable ASCII and DEL go into a line as they are; controls and other characters are
// converted first.
inline bool isPlainAscii(wchar_t c) { return static_cast<uint32_t>(c) - 0x20u < 0x60u; }

#if defined(__SSE2__) && WCHAR_MAX > 0xFFFF
// Narrows four characters if all are plain ASCII: packed to 16 bits with signed
// saturation, which keeps every other character out of 0x20-0x7F, then to bytes.
inline bool narrowFourPlain(const wchar_t* from, char* to) {
    const __m128i wide = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i shorts = _mm_packs_epi32(wide, wide);
    const __m128i other = _mm_or_si128(_mm_cmplt_epi16(shorts, _mm_set1_epi16(0x20)),
                                       _mm_cmpgt_epi16(shorts, _mm_set1_epi16(0x7F)));
    if (_mm_movemask_epi8(other) != 0) return false;
    const int32_t bytes = _mm_cvtsi128_si32(_mm_packus_epi16(shorts, shorts));
    std::memcpy(to, &bytes, 4);
    return true;
}
#endif

// Narrows the plain ASCII at the start of count characters into to; returns how many.
inline size_t narrowPlainAscii(const wchar_t* from, size_t count, char* to) {
    size_t n = 0;
#if defined(__SSE2__) && WCHAR_MAX > 0xFFFF
    if (count >= 4) {
        for (; n + 4 <= count; n += 4)
            if (!narrowFourPlain(from + n, to + n)) break;
        // The last few again with the four before them.
        if (n + 4 > count && n != count && narrowFourPlain(from + count - 4, to + count - 4)) n = count;
    }
#endif
    for (; n < count && isPlainAscii(from[n]); ++n) to[n] = static_cast<char>(from[n]);
    return n;
}

}  // namespace dxftext
