// A digest of a drawing as its DXF text gives it, blind to the handle values: two drawings
// that differ only in which handles their objects got (as the same changes made again in a
// reused document do) have the same digest, while any other difference in the text, which
// object another one names included, gives another.
#pragma once

#include <cstdint>
#include <string_view>

namespace fuzz {

uint64_t drawingDigest(std::string_view dxfText);

}  // namespace fuzz
