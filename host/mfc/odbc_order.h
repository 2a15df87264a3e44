// Ordering rows for drivers whose SQL has no ORDER BY (MDB Tools' small SQL has none):
// when such a driver refuses a query that ends in "ORDER BY column [ASC|DESC]", the
// query runs without that clause and its rows are sorted here by the column, stably:
// nulls first, then numbers by value, then texts by their bytes, dates by their parts.
#pragma once

#include <string>
#include <vector>

#include "mfc/odbc_link.h"

// Splits a trailing "ORDER BY column [ASC|DESC]" (one plain or [bracketed] column name)
// off a query; false when the query does not end in one.
HOST_API bool splitTrailingOrderBy(const std::string& sql, std::string& withoutOrder, std::string& column,
                                   bool& descending);
// Sorts the rows by the column of that name (without regard to case); false when the
// result has no such column.
HOST_API bool sortRowsByColumn(OdbcRows& rows, const std::string& column, bool descending);
// odbcQuery, with the fallback above when the query is refused.
HOST_API bool odbcQueryOrdered(void* connection, const std::string& sql, const std::vector<OdbcValue>& parameters,
                               OdbcRows& result, std::string& error);
