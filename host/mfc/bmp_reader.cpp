// BMP decoding: file header, info header, palette, rows padded to 4 bytes.
#include "mfc/bmp_reader.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace {
// Turns the bytes of an uncompressed BMP into a cairo surface: the little-endian fields are read,
// checked against limits and the buffer's size, the palette is loaded, and the rows are converted
// pixel by pixel. readBmpFile loads a whole file and hands it to readBmpBytes, where the checks
// and the conversion happen. A palette index past the palette leaves readBmpBytes as
// std::out_of_range, and readBmpFile turns that into nullptr. The byte readers test no bounds, so
// the size checks must come before the reads they cover.
uint32_t u32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) | (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16) | (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24);
}
uint16_t u16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}
}  // namespace

cairo_surface_t* readBmpBytes(const std::string& b) {
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return nullptr;
    uint32_t dataOffset = u32(b, 10);
    uint32_t headerSize = u32(b, 14);
    int32_t width = static_cast<int32_t>(u32(b, 18));
    int32_t height = static_cast<int32_t>(u32(b, 22));
    uint16_t bits = u16(b, 28);
    uint32_t compression = u32(b, 30);
    uint32_t colours = u32(b, 46);
    if (width <= 0 || height == 0 || width > 16384 || std::abs(height) > 16384) return nullptr;
    if (compression != 0 && !(compression == 3 && bits == 32)) return nullptr;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return nullptr;
    const bool topDown = height < 0;
    const int rows = std::abs(height);
    std::vector<uint32_t> palette;
    if (bits <= 8) {
        // A colour count of 0 stands for the full table of the depth: 16 entries at 4 bits.
        size_t count = colours ? colours : (1u << bits);
        size_t at = 14 + headerSize;
        if (at + count * 4 > b.size()) return nullptr;
        for (size_t i = 0; i < count; ++i) palette.push_back(u32(b, at + i * 4) & 0xFFFFFF);
    }
    // Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 gives
    // 3 words, so 12 bytes.
    const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    if (dataOffset + stride * rows > b.size()) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, rows);
    cairo_surface_flush(s);
    unsigned char* out = cairo_image_surface_get_data(s);
    const int outStride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < rows; ++y) {
        // A positive height means the bottom row is stored first: with 10 rows, y = 0 reads stored
        // row 9.
        const unsigned char* row = reinterpret_cast<const unsigned char*>(b.data()) + dataOffset + stride * (topDown ? y : rows - 1 - y);
        auto* dst = reinterpret_cast<uint32_t*>(out + static_cast<size_t>(y) * outStride);
        for (int x = 0; x < width; ++x) {
            uint32_t px = 0;
            switch (bits) {
            // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 shifted right by 5.
            case 1: px = palette.at((row[x / 8] >> (7 - x % 8)) & 1); break;
            case 4: px = palette.at((row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF); break;
            case 8: px = palette.at(row[x]); break;
            case 24: px = row[x * 3] | (row[x * 3 + 1] << 8) | (row[x * 3 + 2] << 16); break;
            case 32: px = row[x * 4] | (row[x * 4 + 1] << 8) | (row[x * 4 + 2] << 16); break;
            }
            dst[x] = px;  // BMP stores blue, green, red: the same order as the surface's pixels
        }
    }
    // Cairo must be told that the pixel memory was written directly. The caller owns the returned
    // surface.
    cairo_surface_mark_dirty(s);
    return s;
}

cairo_surface_t* readBmpFile(const std::string& nativePath) {
    std::ifstream in(nativePath, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    try {
        return readBmpBytes(bytes.str());
    } catch (const std::out_of_range&) {
        return nullptr;  // a palette index past the palette
    }
}
