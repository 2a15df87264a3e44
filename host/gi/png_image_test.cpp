// PNG writing: a picture written by encodePng reads back with the pixels of the same
// picture written by cairo's own PNG writer: opaque and translucent pixels, rows that suit
// each filter, and enough rows to be deflated in several parts.
#include "gi/png_image.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct Reading {
    const std::string* bytes;
    size_t at = 0;
};

cairo_status_t readFrom(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reading*>(closure);
    if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(r->bytes->data() + r->at, length, data);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// The premultiplied pixels of PNG bytes as cairo reads them; empty when cairo cannot.
std::vector<uint32_t> pixelsOf(const std::string& png) {
    Reading reading{&png};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readFrom, &reading);
    std::vector<uint32_t> pixels;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x]);
    }
    cairo_surface_destroy(s);
    return pixels;
}

TEST(PngImage, ReadsBackAsCairosOwnFileOfThePicture) {
    // 900 x 700: 2.5 MB of filtered rows, three parts.
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 900, 700);
    cairo_t* cr = cairo_create(picture);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, 900, 500);
    cairo_fill(cr);  // opaque white above, transparent below
    for (int i = 0; i < 300; ++i) {
        cairo_set_source_rgba(cr, (i % 7) / 6.0, (i % 5) / 4.0, (i % 3) / 2.0, i % 4 == 0 ? 0.35 : 1.0);
        cairo_set_line_width(cr, 1 + i % 4);
        cairo_move_to(cr, (i * 37) % 900, (i * 53) % 700);
        cairo_line_to(cr, (i * 91) % 900, (i * 17) % 700);
        cairo_stroke(cr);
    }
    // A gradient and noise, which other filters than "none" suit.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 900, 700);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 1, 0, 0, 0.8);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0, 0, 1, 0.2);
    cairo_set_source(cr, gradient);
    cairo_rectangle(cr, 100, 100, 300, 500);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    cairo_destroy(cr);
    cairo_surface_flush(picture);
    unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 600; y < 700; ++y)
        for (int x = 500; x < 900; ++x) {
            const uint32_t v = static_cast<uint32_t>(std::rand()) & 0xFF;
            reinterpret_cast<uint32_t*>(data + y * stride)[x] = 0xFF000000u | v << 16 | (255 - v) << 8 | (v / 2);
        }
    cairo_surface_mark_dirty(picture);

    std::string theirs;
    ASSERT_EQ(cairo_surface_write_to_png_stream(picture, appendTo, &theirs), CAIRO_STATUS_SUCCESS);
    const std::string ours = gi::encodePng(data, 900, 700, stride);
    cairo_surface_destroy(picture);
    ASSERT_EQ(ours.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    const std::vector<uint32_t> expected = pixelsOf(theirs);
    ASSERT_EQ(expected.size(), 900u * 700u);
    EXPECT_TRUE(pixelsOf(ours) == expected);
    EXPECT_LT(ours.size(), theirs.size() * 11 / 10);
}

TEST(PngImage, NoPictureNoFile) {
    const unsigned char pixel[4] = {0, 0, 0, 0};
    EXPECT_TRUE(gi::encodePng(pixel, 0, 1, 4).empty());
    EXPECT_TRUE(gi::encodePng(pixel, 1, 1, 2).empty());  // rows shorter than their pixels
}

}  // namespace
