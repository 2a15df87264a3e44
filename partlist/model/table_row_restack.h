// Setting the rows of one stack one above the other again after their row height
// changed, and marking the top row of every stack for its border.
#pragma once

#include <cstdint>

#include "annocore/entity/parameter_blocks.h"
#include "db/db_arrays.h"
#include "ge/ge_arrays.h"

// Nothing for fewer than two rows. Otherwise the rows are ordered by the y of their
// positions (equal y keeps the order); each row's dRowHeight becomes the unit height
// times its drawing scale (1 when not above 0); the lowest row keeps its place, and
// every further row stands one (its own) row height above the one before, unless its x
// differs from the previous row's by 1 or more, when it starts a new stack at its own
// position. Rows that do not open as annotations are skipped.
void RestackTableRows(AcDbObjectIdArray ids, AcGePoint3dArray points, double unitRowHeight);
// The rows grouped into stacks, then each stack restacked: the first row not yet grouped
// and every later one whose x lies within 1e-6 of its x form one stack, in their order.
void RestackTableRowsByStack(const AcDbObjectIdArray& ids, const AcGePoint3dArray& points, double unitRowHeight);

// Reads BorderStyle of section DoRevTableSet of ZRVKavel.ini (0 when missing). Not 0:
// every row of model space gets iFlagPos 1 when no other row's ptBase0 lies within 1e-6
// of its ptBase3 (nothing stacked on it), else 0. 0: every row gets iFlagPos 0.
void ApplyTableRowBorderStyle();
// Where the working drawing's change log stands now, for ApplyTableRowBorderStyleSince.
uint64_t TableRowChangeMark();
// ApplyTableRowBorderStyle when a parts-list row was changed, added or erased since the
// mark (or the log no longer reaches back to it); nothing when no row was: a step that
// only read the rows leaves their marks as they stand.
void ApplyTableRowBorderStyleSince(uint64_t mark);
// A reader found the row, at the state stamp `stamp`, with its list in step with its own
// block (what TableRowAlreadyHolds of the block finds): while the row keeps that stamp,
// the restyle takes the mark the block holds as the row's, as it takes a row it left
// holding its mark, without reading the row again.
void NoteRowInStepWithItsBlock(AcDbObjectId row, uint64_t stamp, const TableRowParam& block);
