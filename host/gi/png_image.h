// PNG files of pictures made on a cairo image surface, written as cairo writes them (8-bit
// RGBA, not interlaced) but with the rows filtered and deflated on several threads: a
// large picture's file takes a fraction of the time of one pass. Each row takes the filter
// that makes its bytes smallest, as the PNG library's own choice does; the rows are
// deflated at level 4.
#pragma once

#include <string>

#include "base/platform_types.h"

namespace gi {

// The file bytes of a picture of width x height pixels whose rows are `stride` bytes
// apart and hold cairo's native-endian, premultiplied ARGB32 pixels. Empty when the
// encoder fails.
HOST_API std::string encodePng(const unsigned char* argb, int width, int height, int stride);

}  // namespace gi
