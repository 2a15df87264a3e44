// The involute gear table drawn into the drawing: three columns (parameter name, code,
// value) from the rows OK prepared, made at the origin (its top-right corner), gathered
// into an anonymous block inserted at the drawing scale, dragged by the user into place
// and exploded there into lines, texts and multiline texts. The base tangent length
// carries its two limit deviations stacked; codes of symbol.dat are drawn as formatted
// multiline texts; the two rows of the mating gear share one name cell.
#pragma once

#include "cogsheet/frame/table_cells.h"
#include "mfc/cstring.h"

// Draws, places and explodes the table from g_arrParamRows, g_jkxclLayout, the deviation
// texts and g_arrSymbols. Nothing remains when no point is picked. The command's
// DrawParameterTable.
void DrawJkxclTable();

// A limit deviation as the table shows it: trimmed; "0" as " 0"; a leading digit gets "+".
CString DeviationTextForTable(CString text);

// The two-line name "齿轮副中心距" / "及其极限偏差": its lines kTwoLineGap apart and each
// kTwoLineClearance clear of the row's lines; drawn at the name height when that fits in the
// row, else at the largest height that does.
constexpr double kTwoLineGap = 0.5;
constexpr double kTwoLineClearance = 0.25;
double TwoLineNameHeight(double nameHeight, double rowHeight);
