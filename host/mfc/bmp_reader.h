// Reading of uncompressed BMP files (1, 4, 8, 24 and 32 bits per pixel, bottom-up or
// top-down) into RGB24 cairo image surfaces.
#pragma once

#include <string>

typedef struct _cairo_surface cairo_surface_t;

// nullptr for a file that is missing or not such a bitmap.
cairo_surface_t* readBmpFile(const std::string& nativePath);
cairo_surface_t* readBmpBytes(const std::string& bytes);
