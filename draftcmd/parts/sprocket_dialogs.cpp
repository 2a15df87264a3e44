// The sprocket family's LISP functions: dialogs, diameters, checks, position, drawing.
#include "draftcmd/parts/sprocket_dialogs.h"

#include <cmath>

#include <cwchar>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "draftcmd/parts/hub_key_dialog.h"
#include "draftcmd/parts/part_dialog_tiles.h"
#include "draftcmd/parts/part_line_widths.h"
#include "draftcmd/parts/sprocket_drawings.h"
#include "draftcmd/parts/sprocket_records.h"
#include "draftcmd/parts/sprocket_rim.h"
#include "lispkit/dcl_dialogs_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

// Runs one dialog flow for five sprocket members, whose differences are held in the table behind
// Row and in a few switches. RunSprocketDialog resets the static SprocketCall, reads the LISP
// arguments, restores the remembered tile texts and, for the body types, opens the structure
// dialog ahead of the main one. The accept callbacks store numbers and refusal texts in that
// record and close their dialog either way. PlaceSprocket then reports a refusal or checks the
// limits, asks for a point, draws and lets the user turn the result. Callbacks learn the member
// and variant only from the record, so it must be filled before a dialog starts.
constexpr const ACHAR* kDialogFile = L"msprocke.dcl";
// A sprocket of fewer teeth has no pitch polygon: its pitch circle grows without bound.
constexpr double kFewestTeeth = 3;

// A hub tile and the field it fills (the hole count whole).
struct HubTile {
    // Exactly one of real and whole is set; OnHubStructureAccept looks at whole first and
    // otherwise follows real without a null test.
    const wchar_t* key;
    double SprocketHubParams::*real;
    int SprocketHubParams::*whole;
};
using S = SprocketHubParams;

// What sets one member apart in the shared dialog code. The width sits in tile "h" or "B"
// depending on the dialog, so callbacks go through widthTile instead of naming the tile.
struct MemberRow {
    const wchar_t* lispName;
    const wchar_t* number;  // "1", "3" ... in the dialog, symbol and slide names
    const wchar_t* widthTile;
    std::vector<HubTile> hubTiles;
};

const std::vector<HubTile>& ScrewHubTiles() {
    // A static inside a function is built on first use, so the list is ready when Row builds its
    // table and copies it into two rows.
    static const std::vector<HubTile> tiles = {
        {L"D", &S::D, nullptr},  {L"D1", &S::D1, nullptr}, {L"D2", &S::D2, nullptr}, {L"L", &S::L, nullptr},
        {L"L1", &S::L1, nullptr}, {L"d1", &S::d1, nullptr}, {L"d2", &S::d2, nullptr}, {L"r1", &S::r1, nullptr},
        {L"t1", &S::t1, nullptr}, {L"b", &S::b, nullptr}};
    return tiles;
}

const MemberRow& Row(SprocketMember member) {
    static const MemberRow rows[] = {
        {L"qdnsprocket_tooth", L"1", L"h", {}},
        {L"qdnsprocket3",
         L"3",
         L"h",
         {{L"D", &S::D, nullptr}, {L"D1", &S::D1, nullptr}, {L"L", &S::L, nullptr}, {L"d1", &S::d1, nullptr},
          {L"d2", &S::d2, nullptr}, {L"r1", &S::r1, nullptr}, {L"t1", &S::t1, nullptr}, {L"b", &S::b, nullptr}}},
        {L"qdnsprocket4", L"4", L"B", ScrewHubTiles()},
        {L"qdnsprocket5", L"5", L"B", ScrewHubTiles()},
        {L"qdnsprocket6",
         L"6",
         L"B",
         {{L"D0", &S::D0, nullptr}, {L"D", &S::D, nullptr}, {L"D1", &S::D1, nullptr}, {L"D2", &S::D2, nullptr},
          {L"L", &S::L, nullptr}, {L"C", &S::C, nullptr}, {L"d0", &S::d0, nullptr}, {L"d1", &S::d1, nullptr},
          {L"d2", &S::d2, nullptr}, {L"d3", &S::d3, nullptr}, {L"r1", &S::r1, nullptr}, {L"t1", &S::t1, nullptr},
          {L"b", &S::b, nullptr}, {L"N", nullptr, &S::N}}},
    };
    // The enum value is the index, so the rows must stand in the order of SprocketMember, with
    // none left out.
    return rows[static_cast<int>(member)];
}

