// Bringing balloons and parts-list rows into agreement after one side was made,
// converted or changed: a balloon's entries take the cells of its linked rows, a row is
// linked with every balloon of its class and number, duplicate rows of a window are
// erased and the rest linked, and a balloon links each of its numbers to the row of that
// number (or takes the data and row of another balloon showing it). Each routine opens
// one entity at a time; the erasures run the entities' own erase upkeep unless the
// caller switched it off (upkeep_symbols.h).
#pragma once

#include "db/db.h"
#include "ge/point3d.h"

// Field 4 of each entry of a linked row becomes that row's pairs (all cells but the
// first); the link list is not written.
void RefreshDoRevFromRows(AcDbObjectId balloonId);
// The balloons of the row's class showing its number (in its frame) take its pairs
// (the number cell left out) and the row as the link of those entries; the row gains
// each once and becomes iRowType 0. A row without cells, or whose number no balloon
// shows, stays as it is.
void LinkTableRowToDoRev(AcDbObjectId rowId);
// Of the rows of the window (both corners at one point: all of model space) that share
// a class and number above 0, the first in model-space order stays and the others are
// erased; then every remaining row is linked, with the status-bar meter "整理明细表".
void TidyTableRows(AcGePoint3d minimum, AcGePoint3d maximum);
// TidyTableRows in the frame holding the point; with two or more frames and none
// holding it nothing happens; with fewer, all of model space.
void TidyTableRowsAtPoint(AcGePoint3d point);
// Each numbered entry (five fields or more, a plain number above 0) is linked with the
// row of its number, the row's pairs following the entry's own; without such a row the
// first other balloon showing the number gives its pairs and its row.
void RelinkDoRev(AcDbObjectId balloonId);
