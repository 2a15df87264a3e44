// The parts-list rows of a balloon's items: CreateTableRowAt makes the row of one item at
// a point, CreateRowsForBalloon brings every item into the parts list (refreshing rows
// already linked, adopting a row of the same class and number in the balloon's frame,
// creating the others one above the other). Values come from the balloon and from the
// table definition its class names ("<标准>" when it names none or it does not load).
#pragma once

#include <map>
#include <string>

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "partlist/model/table_define.h"

class CKVDoRev;
class CKVDoRevTableRow;

// The table definitions of one run of rows made for balloons, each loaded and stored in
// the drawing (in update mode) at its first use in the run instead of for every row. Only
// for a run that changes no definition between its rows.
class BalloonTables {
public:
    // The definition of the balloon's table and the name it goes by.
    const CKVDoRevTableDefine& For(const CKVDoRev& balloon, CString& tableName);

private:
    std::map<std::wstring, std::pair<CString, CKVDoRevTableDefine>> loaded_;  // by the balloon's table name
};

// RTNONE when the balloon does not load or k is no item index (nothing made, P kept);
// else RTNORM, with `row` set when the row was made. P moves up one row (height times s)
// whether or not the row was made.
// With `tables` the definitions come from it.
int CreateTableRowAt(CKVDoRevTableRow& record, AcDbObjectId balloon, int k, double s, AcGePoint3d& P,
                     AcDbObjectId& row, BalloonTables* tables = nullptr);
// RTNONE when the balloon does not load, else RTNORM. `rows` receives the rows created
// (not those refreshed or adopted); P ends above the last row created or refreshed.
int CreateRowsForBalloon(CKVDoRevTableRow& record, AcDbObjectId balloon, double s, AcGePoint3d& P,
                         AcDbObjectIdArray& rows);
