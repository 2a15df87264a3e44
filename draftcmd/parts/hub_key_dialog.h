// The hub keyway sub-dialog "mspline3" of mspline.dcl, opened from the hub dialogs of the
// spur-gear and sprocket functions: the user picks a flat key by shaft diameter from the
// key tables (mspline1.dat ordinary, mspline2.dat thin flat keys; first line the length
// series, then one key row per line: diameter range in words 1-2, key values in words
// 3-5, length range in words 11-12) and gets back the keyway's three values.
#pragma once

#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "dcl/tile_functions.h"

// The sub-dialog's state, set back at every run.
struct HubKeyDialogState {
    std::vector<std::wstring> rows;  // key rows, the length series line removed
    std::wstring lengthSeries;       // the first line of the table
    std::wstring offeredLengths;     // the fitting lengths, each followed by a space
    std::wstring picture = L"image1";
    double values[6] = {0, 0, 0, 0, 0, 0};  // edit_box1 .. edit_box6 at OK
    int center = 1;
    int visible = 1;
};
HubKeyDialogState& CurrentHubKeyDialog();

// The lengths of the series (blank-separated) from lmin up to, not including, lmax.
std::vector<std::wstring> OfferedKeyLengths(const std::wstring& series, double lmin, double lmax);
// The first row whose upper diameter bound (word 2) is not below x; -1 when none.
int FindKeyRowIndexByDiameter(const std::vector<std::wstring>& rows, double x);

// Runs the sub-dialog for the LISP function being called (its arguments are checked as
// layer name, layer colour and two colours): a new chain of three reals (the values of
// "edit_box2" to "edit_box4") at OK, null otherwise.
resbuf* RunHubKeyDialog();
resbuf* RunHubKeyDialogWithArgs(const resbuf* args);

void LoadKeyRowList(const ACHAR* file, const ACHAR* title, ads_hdlg dialog);
void ShowKeyRow(ads_hdlg dialog, int index);
void ShowKeyRowValues(ads_hdlg dialog, const std::wstring& row);

void OnKeyStandardPick(ads_callback_packet* packet);
void OnKeyRowPick(ads_callback_packet* packet);
void FindKeyRowByDiameter(ads_callback_packet* packet);
void OnKeyLengthPick(ads_callback_packet* packet);
void OnHubKeyPicture(ads_callback_packet* packet);
void OnHubKeyAccept(ads_callback_packet* packet);
