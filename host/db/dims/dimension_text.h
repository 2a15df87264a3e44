// The text of a dimension: the measured value formatted as the dimension variables ask
// (units, decimals, zero suppression, linear factor, prefix and suffix), and the shown
// text from the user's text, where "<>" stands for the measured value, "" means the
// measured value alone and " " means no text.
#pragma once

#include <string>

#include "base/platform_types.h"
#include "db/dims/dim_variables.h"

enum class DimMeasureKind { Linear, Radius, Diameter, Angle };

// The measured value as text: lengths × DIMLFAC in DIMUNIT with DIMDEC places and DIMZIN,
// with "R" before radii, "%%c" before diameters, angles in degrees (DIMADEC places,
// DIMAZIN) followed by "%%d"; DIMPOST replaces its "<>" with the value, or follows it.
HOST_API std::wstring measuredDimensionText(double value, DimMeasureKind kind, const DimVars& vars);

// The text shown for the user's text and the measured text.
HOST_API std::wstring shownDimensionText(const std::wstring& userText, const std::wstring& measured);
