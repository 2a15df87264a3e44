// The host's 256 colour indices as RGB values (red in the low byte, green in the second,
// blue in the third).
#pragma once

#include "base/platform_types.h"

// 0 for an index outside 0..255.
COLORREF AciToRgb(int index);
