// Reading of JPEG files (baseline and progressive, grey or colour) into RGB24 cairo image
// surfaces, decoded by libjpeg. A damaged file gives nothing; it never ends the program.
#pragma once

#include <string>

typedef struct _cairo_surface cairo_surface_t;

// nullptr for a file that is missing or not a readable JPEG image.
cairo_surface_t* readJpegBytes(const std::string& bytes);
