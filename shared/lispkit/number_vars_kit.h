// Number texts and real-valued system variables of the kit.
#pragma once

#include "base/platform_types.h"

// In place: when the text holds a decimal point, trailing zeros are cut and then a
// trailing point (12.500 -> 12.5, 3.000 -> 3); a text without a point stays as it is.
void TrimTrailingZeros(ACHAR* text);
// The variable's value as a real (shorts and longs converted); 0 when the host has no
// such numeric variable.
double GetRealVar(const ACHAR* name);
// The value of a real variable truncated toward zero.
int GetRealVarAsInt(const ACHAR* name);
// DIMTXT x DIMSCALE, a DIMSCALE below 1e-4 in magnitude counting as 1.
double DimTextHeight();