// Everything that passes between the dialogs and the drawing. Each dialog keeps its own refusal,
// so an accepted structure dialog cannot wipe out what the main dialog found, or the other way
// round.
struct SprocketCall {
    SprocketMember member = SprocketMember::Type3;
    SprocketParams sprocket;
    SprocketHubParams hub;
    std::wstring dialogPath;
    // Why the values of the main and the structure dialog give no sprocket; empty when
    // they give one.
    std::wstring mainRefusal, hubRefusal;
};
SprocketCall& Call() {
    static SprocketCall call;
    return call;
}

std::wstring DialogName(const MemberRow& row) { return std::wstring(L"pkvsprocket") + row.number; }

// The same list serves RestoreTiles and RememberTiles, so the texts are saved and restored for the
// same keys in the same order.
std::vector<std::wstring> MainTiles(const MemberRow& row) {
    return {L"m", L"z", L"dr", row.widthTile, L"h1", L"rx", L"ra", L"bf1", L"ba", L"da", L"dg", L"d", L"df"};
}

std::vector<std::wstring> HubTileKeys(const MemberRow& row) {
    std::vector<std::wstring> keys;
    for (const HubTile& tile : row.hubTiles) keys.push_back(tile.key);
    return keys;
}

// The symbols of the remembered texts: the tooth form one for all variants, the body
// types one per variant and dialog.
std::wstring MainSymbol(const MemberRow& row, int variant) {
    // Member "4" gives "pkvsprocketlist4-1" for variant 1 and "-2" otherwise, while its structure
    // dialog uses "-3" and "-4", so the four sets of texts never overwrite each other.
    if (std::wstring(row.number) == L"1") return L"pkvsprocketlist";
    return std::wstring(L"pkvsprocketlist") + row.number + (variant == 1 ? L"-1" : L"-2");
}
std::wstring HubSymbol(const MemberRow& row, int variant) {
    return std::wstring(L"pkvsprocketlist") + row.number + (variant == 1 ? L"-3" : L"-4");
}

std::wstring Decimal2(double value) {
    ACHAR text[64] = L"";
    acdbRToS(value, 2, 2, text, 64);
    return text;
}

// The values a member refuses below their limits.
bool Passes(SprocketMember member, const SprocketParams& s, const SprocketHubParams& h) {
    // Gathers pairs of value and lower limit, first the six common to all members and then those
    // of the member, and tests them in one loop. A value equal to its limit passes. Fields that
    // are not listed, such as ra, ba and h1, may be zero.
    std::vector<std::pair<double, double>> checks = {{s.d, 0.001}, {s.df, 0.001}, {s.bf1, 0.001},
                                                     {s.rx, 0.001}, {s.dr, 0.0001}, {s.da, 0.0001}};
    auto add = [&](std::initializer_list<double> values, double limit) {
        for (double v : values) checks.push_back({v, limit});
    };
    switch (member) {
        case SprocketMember::Tooth: break;
        case SprocketMember::Type3: add({h.D, h.D1, h.L}, 0.0001); break;
        case SprocketMember::Type4:
            add({h.D2, h.L1, h.t1, h.b}, 0.001);
            add({h.D, h.D1, h.L}, 0.0001);
            break;
        case SprocketMember::Type5:
            add({h.D2, h.L1}, 0.001);
            add({h.D, h.D1, h.L}, 0.0001);
            break;
        case SprocketMember::Type6:
            add({h.C}, 0.001);
            add({s.width, h.D0, h.D, h.D1, h.D2, h.L}, 0.0001);
            break;
    }
    for (auto [value, limit] : checks)
        if (value < limit) return false;
    return true;
}

