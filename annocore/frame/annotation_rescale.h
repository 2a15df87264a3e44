// zrv_DimEntity_xgbi_lsp: rescales a selection of annotations to a new drawing scale. Each
// annotation's lengths are stored already multiplied by the scale it was placed at, and
// its block records that scale; a rescaled kind gets each of its lengths converted from
// the recorded scale to the new one and records the new scale. Positions, angles, texts
// and colours stay.
#pragma once

#include "db/db_object_id.h"

// (zrv_DimEntity_xgbi_lsp selection-set scale), scale a real greater than 0. Prints the
// argument's message and answers 5000 (RTNONE) when an argument is missing or wrong, else
// 5100 (RTNORM) after the whole selection; members that cannot be opened for write, that
// are no annotations or whose kind has no rescale are left as they are.
int RescaleAnnotations();

// The rescale of one annotation open for write: true when its kind has a rescale and its
// recorded scale is above 0 (it then records newScale), false when it is left unchanged.
bool RescaleAnnotation(AcDbObjectId id, double newScale);
