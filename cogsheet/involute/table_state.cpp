// The involute table's drawing state.
#include "cogsheet/involute/table_state.h"

TableLayout g_jkxclLayout;
std::vector<CString> g_arrParamRows;
std::vector<CString> g_arrSymbols;
int g_nGridRowHeight = 0;
