// System variables the drawing itself holds and saves with it (LTSCALE, LIMMIN, LIMMAX,
// INSUNITS): read from and written to the current document's database, so that a value
// set by a command or setvar is the one pictures and saved files use, and a drawing
// opened from a file shows its own values. Internal to the system variables.
#pragma once

#include <optional>

#include "ads/sysvars.h"

// The value the current drawing holds; none for a variable no drawing holds, or when
// there is no drawing.
std::optional<SysVarValue> drawingSysVarValue(const SysVarDef* def);

// Writes a value (already of the variable's type) to the current drawing: none for a
// variable no drawing holds (or no drawing), else whether the drawing took it (LTSCALE
// must be positive, limits finite).
std::optional<bool> storeDrawingSysVar(const SysVarDef* def, const SysVarValue& value);
