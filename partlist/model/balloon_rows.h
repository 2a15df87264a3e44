// The parts-list rows of a balloon's items: CreateTableRowAt makes the row of one item at
// a point, CreateRowsForBalloon brings every item into the parts list (refreshing rows
// already linked, adopting a row of the same class and number in the balloon's frame,
// creating the others one above the other). Values come from the balloon and from the
// table definition its class names ("<标准>" when it names none or it does not load).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "db/db_arrays.h"
#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "partlist/model/table_define.h"

class CKVDoRev;
class CKVDoRevTableRow;

// A column of a table definition as the cells of its rows take it: read and formatted
// once for all the rows made with the definition.
struct ItemColumn {
    CString field;      // the column's field, empty for none
    CString content;    // "[field]", or the title when there is no field
    CString widthText;  // the width with four decimals
    CString alignText;
    CString showText;
    double width = 10;
    int align = 0;
    int show = 1;
    bool numberCell = false;   // the content is "[序号]" (without case)
    bool numberField = false;  // the field is "序号" (without case)
};

// The columns of the definition, in order.
std::vector<ItemColumn> ItemColumnsOf(CKVDoRevTableDefine& define);

// The table definitions of one run of rows made for balloons, each loaded and stored in
// the drawing (in update mode) at its first use in the run instead of for every row. Only
// for a run that changes no definition between its rows.
class BalloonTables {
public:
    // The definition of the balloon's table and the name it goes by.
    // With `columns`, the definition's columns too.
    const CKVDoRevTableDefine& For(const CKVDoRev& balloon, CString& tableName,
                                   const std::vector<ItemColumn>** columns = nullptr);

private:
    struct Loaded {
        CString name;
        CKVDoRevTableDefine define;
        std::vector<ItemColumn> columns;
    };
    std::map<std::wstring, Loaded> loaded_;  // by the balloon's table name
};

// The display order and table name a row is made with, instead of the balloon's table
// and no order. The order must fit the row's 16 bits.
struct NewRowOrder {
    int show = 0;
    CString tableName;
};

// RTNONE when the balloon does not load or k is no item index (nothing made, P kept);
// else RTNORM, with `row` set when the row was made. P moves up one row (height times s)
// whether or not the row was made.
// With `tables` the definitions come from it.
int CreateTableRowAt(CKVDoRevTableRow& record, AcDbObjectId balloon, int k, double s, AcGePoint3d& P,
                     AcDbObjectId& row, BalloonTables* tables = nullptr, const NewRowOrder* order = nullptr);
// RTNONE when the balloon does not load, else RTNORM. `rows` receives the rows created
// (not those refreshed or adopted); P ends above the last row created or refreshed.
int CreateRowsForBalloon(CKVDoRevTableRow& record, AcDbObjectId balloon, double s, AcGePoint3d& P,
                         AcDbObjectIdArray& rows);
