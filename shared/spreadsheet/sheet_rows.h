// The plain form in which spreadsheets pass through the suite: a sheet as rows of cell
// texts, row 0 first, each row from column A. Rows may differ in length; a missing
// cell and an empty text are the same thing.
#pragma once

#include <string>
#include <vector>

using SheetRow = std::vector<std::wstring>;
using SheetRows = std::vector<SheetRow>;
