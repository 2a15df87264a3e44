// The parts-list rows of a balloon's items: CreateTableRowAt makes the row of one item at
// a point, CreateRowsForBalloon brings every item into the parts list (refreshing rows
// already linked, adopting a row of the same class and number in the balloon's frame,
// creating the others one above the other). Values come from the balloon and from the
// table definition its class names ("<标准>" when it names none or it does not load).
#pragma once

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"

class CKVDoRevTableRow;

// RTNONE when the balloon does not load or k is no item index (nothing made, P kept);
// else RTNORM, with `row` set when the row was made. P moves up one row (height times s)
// whether or not the row was made.
int CreateTableRowAt(CKVDoRevTableRow& record, AcDbObjectId balloon, int k, double s, AcGePoint3d& P,
                     AcDbObjectId& row);
// RTNONE when the balloon does not load, else RTNORM. `rows` receives the rows created
// (not those refreshed or adopted); P ends above the last row created or refreshed.
int CreateRowsForBalloon(CKVDoRevTableRow& record, AcDbObjectId balloon, double s, AcGePoint3d& P,
                         AcDbObjectIdArray& rows);
