// The in-memory rowset of DbRecordset's mode 0: the result's columns with the column
// types the record set tells apart, every row, the current position and the row buffer.
#pragma once

#include <string>
#include <vector>

#include "mfc/odbc_link.h"

// Column types of mode 0, named after the kinds of value a rowset column holds.
enum class DbColumnType {
    Bookmark, Int8, Int16, Int32, Int64, UInt8, UInt16, Boolean, Single, Double, Currency, Decimal, Numeric,
    Text, WideText, Date, Timestamp, Other,
};

// The column type of an ODBC SQL type.
DbColumnType columnTypeOfSql(int sqlType);

struct DbRowsetColumn {
    std::wstring name;
    DbColumnType type = DbColumnType::Other;
    // Characters a text column holds; 0 when unknown.
    size_t width = 0;
};

struct DbRowset {
    // Ordinal 0 is the bookmark column.
    std::vector<DbRowsetColumn> columns;
    std::vector<std::vector<OdbcValue>> rows;
    // Each row's rowid in its table, so that a write reaches that row alone even where
    // other rows hold the same values; empty when the table gives none.
    std::vector<OdbcValue> rowIds;
    // The current row, -1 before the first, rows.size() after the last.
    long current = -1;
    // The current row's values (slot 0 unused); the setters change it.
    std::vector<OdbcValue> buffer;
    // The table a changeable rowset writes to; empty when the query is not on one table.
    std::wstring table;
    bool changeable = false;
    void *connection = nullptr;

    void loadBuffer();
};

// The one table of "SELECT ... FROM table [WHERE|ORDER BY|GROUP BY ...]", empty when
// the statement reads from more than one table or is no such query.
std::wstring singleTableOf(const std::wstring& sql);

// The same query with the rowid of its table read as the first column; empty when the
// statement is no such query.
std::wstring withRowIdOf(const std::wstring& sql);
