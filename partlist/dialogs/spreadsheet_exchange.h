// The spreadsheet side of the table import: the first sheet of a workbook written as the
// exchange file "ZrvExcelImport.dat" that the import dialog reads (narrow text in the
// ANSI code page, one line per sheet row that holds a text, cells joined by "|"). It
// takes the arguments and the answer that the import dialog's outside spreadsheet call
// had: the exchange folder, the workbook's path, 5100 when the file was written.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "spreadsheet/sheet_reader.h"
#include "spreadsheet/sheet_rows.h"

inline constexpr const wchar_t* kExcelImportFile = L"ZrvExcelImport.dat";

// The exchange lines of the rows: rows without any text are left out, and so are the
// columns without any text (a row with one text in the sheet's last column is one
// cell, not sixteen thousand); every other row is padded with empty cells to the
// columns kept. "|", TAB and line breaks inside a cell (which the exchange file cannot
// hold) become one blank each.
void SheetRowsToExchangeLines(const SheetRows& rows, CStringArray& lines);

// Reads the workbook's first sheet and writes the exchange file into the folder (made
// when missing): 5100 on success; -5001 (nothing written, an earlier file removed) when
// the workbook cannot be read or the file cannot be written. `read` takes how the reading
// of the workbook ended.
int ImportSpreadsheetToExchangeFile(const CString& folder, const CString& workbookPath,
                                    SheetReadStatus* read = nullptr);
