// Laying rows out inside a drawing frame, after the frame's own table layout. Until the
// layout engine is built every frame answers -1, "no usable layout", and the callers
// take their manual placement.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

// The rows in list order, the frame and the search window (the whole model space when
// its corners lie within 1e-6); -1 when the frame gives no layout, else 0 or more.
int LayoutRowsInFrame(AcDbObjectIdArray rows, AcDbObjectId frame, const AcGePoint3d& windowMin,
                      const AcGePoint3d& windowMax);
