// The data rows of the standard-part dialogs: one module-wide list of rows (text lines of
// the dialog's data file, blank-separated words, the first the row's key value such as a
// nominal diameter) and the current row the dialog will use, and the routines that show a
// row in the dialog's four edit boxes "edit_box1" to "edit_box4".
#pragma once

#include <string>
#include <vector>

#include "dcl/tile_functions.h"

struct PartDialogRows {
    std::vector<std::wstring> rows;
    std::wstring currentRow;
};

PartDialogRows& CurrentPartDialogRows();

// The first four words of the row in "edit_box1" to "edit_box4" ("" for a missing word).
void ShowRowInEditBoxes(ads_hdlg dialog, const std::wstring& row);
// Row n (from 0) becomes the current row and is shown; nothing past the end.
void ShowListRowInEditBoxes(ads_hdlg dialog, int index);
// The first row whose first word v lies above x - 0.01 for the number x typed into
// "edit_box1"; -1 when none.
int FindRowIndexByFirstValue(const std::vector<std::wstring>& rows, double x);
// Action of "edit_box1": shows that row (the current row stays); nothing when none.
void FindRowByFirstValue(ads_callback_packet* packet);
