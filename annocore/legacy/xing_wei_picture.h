// The first-format tolerance frame (AcDbXingWei) as a list of primitives, from the
// layout its draw made: leader, all-around circle, row frames, the tie line to the base
// point, cell texts, arrowhead, then every row's symbol, value modifier and datum
// modifiers. The draw and explode use the same list; they differ only where a frame
// read from an older record places its texts and letters at fixed offsets on the display
// and stops its cell boundaries at a wider gap.
#pragma once

#include "annocore/legacy/legacy_primitives.h"
#include "annocore/legacy/legacy_tolerance_data.h"

LegacyPicture ToleranceFirstFormatPicture(const LegacyToleranceData& data, bool forExplode);
