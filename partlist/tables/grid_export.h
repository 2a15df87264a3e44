// What the parts-list editors export of their grid: the exported columns (the number
// column 0, then 2, 3, ...: the check column 1 is the editor's own), as delimited lines
// and as the rows of the spreadsheet, and the check of the spreadsheet's column titles.
#pragma once

#include "mfc/cstring.h"
#include "mfc/grid_ctrl.h"
#include "spreadsheet/sheet_rows.h"

// The identification line that opens a parts-list file.
inline constexpr const wchar_t* kPartsListFileTag = L"zervanomxb20051";

// Grid row `row` as one line of a delimited file: the exported columns joined by the
// separator, each cell as it stands except that a TAB or a line break in it is written
// as one blank (they would end the field or the line).
CString ExportedLine(const CGridCtrl& grid, int row, const CString& separator);

// The spreadsheet's rows: 序号 and the title texts of columns 2 and up, then the exported
// columns of every grid row from 1 on, the texts unchanged.
SheetRows SpreadsheetRows(const CGridCtrl& grid);

// Whether every title of the spreadsheet's first row can name a column: none empty
// (blanks alone count as empty) and no two alike without regard to case.
bool SpreadsheetTitlesUsable(const SheetRow& titles);
