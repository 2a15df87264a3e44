// CreateTableRowEnt: the parts-list module makes its rows through this function, with a
// typed argument list (group codes as types: 70 integer, 1 text, 40 real, 11 point, 5
// handle), and links the row with the balloon whose handle it passes.
// CreateDefaultTableRowEnt: a row of the eight standard columns at the origin, unlinked.
#pragma once

#include "annocore/entity/parameter_blocks.h"

// The style of a standard row at scale 1 (sizes, colours, text style), no columns.
TableRowParam TableRowStartValues();

// 5100 when the row was made, 5000 when an argument was missing or of another type.
int CreateTableRowEnt();

// Appends a row of the standard template (number, name, code, quantity, material, unit
// weight, total weight, remark) at the origin of the current space, at scale 1 and
// without links. 5100 when it was appended, 5000 when the drawing refused it.
int CreateDefaultTableRowEnt();
