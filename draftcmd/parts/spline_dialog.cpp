// c:ZRVhj: the spline dialog, its tile actions and the command body around the drawing.
#include "draftcmd/parts/spline_dialog.h"

#include <cwchar>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/find_file.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "draftcmd/parts/part_dialog_rows.h"
#include "draftcmd/parts/spline_drawings.h"
#include "draftcmd/parts/spline_geometry.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/dcl_dialogs_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/line_words_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

constexpr const ACHAR* kDialogFile = L"mspline.dcl";
constexpr const ACHAR* kDialogName = L"mspline2";
constexpr const ACHAR* kDataError = L"\n数据不能小于等于零.";

std::wstring Word(const std::wstring& row, int n) {
    std::vector<wchar_t> word(row.size() + 1);
    GetNthWord(row.c_str(), n, word.data());
    return word.data();
}

std::wstring Tile(ads_hdlg dialog, const ACHAR* key, int length) {
    std::vector<wchar_t> value(length + 1);
    ads_get_tile(dialog, key, value.data(), length);
    return value.data();
}

// The leading number of the tile's text; 0 for a text that is no number.
double TileReal(ads_hdlg dialog, const ACHAR* key) { return std::wcstod(Tile(dialog, key, 255).c_str(), nullptr); }
int TileInt(ads_hdlg dialog, const ACHAR* key) {
    return static_cast<int>(std::wcstol(Tile(dialog, key, 50).c_str(), nullptr, 10));
}

// Shows the picture tile's slide fitted to the tile.
void FillPictureTile(ads_hdlg dialog, int number) {
    const std::wstring key = L"image" + std::to_wstring(number);
    const std::wstring slide = L"msplin2" + std::to_wstring(number);
    short width = 0, height = 0;
    ads_dimensions_tile(dialog, key.c_str(), &width, &height);
    ads_start_image(dialog, key.c_str());
    ShowSlideInTile(slide.c_str(), L"sldlib", width, height);
    ads_end_image();
}

// The drawing after the dialog closed with OK, inside the command environment.
void DrawChosenSpline() {
    const SplineDialogState& s = CurrentSplineDialog();
    if (s.d < 0.0001 || s.n < 0.0001 || s.D < 0.0001 || s.B < 0.0001) {
        acutPrintf(kDataError);
        return;
    }
    if (!SplineSizesDrawable(s.d, s.n, s.D, s.B)) {
        // The flanks are built from B < d < D; other sizes give no spline.
        acutPrintf(L"\n数据错误.");
        return;
    }
    ads_point at;
    ResumeOsnap();
    const int picked = acedGetPoint(nullptr, L"\n点取花键插入位置:", at);
    EndResumeOsnap();
    if (picked != RTNORM) return;
    ads_name mark;
    MarkLastEntity(mark);
    ACHAR layer[512] = L"";
    CString current;
    GetSysVarString(L"CLAYER", current);
    std::wcsncpy(layer, current.GetString(), 511);
    if (s.picture == L"image1") {
        DrawSplineSection(at, s.d, s.n, s.D, s.B, layer, 0, s.visible, SplineCenterLineSetting(), 0, nullptr,
                          nullptr, nullptr);
    } else if (s.picture == L"image2") {
        if (s.length < 0.0001) {
            acutPrintf(kDataError);
            return;
        }
        DrawSplineShaftEnd(at, s.d, s.D, s.chamfer, s.length, layer, 0, s.visible);
    } else if (s.picture == L"image3") {
        DrawSplineSimplified(at, s.d, s.D, layer, 0, s.visible);
    }
    ads_name made;
    SelectEntitiesAfter(mark, made);
    ResumeOsnap();
    acutPrintf(L"\n输入花键旋转角度:");
    acedCommandS(RTSTR, L"._rotate", RTPICKS, made, RTSTR, L"", RTSTR, L"non", RT3DPOINT, at, RTSTR, L"\\", RTNONE);
    EndResumeOsnap();
    acedSSFree(made);
}

}  // namespace

SplineDialogState& CurrentSplineDialog() {
    static SplineDialogState state;
    return state;
}

