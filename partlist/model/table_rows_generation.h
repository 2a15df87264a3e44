// The entries a parts list of a frame is made of (its existing rows and, when asked, the
// balloon items without a row, ordered by display order or number), and the placement
// of a list of rows by hand: stacked one row height apart from a picked corner, a new
// column after a number of rows asked for (20 by default).
#pragma once

#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "ge/point3d.h"
#include "mfc/collections.h"

class CZRVDimEntity;

// Fills the three entry arrays (cleared first): the object (row or balloon), the kind
// ((0,0,0) a row, (0,1,k) item k of a balloon) and the position (the origin for items);
// adds the classes met to `classes` (an empty row class as "标准"). Both corners within
// 1e-6: the whole model space; otherwise the window's rows and the rows of its list that
// stand beyond the frame's edge. Prunes rows' links to balloons that do not link back and
// marks rows left without balloons with iRowType 1. The number of entries.
int GenerateTableRows(const AcGePoint3d& minimum, const AcGePoint3d& maximum, AcDbObjectIdArray& ids,
                      AcGePoint3dArray& kinds, AcGePoint3dArray& positions, CStringArray& classes, int withItems);
// The row's linked balloons that are balloons and link the row back.
void GetMutualBalloonLinks(const CZRVDimEntity* row, AcDbObjectIdArray& balloons);
// RTNONE for an empty list, else RTNORM.
int PlaceTableFromLowerRight(AcDbObjectIdArray rows);
int PlaceTableFromUpperLeft(AcDbObjectIdArray rows);
// The rows per column, at least 1: typed, or from a picked limit point, else 20.
int AskRowsPerColumn(const AcGePoint3d& base, double rowHeight);
