// Rows appended to a list laid out in a frame's segments: each takes the slot the segment
// filling would give it after the row before, the rows above left where they stand.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "mfc/collections.h"

// The rows from `firstNew` on (rows in list order), appended to a list LayoutRowsInSegments
// laid out with these segments, flags and direction: placed where it would place them, in
// the segment of the row before or beyond the end of the last segment. False, nothing
// moved, when a new row would begin a segment (which may want a header): then the whole
// list is laid out again.
bool AppendRowsInSegments(const AcDbObjectIdArray& rows, int firstNew, AcGePoint3dArray starts,
                          AcGePoint3dArray ends, const CUIntArray& flags, int direction);
