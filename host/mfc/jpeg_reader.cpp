// JPEG decoding with libjpeg from memory; errors jump back out of the library instead of
// ending the process.
#include "mfc/jpeg_reader.h"

#include <cairo.h>

#include <csetjmp>
#include <cstdio>
#include <cstdint>
#include <vector>

#include <jpeglib.h>

namespace {

// Turns JPEG bytes held in memory into an RGB24 cairo surface that the caller must destroy.
// readJpegBytes checks the leading marker, lets Decode unpack the picture into a plain vector,
// then copies that into the surface row by row. A fatal libjpeg error jumps from the handler back
// into Decode, which frees its buffer and the decoder and returns false. The handler casts the
// library's jpeg_error_mgr pointer to this struct, so base must stay the first member.
struct JumpingErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return. The jump is valid only while Decode is still
// running, since its frame holds the jump buffer.
void JumpOnError(j_common_ptr info) { std::longjmp(reinterpret_cast<JumpingErrorManager*>(info->err)->jump, 1); }
void Silent(j_common_ptr, int) {}
void SilentOutput(j_common_ptr) {}

// At this limit the pixel vector reaches 16384 * 16384 * 4 bytes, which is 1 GiB.
constexpr JDIMENSION kLargestSide = 16384;

// Decodes into `pixels` (0x00RRGGBB per pixel); false on any error. Kept free of objects
// with destructors, since the library's errors leave it by longjmp.
bool Decode(const unsigned char* data, unsigned long size, std::vector<uint32_t>* pixels, int* width, int* height) {
    jpeg_decompress_struct info;
    JumpingErrorManager errors;
    // This call fills in every default handler, so the replacements have to be assigned after it.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpOnError;
    errors.base.emit_message = Silent;
    errors.base.output_message = SilentOutput;
    // The pointer changes after setjmp, and a local that is not volatile would have an
    // indeterminate value after the jump, making the delete below unreliable.
    JSAMPLE* volatile row = nullptr;
    if (setjmp(errors.jump)) {
        delete[] row;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width == 0 || info.image_height == 0 ||
        info.image_width > kLargestSide || info.image_height > kLargestSide) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Asking for RGB makes grey pictures arrive with three samples a pixel too, as the buffer size
    // and the loop below expect.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *width = static_cast<int>(info.output_width);
    *height = static_cast<int>(info.output_height);
    pixels->assign(static_cast<size_t>(*width) * static_cast<size_t>(*height), 0);
    row = new JSAMPLE[static_cast<size_t>(info.output_width) * 3];
    while (info.output_scanline < info.output_height) {
        // Reading a line advances output_scanline, so the row number is taken first.
        const JDIMENSION y = info.output_scanline;
        JSAMPROW rows[1] = {const_cast<JSAMPLE*>(row)};
        jpeg_read_scanlines(&info, rows, 1);
        for (JDIMENSION x = 0; x < info.output_width; ++x)
            (*pixels)[static_cast<size_t>(y) * info.output_width + x] =
                (static_cast<uint32_t>(row[3 * x]) << 16) | (static_cast<uint32_t>(row[3 * x + 1]) << 8) | row[3 * x + 2];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    delete[] row;
    return true;
}

}  // namespace

cairo_surface_t* readJpegBytes(const std::string& bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
        return nullptr;
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    if (!Decode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()), &pixels,
                &width, &height))
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // cairo reports failure through an error surface rather than a null pointer, so the status is
    // tested, and that surface is released as well.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // The stride may exceed width * 4, so each row is found through it.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) line[x] = pixels[static_cast<size_t>(y) * width + x];
    }
    // cairo has to be told that the pixels were written behind its back.
    cairo_surface_mark_dirty(surface);
    return surface;
}
