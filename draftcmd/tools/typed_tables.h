// Typed tables: standalone tables of a named type T (ZrvYaLiTable, ...) whose insert
// carries the cell layout under T and the values under the data application D, filled
// through the record editor with the record file <root>\support\<T>.dat. ZrvTxBg places a
// new one from its definition and table drawings; ZrvXgBg fills or edits one.
#pragma once

#include <string>

#include "ads/resbuf.h"

// The table (a null name is chosen among the drawing's tables of the type and written
// back) filled from the editor (edit true) or from the record file as offered. True when
// the table was filled and its data written.
bool FillTypedTable(const std::wstring& type, const std::wstring& dataApp, ads_name table, bool edit);

// LISP (type, data application [table]); RTNORM.
int ZrvXgBg();
// LISP (type, definition drawing, table drawing); RTNORM.
int ZrvTxBg();
