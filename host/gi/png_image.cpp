// PNG writing (see png_image.h).
#include "gi/png_image.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/side_by_side.h"
#include "gi/deflate_parts.h"
#include "gi/work_threads.h"

namespace gi {
namespace {

void putBigEndian32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void putChunk(std::string& out, const char* type, const std::string& data) {
    putBigEndian32(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.append(type, 4);
    out += data;
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(out.data() + typeAt),
                            static_cast<uInt>(out.size() - typeAt));
    putBigEndian32(out, static_cast<uint32_t>(crc));
}

// One row as straight RGBA bytes (cairo's pixels are premultiplied, alpha on top).
void straightRow(const unsigned char* argb, int width, unsigned char* rgba) {
    const auto* pixels = reinterpret_cast<const uint32_t*>(argb);
    for (int x = 0; x < width; ++x, rgba += 4) {
        const uint32_t p = pixels[x];
        const uint32_t a = p >> 24;
        uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (a == 0) {
            r = g = b = 0;
        } else if (a != 255) {
            r = (r * 255 + a / 2) / a;
            g = (g * 255 + a / 2) / a;
            b = (b * 255 + a / 2) / a;
        }
        rgba[0] = static_cast<unsigned char>(r);
        rgba[1] = static_cast<unsigned char>(g);
        rgba[2] = static_cast<unsigned char>(b);
        rgba[3] = static_cast<unsigned char>(a);
    }
}

unsigned char paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<unsigned char>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Filters a row of n bytes (4 a pixel) against the row above it (zeros for the first):
// out gets the filter's type and the filtered bytes, of the filter whose bytes, taken as
// signed, add up least (the first such). The sums are taken in one pass, and only the
// chosen filter's bytes are written.
void filterRow(const unsigned char* row, const unsigned char* above, size_t n, unsigned char* out) {
    auto magnitude = [](int filtered) {
        const unsigned char f = static_cast<unsigned char>(filtered);
        return f < 128 ? f : 256 - f;
    };
    auto predicted = [&](int type, size_t i) {
        const int a = i >= 4 ? row[i - 4] : 0, b = above[i], c = i >= 4 ? above[i - 4] : 0;
        switch (type) {
        case 1: return a;
        case 2: return b;
        case 3: return (a + b) / 2;
        case 4: return static_cast<int>(paeth(a, b, c));
        default: return 0;
        }
    };
    std::array<long, 5> sums{};
    for (size_t i = 0; i < n; ++i) {
        const int a = i >= 4 ? row[i - 4] : 0, b = above[i], c = i >= 4 ? above[i - 4] : 0;
        sums[0] += magnitude(row[i]);
        sums[1] += magnitude(row[i] - a);
        sums[2] += magnitude(row[i] - b);
        sums[3] += magnitude(row[i] - (a + b) / 2);
        sums[4] += magnitude(row[i] - paeth(a, b, c));
    }
    int best = 0;
    for (int type = 1; type < 5; ++type)
        if (sums[type] < sums[best]) best = type;
    out[0] = static_cast<unsigned char>(best);
    for (size_t i = 0; i < n; ++i) out[1 + i] = static_cast<unsigned char>(row[i] - predicted(best, i));
}

}  // namespace

std::string encodePng(const unsigned char* argb, int width, int height, int stride) {
    if (width <= 0 || height <= 0 || stride < 4 * width) return {};
    const size_t rowBytes = 4 * static_cast<size_t>(width);
    std::string filtered((rowBytes + 1) * static_cast<size_t>(height), '\0');
    // Rows are filtered in runs side by side; each run reads the row above its first.
    const int runs = std::clamp(workThreads(8, 16), 1, height);
    auto filterRun = [&](int run) {
        const int first = height * run / runs, last = height * (run + 1) / runs;
        std::vector<unsigned char> above(rowBytes, 0), row(rowBytes);
        if (first > 0) straightRow(argb + static_cast<std::ptrdiff_t>(first - 1) * stride, width, above.data());
        for (int y = first; y < last; ++y) {
            straightRow(argb + static_cast<std::ptrdiff_t>(y) * stride, width, row.data());
            filterRow(row.data(), above.data(), rowBytes,
                      reinterpret_cast<unsigned char*>(filtered.data()) + static_cast<size_t>(y) * (rowBytes + 1));
            std::swap(row, above);
        }
    };
    hostRunSideBySide(static_cast<size_t>(runs), [&](size_t run) { filterRun(static_cast<int>(run)); });
    // Level 4: a third of the default level's time on a drawing's picture, for some 6 % more.
    const auto deflated = deflateInParts(filtered, 4, Z_DEFAULT_STRATEGY);
    if (!deflated) return {};

    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    putBigEndian32(header, static_cast<uint32_t>(width));
    putBigEndian32(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", *deflated);
    putChunk(out, "IEND", "");
    return out;
}

}  // namespace gi
