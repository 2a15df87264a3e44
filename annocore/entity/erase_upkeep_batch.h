// The erase upkeep of the balloons and rows one host ERASE erases, run once when the
// command ends instead of once per erased entity. While ERASE runs, an annotation's erase
// only notes itself here; when the command ends (or is cancelled, or fails):
// - when no balloon or row is left in model space and everything an erased one links to
//   is erased too, the upkeep could change nothing that stays: only the LISP symbols are
//   set as the erases one at a time would leave them;
// - when a balloon or row of an erased one's class in its frame stands on a locked layer,
//   the upkeep could not renumber it along with the others: everything the command erased
//   is put back and the layer is named (locked_class_layers.h);
// - otherwise, where the drawing allows it, the upkeep of all the erased balloons is
//   made at once, ending as their erases one at a time would (erase_upkeep_at_once.h);
// - otherwise the objects the command erased are put back and erased again one at a
//   time in the command's order, each annotation with its upkeep, as without the batch.
// Both happen inside the command, so that one U takes them back with it.
#pragma once

class CZRVDimEntity;

// Listens for ERASE on the host editor (module start) and stops (module end).
void AttachEraseUpkeepBatch();
void DetachEraseUpkeepBatch();
// True when the upkeep of the erase of the balloon or row is left to the end of the
// running ERASE (the entity is noted); false when it is to run now.
bool DeferEraseUpkeep(CZRVDimEntity& entity);