double ShiftToLeftEnd(SprocketMember member, const SprocketParams& s, const SprocketHubParams& h) {
    // Gives how far the left end lies to the left of the picked point. Alignment 1 picks the left
    // end itself, 2 the right end and 3 the middle.
    if (s.align != 2 && s.align != 3) return 0.0;
    const bool right = s.align == 2;
    switch (member) {
        case SprocketMember::Tooth: {
            // OnSprocketAccept copies bf1 into width for the body types only, so the tooth form
            // has to choose its width by variant here.
            const double w = s.variant == 1 ? s.bf1 : s.width;
            return right ? w : w / 2;
        }
        case SprocketMember::Type3:
        case SprocketMember::Type6: return right ? h.L : h.L / 2;
        // For types 4 and 5 the middle is that of the rim width measured from the right end: L =
        // 40 and width 10 give 40 - 5 = 35, not 20.
        default: return right ? h.L : h.L - s.width / 2;
    }
}

void Draw(SprocketMember member, const ads_point at, const ACHAR* layer, int layerColor, const SprocketCall& call) {
    switch (member) {
        case SprocketMember::Tooth: DrawSprocketToothRim(at, layer, layerColor, call.sprocket); break;
        case SprocketMember::Type3: DrawSprocket3(at, layer, layerColor, call.sprocket, call.hub); break;
        case SprocketMember::Type4: DrawSprocket4(at, layer, layerColor, call.sprocket, call.hub); break;
        case SprocketMember::Type5: DrawSprocket5(at, layer, layerColor, call.sprocket, call.hub); break;
        case SprocketMember::Type6: DrawSprocket6(at, layer, layerColor, call.sprocket, call.hub); break;
    }
}

// A value typed that is no number, or fewer than three teeth (whose pitch circle has no
// real size), is refused with the message naming its field.
bool Refused(const SprocketCall& call) {
    // Only the first refusal is shown, the main dialog's before the structure dialog's.
    for (const std::wstring* refusal : {&call.mainRefusal, &call.hubRefusal})
        if (!refusal->empty()) {
            // The message holds a tile label, so it goes in as an argument and a percent sign in
            // it is not taken as a format.
            acutPrintf(L"%ls", refusal->c_str());
            return true;
        }
    return false;
}

void PlaceSprocket(SprocketMember member, const ACHAR* layer, int layerColor) {
    SprocketCall& call = Call();
    SprocketParams& s = call.sprocket;
    // Comes before the limit check, so the user sees the name of the faulty field instead of the
    // general message.
    if (Refused(call)) return;
    if (!Passes(member, s, call.hub)) {
        acutPrintf(L"\n数据不能小于等于零.");
        return;
    }
    // ComputeSprocketDiameters can write a proposal into the disabled "dg" tile, and OK reads it
    // back, so the value is cleared again before anything is drawn.
    if (s.variant == 1) s.dg = 0;
    ads_point picked;
    ResumeOsnap();
    const int status = acedGetPoint(nullptr, L"\n点取链轮位置:", picked);
    EndResumeOsnap();
    if (status != RTNORM) return;
    // The drawing and its turn: one undo group.
    UndoGroupScope undo;
    ads_name mark;
    // Set after the pick and before the first entity, because both branches below find their new
    // entities by it.
    MarkLastEntity(mark);
    // The tooth detail is drawn at the picked point itself, without the alignment shift or the
    // question for an angle.
    if (s.view == 3) {
        DrawSprocketToothDetail(picked, s.d, s.da, s.df, s.dg, s.bf1, s.ba, s.width, s.rx, s.ra, s.noHidden);
        GiveThinLinesMadeAfterTheirWidth(mark);
        return;
    }
    // Only X is shifted. The rotation below still uses the picked point, so the sprocket turns
    // about the place the user chose and not about its left end.
    const ads_point at = {picked[0] - ShiftToLeftEnd(member, s, call.hub), picked[1], picked[2]};
    Draw(member, at, layer, layerColor, call);
    ads_name drawn;
    ResumeOsnap();
    SelectEntitiesAfter(mark, drawn);
    GiveThinLinesTheirWidth(drawn);
    acutPrintf(L"\n输入链轮旋转角度:");
    // The backslash pauses the command for the user's angle; the empty string before the base
    // point ends the selection.
    acedCommandS(RTSTR, L"._rotate", RTPICKS, drawn, RTSTR, L"", RTSTR, L"non", RT3DPOINT, picked, RTSTR, L"\\",
                 RTNONE);
    EndResumeOsnap();
    acedSSFree(drawn);
}

}  // namespace

