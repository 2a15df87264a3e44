// The 2008 report's value list.
#include "cogsheet/involute/report_values.h"

std::vector<CString> g_arrReportSymbols, g_arrReportValues;

void ClearReportValues() {
    g_arrReportSymbols.clear();
    g_arrReportValues.clear();
}

void RecordReportValue(const CString& symbol, const CString& value) {
    // Nothing is merged: a symbol recorded twice gets a second pair behind the first.
    g_arrReportSymbols.push_back(symbol);
    g_arrReportValues.push_back(value);
}