void LoadDataRowList(const ACHAR* file, const ACHAR* title, ads_hdlg dialog) {
    ACHAR found[1024] = L"";
    PartDialogRows& data = CurrentPartDialogRows();
    if (acedFindFile(file, found) == RTNORM) {
        data.rows.clear();
        resbuf* lines = ReadLinesOnPath(found);
        for (const resbuf* rb = lines; rb && rb->restype == RTSTR; rb = rb->rbnext) data.rows.emplace_back(rb->resval.rstring);
        acutRelRb(lines);
    } else {
        acutPrintf(L"\n找不到文件%s.", file);
    }
    ads_start_list(dialog, L"list_box", 3, 0);
    for (const std::wstring& row : data.rows) {
        std::wstring shown;
        for (int n = 1; n <= 4; ++n) {
            const std::wstring word = Word(row, n);
            if (word.empty()) continue;
            if (!shown.empty()) shown += L'\t';
            shown += word;
        }
        ads_add_list(shown.c_str());
    }
    ads_end_list();
    ads_set_tile(dialog, L"list_box", L"0");
    ads_set_tile(dialog, L"pkvbolt", title);
    ShowListRowInEditBoxes(dialog, 0);
}

void OnSplineSeriesPick(ads_callback_packet* packet) {
    if (TileInt(packet->dialog, L"gb") == 0) LoadDataRowList(L"mspline3.dat", L"花键(轻系列)", packet->dialog);
    else LoadDataRowList(L"mspline4.dat", L"花键(中系列)", packet->dialog);
}

void OnDataRowPick(ads_callback_packet* packet) {
    ShowListRowInEditBoxes(packet->dialog, TileInt(packet->dialog, L"list_box"));
}

void OnSplinePicture(ads_callback_packet* packet) {
    SplineDialogState& s = CurrentSplineDialog();
    ads_mode_tile(packet->dialog, s.picture.c_str(), 4);
    ACHAR key[16] = L"";
    ads_get_attr_string(packet->tile, L"key", key, 16);
    s.picture = key;
    ads_mode_tile(packet->dialog, s.picture.c_str(), 4);
    const short lengthMode = (s.picture == L"image1" || s.picture == L"image3") ? 1 : 0;
    ads_mode_tile(packet->dialog, L"edit_box5", lengthMode);
    ads_mode_tile(packet->dialog, L"edit_box6", lengthMode);
}

void OnSplineAccept(ads_callback_packet* packet) {
    SplineDialogState& s = CurrentSplineDialog();
    ads_hdlg dialog = packet->dialog;
    s.d = TileReal(dialog, L"edit_box1");
    s.n = TileReal(dialog, L"edit_box2");
    s.D = TileReal(dialog, L"edit_box3");
    s.B = TileReal(dialog, L"edit_box4");
    s.length = TileReal(dialog, L"edit_box5");
    s.chamfer = TileReal(dialog, L"edit_box6");
    SplineCenterLineSetting() = TileInt(dialog, L"center");
    s.visible = TileInt(dialog, L"no_dashed");
    ads_done_dialog(dialog, 1);
}

void RunSplineDialog() {
    CurrentSplineDialog() = SplineDialogState{};
    SplineCenterLineSetting() = 1;
    CurrentPartDialogRows() = PartDialogRows{};

    ACHAR path[1024] = L"";
    if (acedFindFile(kDialogFile, path) != RTNORM) {
        acutPrintf(L"\n找不到对话文件%s.", kDialogFile);
        return;
    }
    int dclId = -1;
    if (ads_load_dialog(path, &dclId) != RTNORM || dclId < 0) {
        acutPrintf(L"\n对话文件%s加载失败.", path);
        return;
    }
    ads_hdlg dialog = nullptr;
    if (ads_new_dialog(kDialogName, dclId, NULLCB, &dialog) != RTNORM || !dialog) {
        acutPrintf(L"\n没有载入对话框%s->%s.", path, kDialogName);
        ads_unload_dialog(dclId);
        return;
    }
    for (int n = 1; n <= 4; ++n) {
        FillPictureTile(dialog, n);
        ads_action_tile(dialog, (L"image" + std::to_wstring(n)).c_str(), OnSplinePicture);
    }
    LoadDataRowList(L"mspline3.dat", L"花键(轻系列)(GB1144-2001)", dialog);
    for (const ACHAR* key : {L"edit_box5", L"edit_box6", L"left", L"right"}) ads_mode_tile(dialog, key, 1);
    ads_mode_tile(dialog, L"image1", 4);
    ads_action_tile(dialog, L"gb", OnSplineSeriesPick);
    ads_action_tile(dialog, L"edit_box1", FindRowByFirstValue);
    ads_action_tile(dialog, L"list_box", OnDataRowPick);
    ads_action_tile(dialog, L"accept", OnSplineAccept);
    int status = 0;
    ads_start_dialog(dialog, &status);
    ads_unload_dialog(dclId);
    CurrentPartDialogRows() = PartDialogRows{};
    if (status != 1) return;

    BeginLispCommand();
    DrawChosenSpline();
    EndLispCommand();
}

int ZRVhj() {
    RunSplineDialog();
    acedRetVoid();
    return 5100;
}
