// The command's state lives in this file while the command runs (one at a time); the
// dialog is opened again after each pick in the drawing.
#include "draftcmd/tools/layout_dialog.h"

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "dcl/tile_functions.h"
#include "draftcmd/tools/border_records.h"
#include "draftcmd/tools/table_fill_steps.h"
#include "draftlib/number_text.h"
#include "draftlib/sysvar_access.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/xdata_kit.h"
#include "win/case_fold.h"

namespace {

constexpr int kBufferSize = 91;  // name and height buffers: at most 90 characters

// The state outlives each opening of the dialog, so picks made in the drawing between two openings
// lose nothing. The position of a field in `fields` is also its row in the list tile. `main` holds
// an entity only while `hasMain` is true.
struct LayoutState {
    std::vector<CellField> fields;
    std::wstring kind;
    std::wstring typedName;
    std::wstring name, height;
    // Rows waiting for the next click in the list; -1 means that nothing waits.
    int pendingExchange = -1, pendingMove = -1;
    ads_name main = {0, 0};
    bool hasMain = false;
    // Entity names of the guide lines drawn by PlaceField, kept as two-number arrays because a
    // plain C array cannot be a vector element. The command deletes these lines when its loop
    // ends.
    std::vector<std::array<int64_t, 2>> guides;
};

// The dialog callbacks are plain functions that receive just a packet, so they reach the command's
// data through this one object. ZRVljg resets it at the start of a run.
LayoutState& State() {
    static LayoutState state;
    return state;
}

// Kind "1" and an unset kind both fall through to the title application. For kind "4" the result
// is the typed name, which StoreLayout makes sure is not empty before it calls here.
std::wstring KindApplication(const LayoutState& state) {
    if (state.kind == L"2") return L"QDN_BORDER_LEFT";
    if (state.kind == L"3") return L"QDN_MARK_COL";
    if (state.kind == L"4") return state.typedName;
    if (state.kind == L"5") return L"QDN_BORDER_TopRight";
    return L"qdn_title_table";
}

// The first entity carrying the application becomes the main entity, its group the field
// list; false when no entity carries it.
bool TakeLayoutOf(const std::wstring& app) {
    // The filter matches entities with extended data of this application, and mode "X" searches
    // the whole drawing. The list is released before the result is tested, so both outcomes free
    // it.
    resbuf* filter = acutBuildList(-3, 1001, app.c_str(), 0);
    ads_name set;
    const bool found = acedSSGet(L"X", nullptr, nullptr, filter, set) == RTNORM;
    acutRelRb(filter);
    if (!found) return false;
    LayoutState& state = State();
    acedSSName(set, 0, state.main);
    acedSSFree(set);
    state.hasMain = true;
    state.fields = BorderLayout(state.main, app);
    return true;
}

// `size` counts the closing null, so at most size - 1 characters come back. The buffer starts
// zeroed, which makes a tile that delivers nothing read as an empty string.
std::wstring Tile(ads_hdlg dialog, const wchar_t* key, int size = kBufferSize) {
    std::vector<ACHAR> text(static_cast<size_t>(size), L'\0');
    ads_get_tile(dialog, key, text.data(), size);
    return text.data();
}

// Turns the list tile's text into an index that is valid for `fields`, or -1. With nine fields "8"
// gives 8, while "9" and an empty value give -1. Callers index the vector without a further check.
int SelectedRow(ads_hdlg dialog) {
    const std::wstring value = Tile(dialog, L"hy_1", 21);
    if (value.empty()) return -1;
    const int row = static_cast<int>(std::wcstol(value.c_str(), nullptr, 10));
    return row >= 0 && static_cast<size_t>(row) < State().fields.size() ? row : -1;
}

// LIST_NEW replaces the old rows. They must be added in the order of `fields`, because SelectedRow
// uses the row number as the vector index.
void FillList(ads_hdlg dialog, bool withCorners) {
    ads_start_list(dialog, L"hy_1", LIST_NEW, 0);
    for (const CellField& field : State().fields) {
        std::wstring row = field.name + L":\t" + field.height;
        if (withCorners)
            row += L"\t(" + FixedPointText(field.corner1.x, 1) + L"," + FixedPointText(field.corner1.y, 1) + L")\t(" +
                   FixedPointText(field.corner2.x, 1) + L"," + FixedPointText(field.corner2.y, 1) + L")";
        ads_add_list(row.c_str());
    }
    ads_end_list();
}

// Gives the first match, ignoring case, or null. The pointer goes into the vector, so it must not
// be kept across an insertion or erasure.
CellField* FieldNamed(const std::wstring& name) {
    for (CellField& field : State().fields)
        if (winEqualNoCase(field.name, name)) return &field;
    return nullptr;
}

// A kind button records the choice and leaves the listed fields alone. The kind decides at OK
// which application the list is stored under, so a layout found as one kind can be saved as
// another.
void KindTitle(ads_callback_packet*) { State().kind = L"1"; }
void KindLeft(ads_callback_packet*) { State().kind = L"2"; }
void KindMark(ads_callback_packet*) { State().kind = L"3"; }
void KindOther(ads_callback_packet*) { State().kind = L"4"; }
void KindTopRight(ads_callback_packet*) { State().kind = L"5"; }
// The typed text is copied out at once because the tiles vanish when the dialog closes for a pick;
// the next opening fills them again from the state.
void NameTyped(ads_callback_packet* packet) { State().name = Tile(packet->dialog, L"hy_2"); }
void HeightTyped(ads_callback_packet* packet) { State().height = Tile(packet->dialog, L"hy_3"); }
// The dialog has to close before the user can pick in the drawing. The status tells the loop in
// ZRVljg which pick to run, 1000 here and 100 for PickCell.
void PickText(ads_callback_packet* packet) { ads_done_dialog(packet->dialog, 1000); }
void PickCell(ads_callback_packet* packet) { ads_done_dialog(packet->dialog, 100); }

// First half of an exchange or a move: it notes the selected row, and ListClicked finishes the job
// on the next click. Without a selection `pending` becomes -1, which also drops an earlier request
// of the same sort.
void Remember(ads_callback_packet* packet, int& pending) {
    pending = SelectedRow(packet->dialog);
    acedAlert(pending >= 0 ? L"请选择新位置" : L"请选择数据");
}
void ExchangeLater(ads_callback_packet* packet) { Remember(packet, State().pendingExchange); }
void MoveLater(ads_callback_packet* packet) { Remember(packet, State().pendingMove); }

// Only the list in memory changes; the drawing is written at OK, so Cancel brings the field back
// on the next run.
void DeleteField(ads_callback_packet* packet) {
    const int row = SelectedRow(packet->dialog);
    if (row < 0) {
        acedAlert(L"请选择数据");
        return;
    }
    State().fields.erase(State().fields.begin() + row);
    FillList(packet->dialog, false);
}

// One click either finishes a waiting move, or finishes a waiting exchange and then loads the
// clicked row into the edit boxes, or just loads it. A waiting move takes precedence over a
// waiting exchange.
void ListClicked(ads_callback_packet* packet) {
    ads_hdlg dialog = packet->dialog;
    LayoutState& state = State();
    const int row = SelectedRow(dialog);
    if (row < 0) return;
    if (state.pendingMove >= 0) {
        const int from = state.pendingMove;
        // This must be a copy: the erase below would leave a reference pointing at another field.
        const CellField moved = state.fields[static_cast<size_t>(from)];
        // With A B C D, moving row 0 to row 2 leaves B C D and then gives B C A D; moving row 3 to
        // row 0 gives D A B C. For the last row the insertion point is the end of the shortened
        // vector, which is still valid.
        state.fields.erase(state.fields.begin() + from);
        // Before the clicked field when it came from below it, after it otherwise: in both
        // cases the moved field ends on the clicked row.
        state.fields.insert(state.fields.begin() + row, moved);
        FillList(dialog, false);
    } else {
        if (state.pendingExchange >= 0) {
            std::swap(state.fields[static_cast<size_t>(state.pendingExchange)], state.fields[static_cast<size_t>(row)]);
            FillList(dialog, false);
        }
        // Read after the exchange, so the boxes show the field that has just arrived on this row:
        // with A B C, exchanging row 0 and then clicking row 2 shows A.
        const CellField& field = state.fields[static_cast<size_t>(row)];
        ads_set_tile(dialog, L"hy_2", field.name.c_str());
        ads_set_tile(dialog, L"hy_3", field.height.c_str());
        // PlaceField and the next opening read the state and not the tiles, so both must be set
        // together.
        state.name = field.name;
        state.height = field.height;
        ads_mode_tile(dialog, L"hy_2", MODE_SETFOCUS);
    }
    state.pendingExchange = state.pendingMove = -1;
}

// The field is found by the name in the edit box, not by the selected row. A name that matches no
// field changes nothing.
void UpdateHeight(ads_callback_packet* packet) {
    ads_hdlg dialog = packet->dialog;
    LayoutState& state = State();
    if (state.fields.empty()) return;
    const std::wstring height = Tile(dialog, L"hy_3");
    const double value = std::wcstod(height.c_str(), nullptr);
    // Text that is no number parses as 0 and is refused here, as 0.00005 is.
    if (std::fabs(value) < 1e-4 || value < 0) {
        acedAlert(L"文字高度不能是零或负值.");
        return;
    }
    const std::wstring name = Tile(dialog, L"hy_2");
    if (name.empty()) {
        acedAlert(L"数据名称不能为空.");
        return;
    }
    for (size_t i = 0; i < state.fields.size(); ++i)
        if (winEqualNoCase(state.fields[i].name, name)) {
            state.fields[i].height = height;
            FillList(dialog, false);
            // Refilling the list dropped its selection, so the changed row is selected again.
            ads_set_tile(dialog, L"hy_1", std::to_wstring(i).c_str());
            return;
        }
}

// Status 1000: name and height from a picked text (nested ones too).
void TakeFromText() {
    ads_name text;
    ads_point at;
    ads_matrix transform;
    resbuf* containers = nullptr;
    if (acedNEntSelP(L"\n请选择标题栏项目:", text, at, 0, transform, &containers) != RTNORM) {
        acedAlert(L"您没有选择标题栏项目");
        return;
    }
    if (containers) acutRelRb(containers);
    resbuf* list = acdbEntGet(text);
    const resbuf* content = FindResbufByCode(list, 1);
    const resbuf* height = FindResbufByCode(list, 40);
    // The string belongs to `list`, so it is copied into the state before the list is released. An
    // entity without group 1 or 40 leaves the earlier name or height in place.
    if (content && content->resval.rstring) State().name = content->resval.rstring;
    if (height) State().height = FixedPointText(height->resval.rreal, 2);
    acutRelRb(list);
}

// Status 100: the named field's cell from two picked corners.
void PlaceField() {
    LayoutState& state = State();
    // All blanks go, not just those at the ends: "压 力" becomes "压力". A name of blanks alone ends
    // up empty and is refused below.
    std::erase(state.name, L' ');
    if (state.name.empty() || state.height.empty()) {
        acedAlert(L"请选择数据名称和文字高度。");
        return;
    }
    int osmode = 0;
    // The user's snap setting is read first and put back before `picked` is tested, so a cancelled
    // pick restores it too.
    GetSysVarInt(L"OSMODE", osmode);
    SetSysVarInt(L"OSMODE", 4095);
    ads_point first, second;
    // The second point is asked for only when the first was given, with the first as its base
    // point.
    const bool picked = acedGetPoint(nullptr, L"\n请选择输入文字位置的第一点:", first) == RTNORM &&
                        acedGetPoint(first, L"\n请选择输入文字位置的第二点:", second) == RTNORM;
    SetSysVarInt(L"OSMODE", osmode);
    if (!picked) return;
    CmdLine(first, second);
    ads_name guide;
    // The line just drawn is the newest entity in the drawing; its name is noted for deletion at
    // the end.
    if (acdbEntLast(guide) == RTNORM) state.guides.push_back({guide[0], guide[1]});
    const AcGePoint3d a(first[0], first[1], first[2]), b(second[0], second[1], second[2]);
    // Placing a known name again overwrites its height and corners but keeps its row and spelling;
    // a new name goes to the end of the list.
    if (CellField* field = FieldNamed(state.name)) {
        field->height = state.height;
        field->corner1 = a;
        field->corner2 = b;
    } else {
        state.fields.push_back({state.name, state.height, a, b});
    }
}

// Builds one brace-enclosed group with four items per field: name, height and the two corners. Two
// fields give 2 + 2 * 4 = 10 items. Points of code 1011 are world positions, which the host moves
// along with the entity that carries them.
resbuf* LayoutGroup() {
    resbuf* group = acutBuildList(1002, L"{", 0);
    resbuf* last = group;
    for (const CellField& field : State().fields) {
        const ads_point a = {field.corner1.x, field.corner1.y, field.corner1.z};
        const ads_point b = {field.corner2.x, field.corner2.y, field.corner2.z};
        last->rbnext = acutBuildList(1000, field.name.c_str(), 1000, field.height.c_str(), 1011, a, 1011, b, 0);
        while (last->rbnext) last = last->rbnext;
    }
    last->rbnext = acutBuildList(1002, L"}", 0);
    return group;
}

// Status 1: the layout stored on the main entity under the kind's application.
void StoreLayout() {
    LayoutState& state = State();
    // An empty list writes nothing, so a layout already on the entity stays there.
    if (state.fields.empty()) return;
    if (!state.hasMain) {
        ads_point at;
        if (acedEntSel(L"\n选择主实体：", state.main, at) != RTNORM) return;
        state.hasMain = true;
    }
    if (state.kind == L"4") {
        // An empty answer repeats the question, while a cancelled one leaves without storing. A
        // typed table found at the start already has its name and is not asked for again.
        while (state.typedName.empty()) {
            ACHAR name[kBufferSize] = L"";
            if (acedGetString(0, L"\n请输入表格的类型名：", name, kBufferSize) != RTNORM) return;
            state.typedName = name;
        }
    }
    const std::wstring app = KindApplication(state);
    // Extended data can be attached only under a registered application name.
    acdbRegApp(app.c_str());
    SetXDataKit(LayoutGroup(), state.main, app.c_str());
}

// Closes what BeginLispCommand opened; each return of ZRVljg goes through here.
int EndWith(int status) {
    EndLispCommand();
    return status;
}

}  // namespace

