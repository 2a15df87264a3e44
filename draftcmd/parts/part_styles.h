// The line styles and spacing of the part drawings: each group of entities takes the
// colour of a drafting key of the base-layer list and a linetype ("粗实线层" outlines,
// "细实线层" thin lines, "点划线层" centre lines, "虚线层" hidden lines); the spacing unit
// of offsets and overhangs is DIMTXT times the drawing scale.
#pragma once

#include "ads/resbuf.h"

// DIMTXT x the drawing scale (asked for once when the drawing has none).
double PartSpacingUnit();
// The key's colour and the linetype made current; with visible other than 1 the hidden
// line key "虚线层" with "dashed" instead.
void UseDraftingKey(const ACHAR* key, const ACHAR* linetype, int visible);
// Before dimensions: linetype "continuous", the layer of the key "尺寸层" current (the
// current layer stays when the key is missing), colour by layer.
void UseDimensionStyle();
