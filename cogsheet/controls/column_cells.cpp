// Multi-column combo cells.
#include "cogsheet/controls/column_cells.h"

#include <cwchar>

// Cells come off the left of a shrinking remainder, so an empty text still yields one empty cell;
// numbers are read from a cell's leading digits.
void SplitColumnCells(const CString& text, CStringArray& cells) {
    cells.RemoveAll();
    CString rest = text;
    for (int comma = rest.Find(L','); comma >= 1; comma = rest.Find(L',')) {
        cells.Add(rest.Left(comma));
        rest = rest.Mid(comma + 1);
    }
    if (rest != L",") cells.Add(rest);
}

int LeadingCellNumber(const CString& cell) { return static_cast<int>(std::wcstol(cell.GetString(), nullptr, 10)); }
