// Reading a table drawn with plain lines and texts inside a window the user picks: the
// lines and texts may lie in the drawing or inside block references (nested to any
// depth, attributes included). C:TestGetTableData prints what is read.
#pragma once

#include "db/db_arrays.h"
#include "mfc/collections.h"

// Empties both lists, asks for the window ("\n左上角点:", "\n右下角点:"), fills `rows`
// with the table's rows (cell texts joined by "|", top row first) and `ids` with every
// entity lying entirely in the window, and returns the number of rows. 0 when the user
// cancels, and after an alert when the window holds no line or block, the table has more
// than 1000 rows or columns, or has none. The world coordinate system stays current;
// object snap and the view come back on every way out after the window is picked.
int RecognizeTableInWindow(CStringArray& rows, AcDbObjectIdArray& ids);

// C:TestGetTableData: "\nayTxt=%d" with the row count, then "\n%s" per row; RTNORM.
int TestGetTableData();
