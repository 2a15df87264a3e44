// The tolerance look-ups over the tolerance database jkxcl.mdb instead of the text
// tables: the same values into the same places, one query per value, the keys bound as
// parameters after being rounded (two decimals for GB/T 10095.1(2)-2008, six for GB/T
// 10095-1988), the column names only from whole-number grades. A database that cannot be
// opened shows "请检查数据库是否存在" and changes nothing.
// Steps of the gear table CDlgJkxcl, kept as free functions over the calculation state
// so that tests reach them without the dialog.
#pragma once

#include "mfc/cstring.h"

// The tolerance database of the gear table's data folder, set when the dialog opens.
extern CString g_strMdbPath;

// Texts as the queries give them ("ERR" for a failed query or a grade that is no whole
// number), then the derived deviations as the text look-up does. False when the database
// could not be opened.
bool QueryTolerances2008(const CString& mdbPath, double alphaN);
// Numbers ("ERR" reads 0), the backlash text as the query gives it, then the derived
// values as the text look-up does.
bool QueryTolerances1988(const CString& mdbPath, double alphaN);
