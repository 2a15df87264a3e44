// Laying a parts list out at a frame's default position: the first column stands on the
// frame's base point and grows upward; where the drawing is in the way, or where the
// column-break list says, the list goes on in a new column at the second point and then
// one table width further left per column.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

// The first header stands on the base point, the later header on the second point and a
// copy of it heads every column from the third on; the later header is erased when the
// list keeps to one column. The column-break list is the LISP symbol
// "Zrv_Mxb_Colmnun_Number_Data" (1070 row counts); "RowSearch" 0 turns the room test off.
void LayoutRowsAtBasePoint(const AcDbObjectIdArray& rows, AcDbObjectId frame, const AcGePoint3d& base,
                           const AcGePoint3d& second, AcDbObjectId firstHeader, AcDbObjectId laterHeader);
// The rows from `firstNew` on, appended to a list the default-position layout laid out:
// each takes the slot LayoutRowsAtBasePoint would give it, on top of the column of the
// row before, the rows above it left where they stand. False, nothing moved, when a
// new row would begin a column (its room taken, or a forced break before it): then the
// whole list is laid out again.
bool AppendRowsAtBasePoint(const AcDbObjectIdArray& rows, int firstNew);