// Reads the input tiles and writes proposed diameters back into the dialog. It runs once at
// opening and again after each change of a wired input, when proposals replace diameters typed by
// hand. OK reads the tiles afresh, so a diameter edited after the last such change is the one
// drawn.
void ComputeSprocketDiameters(ads_hdlg dialog) {
    SprocketParams& s = Call().sprocket;
    // The values are read as OK reads them: one that gives no finite number ("inf",
    // "1e999") proposes nothing, and OK refuses it by name.
    RealTileReader read(dialog);
    s.m = read(L"m");
    s.z = read(L"z");
    s.dr = read(L"dr");
    s.h1 = read(L"h1");
    if (!read.refusal().empty()) return;
    if (s.z == 0) return;  // no teeth: nothing to propose
    const SprocketDiameters v = ComputeSprocketDiameterValues(s.m, s.z, s.dr, s.h1);
    // Values so large that the diameters pass the range of reals propose nothing either.
    for (double proposed : {v.d, v.df, v.daMax, v.daMin, v.dg})
        if (!std::isfinite(proposed)) return;
    // Stored only after all five results have proved finite; an early return leaves the earlier
    // diameters in the record.
    s.d = v.d;
    s.df = v.df;
    s.dg = v.dg;
    if (v.d <= 0.01 && v.daMax <= 0.01 && v.daMin <= 0.01 && v.df <= 0.01) return;
    // OK reads these texts back, so the drawing works with the rounded values: 123.4567 is shown
    // and drawn as 123.46. The larger tip diameter is the proposal, and "da1" shows the range from
    // largest to smallest.
    ads_set_tile(dialog, L"da", Decimal2(v.daMax).c_str());
    ads_set_tile(dialog, L"da1", (Decimal2(v.daMax) + L"--" + Decimal2(v.daMin)).c_str());
    ads_set_tile(dialog, L"df", Decimal2(v.df).c_str());
    ads_set_tile(dialog, L"d", Decimal2(v.d).c_str());
    // Without a usable dg both tiles keep the text they had.
    if (v.dg > 0.001) {
        ads_set_tile(dialog, L"dg", Decimal2(v.dg).c_str());
        ads_set_tile(dialog, L"dg1", Decimal2(v.dg).c_str());
    }
}

void OnSprocketInputChanged(ads_callback_packet* packet) { ComputeSprocketDiameters(packet->dialog); }

void OnSprocketHelp(ads_callback_packet* packet) {
    const auto* data = static_cast<const wchar_t*>(packet->client_data);
    if (data && wcscasecmp(data, L"sprocket") == 0) ShowHelpTopic(L"kavel.hlp", L"c:ll");
}

