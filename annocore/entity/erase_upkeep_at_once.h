// The erase upkeep of many balloons erased by one command, worked out at once. Erasing
// them one at a time in order erases their rows, closes up their numbers (every larger
// number of the class moves down, in balloons and rows) and closes up their tables, one
// balloon after the other, each time over the whole class. Here only the closings are
// followed, each kept as the number it cut at (closed_numbers.h): a number's end value
// is its first one less the closings below it. Then each balloon or row that changes is
// written once and each table laid out once. That ends as the erases one at a time end
// only in drawings of a plain kind, which are checked first:
// - the command erased balloons and no rows or block references, and model space has at
//   most one drawing frame (every search covers all of model space);
// - the row switch is off; each row an erased balloon links lists that balloon alone;
// - every balloon's and row's property list holds the class and details of its block;
// - a row is linked once at most, by an entry showing the row's number in its class;
// - each table that loses rows is one column, laid out already as closing it up would
//   lay it (rows of one width and one direction); its rows all have a display order, or
//   none has and all are of one class; no two of its rows come to share a key (display
//   order, else number) on the way.
// The erased balloons themselves are left as they were.
#pragma once

#include <vector>

#include "db/db.h"

// True when the upkeep of the balloons (in erase order; erased already, their upkeep left
// to this) is made, or when the balloon switch leaves nothing to make; false, nothing
// changed, when the drawing is not of the kind above. `erasedByCommand`: everything the
// command erased, the balloons among it.
bool RunBalloonUpkeepAtOnce(const std::vector<AcDbObjectId>& balloons,
                            const std::vector<AcDbObjectId>& erasedByCommand);
