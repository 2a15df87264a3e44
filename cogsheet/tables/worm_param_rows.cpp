// Adding, moving and writing the worm-gear dialog's parameter rows.
#include "cogsheet/tables/worm_param_rows.h"

#include <utility>

// The functions work on a plain vector in which index 0 is the first data row, so callers
// translate to and from grid rows that include a header.
WormRowAdd AddWormParamRow(std::vector<WormParamRow>& rows, int focus, const WormParamRow& row) {
    for (const WormParamRow& existing : rows)
        if (existing.name == row.name && existing.code == row.code) return WormRowAdd::Duplicate;
    // An index outside the rows counts as no focus: with 2 rows, focus 5 appends.
    if (focus >= 0 && focus < static_cast<int>(rows.size())) {
        rows[static_cast<size_t>(focus)] = row;
        return WormRowAdd::Replaced;
    }
    rows.push_back(row);
    return WormRowAdd::Appended;
}

bool MoveWormParamRow(std::vector<WormParamRow>& rows, int& focus, int direction) {
    const int target = focus + direction;
    // Both ends are checked before the swap, so a refused move leaves rows and focus untouched.
    if (focus < 0 || focus >= static_cast<int>(rows.size()) || target < 0 || target >= static_cast<int>(rows.size()))
        return false;
    std::swap(rows[static_cast<size_t>(focus)], rows[static_cast<size_t>(target)]);
    focus = target;
    return true;
}

std::vector<CString> WormRowTexts(const std::vector<WormParamRow>& rows) {
    std::vector<CString> texts;
    for (const WormParamRow& row : rows) {
        CString text;
        text.Format(L"%s,%s,%s", row.name.GetString(), row.code.GetString(), row.value.GetString());
        texts.push_back(text);
    }
    return texts;
}
