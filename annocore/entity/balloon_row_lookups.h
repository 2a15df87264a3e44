// Searches that keep balloons and parts-list rows in step: all balloons or rows of the
// drawing, balloons and rows by part number inside the drawing frame that holds a point,
// the rows of one balloon class with the extent of each table column, rows whose outline
// passes through a point, the head points of all balloons and the cells of one row.
// They only read the drawing; each opens one entity at a time and closes it again.
#pragma once

#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "mfc/collections.h"

AcDbObjectIdArray CollectDoRevIds();
AcDbObjectIdArray CollectTableRowIds();
// 1 when the point lies in the window (bounds included, z ignored), else 0.
int IsPointInWindow(const AcGePoint3d& point, const AcGePoint3d& minimum, const AcGePoint3d& maximum);
// The (balloon, entry index) pairs whose entry number reads as `number`, of the class
// (without case), in scope of the frame holding the point; returns their count.
int FindDoRevByNumber(const AcGePoint3d& point, int number, CString className, AcDbObjectIdArray& ids,
                      CUIntArray& indices);
// The last row in model-space order of that class and number in scope; null when none.
AcDbObjectId FindTableRowByNumber(const AcGePoint3d& point, CString className, int number);
// The rows of the class (an empty or "NULL" class: the standard one) in the window (both
// corners at one point: everywhere) sorted by
// their order key, and per table column its lowest lower-right and highest upper-right
// corner, columns sorted by the key of their lowest row.
void CollectTableRowsInWindow(CString className, const AcGePoint3d& minimum, const AcGePoint3d& maximum,
                              AcGePoint3dArray& bottoms, AcGePoint3dArray& tops, AcDbObjectIdArray& ids);
int FindTableRowsAtPoint(const AcGePoint3d& point, AcDbObjectIdArray& ids);
int CollectDoRevBasePoints(AcGePoint3dArray& points);
void GetTableRowCells(AcDbObjectId rowId, CStringArray& names, CStringArray& values);
