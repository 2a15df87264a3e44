/*
 * Runs a LISP command that lets the user choose a section from a table in a dialog and then draws
 * it as a steel part. The dialog callbacks copy the tiles and the chosen row into the shared
 * CurrentChannelSection, and the drawing functions read it after the dialog has closed. The kind
 * argument chooses between view, frame, ring, arc and line conversion, and the type code chooses
 * the view within a kind. The last entity is marked before drawing, so that the new lines can be
 * told from older ones and made into one part. The table rows are needed only around the dialog
 * and are dropped after it.
 */
#include "draftcmd/parts/steel/channel_steel_command.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/part_dialog_tiles.h"
#include "draftcmd/parts/steel/angle_main_view.h"
#include "draftcmd/parts/steel/bent_steel_forms.h"
#include "draftcmd/parts/steel/channel_main_views.h"
#include "draftcmd/parts/steel/steel_arguments.h"
#include "draftcmd/parts/steel/steel_dialog_steps.h"
#include "draftcmd/parts/steel/steel_frame.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "draftcmd/parts/steel/steel_part_reference.h"
#include "draftcmd/parts/steel/steel_sections.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/dcl_dialogs_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

void OnChannelHelp(ads_callback_packet*) { ShowHelpTopic(L"kavel.hlp", L"c:cg"); }
void OnIsteelHelp(ads_callback_packet*) { ShowHelpTopic(L"kavel.hlp", L"c:gzg"); }

// Ignores case, so "12A" equals "12a". The sizes are compared first, which keeps the index within
// both strings.
bool Equal(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    return true;
}

// The views of kind 0 by type code.
struct ChannelView {
    const wchar_t* partKind;
    // Copied to the section's holeArrangement for kind 0 only.
    int holes;                     // HoleArrangement
    bool section;                  // a section view
    bool hatched;
    // An unused slot is null and is skipped when the tiles are greyed out.
    const wchar_t* disabled[2];    // dialog tiles greyed out
};

// Codes 7 to 12 are plain sections and 13 to 18 hatched ones. Codes 19 to 24 leave "d1" open
// because they have holes, and 29 leaves both tiles open. A code outside the ranges, such as the 0
// that a text without digits gives, is treated as a main view like 1 to 6.
ChannelView ViewOfKind0(int code) {
    if (code >= 1 && code <= 6) return {L"channel_steel_main", 0, false, false, {L"d1", nullptr}};
    if (code >= 7 && code <= 18) return {L"channel_steel_side", 0, true, code >= 13, {L"length", L"d1"}};
    if (code >= 19 && code <= 24) return {L"channel_steel_side", 1, true, true, {L"length", nullptr}};
    if (code >= 25 && code <= 28) return {L"channel_steel_main1", 0, false, false, {L"d1", nullptr}};
    if (code == 29) return {L"channel_steel_side", 2, true, true, {nullptr, nullptr}};
    return {L"channel_steel_main", 0, false, false, {L"d1", nullptr}};
}

// The main view of kind 0's codes 1-6 and 25-28 at the point.
void DrawKind0MainView(const ads_point at, int code, int arg3, int arg4) {
    const ChannelSection& s = CurrentChannelSection();
    // Codes 25 to 28 show the channel across its flange width b; the others, the fallback
    // included, show it across its height h.
    if (code >= 25 && code <= 28) DrawFlangeMainView(at, arg3, arg4, s.b, s.d, s.length, s.visible, true);
    else DrawChannelMainView(at, arg3, arg4);
}

// Kinds 5 and 6: the picked line becomes the main view along it.
void ConvertLine(int kind, int code, int arg3, int arg4, const std::wstring& typeCode) {
    ads_point start = {0, 0, 0}, end = {0, 0, 0};
    if (!TakePickedLine(L"\n选择要变成型材的直线:", start, end)) return;
    ChannelSection& s = CurrentChannelSection();
    // The line's length replaces the one typed in the dialog and must be set before drawing, since
    // the views read it from the section. It is measured in plan, so a difference in z does not
    // count.
    s.length = std::hypot(end[0] - start[0], end[1] - start[1]);
    ads_name mark;
    // Marked before the first edge is drawn, so that the turning and the part making below take in
    // only the new edges.
    MarkLastEntity(mark);
    if (kind == 6) DrawIsteelMainView(start, arg4);
    else if (code == 25 || code == 26) DrawFlangeMainView(start, 1, code == 25 ? 1 : 2, s.b, s.d, s.length, s.visible, true);
    else DrawChannelMainView(start, arg3, arg4);
    // The view was drawn along the x axis from the line's start, so it has to be turned before it
    // becomes a part.
    TurnOntoLine(mark, start, end);
    ads_name reference;
    // Flange views converted from a line are recorded as channel_steel_main, while kind 0 records
    // them as channel_steel_main1.
    MakeSteelPart(mark, start, end, typeCode.c_str(), kind == 6 ? L"I_steel_main" : L"channel_steel_main", reference);
}

}  // namespace

