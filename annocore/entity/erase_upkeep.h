// What erasing a part-number balloon or a parts-list row does to the other side, run by
// the entity's own erase (never while undoing, never on a restore):
// - a balloon is taken out of its rows' link lists; rows left without balloons are
//   erased, and when none of its rows survives, its numbers that no other balloon of its
//   class shows are closed up; ZRV_LAST_DEL_DOREV gets the host's DATE;
// - a row's number is blanked in its balloons' details, their links to it hold no row, and
//   its table closes up.
// ZRV_NO_UPDATE_DOREV (1) switches the balloon part off; ZRV_NO_UPDATE_TABLEROW (1)
// switches the next row part off and is consumed by it (upkeep_symbols.h).
#pragma once

#include "annocore/entity/parameter_blocks.h"
#include "ge/ge_arrays.h"

class CZRVDimEntity;

// Runs the upkeep of the entity's kind (any other kind: nothing). The entity is open for
// write and stays so; every other entity is opened and closed one at a time.
void RunEraseUpkeep(CZRVDimEntity& entity);
// The balloon part: unlinks the balloon from its rows as an erase does.
void UnlinkErasedDoRev(CZRVDimEntity& balloon);
// The row part: blanks the row in its balloons, nulls their links to it and closes the
// gap in its table.
void CloseErasedTableRow(CZRVDimEntity& row);
// An erased row is open for write, so the table's search does not see it: its own corners
// widen the extent of its column, so that a table whose end row goes still starts where it did.
void WidenColumnByRow(const TableRowParam& row, AcGePoint3dArray& bottoms, AcGePoint3dArray& tops);
