// Test helper: counts the pixels of a PNG picture that a test looks for.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

// The pixels whose colour (0xRRGGBB) `wanted` accepts; 0 for a file that is not a PNG.
template <class Wanted>
long CountPngPixels(const std::string& png, Wanted wanted) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    long count = 0;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
            for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
                count += wanted(reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF) ? 1 : 0;
    }
    cairo_surface_destroy(surface);
    return count;
}
