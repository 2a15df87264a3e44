// A table from the row file "5.dat": each row one block reference of the row block of its
// width, its fields as the attribute values, the rows 50 apart; the table is dragged into
// place.
#pragma once

#include <vector>

#include "mfc/cstring.h"

namespace curtainwall {

// The fields of a row-file line: split at single blanks (a blank that starts the rest
// ends the splitting and stays in the last field). Empty for the lines that are skipped:
// "", " ", "  ", a tab and two tabs.
std::vector<CString> RowFileFields(const CString& line);

}  // namespace curtainwall

int ChuLiShuJu_LSP();
