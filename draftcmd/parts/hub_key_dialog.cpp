// The hub keyway sub-dialog: key tables, rows, offered lengths, pictures and the result.
#include "draftcmd/parts/hub_key_dialog.h"

#include <cstring>
#include <cwchar>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "draftcmd/frame/draftcmd_lisp_table.h"
#include "draftcmd/parts/part_dialog_tiles.h"
#include "draftlib/resbuf_chain.h"
#include "lispkit/current_props_kit.h"

namespace {

// Runs a modal dialog in which the user picks a key from a table, or by shaft diameter, and
// returns three of its sizes to the caller. The callbacks share one state object: loading a table
// fills its rows and length series, showing a row derives the offered lengths from them, and
// accepting stores the checked values. The state is reset when the dialog is run, and the accepted
// values stay readable in it afterwards.
constexpr const ACHAR* kDialogFile = L"mspline.dcl";
constexpr const ACHAR* kDialogName = L"mspline3";

// The name of the module function being called, for the usage line.
std::wstring CallingFunctionName() {
    const int code = acedGetFunCode();
    // A code outside the function table means there is no table entry to name, so a fixed name is
    // used in the usage line.
    if (code < 1 || code > kDraftLispFunctionCount) return L"qdngear3";
    const char* name = kDraftLispFunctionTable[code].name;
    std::vector<wchar_t> wide(std::strlen(name) + 1);
    AnsiToWide(name, wide.data());
    return wide.data();
}

// Tile modes of "list_box1", "edit_box5" and "edit_box6" for the picture.
void EnableForPicture(ads_hdlg dialog, const std::wstring& picture) {
    // Mode 0 enables a tile and 1 disables it. The length list and its edit box go with image3 and
    // image4, and the sixth box with image1. OnHubKeyAccept repeats these conditions, so both
    // places must change together.
    const bool lengths = picture == L"image3" || picture == L"image4";
    ads_mode_tile(dialog, L"list_box1", lengths ? 0 : 1);
    ads_mode_tile(dialog, L"edit_box5", lengths ? 0 : 1);
    ads_mode_tile(dialog, L"edit_box6", picture == L"image1" ? 0 : 1);
}

}  // namespace

HubKeyDialogState& CurrentHubKeyDialog() {
    // Callbacks receive only the dialog packet, so what they share has to live outside them. The
    // object is created on first use and lasts for the whole session.
    static HubKeyDialogState state;
    return state;
}

std::vector<std::wstring> OfferedKeyLengths(const std::wstring& series, double lmin, double lmax) {
    std::vector<std::wstring> offered;
    for (int n = 1;; ++n) {
        const std::wstring word = RowWord(series, n);
        if (word.empty()) break;
        const double length = std::wcstod(word.c_str(), nullptr);
        // The lower limit is included and the upper one is not. With limits 20 and 50, a series of
        // 18, 20, 45, 50 offers 20 and 45.
        if (lmin - length < 0.0001 && lmax - length > 0.0001) offered.push_back(word);
    }
    return offered;
}

int FindKeyRowIndexByDiameter(const std::vector<std::wstring>& rows, double x) {
    // Returns the first row whose second word is at least x, so the rows must be in ascending
    // order. With 8, 10 and 12 in that column, 10 gives index 1, 11 gives index 2, and 13 gives
    // -1.
    for (size_t k = 0; k < rows.size(); ++k)
        if (x - std::wcstod(RowWord(rows[k], 2).c_str(), nullptr) < 0.0001) return static_cast<int>(k);
    return -1;
}

void ShowKeyRowValues(ads_hdlg dialog, const std::wstring& row) {
    // The first edit box is left alone here, so a diameter the user has typed is not overwritten.
    ads_set_tile(dialog, L"edit_box2", RowWord(row, 3).c_str());
    ads_set_tile(dialog, L"edit_box3", RowWord(row, 4).c_str());
    ads_set_tile(dialog, L"edit_box4", RowWord(row, 5).c_str());
    ads_set_tile(dialog, L"edit_box5", RowWord(CurrentHubKeyDialog().offeredLengths, 1).c_str());
}

void ShowKeyRow(ads_hdlg dialog, int index) {
    HubKeyDialogState& s = CurrentHubKeyDialog();
    // Without a length series or a valid row nothing changes, which also covers an empty table and
    // a list without a selection.
    if (s.lengthSeries.empty() || index < 0 || index >= static_cast<int>(s.rows.size())) return;
    const std::wstring& row = s.rows[index];
    const double lmin = std::wcstod(RowWord(row, 11).c_str(), nullptr);
    const double lmax = std::wcstod(RowWord(row, 12).c_str(), nullptr);
    s.offeredLengths.clear();
    ads_start_list(dialog, L"list_box1", 3, 0);
    for (const std::wstring& length : OfferedKeyLengths(s.lengthSeries, lmin, lmax)) {
        // The check comes before both additions, so the list and the stored string stop at the
        // same length. OnKeyLengthPick depends on this, because it uses the list position to find
        // the word in the string.
        if (s.offeredLengths.size() + length.size() + 1 > 503) break;
        ads_add_list(length.c_str());
        s.offeredLengths += length + L" ";
    }
    ads_end_list();
    ads_set_tile(dialog, L"list_box1", L"0");
    ads_set_tile(dialog, L"edit_box1", RowWord(row, 1).c_str());
    ShowKeyRowValues(dialog, row);
}

