// The part dialogs' data rows and their edit boxes.
#include "draftcmd/parts/part_dialog_rows.h"

#include <cwchar>

#include "draftcmd/parts/part_dialog_tiles.h"

PartDialogRows& CurrentPartDialogRows() {
    static PartDialogRows rows;
    return rows;
}

void ShowRowInEditBoxes(ads_hdlg dialog, const std::wstring& row) {
    const wchar_t* keys[] = {L"edit_box1", L"edit_box2", L"edit_box3", L"edit_box4"};
    for (int n = 0; n < 4; ++n) ads_set_tile(dialog, keys[n], RowWord(row, n + 1).c_str());
}

void ShowListRowInEditBoxes(ads_hdlg dialog, int index) {
    PartDialogRows& data = CurrentPartDialogRows();
    if (index < 0 || index >= static_cast<int>(data.rows.size())) return;
    data.currentRow = data.rows[index];
    ShowRowInEditBoxes(dialog, data.currentRow);
}

int FindRowIndexByFirstValue(const std::vector<std::wstring>& rows, double x) {
    for (size_t k = 0; k < rows.size(); ++k)
        if (x - std::wcstod(RowWord(rows[k], 1).c_str(), nullptr) < 0.01) return static_cast<int>(k);
    return -1;
}

void FindRowByFirstValue(ads_callback_packet* packet) {
    wchar_t typed[17] = {};
    ads_get_tile(packet->dialog, L"edit_box1", typed, 17);
    const std::vector<std::wstring>& rows = CurrentPartDialogRows().rows;
    const int index = FindRowIndexByFirstValue(rows, std::wcstod(typed, nullptr));
    if (index >= 0) ShowRowInEditBoxes(packet->dialog, rows[index]);
}
