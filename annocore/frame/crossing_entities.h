// The wires of one entity type that touch a symbol, found by selecting across a thin
// band (0.005 view heights each side) around every line, circle, arc and ellipse of the
// flattened symbol.
#pragma once

#include "ads/resbuf.h"
#include "db/db_object_id.h"

// Adds each entity of the type (DXF name, "LINE") crossing a band to the target set,
// once. Pieces no longer than 0.01 view heights, and texts, get no band.
void CollectCrossingEntities(AcDbObjectId reference, const wchar_t* typeName, ads_name target);
