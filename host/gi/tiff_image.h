// Uncompressed TIFF (baseline, version 6) of a picture made on a cairo image surface:
// 8-bit RGB strips, no compression, the resolution given in dots per inch.
#pragma once

#include <cstdint>
#include <string>

#include "base/platform_types.h"

namespace gi {

// The file bytes of a picture of width x height pixels whose rows are `stride` bytes
// apart and hold cairo's native-endian ARGB32 pixels (premultiplied; the pictures here
// are opaque). Empty when the encoder fails.
HOST_API std::string encodeUncompressedTiff(const unsigned char* argb, int width, int height, int stride,
                                            double dotsPerInch = 96.0);

}  // namespace gi
