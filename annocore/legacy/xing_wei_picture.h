// The first-format tolerance frame (AcDbXingWei) as lists of primitives, from the layout
// its draw made, for its draw and explode alike: the frame (leader, all-around circle,
// row frames, the tie line to the base point, cell texts, arrowhead) and the cell marks
// (every row's symbol, value modifier and datum modifiers). The display of a frame read
// from an older record places its texts at fixed offsets and stops its cell boundaries
// at a wider gap; explode does not.
#pragma once

#include "annocore/legacy/legacy_primitives.h"
#include "annocore/legacy/legacy_tolerance_data.h"

LegacyPicture ToleranceFirstFormatFrame(const LegacyToleranceData& data, bool forExplode);
// The marks with rows along x (else along y, read upward) and their letters centred by
// the measured widths (else at the older fixed offsets).
LegacyPicture ToleranceFirstFormatMarks(const LegacyToleranceData& data, bool rowsAlongX, bool measuredLetters);
