// What the class definition dialog checks and shows: whether a new class name may be
// used, and the column structure of a table definition file as preview rows.
#pragma once

#include <array>
#include <vector>

#include "mfc/collections.h"
#include "mfc/cstring.h"

// The warning for a new class name, empty when the name may be used: a name holding one
// of \ : * ? " < > | . 。 or / (which would lead the file out of its folder) is refused
// with the refused-characters message; a name the list holds (without case), or the
// standard class's own file title "标准", as already existing.
CString CheckNewClassName(const CString& name, const CStringArray& existing);

// One preview line per column of a ".tbl" file: number, title, width as written,
// alignment (左对齐, 居中, 右对齐 or empty), field and show text; "NULL" shows empty.
// ColumnNums lines at most, ending at the first key that does not read.
using TablePreviewRow = std::array<CString, 6>;
std::vector<TablePreviewRow> ReadTablePreview(const CString& tableFile);
