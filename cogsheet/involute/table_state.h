// The involute table's drawing state, kept while the module is loaded: the table layout
// (keys TableColor, TxtColor, W1-W3, OffSet, TxtH1-TxtH3, Align_1-Align_3 of section
// Jkxcl), the rows to draw ("name,code,value" texts built by OK) and the lines of
// symbol.dat (a code and the MTEXT contents drawn in its place).
#pragma once

#include <vector>

#include "cogsheet/controls/table_layout.h"
#include "mfc/cstring.h"

extern TableLayout g_jkxclLayout;
// The layout's values by name.
inline int& g_nTableColor = g_jkxclLayout.tableColor;
inline int& g_nTxtColor = g_jkxclLayout.txtColor;
inline double& g_dW1 = g_jkxclLayout.w1;
inline double& g_dW2 = g_jkxclLayout.w2;
inline double& g_dW3 = g_jkxclLayout.w3;
inline double& g_dOffSet = g_jkxclLayout.offSet;
inline double& g_dTxtH1 = g_jkxclLayout.txtH1;
inline double& g_dTxtH2 = g_jkxclLayout.txtH2;
inline double& g_dTxtH3 = g_jkxclLayout.txtH3;
inline int& g_nAlign1 = g_jkxclLayout.align1;
inline int& g_nAlign2 = g_jkxclLayout.align2;
inline int& g_nAlign3 = g_jkxclLayout.align3;
// The rows of the table (ParamRowList): as read from the settings while the dialog is
// open, then as OK builds them for the drawing.
extern std::vector<CString> g_arrParamRows;
extern std::vector<CString> g_arrSymbols;
// The height in pixels of every row of the dialog's parameter grid (TableRowHeight): the
// height of the text " " on the dialog's own device context, measured when the grid is
// set up.
extern int g_nGridRowHeight;
