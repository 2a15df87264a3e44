// CreateTableRowEnt: the parts-list module makes its rows through this function, with a
// typed argument list (group codes as types: 70 integer, 1 text, 40 real, 11 point, 5
// handle), and links the row with the balloon whose handle it passes.
#pragma once

// 5100 when the row was made, 5000 when an argument was missing or of another type.
int CreateTableRowEnt();
