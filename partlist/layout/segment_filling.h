// Filling a frame's recorded segments with the rows of a parts list, row after row,
// bottom-up or top-down, a header insert at the head of each segment that wants one.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "mfc/collections.h"

// Drops the segments whose start equals their end, with their header flags (a flag array
// shorter than the segments keeps its length beyond them).
void DropEmptySegments(AcGePoint3dArray& starts, AcGePoint3dArray& ends, CUIntArray& headerFlags);

// Segments whose start equals their end are skipped. The first header goes to segment 1, the later header to segment 2 and copies of it to
// further segments; headers that stay unused are erased. Nothing moves for an empty row
// list, empty or unequal point arrays, or a first row of no height.
void LayoutRowsInSegments(const AcDbObjectIdArray& rows, AcGePoint3dArray starts, AcGePoint3dArray ends,
                          AcDbObjectId firstHeader, AcDbObjectId laterHeader, const CUIntArray& flags,
                          int direction);
