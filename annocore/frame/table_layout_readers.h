// What a drawing frame says about the layout of its parts list: its layout record
// "_ZRV_TABLE_LAYOUT" (1070 mode: 1 the default position, else segments; two 1000 header
// paths; then (1011 start, 1011 end, 1070 header flag) per segment; an optional 1071
// direction) and, for the default position, its base-point record "QDN_MXB_BASE" (the
// first 1011 point and the point-valued item right after it).
#pragma once

#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

// A frame's layout as read: mode -1 none, 0 segments, 1 the default position.
struct TableLayoutRecord {
    int mode = -1;
    CString firstHeader, otherHeader;
    AcGePoint3dArray starts, ends;
    CUIntArray headerFlags;
    int direction = 0;  // 1 top-down, 0 bottom-up
    AcGePoint3d base, second;  // the default position's two points
};

// Reads the frame's records, the frame closed again before the chains are walked. The
// default position takes its points from the base-point record and is bottom-up; a
// default position without them, or segments without one complete triple, is no layout.
// Returns the mode.
int ReadTableLayout(AcDbObjectId frame, TableLayoutRecord& layout);

// 1 when the layout record has mode 1, or, without a layout record, when the base-point
// record holds a 1011 point followed by a further item; else 0 (also for a frame that
// cannot be opened).
int HasDefaultTableLayout(AcDbObjectId frame);
// Clears the arrays. 0 with the segments of a segment record (complete triples only);
// 1 for the default position with the base point as the only start and the second
// point as the only end; -1 when the frame has no usable layout.
int ReadTableLayoutSegments(AcDbObjectId frame, AcGePoint3dArray& starts, AcGePoint3dArray& ends,
                            CUIntArray& headerFlags);
