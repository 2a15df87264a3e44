// Rows already in the drawing moved into given segments: the header inserts a list has,
// the segments they head, and moving the rows into segments under fresh headers.
#pragma once

#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// The segments the rows stand in (as CollectRowSegmentPoints measures them) with a flag
// per segment that a header insert of the first row's class (as stored) heads; such a
// segment starts at the header's lower-right corner. The headers' ids are appended to
// `headers`. The flags stay empty when the first row has no class.
void FindRowHeaderInserts(const AcDbObjectIdArray& rows, AcGePoint3dArray& starts, AcGePoint3dArray& ends,
                          CUIntArray& hasHeader, AcDbObjectIdArray& headers);
// Moves the rows into the segments (downward when the first segment's start lies above its
// end), each row made visible and given its direction character, and inserts the header
// drawings (empty: none) at the start of the segments whose flag is 1. Rows beyond the
// last segment continue past its end; a segment whose start equals its end is skipped.
// Nothing moves for empty or unequal point arrays or a first row of no width.
void ApplyLayoutSegments(const AcDbObjectIdArray& rows, AcGePoint3dArray starts, AcGePoint3dArray ends,
                         const CString& firstHeaderFile, const CString& laterHeaderFile, const CUIntArray& hasHeader);
// Restacks the rows column by column into the segments, in the direction the first row's
// `sFlag` records, each row's right edge on its column's line; nothing for empty or
// unequal arrays or a first row of no width.
void ApplySegmentsToRows(const AcDbObjectIdArray& rows, const AcGePoint3dArray& starts, const AcGePoint3dArray& ends);
