// Laying the rows of one parts list out inside a drawing frame as the frame's layout
// record says: the list's old header inserts replaced by fresh ones from the recorded
// header drawings, then the rows placed at the default position or in the segments.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"

// The rows in list order, the frame and the window of the frame's extents (equal corners:
// no window, the list's headers are looked for in the whole drawing). Returns the mode
// applied (0 segments, 1 default position), or -1, nothing changed, when the frame has
// no usable layout, the list is empty or its first id is no parts-list row.
int LayoutRowsInFrame(AcDbObjectIdArray rows, AcDbObjectId frame, const AcGePoint3d& windowMin,
                      const AcGePoint3d& windowMax);
// The segments the default position would give the rows from the two points, bottom-up,
// a crossing test for the room of each next row; the header ids (either may be null) only
// give the header heights. Reserves room for one row more than the list holds.
void ComputeLayoutSegments(const AcDbObjectIdArray& rows, AcDbObjectId frame, AcDbObjectId firstHeader,
                           AcDbObjectId laterHeader, const AcGePoint3d& base, const AcGePoint3d& second,
                           AcGePoint3dArray& starts, AcGePoint3dArray& ends);