// Stores the main dialog's values and closes it even when one is refused; the refusal waits in the
// record until PlaceSprocket reports it on the command line.
void OnSprocketAccept(ads_callback_packet* packet) {
    SprocketCall& call = Call();
    SprocketParams& s = call.sprocket;
    const MemberRow& row = Row(call.member);
    ads_hdlg dialog = packet->dialog;
    RealTileReader read(dialog);
    s.m = read(L"m");
    s.z = read(L"z");
    s.dr = read(L"dr");
    s.bf1 = read(L"bf1");
    s.width = read(row.widthTile);
    s.h1 = read(L"h1");
    s.ba = read(L"ba");
    s.rx = read(L"rx");
    s.ra = read(L"ra");
    s.da = read(L"da");
    s.dg = read(L"dg");
    s.df = read(L"df");
    s.d = read(L"d");
    call.mainRefusal = read.refusal();
    // The tooth limit is tested only when all tiles gave numbers, so an earlier refusal is not
    // replaced. A count of 2.9 is refused and 3 passes.
    if (call.mainRefusal.empty() && s.z < kFewestTeeth) call.mainRefusal = L"\n" + TileLabel(dialog, L"z") + L"不能小于3。";
    // The view is 1 for "main_all", 2 for "main_half" and 3, the tooth detail, when neither is on.
    s.view = TileInt(dialog, L"main_all") == 1 ? 1 : TileInt(dialog, L"main_half") == 1 ? 2 : 3;
    s.withDims = TileInt(dialog, L"if_dim");
    s.withSideView = TileInt(dialog, L"if_side");
    s.withCenterLines = TileInt(dialog, L"center");
    s.noHidden = TileInt(dialog, L"no_dashed");
    s.align = TileInt(dialog, L"left") == 1 ? 1 : TileInt(dialog, L"right") == 1 ? 2 : 3;
    // In variant 1 the width tile of a body type is blank and disabled, so bf1 stands in for the
    // width.
    if (call.member != SprocketMember::Tooth && s.variant == 1) s.width = s.bf1;
    // The texts are remembered even when a value was refused, so they can be corrected at the next
    // opening instead of typed again.
    RememberTiles(DialogName(row).c_str(), MainSymbol(row, s.variant).c_str(), MainTiles(row), dialog);
    ads_done_dialog(dialog, 1);
}

// May run several times in one command, since the structure button can be pressed again. The last
// OK replaces all hub values and the refusal, so a corrected entry clears an earlier one, while
// cancelling keeps what was stored before.
void OnHubStructureAccept(ads_callback_packet* packet) {
    SprocketCall& call = Call();
    const MemberRow& row = Row(call.member);
    RealTileReader read(packet->dialog);
    for (const HubTile& tile : row.hubTiles) {
        if (tile.whole) call.hub.*tile.whole = TileInt(packet->dialog, tile.key);
        else call.hub.*tile.real = read(tile.key);
    }
    call.hubRefusal = read.refusal();
    RememberTiles(DialogName(row).c_str(), HubSymbol(row, call.sprocket.variant).c_str(), HubTileKeys(row),
                  packet->dialog);
    ads_done_dialog(packet->dialog, 1);
}

void OnHubKeyway(ads_callback_packet* packet) {
    SprocketHubParams& hub = Call().hub;
    resbuf* key = RunHubKeyDialog();
    if (!key) return;
    // The first node of the list is passed over; the second holds the depth and the third the
    // width. A missing node or one that is not a real leaves that value as it was.
    const resbuf* depth = key->rbnext;
    const resbuf* width = depth ? depth->rbnext : nullptr;
    if (depth && depth->restype == RTREAL) hub.t1 = depth->resval.rreal;
    if (width && width->restype == RTREAL) hub.b = width->resval.rreal;
    // The results must also go into the tiles, because OnHubStructureAccept reads t1 and b from
    // there and would otherwise overwrite them with the old texts.
    SetTileReal(packet->dialog, L"t1", hub.t1);
    SetTileReal(packet->dialog, L"b", hub.b);
    // The list belongs to this function once it is returned; a null list has already left above
    // with nothing changed.
    acutRelRb(key);
}

// Works both as the action of the "structure" tile and as a direct call with a null packet, so the
// packet must stay unused.
void RunHubStructureDialog(ads_callback_packet*) {
    SprocketCall& call = Call();
    const MemberRow& row = Row(call.member);
    const std::wstring name = DialogName(row) + L"_structure";
    ads_hdlg dialog = nullptr;
    // Uses the dialog file already loaded for the main dialog, so it can run only between
    // part.Open and part.Close.
    if (ads_new_dialog(name.c_str(), call.sprocket.dialogFile, NULLCB, &dialog) != RTNORM || !dialog) {
        acutPrintf(L"\n没有载入对话框%s->%s.", call.dialogPath.c_str(), name.c_str());
        return;
    }
    RestoreTiles(DialogName(row).c_str(), HubSymbol(row, call.sprocket.variant).c_str(), HubTileKeys(row), dialog);
    const std::wstring slide =
        std::wstring(L"mspro") + row.number + (call.sprocket.variant == 1 ? L"-3" : L"-4");
    ShowSlideInImage(dialog, slide.c_str());
    ads_action_tile(dialog, L"se_spline", OnHubKeyway);
    ads_action_tile(dialog, L"accept", OnHubStructureAccept);
    int status = 0;
    ads_start_dialog(dialog, &status);
}

