// Which built-in class an entity of a DXF name is made as, where one DXF name covers
// several classes: POLYLINE (2D, or 3D when flag 8 of group 70 is set) and VERTEX
// (a 3D polyline's when flag 32 is set). Callers that make entities by name (entity
// lists, the DXF reader) ask here; the polylines also take either vertex kind.
#pragma once

#include "base/platform_types.h"

HOST_API const ACHAR* builtInEntityClassName(const ACHAR* dxfName, int flags70);
