#include "draftcmd/tools/clb_settings.h"

#include <vector>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "dcl/tile_functions.h"
#include "lispkit/dcl_dialogs_kit.h"
#include "lispkit/line_files_kit.h"

namespace {

constexpr const wchar_t* kSettingsFile = L"kvclb.cfg";

// The tiles of the settings lines, in file order (line 7 is the radio group's first).
constexpr const wchar_t* kLineTiles[] = {L"page1",  L"page2",  L"hei1",     L"text_hei1", L"down",
                                         L"pad_arg", L"pad_ty", L"class1",   L"value1",    L"class2_1",
                                         L"value2_1", L"class2", L"value2"};

std::vector<std::wstring> Lines(resbuf* chain) {
    std::vector<std::wstring> lines;
    for (const resbuf* item = chain; item; item = item->rbnext)
        if (item->restype == RTSTR && item->resval.rstring) lines.push_back(item->resval.rstring);
    if (chain) acutRelRb(chain);
    return lines;
}

std::wstring Tile(ads_hdlg dialog, const wchar_t* key, int size) {
    std::vector<ACHAR> text(static_cast<size_t>(size) + 1, L'\0');
    ads_get_tile(dialog, key, text.data(), size + 1);
    return text.data();
}

void SaveClbSettings(ads_callback_packet* packet) {
    ads_hdlg dialog = packet->dialog;
    resbuf* lines = nullptr;
    resbuf* last = nullptr;
    for (const wchar_t* key : kLineTiles) {
        std::wstring value;
        if (std::wstring(key) == L"pad_ty")
            value = Tile(dialog, L"pad_ty2", 10) == L"1" ? L"3" : Tile(dialog, L"pad_ty1", 10) == L"1" ? L"2" : L"1";
        else
            value = Tile(dialog, key, std::wstring(key) == L"down" || std::wstring(key) == L"pad_arg" ? 10 : 50);
        resbuf* item = acutBuildList(RTSTR, value.c_str(), 0);
        (last ? last->rbnext : lines) = item;
        last = item;
    }
    WriteLinesToFile(kSettingsFile, lines);
    acutRelRb(lines);
    ads_done_dialog(dialog, 1);
}

}  // namespace

std::wstring ColumnCaption(const std::wstring& line) {
    const size_t open = line.find(L'"');
    const size_t close = open == std::wstring::npos ? std::wstring::npos : line.find(L'"', open + 1);
    if (close == std::wstring::npos) return line;
    return line.substr(open + 1, close - open - 1);
}

int pzcs() {
    acedRetVoid();
    int dcl = -1;
    LoadDialogCached(L"kvdata.dcl", L"kvdata", dcl);
    ads_hdlg dialog = nullptr;
    if (dcl < 0 || ads_new_dialog(L"clb_cfg", dcl, NULLCB, &dialog) != RTNORM || !dialog) {
        acutPrintf(L"\n没有载入对话框: %ls.", L"clb_cfg");
        acedRetNil();
        return RTNORM;
    }
    ads_start_list(dialog, L"pad_arg", LIST_NEW, 0);
    for (const std::wstring& line : Lines(ReadLinesSupport(L"pclbstru.dat"))) ads_add_list(ColumnCaption(line).c_str());
    ads_end_list();
    const std::vector<std::wstring> settings = Lines(ReadLinesSupport(kSettingsFile));
    for (size_t i = 0; i < settings.size() && i < std::size(kLineTiles); ++i)
        ads_set_tile(dialog, kLineTiles[i], settings[i].c_str());
    const bool down = settings.size() >= 5 && settings[4].rfind(L"1", 0) == 0;
    ads_set_tile(dialog, L"down", down ? L"1" : L"0");
    ads_set_tile(dialog, L"up", down ? L"0" : L"1");
    const std::wstring type = settings.size() >= 7 ? settings[6] : L"";
    const wchar_t* chosen = type.rfind(L"1", 0) == 0 ? L"pad_ty" : type.rfind(L"2", 0) == 0 ? L"pad_ty1" : L"pad_ty2";
    for (const wchar_t* key : {L"pad_ty", L"pad_ty1", L"pad_ty2"})
        ads_set_tile(dialog, key, std::wstring(key) == chosen ? L"1" : L"0");
    ads_action_tile(dialog, L"accept", SaveClbSettings);
    int status = 0;
    ads_start_dialog(dialog, &status);
    return RTNORM;
}
