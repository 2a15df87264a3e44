// What the older entities look up in the host's working drawing while they draw: the
// width factor of the text style "standard", the linetype "continuous", text widths
// measured in "standard", and the style xrecords under the named-objects dictionary.
// They look in the working drawing also for an entity of another drawing.
#pragma once

#include "annocore/legacy/legacy_row_data.h"
#include "db/db_object_id.h"

class AcGiWorldDraw;

// The x scale of the text style "standard"; a negative value when the table or the style
// cannot be opened.
double StandardStyleWidthFactor();
// The same, 0 when it cannot be read.
double StandardStyleWidthFactorOrZero();
// Sets "continuous" as the sub-entity linetype; nothing when the table cannot be opened.
void SetContinuousLinetype(AcGiWorldDraw* mode);
// Measures texts in "standard": the width of a text's box and its left offset from the
// insertion point, as GetTextWidth gives them, without adding anything to the drawing.
LegacyTextMeasure StandardTextMeasure();
// A copy of the data list of xrecord `record` in dictionary `dictionary` of the
// named-objects dictionary; null when any of them is missing or the list is empty.
resbuf* ReadStyleXrecord(const ACHAR* dictionary, const ACHAR* record);
