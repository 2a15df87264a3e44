// The traits an entity draws with: its colour index, layer, linetype, linetype scale and
// lineweight. A nested entity (inside a block reference) takes the values of the one that
// draws it where it says ByBlock (colour 0, lineweight ByBlock, the ByBlock linetype), the
// value of that one's layer where that one says ByLayer, and its layer where it lies on
// layer "0".
#pragma once

#include "gi/recorded_primitive.h"

class AcGiDrawable;

namespace gi {

// Sets traits from the drawable's properties when it is an entity; returns whether it was.
bool applyEntityTraits(const AcGiDrawable* drawable, PrimitiveTraits& traits);

// Replaces the ByBlock values of a nested drawable's traits with the outer traits (with
// the outer layer's values where those are ByLayer).
// layerZero and byBlockLinetype are the drawing's ids (null when there is no drawing).
void inheritByBlockTraits(PrimitiveTraits& traits, const PrimitiveTraits& outer, AcDbObjectId layerZero,
                          AcDbObjectId byBlockLinetype);

// The drawing ids inheritByBlockTraits needs, for a drawable that is an entity.
bool drawingByBlockIds(const AcGiDrawable* drawable, AcDbObjectId& layerZero, AcDbObjectId& byBlockLinetype);

}  // namespace gi
