// The grid of a table drawn from two picked corners, with row and column counts asked
// for on the command line; the counts of the last call are the next call's defaults
// (2 and 2 at first).
#pragma once

void DrawTableGrid();
