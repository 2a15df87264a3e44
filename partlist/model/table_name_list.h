// The table names the table-structure dialog lists: "<标准>", then the tables the balloons
// and rows of model space use in the order of their first use, then the other table files;
// and the names used in the drawing, which may not be deleted.
#pragma once

#include "mfc/collections.h"

// `used` gets "" or "<标准>" as entry 0 (whether the drawing uses the standard table),
// then every other used name. An empty name used counts as "<标准>".
void CollectTableNames(CStringArray& names, CStringArray& used);
// The same from the names used (in the order met) and the names of the table files (as
// ListTableDefines gives them, "<标准>" first).
void MergeTableNames(const CStringArray& usedInDrawing, const CStringArray& files, CStringArray& names,
                     CStringArray& used);
