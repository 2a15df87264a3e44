// The cells of a multi-column combo row (and of its widths and formats texts).
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"

// Clears `cells`. While the first "," of the remaining text stands after its first
// character, the part before it is the next cell; the remainder is the last cell unless it
// is "," alone. "a,b" gives a and b; "a," gives a and an empty cell; an empty cell at the
// start or in the middle stops the splitting (",b" stays one cell; "a,,b" gives a and ",b").
void SplitColumnCells(const CString& text, CStringArray& cells);
// The integer at the start of a width or format cell, 0 when it starts with no number.
int LeadingCellNumber(const CString& cell);
