// The weld-text dialog "change_welding_txt" on a weld block: the block's texts listed
// and edited, the dashed reference line put above or below, the reference lines' length.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "ads/print.h"
#include "db/entlist/entity_lists.h"
#include "dcl/tile_functions.h"
#include "draftcmd/frame/dimdrive/drive_entity_data.h"
#include "draftcmd/frame/draftcmd_module.h"
#include "draftcmd/frame/weld/weld_symbol.h"
#include "draftcmd/parts/part_dialog_tiles.h"
#include "draftcmd/tools/small_routines.h"
#include "draftlib/profile_settings.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/text_paths_kit.h"
#include "lispkit/ucs_scale_kit.h"

namespace {

constexpr const wchar_t* kDialog = L"change_welding_txt";

// Lives on the stack of EditWeldText and is reached by the tile callbacks through their client
// data. The callbacks change only this state; the drawing is written after the dialog has closed
// with acceptance.
struct WeldDialogState {
    std::vector<std::wstring> texts;  // in the reverse of the block's order
    // Runs parallel to texts: the entity at an index receives the text at the same index, so both
    // must be filled in the same order.
    std::vector<SelectedEntity> names;
    // Only 1 exchanges the two reference lines; 0 leaves them where the library drawing has them.
    int dashedUp = 0;
    // Kept as typed, because an empty text has a meaning of its own: the lines keep their lengths.
    std::wstring lineLength;
    double scale = 1.0;  // the drawing scale the length is drawn at
};

WeldDialogState& StateOf(ads_callback_packet* packet) { return *static_cast<WeldDialogState*>(packet->client_data); }

// An empty tile value reads as 0, the first row. Callers still check the range, since the list may
// hold fewer rows.
int ListIndex(ads_hdlg dialog) {
    wchar_t value[32] = L"";
    ads_get_tile(dialog, L"list_box", value, 32);
    return static_cast<int>(std::wcstol(value, nullptr, 10));
}

void FillList(ads_hdlg dialog, const std::vector<std::wstring>& texts) {
    ads_start_list(dialog, L"list_box", LIST_NEW, 0);
    for (const std::wstring& text : texts) ads_add_list(text.c_str());
    ads_end_list();
}

void ShowSelectedWeldText(ads_hdlg dialog, const std::vector<std::wstring>& texts) {
    const int i = ListIndex(dialog);
    if (i < 0 || i >= static_cast<int>(texts.size())) return;
    ads_set_tile(dialog, L"edit_box", texts[i].c_str());
    ads_mode_tile(dialog, L"edit_box", MODE_SETFOCUS);
}

void OnWeldTextListSelect(ads_callback_packet* packet) { ShowSelectedWeldText(packet->dialog, StateOf(packet).texts); }

// Serves both the edit box and the input_data button. Reason 1 is a deliberate selection or Enter;
// merely leaving the edit box has another reason and stores nothing.
void OnWeldTextEdited(ads_callback_packet* packet) {
    if (packet->reason != 1) return;
    WeldDialogState& state = StateOf(packet);
    const int i = ListIndex(packet->dialog);
    if (i < 0 || i >= static_cast<int>(state.texts.size())) return;
    // Moves on to the following row and wraps at the end, so repeated Enter walks through the
    // texts: with two rows, 0 leads to 1 and 1 back to 0.
    const int next = i + 1 < static_cast<int>(state.texts.size()) ? i + 1 : 0;
    wchar_t value[200] = L"";
    ads_get_tile(packet->dialog, L"edit_box", value, 200);
    state.texts[i] = value;
    // The list is rebuilt to show the new text, and the row is selected after that.
    // ShowSelectedWeldText reads the selection back from the tile, so it has to come last.
    FillList(packet->dialog, state.texts);
    ads_set_tile(packet->dialog, L"list_box", std::to_wstring(next).c_str());
    ShowSelectedWeldText(packet->dialog, state.texts);
}

// Bound to both side buttons but reads only the upper one, so a click on the lower one yields 0
// once the upper is off.
void OnWeldDashedLineSide(ads_callback_packet* packet) {
    wchar_t value[8] = L"";
    ads_get_tile(packet->dialog, L"dashed_line_up", value, 8);
    StateOf(packet).dashedUp = static_cast<int>(std::wcstol(value, nullptr, 10));
}

// A length that reads as a number past the reals ("inf", "nan", "1e999"), or that does
// so at the drawing scale, keeps the dialog open with its refusal by name; the reference
// lines would get no real ends. An empty text keeps the lines' lengths.
void OnWeldTextAccept(ads_callback_packet* packet) {
    if (packet->reason != 1) return;
    wchar_t value[10] = L"";
    ads_get_tile(packet->dialog, L"LineLength", value, 10);
    WeldDialogState& state = StateOf(packet);
    wchar_t* end = nullptr;
    const double length = std::wcstod(value, &end);
    // Text without a leading number, such as "abc", passes and later counts as no length. The
    // product is tested because a finite entry can still overflow: 1e308 at scale 10 is refused.
    if (end != value && !std::isfinite(length * state.scale)) {
        acedAlert(NoNumberRefusal(TileLabel(packet->dialog, L"LineLength")).c_str());
        return;
    }
    // The tile has to be read while the dialog is open. Status 1 is what EditWeldText takes as
    // acceptance.
    state.lineLength = value;
    ads_done_dialog(packet->dialog, 1);
}

void ShowPicture(ads_hdlg dialog, const wchar_t* picturePath) {
    short width = 0, height = 0;
    ads_dimensions_tile(dialog, L"image1", &width, &height);
    ads_start_image(dialog, L"image1");
    ads_fill_image(0, 0, width, height, 0);
    ads_slide_image(0, 0, width, height, picturePath);
    ads_end_image();
}

void SetText(const ads_name text, const std::wstring& value) {
    EntityData data(text);
    resbuf* item = data ? data.item(1) : nullptr;
    if (!item) return;
    // The list owns its string, so the old one is freed and an allocated copy put in its place;
    // the caller's text stays its own.
    free(item->resval.rstring);
    item->resval.rstring = acutNewString(value.c_str());
    data.write();
}

// The distance of the point from the infinite line through a and b.
double DistanceToLine(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    // Two coinciding points give no direction to divide by, so the plain distance to the first one
    // is returned.
    if (length < 1e-12) return std::hypot(p.x - a.x, p.y - a.y);
    // The cross product over the line's length: for a line from (0,0) to (10,0) and the point
    // (3,2) this is |3*0 - 2*10| / 10 = 2.
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

// The reference line keeps its midpoint and direction and gets the length; the block's
// base point moves to the line's new start.
void SetReferenceLineLength(const ads_name weld, const ads_name line, double length) {
    EntityData data(line);
    if (!data || !data.has({10, 11})) return;
    const AcGePoint3d a = data.point(10), b = data.point(11);
    const double angle = AngleFromTo(a, b);
    // Half the length is laid off to each side of the middle: a line from x 0 to 20 given the
    // length 30 runs from -5 to 25.
    const AcGePoint3d middle((a.x + b.x) / 2, (a.y + b.y) / 2, a.z);
    const AcGePoint3d start = PolarPointDraft(middle, angle, -length / 2), end = PolarPointDraft(middle, angle, length / 2);
    StoreItemPoint(data.item(10), start);
    StoreItemPoint(data.item(11), end);
    data.write();
    // The reference shows its block unscaled and unturned with the base point where it
    // stands, so block and world coordinates agree.
    const double base[2] = {start.x, start.y};
    SetInsertBasePoint2d(weld, base);
}

// Gives 0 for a text that holds no finite number, which the caller reads as no length given: "25"
// at scale 2 gives 50, an empty text 0.
double LengthOf(const std::wstring& text, double scale) {
    wchar_t* end = nullptr;
    const double value = std::wcstod(text.c_str(), &end);
    return end != text.c_str() && std::isfinite(value) ? value * scale : 0.0;
}

}  // namespace

// Both e and f must come in as 0: e only grows from its starting value, and f is set only when the
// lines are exchanged. True also covers a block without texts and a dialog that could not be
// opened, so the symbol is then placed as it came.
bool EditWeldText(const ads_name weld, double& e, double& f, const wchar_t* picturePath) {
    const double scale = GetDrawingScaleAsk();
    ACHAR name[kKitPathSize] = L"";
    // The picture's file name is the section under which the profile keeps this symbol's line
    // length.
    GetFileNamePart(picturePath, name);
    WeldDialogState state;
    state.scale = scale;
    SelectedEntity l1, l2;
    bool hasL1 = false, hasL2 = false;
    SelectedEntity sub;
    for (int n = 0; get_blk_subent(weld, sub.value, n); ++n) {
        EntityData data(sub.value);
        if (!data) continue;
        if (data.isType(L"TEXT")) {
            const resbuf* text = data.item(1);
            // Each text and its entity go to the front of their lists together, which keeps the
            // indexes matched.
            state.texts.insert(state.texts.begin(), text && text->resval.rstring ? text->resval.rstring : L"");
            state.names.insert(state.names.begin(), sub);
        } else if (data.isType(L"LINE") && data.has({10, 11})) {
            e = std::max(e, Distance2d(data.point(10), data.point(11)));
            // The first line found is one reference line; the other is the last of any that
            // follow.
            if (!hasL1) l1 = sub, hasL1 = true;
            else l2 = sub, hasL2 = true;
        }
    }
    if (state.texts.empty()) return true;
    int dclId = -1;
    ads_hdlg dialog = nullptr;
    // The dialog is created only after its file has loaded. On failure the file is unloaded only
    // if it had received an id.
    if (ads_load_dialog(L"kavel.dcl", &dclId) != RTNORM || ads_new_dialog(kDialog, dclId, nullptr, &dialog) != RTNORM ||
        !dialog) {
        acutPrintf(L"\n没有载入对话框: %s.", kDialog);
        if (dclId >= 0) ads_unload_dialog(dclId);
        return true;
    }
    FillList(dialog, state.texts);
    ShowPicture(dialog, picturePath);
    const struct {
        const wchar_t* key;
        CLIENTFUNC action;
    } tiles[] = {{L"list_box", OnWeldTextListSelect},  {L"edit_box", OnWeldTextEdited},
                 {L"input_data", OnWeldTextEdited},    {L"dashed_line_up", OnWeldDashedLineSide},
                 {L"dashed_line_down", OnWeldDashedLineSide}, {L"accept", OnWeldTextAccept}};
    // The state pointer must be on each tile before the dialog starts, because the callbacks use
    // it without a check.
    for (const auto& tile : tiles) {
        ads_action_tile(dialog, tile.key, tile.action);
        ads_client_data_tile(dialog, tile.key, &state);
    }
    ads_set_tile(dialog, L"list_box", L"0");
    ShowSelectedWeldText(dialog, state.texts);
    CString fromFile;
    const CString profile = GetModuleFolder() + L"\\VelmoraWin.dat";
    // A result of 0 means the entry was found. It fills both the tile and the state, so the
    // symbol's usual length applies unless the user types another.
    if (ReadProfileString(profile, name, L"LineLength", fromFile) == 0) {
        ads_set_tile(dialog, L"LineLength", fromFile.GetString());
        state.lineLength = fromFile.GetString();
    }
    int status = 0;
    ads_start_dialog(dialog, &status);
    ads_unload_dialog(dclId);
    // Leaves before anything in the block has been written; the caller then erases the weld.
    if (status != 1) return false;
    for (size_t i = 0; i < state.names.size(); ++i) SetText(state.names[i].value, state.texts[i]);
    // The lines trade places by exchanging end points, so each entity keeps its own linetype. All
    // four points are read before any is stored. With the first line at y 0 and the second at y
    // -1, they end at -1 and 0, and f becomes 1.
    if (state.dashedUp == 1 && hasL1 && hasL2) {
        EntityData first(l1.value), second(l2.value);
        const AcGePoint3d a0 = first.point(10), a1 = first.point(11), b0 = second.point(10), b1 = second.point(11);
        StoreItemPoint(first.item(10), b0);
        StoreItemPoint(first.item(11), b1);
        StoreItemPoint(second.item(10), a0);
        StoreItemPoint(second.item(11), a1);
        f = DistanceToLine(a0, b0, b1);
        // Both writes must precede the length change below, which reads the lines afresh and would
        // otherwise work from their old places.
        first.write();
        second.write();
    }
    acdbEntUpd(weld);
    // Without a length of its own a reference line keeps the length it has.
    const double length = LengthOf(state.lineLength, scale);
    // Zero and negative lengths leave the lines alone. Otherwise both get the same length and e
    // reports it for the leader's placing. Each call also moves the block's base point, so the one
    // made last decides it.
    if (length > 0) {
        if (hasL1) SetReferenceLineLength(weld, l1.value, length);
        if (hasL2) SetReferenceLineLength(weld, l2.value, length);
        e = length;
    }
    acdbEntUpd(weld);
    return true;
}
