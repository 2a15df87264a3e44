// What erasing a part-number balloon or a parts-list row does to the other side, run by
// the entity's own erase (never while undoing, never on a restore):
// - a balloon is taken out of its rows' link lists; rows left without balloons are
//   erased, and when none of its rows survives, its numbers that no other balloon of its
//   class shows are closed up; ZRV_LAST_DEL_DOREV gets the host's DATE;
// - a row's number is blanked in its balloons' details, their links to it hold no row, and
//   its table closes up.
// ZRV_NO_UPDATE_DOREV (1) switches the balloon part off; ZRV_NO_UPDATE_TABLEROW (1)
// switches the next row part off and is consumed by it (upkeep_symbols.h).
// Before the upkeep runs, the erase makes ERASE's check (locked_class_layers.h): when a
// balloon or row that the upkeep would change stands on a locked layer, the erase changes
// nothing and names the layer.
#pragma once

#include <vector>

#include "annocore/entity/locked_class_layers.h"
#include "annocore/entity/parameter_blocks.h"
#include "ge/ge_arrays.h"

class CZRVDimEntity;

// The classes in their frames that the upkeep of the entity's erase renumbers or
// restacks: none for other kinds, nor for a kind whose upkeep is switched off.
void AddEraseUpkeepScope(const CZRVDimEntity& entity, std::vector<RenumberScope>& scopes);
// True, with the layer named, when the erase of the entity may not go ahead for a locked
// layer in its scope. Erases made by an upkeep that runs, or while LockedLayersChecked
// lives, make no check of their own: the erase or the command above them made it.
bool EraseRefusedForLockedLayer(const CZRVDimEntity& entity);
// Held while erases run whose check was made above them (a running upkeep, ERASE's batch).
class LockedLayersChecked {
public:
    LockedLayersChecked();
    ~LockedLayersChecked();
    LockedLayersChecked(const LockedLayersChecked&) = delete;
    LockedLayersChecked& operator=(const LockedLayersChecked&) = delete;
};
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
