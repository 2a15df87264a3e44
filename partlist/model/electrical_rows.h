// Standard-class parts-list rows of electrical drawings made straight from LISP: a point
// and row texts whose cell values are joined by "|" in the column order of the standard
// table definition; the rows hang down from the point, each below the one before.
#pragma once

// Arguments: a 2-D point (strings before it ignored, a later point replaces it) and any
// number of row texts. "\n无参数" / "参数错误" with RTNONE for no arguments / no point;
// RTERROR without the standard definition, and with "\n文字中不能含有 | { } 字符。" (no row
// made) when a value holds "{" or "}" or "@@". Otherwise RTNORM, no LISP value.
int ZRV_CreateTableRowForElec();
