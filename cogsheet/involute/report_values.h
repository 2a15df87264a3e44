// The values the 2008 calculation report prints, as pairs of a symbol and a value text in
// printing order: the value list of the 2008 attribute table, whose attributes are filled
// by tag = symbol.
#pragma once

#include <vector>

#include "mfc/cstring.h"

// Equal length, index by index; emptied at the start of every 2008 report.
extern std::vector<CString> g_arrReportSymbols, g_arrReportValues;

void ClearReportValues();
void RecordReportValue(const CString& symbol, const CString& value);
