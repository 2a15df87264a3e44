// Plain entities that draw as recorded primitives do: what a proxy keeps as the graphics
// of an entity whose class is not loaded. Circles and arcs in plan stay circles and arcs,
// lines lines, texts texts; every other outline becomes a lightweight polyline (or lines
// when it leaves its plane). Each entity takes the primitive's colour, layer, linetype
// and lineweight.
#pragma once

#include <vector>

#include "gi/recorded_primitive.h"

class AcDbEntity;

// New entities (not in a database) owned by the caller.
std::vector<AcDbEntity*> hostEntitiesFromPrimitives(const std::vector<gi::RecordedPrimitive>& record);
