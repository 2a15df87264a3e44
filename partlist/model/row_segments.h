// The columns ("segments") that placed parts-list rows form: for each column its start
// (the lowest lower-right corner of its rows) and its end (the highest upper-right
// corner), the columns ordered by the order key of their lowest row.
#pragma once

#include "db/db_arrays.h"
#include "ge/ge_arrays.h"

// A row belongs to the first column whose start lies less than 1 unit beside its
// lower-right corner in x. Rows are taken in order of their key (display order, else
// number, compared unsigned); entities that are not annotation entities are skipped.
void CollectRowSegmentPoints(AcDbObjectIdArray rows, AcGePoint3dArray& starts, AcGePoint3dArray& ends);