void LoadChannelTable(ads_hdlg dialog, bool isteel) {
    SteelTables& t = CurrentSteelTables();
    t.rows.clear();
    ReadTableLines(isteel ? L"mi_st1.dat" : L"mchast1.dat", t.rows);
    // Operation 3 starts a new list and replaces what the box held.
    ads_start_list(dialog, L"list_box", 3, 0);
    for (const std::wstring& row : t.rows) ads_add_list(RowWordsForList(row, 9).c_str());
    ads_end_list();
    ads_set_tile(dialog, L"list_box", L"0");
    // The kind text is read from the section, so the caller has to set it before loading the
    // table.
    ads_set_tile(dialog, L"pchannel", CurrentChannelSection().kind.c_str());
}

void OnChannelRowSelected(ads_callback_packet* packet) {
    ads_hdlg dialog = packet->dialog;
    const std::wstring* chosen = ChosenSteelRow(dialog);
    const std::wstring designation = chosen ? RowWord(*chosen, 1) : L"";
    // Zeroed first, so a designation without a hole row shows 0 and not the values of the row
    // selected before. For I-steel no hole table is loaded, and the tiles stay at 0.
    for (const wchar_t* key : {L"a", L"a1", L"d1"}) ads_set_tile(dialog, key, L"0");
    for (const std::wstring& hole : CurrentSteelTables().holes) {
        if (!Equal(RowWord(hole, 1), designation)) continue;
        ShowHoleRow(dialog, hole, {{L"a", 2}, {L"a1", 3}, {L"d1", 4}});
        // The first hole row with the designation wins.
        break;
    }
}

void OnChannelAccept(ads_callback_packet* packet) {
    ads_hdlg dialog = packet->dialog;
    ChannelSection& s = CurrentChannelSection();
    // When a value is not accepted the dialog stays open, because ads_done_dialog is not reached.
    if (!TakeSteelReals(dialog, {{L"length", &s.length}, {L"d1", &s.holeWidth}, {L"a", &s.gauge}, {L"a1", &s.gauge1}}))
        return;
    s.visible = TileInt(dialog, L"no_dashed");
    if (const std::wstring* chosen = ChosenSteelRow(dialog)) {
        const std::wstring& line = *chosen;
        // Words count from 1. The row "X1 50 37" gives the designation X1, h 50 and b 37, and the
        // missing words read as 0.
        s.designation = RowWord(line, 1);
        s.h = RowNumber(line, 2);
        s.b = RowNumber(line, 3);
        s.d = RowNumber(line, 4);
        s.t = RowNumber(line, 5);
        s.r = RowNumber(line, 6);
        s.r1 = RowNumber(line, 7);
        s.word8 = RowNumber(line, 8);
        s.word9 = RowNumber(line, 9);
    }
    // Status 1 is what the command tests for after the dialog; any other status ends it without
    // drawing.
    ads_done_dialog(dialog, 1);
}