// Looks for a stored layout, then shows the dialog in a loop until it ends with OK or Cancel. Each
// pick in the drawing closes the dialog, changes the state and opens it anew.
int ZRVljg() {
    BeginLispCommand();
    LayoutState& state = State();
    state = LayoutState{};
    // The order decides when a drawing holds several layouts: the first application found wins, so
    // a title layout hides a left border one.
    const std::pair<const wchar_t*, const wchar_t*> layouts[] = {
        {L"qdn_title_table", L"1"}, {L"QDN_BORDER_LEFT", L"2"}, {L"QDN_MARK_COL", L"3"}, {L"QDN_BORDER_TopRight", L"5"}};
    for (const auto& [app, kind] : layouts)
        if (TakeLayoutOf(app)) {
            state.kind = kind;
            break;
        }
    if (state.kind.empty()) {
        ACHAR name[kBufferSize] = L"";
        if (acedGetString(0, L"\n请输入表格的类型名，不需要敲回车：", name, kBufferSize) == RTNORM && name[0]) {
            acdbRegApp(name);
            if (TakeLayoutOf(name)) {
                state.kind = L"4";
                state.typedName = name;
            }
        }
    }
    // Nothing found and no typed table: the command starts with an empty list as a title layout.
    if (state.kind.empty()) state.kind = L"1";
    int dcl = -1;
    ads_load_dialog(L"dybtl.dcl", &dcl);
    if (dcl < 0) {
        acutPrintf(L"Error loading\"dybtl.dcl\"\n");
        return EndWith(RTERROR);
    }
    bool withCorners = true;
    for (;;) {
        ads_hdlg dialog = nullptr;
        // A closed dialog cannot be shown again, so each round creates a new one and sets its
        // tiles, list and callbacks from the state.
        if (ads_new_dialog(L"dybtl", dcl, NULLCB, &dialog) != RTNORM || !dialog) {
            acutPrintf(L"new_dialog for viewslode failed\n");
            ads_unload_dialog(dcl);
            return EndWith(RTERROR);
        }
        ads_set_tile(dialog, L"title", state.kind == L"1" ? L"1" : L"0");
        ads_set_tile(dialog, L"left", state.kind == L"2" ? L"1" : L"0");
        ads_set_tile(dialog, L"mark", state.kind == L"3" ? L"1" : L"0");
        const bool other = state.kind != L"1" && state.kind != L"2" && state.kind != L"3";
        ads_set_tile(dialog, L"other1", other ? L"1" : L"0");
        FillList(dialog, withCorners);
        ads_action_tile(dialog, L"title", KindTitle);
        ads_action_tile(dialog, L"left", KindLeft);
        ads_action_tile(dialog, L"mark", KindMark);
        ads_action_tile(dialog, L"other1", KindOther);
        ads_action_tile(dialog, L"TopRight", KindTopRight);
        ads_action_tile(dialog, L"hy_1", ListClicked);
        ads_action_tile(dialog, L"hy_2", NameTyped);
        ads_action_tile(dialog, L"hy_3", HeightTyped);
        ads_action_tile(dialog, L"hy_4", PickText);
        ads_action_tile(dialog, L"hy_5", PickCell);
        ads_action_tile(dialog, L"hy_6", ExchangeLater);
        ads_action_tile(dialog, L"hy_7", MoveLater);
        ads_action_tile(dialog, L"hy_8", DeleteField);
        ads_action_tile(dialog, L"upd_data", UpdateHeight);
        ads_set_tile(dialog, L"hy_2", state.name.c_str());
        ads_set_tile(dialog, L"hy_3", state.height.c_str());
        int status = 0;
        // Returns when the dialog closes; the callbacks above run inside this call. Status 1 is
        // OK, 0 is Cancel, and 100 and 1000 ask for a pick.
        ads_start_dialog(dialog, &status);
        if (status == 1) {
            StoreLayout();
            break;
        }
        if (status == 1000) TakeFromText();
        else if (status == 100) PlaceField();
        else if (status == 0) break;
        withCorners = true;
    }
    // Reached after both OK and Cancel, so the guide lines do not stay in the drawing.
    for (const auto& guide : state.guides) {
        const ads_name name = {guide[0], guide[1]};
        acdbEntDel(name);
    }
    state.pendingExchange = state.pendingMove = -1;
    ads_unload_dialog(dcl);
    return EndWith(RTNORM);
}
