// The worm-gear dialog's parameter rows (name, code, value) as the grid holds them: a result
// row taken in by a double-click, rows moved up and down, and the row texts the table draws.
#pragma once

#include <vector>

#include "mfc/cstring.h"

struct WormParamRow {
    CString name, code, value;
};

enum class WormRowAdd { Appended, Replaced, Duplicate };

// A row with the same name and code is refused (Duplicate, "此记录已存在"); otherwise the
// row replaces the focused row (focus: index of a data row) or, without one (-1), is appended.
WormRowAdd AddWormParamRow(std::vector<WormParamRow>& rows, int focus, const WormParamRow& row);
// Swaps the focused row with the one above (direction -1) or below (+1); the focus moves
// with it. False, nothing changed, at the first / last row or without a focused row.
bool MoveWormParamRow(std::vector<WormParamRow>& rows, int& focus, int direction);
// The rows as "name,code,value" texts.
std::vector<CString> WormRowTexts(const std::vector<WormParamRow>& rows);
