// The 256-entry colour index table (ACI) and the background-dependent rule for index 7.
// 1-9 are the named colours, 10-249 are 24 hues in 15-degree steps, each in five
// brightness levels at full and half saturation, 250-255 are greys.
#pragma once

#include "base/platform_types.h"

namespace gi {

struct Rgb {
    Adesk::UInt8 r = 0;
    Adesk::UInt8 g = 0;
    Adesk::UInt8 b = 0;

    bool operator==(const Rgb&) const = default;
};

// The colour of an index 1..255 in the table (7 is white there). Index 0 (ByBlock) and
// 256 (ByLayer) have no colour of their own; they and anything out of range give 7's.
HOST_API Rgb aciColor(int index);

// The colour an index is drawn with on a background: 7 is drawn black on a light
// background and white on a dark one.
HOST_API Rgb aciColorOnBackground(int index, Rgb background);

}  // namespace gi
