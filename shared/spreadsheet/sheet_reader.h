// Reads the first sheet of a workbook into rows of cell texts: .xls files (the older
// binary form) through libfreexl, .xlsx files through libzip and tinyxml2. The form is
// told by the file's first bytes, not by its name, so a workbook saved under the other
// extension still reads. Paths are in the platform's shape, as every file call of the
// host takes them.
//
// Cells come as the texts a user sees without formatting: texts as they are, numbers as
// the shortest decimal that gives the value back ("3", "0.1", "1e+20"), booleans as
// "TRUE"/"FALSE", formula cells as their last computed value; dates of .xls files as
// libfreexl gives them ("2026-12-19", "2026-12-19 08:30:00"), of .xlsx files as their
// serial day number. Empty cells between cells are empty texts; each row ends at its last cell that
// holds a text, and rows of the sheet without any cell are empty rows.
#pragma once

#include <string>
#include <string_view>

#include "spreadsheet/sheet_rows.h"

enum class SheetReadStatus {
    kRead,
    kMissing,     // no file at the path
    kNotWorkbook, // neither form, or a workbook without sheets
    kDamaged,     // the form was recognised but its contents could not be read
};

SheetReadStatus ReadFirstSheet(std::wstring_view path, SheetRows& rows);

// The readers of each form, for callers that already know it (rows are cleared first).
SheetReadStatus ReadXlsFirstSheet(const std::string& nativePath, SheetRows& rows);
SheetReadStatus ReadXlsxFirstSheet(const std::string& nativePath, SheetRows& rows);

// The shortest decimal text that reads back as the value ("%.15g", else "%.17g").
std::wstring SheetNumberText(double value);
