// Locating the cell of a drawn table grid that holds a point.
#pragma once

#include "ge/point3d.h"

// The grid's top-left corner is the origin; it reaches columns x columnWidth to the right
// and rows x rowHeight downwards. 1 with the row and column (from 0) and the cell's
// centre (z 0) when the point lies strictly inside the grid; 0 otherwise. A point on an
// inner grid line counts to the cell below or to the right of it.
int LocateTableCell(const AcGePoint3d& origin, int rows, double rowHeight, int columns, double columnWidth,
                    const AcGePoint3d& p, int& row, int& column, AcGePoint3d& centre);
