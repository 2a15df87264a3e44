// The annotation-parameter table of the involute gear table: the rows to be written on
// the drawing, collected from the result list. Taking a result row follows four rules:
// the span measurement rows of a gear come as a pair; the centre distance and its limit
// deviation become one combined row; the mating gear's drawing number brings a row with
// the mating gear's tooth count; a limit deviation of the mean base tangent length brings
// that gear's span pair and keeps both deviations aside for the table output. After a
// calculation the table's values follow the result list.
// Steps of the gear table CDlgJkxcl, kept as free functions over the calculation state
// so that tests reach them without the dialog.
#pragma once

#include <vector>

#include "cogsheet/involute/result_rows.h"
#include "mfc/cstring.h"

struct TableRow {
    CString name, code, value, remark;
};

// The data rows (table row r is rows[r - 1]; row 0 is the header) and the focus cell
// (row -1 for none).
struct ParameterTable {
    std::vector<TableRow> rows;
    int focusRow = -1;
    int focusColumn = -1;
};

// The result list as the dialog shows it: the rows of its current tab (0 geometry,
// 1 tolerances, 2 measurement) and the selection mark.
class ResultList {
public:
    virtual ~ResultList() = default;
    virtual int currentTab() const = 0;
    // Makes the tab current and refills the list for it.
    virtual void switchTo(int tab) = 0;
    virtual const std::vector<ResultRow>& rows() const = 0;
    virtual int selection() const = 0;
    virtual void select(int row) = 0;
};

// The table's two questions to the user.
class TablePrompts {
public:
    virtual ~TablePrompts() = default;
    // "此记录已存在。"
    virtual void recordExists() = 0;
    // "确定要修改此记录,…": true for Yes (replace the focus row), false for No (append).
    virtual bool askReplace() = 0;
};

// The limit deviations of the mean base tangent length as the tolerance tab shows them,
// kept for the table output (settings keys Spc_X, Xpc_X, Spc_D, Xpc_D).
extern CString g_strSpcX, g_strXpcX, g_strSpcD, g_strXpcD;

// Takes the selected result row into the table, as a new last row or in place of the
// focus row; the list is back on its tab afterwards.
void AddResultToTable(ParameterTable& table, ResultList& list, TablePrompts& prompts);
// The row menu and the move spin. An empty row at the focus row (the rows from there one
// down) or, without a focus, at the end.
void InsertRowAtFocus(ParameterTable& table);
// Deletes data row `row` (1-based) with its partner: "配偶图号" and the first "齿数";
// "跨测齿数" and the first "公法线长度" of the same remark (and the other way round).
// False when `row` is no data row.
bool DeleteRowWithPartner(ParameterTable& table, int row);
// Moves the focus row one up (step -1) or down (+1) and the focus with it; false when it
// cannot move (no focus, the first row up, the last row down).
bool MoveFocusRow(ParameterTable& table, int step);

// Rewrites the table's values from the result lists of all three tabs after a calculation
// (RefreshParamValues).
void RefreshTableFromResults(ParameterTable& table, ResultList& list);
