// The lists of the table re-assignment dialog: the balloon classes of a frame window with
// the table each uses now, and every table name the drawing's balloons and rows use
// followed by those of the table-definition files.
#pragma once

#include "ge/point3d.h"
#include "mfc/collections.h"

// "<标准>" first, then each other class in the order its first balloon in the window
// comes (every balloon when the corners are within 1e-6), each with that balloon's table
// (an empty class or table read as "<标准>"). "<标准>" is left out when no balloon of it
// is in the window.
void CollectClassTablesInWindow(const AcGePoint3d& minimum, const AcGePoint3d& maximum, CStringArray& classes,
                                CStringArray& tables);
// "<标准>", the tables of model space's balloons and rows as first met, then the other
// table-definition files', each once.
void CollectUsedTableNames(CStringArray& names);
