// Merging part-number balloons into one and splitting a merged balloon into balloons of
// one item each: MergeBalloons moves the numbered items of a second balloon into a first
// one in ascending order of their numbers, erases the second and moves its rows' links;
// the commands pick the balloons, ZRV_UnionDoRev takes them by handle, C:ZrvVHCFXH splits.
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "mfc/collections.h"

// The number of an item group: the text before its first "|" (at position 1 or later)
// read as a decimal and cut to an int; false when there is none.
bool ItemGroupNumber(const CString& group, int& number);
// Inserts the second list's numbered groups (and their links) into the first list by
// their numbers compared unsigned; a number already present is dropped with its link.
void MergeItemGroups(CStringArray& groups, AcDbObjectIdArray& links, const CStringArray& added,
                     const AcDbObjectIdArray& addedLinks);

// Whether two balloons number their items in one sequence: of one class and in one
// drawing frame (numbers count per class and frame). True unless both are balloons.
bool NumberedTogether(AcDbObjectId first, AcDbObjectId second);
// Merges the second balloon into the first. Nothing changes, and nothing is erased, when
// either is not a balloon, both are the same balloon, they are not numbered together (the
// taken items would keep numbers and rows of another sequence), or the first has no
// numbered item.
void MergeBalloons(AcDbObjectId first, AcDbObjectId second);

int ZrvVHXHHB();  // merge, the heads' arrangement unchanged
int ZrvVHSPHB();  // merge, heads in a row
int ZrvVHCZHB();  // merge, heads in a column
int ZrvVHCFXH();  // split
// (70 or LISP integer: the arrangement) then two or more balloon handles (5 or LISP
// strings): the list (5100) once the balloons were merged into the first; nil, with
// nothing changed, when a handle names no balloon, a balloon named before or a balloon
// not numbered together with the first.
int ZRV_UnionDoRev();