void RunSprocketDialog(SprocketMember member) {
    SprocketCall& call = Call();
    // Drops the values and refusals of the previous command; without this an old hub refusal would
    // stop a new tooth form, which has no structure dialog to replace it.
    call = SprocketCall{};
    call.member = member;
    const MemberRow& row = Row(member);
    const bool tooth = member == SprocketMember::Tooth;
    // The default when LISP passes no variant. Code here asks only whether the variant is 1, so 0
    // is handled as the second form.
    call.sprocket.variant = tooth ? 1 : 0;

    ACHAR layer[256] = L"";
    int layerColor = 0;
    if (!ReadPartArguments(row.lispName, layer, layerColor, &call.sprocket.variant)) return;
    const int variant = call.sprocket.variant;

    PartDialog part;
    const std::wstring name = DialogName(row);
    if (!part.Open(kDialogFile, name.c_str())) return;
    call.dialogPath = part.path;
    call.sprocket.dialogFile = part.dclId;
    ads_hdlg dialog = part.dialog;
    RestoreTiles(name.c_str(), MainSymbol(row, variant).c_str(), MainTiles(row), dialog);
    // Has to follow RestoreTiles, since it computes from the restored m, z, dr and h1 and replaces
    // the restored diameters.
    ComputeSprocketDiameters(dialog);
    if (variant == 1) {
        // Variant 1 has no use for these tiles. They are blanked after the computation, which may
        // just have filled "dg" and "dg1". The tooth dialog skips "dg2", and for the others that
        // tile is disabled but keeps its text.
        for (const wchar_t* key : {row.widthTile, L"ra", L"dg", L"dg1", L"dg2"}) {
            if (tooth && std::wstring(key) == L"dg2") continue;
            ads_mode_tile(dialog, key, 1);
            if (std::wstring(key) != L"dg2") ads_set_tile(dialog, key, L"");
        }
    }
    const std::wstring slide = tooth ? std::wstring(variant == 1 ? L"mspro1" : L"mspro2")
                                     : std::wstring(L"mspro") + row.number + (variant == 1 ? L"-1" : L"-2");
    ShowSlideInImage(dialog, slide.c_str());
    for (const wchar_t* key : {L"m", L"z", L"dr", L"rx", L"h1"}) ads_action_tile(dialog, key, OnSprocketInputChanged);
    if (!tooth) ads_action_tile(dialog, L"structure", RunHubStructureDialog);
    ads_action_tile(dialog, L"accept", OnSprocketAccept);
    ads_action_tile(dialog, L"help", OnSprocketHelp);
    ads_client_data_tile(dialog, L"help", const_cast<wchar_t*>(L"sprocket"));
    // The structure dialog opens on top of the main one before that takes input, so hub values can
    // be stored even if the user never presses the button.
    if (!tooth) RunHubStructureDialog(nullptr);
    int status = 0;
    ads_start_dialog(dialog, &status);
    // The dialog is unloaded before drawing, because the point prompt and the host commands need
    // the command line.
    part.Close();
    if (status == 1) PlaceSprocket(member, layer, layerColor);
}

namespace {

int RunMember(SprocketMember member) {
    RunSprocketDialog(member);
    acedRetVoid();
    return RTNORM;
}

}  // namespace

// These names equal the lispName entries in Row. A new member needs a row as well as cases in
// Passes and Draw: Draw has no default and would draw nothing, while ShiftToLeftEnd would treat it
// like types 4 and 5.
int qdnsprocket_tooth() { return RunMember(SprocketMember::Tooth); }
int qdnsprocket3() { return RunMember(SprocketMember::Type3); }
int qdnsprocket4() { return RunMember(SprocketMember::Type4); }
int qdnsprocket5() { return RunMember(SprocketMember::Type5); }
int qdnsprocket6() { return RunMember(SprocketMember::Type6); }
