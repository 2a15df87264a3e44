// c:ZRVhj: the spline dialog, its tile actions and the command body around the drawing.
#include "draftcmd/parts/spline_dialog.h"

#include <cwchar>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "draftcmd/parts/part_dialog_rows.h"
#include "draftcmd/parts/part_dialog_tiles.h"
#include "draftcmd/parts/part_line_widths.h"
#include "draftcmd/parts/spline_drawings.h"
#include "draftcmd/parts/spline_geometry.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

// Runs the spline command from dialog to turned drawing. RunSplineDialog resets the shared state,
// opens the dialog and wires its tiles to callbacks that write into one static SplineDialogState
// and the current table rows. OnSplineAccept reads the tiles while the dialog is open and closes
// it with status 1; only then does DrawChosenSpline check the sizes, ask for a point, draw the
// chosen picture and rotate what it made. The drawing reads the state and the centre-line setting,
// not the tiles, so both must be filled before the dialog closes.
constexpr const ACHAR* kDialogFile = L"mspline.dcl";
constexpr const ACHAR* kDialogName = L"mspline2";
constexpr const ACHAR* kDataError = L"\n数据不能小于等于零.";

// The drawing after the dialog closed with OK, inside the command environment.
void DrawChosenSpline() {
    const SplineDialogState& s = CurrentSplineDialog();
    // All four sizes are required for each picture, so the two-circle view, which uses only d and
    // D, is refused as well when n or B is zero. A tooth count of 0.5 gets past this test and is
    // stopped by SplineSizesDrawable, which wants n >= 1.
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
    // Closed before the result is tested, so a cancelled pick also leaves the resumed snap state.
    EndResumeOsnap();
    if (picked != RTNORM) return;
    ads_name mark;
    // The mark has to be set before the first entity is drawn: SelectEntitiesAfter finds the new
    // view by it.
    MarkLastEntity(mark);
    ACHAR layer[512] = L"";
    CString current;
    GetSysVarString(L"CLAYER", current);
    // At most 511 characters go into the zeroed buffer of 512, so the terminator stays in place
    // for a long layer name.
    std::wcsncpy(layer, current.GetString(), 511);
    if (s.picture == L"image1") {
        // The ask flag is 0, so the section is dimensioned without a question; the shaft end asks
        // for itself.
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
    GiveThinLinesTheirWidth(made);
    ResumeOsnap();
    acutPrintf(L"\n输入花键旋转角度:");
    // The empty string ends the selection, "non" keeps object snap off the base point, and the
    // backslash pauses for the angle, which the user gives about the insertion point.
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
    PartDialogRows& data = CurrentPartDialogRows();
    ReadTableLines(file, data.rows);
    ShowTableInList(dialog, data.rows, 4, title);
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
    SwitchPicture(packet, s.picture);
    // Mode 1 disables a tile and 0 enables it. The picture is looked at after SwitchPicture has
    // been handed it, so the two calls cannot change places.
    const short lengthMode = (s.picture == L"image1" || s.picture == L"image3") ? 1 : 0;
    ads_mode_tile(packet->dialog, L"edit_box5", lengthMode);
    ads_mode_tile(packet->dialog, L"edit_box6", lengthMode);
}

void OnSplineAccept(ads_callback_packet* packet) {
    SplineDialogState& s = CurrentSplineDialog();
    ads_hdlg dialog = packet->dialog;
    RealTileReader read(dialog);
    s.d = read(L"edit_box1");
    s.n = read(L"edit_box2");
    s.D = read(L"edit_box3");
    s.B = read(L"edit_box4");
    // The length and chamfer only count for the shaft end (their tiles are off otherwise).
    const bool shaftEnd = s.picture == L"image2";
    s.length = shaftEnd ? read(L"edit_box5") : TileReal(dialog, L"edit_box5");
    s.chamfer = shaftEnd ? read(L"edit_box6") : TileReal(dialog, L"edit_box6");
    // The test comes after all reads. On a refusal ads_done_dialog is not reached, so the dialog
    // stays open, and the values already stored are overwritten at the next OK.
    if (!read.refusal().empty()) {
        acedAlert(read.refusal().c_str());
        return;
    }
    SplineCenterLineSetting() = TileInt(dialog, L"center");
    s.visible = TileInt(dialog, L"no_dashed");
    ads_done_dialog(dialog, 1);
}

void RunSplineDialog() {
    CurrentSplineDialog() = SplineDialogState{};
    SplineCenterLineSetting() = 1;
    CurrentPartDialogRows() = PartDialogRows{};

    PartDialog part;
    if (!part.Open(kDialogFile, kDialogName)) return;
    ads_hdlg dialog = part.dialog;
    FillPictureTiles(dialog, L"msplin2", 4, OnSplinePicture);
    LoadDataRowList(L"mspline3.dat", L"花键(轻系列)(GB1144-2001)", dialog);
    // These tiles start disabled to match the initial picture, image1, which has no length or
    // chamfer.
    for (const ACHAR* key : {L"edit_box5", L"edit_box6", L"left", L"right"}) ads_mode_tile(dialog, key, 1);
    ads_mode_tile(dialog, L"image1", 4);
    ads_action_tile(dialog, L"gb", OnSplineSeriesPick);
    ads_action_tile(dialog, L"edit_box1", FindRowByFirstValue);
    ads_action_tile(dialog, L"list_box", OnDataRowPick);
    ads_action_tile(dialog, L"accept", OnSplineAccept);
    int status = 0;
    ads_start_dialog(dialog, &status);
    part.Close();
    CurrentPartDialogRows() = PartDialogRows{};
    // Only OnSplineAccept closes with 1, so cancelling ends the command here with nothing drawn.
    if (status != 1) return;

    BeginLispCommand();
    DrawChosenSpline();
    EndLispCommand();
}

int ZRVhj() {
    RunSplineDialog();
    acedRetVoid();
    // 5100 is the value of RTNORM.
    return 5100;
}
