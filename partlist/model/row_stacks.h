// Row stacks: the rows of one balloon class in one column, each row's bottom-left corner
// on the top-left corner of the row below. A stack is re-sorted by number and laid out
// again from its end, two rows exchange places, and the top and bottom rows of stacks
// are marked for the row drawing.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"

// Sorts the connected stack of the row by number (rows numbered 0 split the sort;
// numbers compared unsigned) and lays it out from the stack's lowest base point (highest
// for a table growing downward), display orders counting on from that row's.
void RestackTableColumn(AcDbObjectId row);
// Exchanges the positions and display orders of two rows.
void SwapTableRowPositions(AcDbObjectId first, AcDbObjectId second);
// iFlagPos of each row: 1 nothing stands on it, 2 a row stands on it but it stands on
// none, 0 both. RTNORM.
int MarkRowStackEnds(const AcDbObjectIdArray& rows);