int qdn_channel_steel() {
    ChannelSection& s = CurrentChannelSection();
    // The two gauges outlive the reset, while the rest of the section returns to its defaults.
    // This happens before the arguments are read, so a rejected call resets the section too.
    const double gauge = s.gauge, gauge1 = s.gauge1;
    s = ChannelSection{};
    s.kind.clear();
    s.gauge = gauge;
    s.gauge1 = gauge1;
    CurrentSteelTables() = SteelTables{};

    SteelCommandArguments args;
    // Returning void keeps LISP from printing a value, and RTNORM tells it that the call was
    // handled.
    if (!ReadSteelCommandArguments(L"qdnchannel_steel", args)) return acedRetVoid(), RTNORM;
    const int kind = args.kind, arg3 = args.view1, arg4 = args.view2, code = args.code;
    const std::wstring& typeCode = args.typeCode;
    const bool isteel = kind == 1 || kind == 6;
    // Looked up for every kind but used for kind 0 alone; the other kinds set their own part kind
    // or leave earlier.
    const ChannelView view = ViewOfKind0(code);
    s.kind = isteel ? L"工字钢" : L"槽钢";
    if (!isteel) ReadTableLines(L"psteel3.dat", CurrentSteelTables().holes);
    if (kind == 0) s.holeArrangement = view.holes;

    PartDialog part;
    const wchar_t* dialogName = isteel ? L"pkvi_steel" : kind >= 2 && kind <= 5 ? L"pkvchannel_steel_box"
                                                                                 : L"pkvchannel_steel";
    if (!part.Open(L"psteel.dcl", dialogName)) return acedRetVoid(), RTNORM;
    ads_hdlg dialog = part.dialog;
    const wchar_t* slide = kind == 0 || kind == 5 ? L"mchast"
                           : isteel               ? L"mi_st"
                           : kind == 2            ? L"mangstb"
                           : kind == 3            ? L"mangstc"
                           : kind == 4            ? L"mangsta"
                                                  : nullptr;
    if (slide) {
        // The second letter tells the slide's library. Kind 0 with type code "1" shows "mchast1"
        // from mchast, while kind 3 shows "mangstc1" from mangst, the library of the names that
        // begin with "ma".
        const bool ownLibrary = slide[1] != L'a';
        ShowSteelSlide(dialog, slide + typeCode, ownLibrary ? (isteel ? L"mi_st" : L"mchast") : L"mangst");
    }
    // An unknown kind still opens the dialog, but with an empty list, and nothing is drawn
    // whichever button closes it.
    const bool knownKind = kind >= 0 && kind <= 6;
    if (knownKind) LoadChannelTable(dialog, isteel);
    if (kind == 0) {
        for (const wchar_t* key : view.disabled)
            if (key) ads_mode_tile(dialog, key, 1);
    } else {
        ads_mode_tile(dialog, L"d1", 1);
        // For kind 1 the codes above 3 are section views, which show no length.
        if (code > 3) ads_mode_tile(dialog, L"length", 1);
    }
    ads_action_tile(dialog, L"list_box", OnChannelRowSelected);
    ads_action_tile(dialog, L"accept", OnChannelAccept);
    ads_action_tile(dialog, L"help", isteel ? OnIsteelHelp : OnChannelHelp);
    int status = 0;
    ads_start_dialog(dialog, &status);
    part.Close();
    if (status != 1 || !knownKind) {
        CurrentSteelTables() = SteelTables{};
        return acedRetVoid(), RTNORM;
    }
    // These kinds take their position from the picked line, so they leave before the point prompt.
    if (kind == 5 || kind == 6) {
        ConvertLine(kind, code, arg3, arg4, typeCode);
        CurrentSteelTables() = SteelTables{};
        return acedRetVoid(), RTNORM;
    }
    CurrentSteelTables() = SteelTables{};
    const bool bent = kind == 3 || kind == 4;
    ads_point at;
    ResumeOsnap();
    const int picked = acedGetPoint(nullptr, bent ? L"\n选取圆心位置:" : L"\n选取型材位置:", at);
    // Called before the result is tested, so that the resumed object snap is ended after a
    // cancelled prompt as well.
    EndResumeOsnap();
    if (picked != RTNORM) return acedRetVoid(), RTNORM;
    ads_name mark;
    // Has to come before any drawing, since MakeSteelPart gathers from this mark.
    MarkLastEntity(mark);
    if (kind == 2) {
        // A frame becomes several parts, which are made inside this call, so the single
        // MakeSteelPart below must not run for it.
        DrawAskedFrame(at, mark, arg3, true);
        return acedRetVoid(), RTNORM;
    }
    const wchar_t* partKind = view.partKind;
    if (bent) {
        double radius = 0, angle = 0;
        // Only the arc, kind 4, needs an angle besides the radius. A cancelled prompt ends the
        // command before anything is drawn.
        if (!AskBentSize(kind == 4, radius, angle)) return acedRetVoid(), RTNORM;
        if (kind == 3) {
            // The bent channel is seen with its flange width b as the visible width and its web
            // thickness d as the thickness line.
            DrawSteelRing(at, radius, arg3, s.b, s.d, s.visible);
            partKind = L"circle_channel_steel";
        } else {
            DrawSteelArc(at, radius, angle, arg3, s.b, s.d, s.visible);
            partKind = L"arc_channel_steel";
        }
    } else if (kind == 1) {
        if (code > 3) DrawIsteelSection(at, arg4, code > 6);
        else DrawIsteelMainView(at, arg4);
        partKind = code > 3 ? L"I_steel_side" : L"I_steel_main";
    } else if (kind == 0 && view.section) {
        DrawChannelSection(at, arg3, arg4, view.hatched);
    } else {
        DrawKind0MainView(at, code, arg3, arg4);
    }
    // The part's second point lies one section length along x: a length of 1500 placed at (0, 0)
    // gives (1500, 0).
    const ads_point second = {at[0] + s.length, at[1], at[2]};
    ads_name reference;
    // The part is turned about the picked point, and only if it was made; otherwise reference
    // would hold no entity.
    if (MakeSteelPart(mark, at, second, typeCode.c_str(), partKind, reference)) TurnSteelPart(reference, at);
    return acedRetVoid(), RTNORM;
}
