// The involute table's drawing state, kept while the module is loaded: the table layout
// (keys TableColor, TxtColor, W1-W3, OffSet, TxtH1-TxtH3, Align_1-Align_3 of section
// Jkxcl), the rows to draw ("name,code,value" texts built by OK) and the lines of
// symbol.dat (a code and the MTEXT contents drawn in its place).
#pragma once

#include <vector>

#include "cogsheet/controls/table_layout.h"
#include "mfc/cstring.h"

extern TableLayout g_jkxclLayout;
extern std::vector<CString> g_arrParamRows;
extern std::vector<CString> g_arrSymbols;
