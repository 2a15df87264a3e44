// The format word of the older tolerance and datum records: the Int32 that the newer
// record form carries where the older one has its first field of the same kind.
#pragma once

#include "base/platform_types.h"

// What the newer form writes.
inline constexpr Adesk::Int32 kLegacyRecordMarker = 20031;
// A value above it at the word's place is the word, whatever it is.
inline constexpr Adesk::Int32 kLegacyFormatBoundary = 2003;
