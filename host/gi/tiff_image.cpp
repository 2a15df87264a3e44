// The TIFF encoder writes through libtiff's client interface into memory, so that the
// caller writes the whole file at once (a failed write leaves no partial file).
#include "gi/tiff_image.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace gi {
namespace {

// A growing byte string with a write position, which libtiff sees only as an opaque handle passed
// back to the callbacks below. encodeUncompressedTiff owns it on its stack, so it outlives the
// TIFF handle.
struct MemoryFile {
    std::string bytes;
    toff_t position = 0;
};

tsize_t readMemory(thandle_t, tdata_t, tsize_t) { return 0; }

tsize_t writeMemory(thandle_t handle, tdata_t data, tsize_t size) {
    auto* file = static_cast<MemoryFile*>(handle);
    // The string grows only when a write ends past it, since libtiff also seeks back to patch
    // offsets already written: 4 bytes at position 4 of a 100-byte file replace bytes 4 to 7 and
    // leave the size at 100.
    const size_t end = static_cast<size_t>(file->position) + static_cast<size_t>(size);
    if (file->bytes.size() < end) file->bytes.resize(end);
    std::memcpy(file->bytes.data() + file->position, data, static_cast<size_t>(size));
    file->position = end;
    return size;
}

toff_t seekMemory(thandle_t handle, toff_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(handle);
    if (whence == SEEK_CUR) offset += file->position;
    if (whence == SEEK_END) offset += file->bytes.size();
    file->position = offset;
    return offset;
}

int closeMemory(thandle_t) { return 0; }
toff_t sizeMemory(thandle_t handle) { return static_cast<MemoryFile*>(handle)->bytes.size(); }
// Zero tells libtiff that the file cannot be mapped.
int mapMemory(thandle_t, tdata_t*, toff_t*) { return 0; }
void unmapMemory(thandle_t, tdata_t, toff_t) {}

}  // namespace

std::string encodeUncompressedTiff(const unsigned char* argb, int width, int height, int stride,
                                   double dotsPerInch) {
    if (!argb || width <= 0 || height <= 0) return {};
    MemoryFile file;
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    TIFF* tiff = TIFFClientOpen("plot.tif", "w", &file, readMemory, writeMemory, seekMemory, closeMemory,
                                sizeMemory, mapMemory, unmapMemory);
    if (!tiff) return {};
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(height));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, static_cast<float>(dotsPerInch));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, static_cast<float>(dotsPerInch));
    // The default strip size is worked out from the row size, so width, samples, bits and planar
    // layout must be set before this.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    bool ok = true;
    for (int y = 0; y < height && ok; ++y) {
        const auto* pixels = reinterpret_cast<const uint32_t*>(argb + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[x];
            // Shifting the whole value works in either byte order: 0xFF204060 gives 0x20, 0x40,
            // 0x60, and the top alpha byte is dropped.
            row[3 * x] = static_cast<unsigned char>(p >> 16);
            row[3 * x + 1] = static_cast<unsigned char>(p >> 8);
            row[3 * x + 2] = static_cast<unsigned char>(p);
        }
        ok = TIFFWriteScanline(tiff, row.data(), static_cast<uint32_t>(y), 0) == 1;
    }
    // Closing writes what is still buffered and the directory through the callbacks, so file.bytes
    // is complete only afterwards. It also runs after a failed row, to release the handle.
    TIFFClose(tiff);
    return ok ? file.bytes : std::string();
}

}  // namespace gi