void LoadKeyRowList(const ACHAR* file, const ACHAR* title, ads_hdlg dialog) {
    HubKeyDialogState& s = CurrentHubKeyDialog();
    std::vector<std::wstring> lines;
    if (ReadTableLines(file, lines)) {
        // The first line is the length series; the key rows follow.
        s.lengthSeries = lines.empty() ? L"" : lines.front().substr(0, 503);
        // An empty file gives an empty range here, since begin() + 1 would be out of bounds for an
        // empty vector. If the file cannot be read, the earlier series and rows remain.
        s.rows.assign(lines.empty() ? lines.end() : lines.begin() + 1, lines.end());
    }
    ShowTableInList(dialog, s.rows, 5, title);
    ShowKeyRow(dialog, 0);
}

void OnKeyStandardPick(ads_callback_packet* packet) {
    if (TileInt(packet->dialog, L"gb") == 0) LoadKeyRowList(L"mspline1.dat", L"普通平键", packet->dialog);
    else LoadKeyRowList(L"mspline2.dat", L"薄型平键", packet->dialog);
}

void OnKeyRowPick(ads_callback_packet* packet) { ShowKeyRow(packet->dialog, TileInt(packet->dialog, L"list_box")); }

void FindKeyRowByDiameter(ads_callback_packet* packet) {
    const double x = std::wcstod(TileText(packet->dialog, L"edit_box1", 17).c_str(), nullptr);
    const std::vector<std::wstring>& rows = CurrentHubKeyDialog().rows;
    const int index = FindKeyRowIndexByDiameter(rows, x);
    // A diameter beyond the last row gives -1 and leaves the boxes as they are.
    if (index >= 0) ShowKeyRowValues(packet->dialog, rows[index]);
}

void OnKeyLengthPick(ads_callback_packet* packet) {
    const int index = TileInt(packet->dialog, L"list_box1");
    // List positions count from 0 and row words from 1.
    ads_set_tile(packet->dialog, L"edit_box5", RowWord(CurrentHubKeyDialog().offeredLengths, index + 1).c_str());
}

void OnHubKeyPicture(ads_callback_packet* packet) {
    HubKeyDialogState& s = CurrentHubKeyDialog();
    SwitchPicture(packet, s.picture);
    // Runs after the switch so that the tiles are set for the picture now held in the state.
    EnableForPicture(packet->dialog, s.picture);
}

void OnHubKeyAccept(ads_callback_packet* packet) {
    HubKeyDialogState& s = CurrentHubKeyDialog();
    // The tiles the picture leaves off are read but not checked (EnableForPicture).
    const bool lengths = s.picture == L"image3" || s.picture == L"image4";
    RealTileReader read(packet->dialog);
    for (int n = 0; n < 6; ++n) {
        const std::wstring key = L"edit_box" + std::to_wstring(n + 1);
        // The first four boxes are checked for every picture, the fifth only for image3 and
        // image4, and the sixth only for image1. A bad entry in a disabled tile therefore cannot
        // block the dialog.
        const bool on = n < 4 || (n == 4 && lengths) || (n == 5 && s.picture == L"image1");
        s.values[n] = on ? read(key.c_str()) : TileReal(packet->dialog, key.c_str());
    }
    if (!read.refusal().empty()) {
        acedAlert(read.refusal().c_str());
        // Returning without ending the dialog keeps it open for correction. The stored values may
        // already be overwritten by then, but they are returned only after an accept.
        return;
    }
    s.center = TileInt(packet->dialog, L"center");
    s.visible = TileInt(packet->dialog, L"no_dashed");
    ads_done_dialog(packet->dialog, 1);
}

resbuf* RunHubKeyDialog() { return RunHubKeyDialogWithArgs(acedGetArgs()); }

resbuf* RunHubKeyDialogWithArgs(const resbuf* args) {
    // Values and the picture from an earlier run must not carry over into this one.
    CurrentHubKeyDialog() = HubKeyDialogState{};
    if (!args) {
        acutPrintf(L"\n(%s layer_name layer_color cu_color thin_color p).", CallingFunctionName().c_str());
        acutPrintf(L"all color must be intgers.");
        return nullptr;
    }
    ACHAR layer[256] = L"";
    int layerColor = 0, first = 0, second = 0;
    if (!ParseLayerColorArgs(args, layer, layerColor, first, second)) return nullptr;

    PartDialog part;
    if (!part.Open(kDialogFile, kDialogName)) return nullptr;
    ads_hdlg dialog = part.dialog;
    FillPictureTiles(dialog, L"msplin1", 4, OnHubKeyPicture);
    // This must follow opening the dialog, because it fills the list and edit tiles as well as the
    // state.
    LoadKeyRowList(L"mspline1.dat", L"普通平键", dialog);
    ShowKeyRow(dialog, 0);
    EnableForPicture(dialog, L"image1");
    for (const ACHAR* key : {L"left", L"right"}) ads_mode_tile(dialog, key, 1);
    ads_action_tile(dialog, L"gb", OnKeyStandardPick);
    ads_action_tile(dialog, L"edit_box1", FindKeyRowByDiameter);
    ads_action_tile(dialog, L"list_box", OnKeyRowPick);
    ads_action_tile(dialog, L"list_box1", OnKeyLengthPick);
    ads_action_tile(dialog, L"accept", OnHubKeyAccept);
    // Mode 4 toggles the highlight of an image tile, which marks the first picture as the chosen
    // one.
    ads_mode_tile(dialog, L"image1", 4);
    int status = 0;
    ads_start_dialog(dialog, &status);
    part.Close();
    HubKeyDialogState& s = CurrentHubKeyDialog();
    s.rows.clear();
    // Only OnHubKeyAccept ends the dialog with 1, so any other way of closing it returns null.
    if (status != 1) return nullptr;
    // The list holds the values of edit_box2 to edit_box4. The diameter, the length, the sixth
    // value and the two switches are available only through CurrentHubKeyDialog.
    return acutBuildList(RTREAL, s.values[1], RTREAL, s.values[2], RTREAL, s.values[3], 0);
}
