// Drawing recorded primitives again into any world draw: each primitive with the traits
// it was recorded with, through the geometry calls that reproduce it (saved proxy
// graphics drawn by a proxy entity, graphics copied from one record to another). Arcs
// that a non-uniform transform made elliptical are drawn as polylines.
#pragma once

#include <vector>

#include "gi/recorded_primitive.h"
#include "gi/world_draw.h"

namespace gi {

HOST_API void replayPrimitives(const std::vector<RecordedPrimitive>& record, AcGiWorldDraw* mode);

}  // namespace gi
