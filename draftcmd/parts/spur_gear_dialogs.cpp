// The spur gear family's LISP functions: dialogs, checks, position, drawing, block.
#include "draftcmd/parts/spur_gear_dialogs.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/conversions.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/parts/hub_key_dialog.h"
#include "draftcmd/parts/part_dialog_tiles.h"
#include "draftcmd/parts/part_line_widths.h"
#include "draftcmd/parts/spur_gear3.h"
#include "draftcmd/parts/spur_gear_drawings.h"
#include "draftcmd/parts/spur_gear_records.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/dcl_dialogs_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/keyed_groups_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/resbuf_chain_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/undo_osnap_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

// Takes a spur gear from a LISP call to a finished block: dialogs fill one shared record, then the
// gear is drawn, turned and made into a block that carries the typed texts. RunSpurGearDialog
// resets the record and hooks up the callbacks, which get only a packet and so reach the record
// through Call(). What differs between the members sits in the table of Row(), which lets them
// share the handlers. The structure dialog runs inside the main one and supplies the hub values
// that the main accept then checks. Drawing starts only after the main dialog has closed with
// status 1.
constexpr const ACHAR* kDialogFile = L"mgear.dcl";
constexpr const ACHAR* kMainListSymbol = L"pkvgearlist";
constexpr const ACHAR* kRefusedInDialog = L"\n您没有输入齿轮的结构数据,或有的数据等于零, 请重新输入.";
constexpr const ACHAR* kRefused = L"\n数据不能小于等于零.";

// A hub field read from a structure tile: a real, or the whole hole count.
struct HubField {
    // One of the two pointers is set in each table entry; OnGearStructureAccept looks at whole
    // first and takes real otherwise.
    double SpurGearHubParams::*real = nullptr;
    int SpurGearHubParams::*whole = nullptr;
};
using H = SpurGearHubParams;

// How one member of the family differs from the others.
struct MemberRow {
    const wchar_t* lispName;
    const wchar_t* mainDialog;
    // Names the member's remembered texts. The main list symbol is common to the whole family, so
    // this key keeps the members' values apart.
    const wchar_t* mainKey;
    const wchar_t* structureDialog;  // null: none
    const wchar_t* structureSymbol;
    const wchar_t* mainSlide;       // in "sldlib" (the tooth rim: by its form)
    const wchar_t* structureSlide;  // in "sldlib"
    // The position in the list is the tile number: in type 6 holeCount stands seventh and is read
    // from "edit_box7". Inserting a field shifts the ones after it, and keywayTiles has to follow.
    std::vector<HubField> hubFields;  // "edit_box1" ... of the structure dialog
    const wchar_t* keywayTiles[2];    // depth and width tiles of "se_spline"; null: not bound
    const wchar_t* rotationPrompt;
};

// The member's enumerator value is the index, so the rows must stand in the order of
// SpurGearMember; nothing checks the range.
const MemberRow& Row(SpurGearMember member) {
    static const MemberRow rows[] = {
        {L"qdngear_tooth", L"pkvgear", L"pkvgear1", nullptr, nullptr, L"mgear1", nullptr, {}, {nullptr, nullptr},
         L"\n输入齿轮旋转角度:"},
        {L"qdngear3",
         L"pkvgear3",
         L"pkvgear3",
         L"pkvgear3_structure",
         L"pkvgearlist1",
         L"mgear3",
         L"mgear3-1",
         {{&H::boreDia}, {&H::hubDia}, {&H::hubLength}, {&H::boreChamfer}, {&H::hubChamfer}, {&H::hubFillet}},
         {nullptr, nullptr},
         L"\n输入齿轮旋转角度:"},
        {L"qdngear4",
         L"pkvgear4",
         L"pkvgear4",
         L"pkvgear4_structure",
         L"pkvgearlist4",
         L"mgear4",
         L"mgear4-1",
         {{&H::boreDia}, {&H::hubDia}, {&H::screwDia}, {&H::hubLength}, {&H::screwPos}, {&H::boreChamfer},
          {&H::hubChamfer}, {&H::hubFillet}, {&H::keywayDepth}, {&H::keywayWidth}},
         {L"edit_box9", L"edit_box10"},
         L"\n输入齿轮旋转角?:"},
        {L"qdngear5",
         L"pkvgear5",
         L"pkvgear5",
         L"pkvgear5_structure",
         L"pkvgearlist5",
         L"mgear5",
         L"mgear5-1",
         {{&H::boreDia}, {&H::hubDia}, {&H::screwDia}, {&H::hubLength}, {&H::screwPos}, {&H::boreChamfer},
          {&H::hubChamfer}, {&H::hubFillet}},
         {nullptr, nullptr},
         L"\n输入齿轮旋转角度:"},
        {L"qdngear6",
         L"pkvgear6",
         L"pkvgear6",
         L"pkvgear6_structure",
         L"pkvgearlist6",
         L"mgear6",
         L"mgear6-1",
         {{&H::boreDia}, {&H::hubDia}, {&H::holeCircleDia}, {&H::rimInnerDia}, {&H::hubLength}, {&H::webThickness},
          {nullptr, &H::holeCount}, {&H::holeDia}, {&H::boreChamfer}, {&H::hubChamfer}, {&H::rimChamfer},
          {&H::webFillet}, {&H::keywayDepth}, {&H::keywayWidth}},
         {L"edit_box13", L"edit_box14"},
         L"\n输入齿轮旋转角度:"},
        {L"qdngear7",
         L"pkvgear7",
         L"pkvgear7",
         L"pkvgear7_structure",
         L"pkvgearlist7",
         L"mgear7",
         L"mgear7-1",
         {{&H::boreDia}, {&H::boreChamfer}, {&H::keywayDepth}, {&H::keywayWidth}},
         {L"edit_box3", L"edit_box4"},
         L"\n输入齿轮旋转角?:"},
    };
    return rows[static_cast<int>(member)];
}

// The call in progress: the member and its record (one call at a time).
struct GearCall {
    SpurGearMember member = SpurGearMember::Type4;
    SpurGearParams gear;
    SpurGearHubParams hub;
    std::wstring dialogPath;
};
// A function static outlives the dialogs, so the callbacks and PlaceGear see the same record.
// RunSpurGearDialog has to reset it, or values of an earlier gear would remain.
GearCall& Call() {
    static GearCall call;
    return call;
}

// The values a member refuses below their limits: (value, limit) pairs.
std::vector<std::pair<double, double>> Checks(SpurGearMember member, const SpurGearParams& g,
                                              const SpurGearHubParams& h) {
    // These four apply to each member. The module and coefficients are the values already
    // converted for the helix angle, not the typed ones.
    std::vector<std::pair<double, double>> checks = {
        {g.transverseModule, 0.0001}, {g.teeth, 0.0001}, {g.addendumCoef, 0.0001}, {g.clearanceCoef, 0.0001}};
    auto add = [&](std::initializer_list<double> values, double limit) {
        for (double v : values) checks.push_back({v, limit});
    };
    switch (member) {
        case SpurGearMember::Tooth: break;
        case SpurGearMember::Type3: add({g.faceWidth, h.boreDia, h.hubDia, h.hubLength}, 0.0001); break;
        case SpurGearMember::Type4:
        case SpurGearMember::Type5:
            add({g.faceWidth, h.boreDia, h.hubDia, h.screwDia, h.hubLength}, 0.0001);
            // The screw position, like the web thickness of type 6, has a coarser limit than the
            // other sizes: 0.0005 is refused here but would do for a diameter.
            add({h.screwPos}, 0.001);
            break;
        case SpurGearMember::Type6:
            add({g.faceWidth, h.boreDia, h.hubDia, h.holeCircleDia, h.rimInnerDia, h.hubLength}, 0.0001);
            add({h.webThickness}, 0.001);
            break;
        case SpurGearMember::Type7: add({g.faceWidth, h.boreDia, h.boreChamfer}, 0.0001); break;
    }
    return checks;
}

bool Passes(SpurGearMember member, const SpurGearParams& g, const SpurGearHubParams& h) {
    for (auto [value, limit] : Checks(member, g, h))
        if (value < limit) return false;
    return true;
}

// The slide in "image1", fitted to the tile; the type 7 slides are files of their own,
// drawn twice as wide from half a tile to the left.
void ShowSlide(ads_hdlg dialog, const wchar_t* slide, bool ownFileWidened) {
    short width = 0, height = 0;
    ads_dimensions_tile(dialog, L"image1", &width, &height);
    if (!ownFileWidened) {
        ShowSlideInImage(dialog, slide);
        return;
    }
    ads_start_image(dialog, L"image1");
    // A tile 200 wide gets the slide from -100 to 300, so the slide's middle stays in the tile's
    // middle and its outer quarters fall outside.
    ads_slide_image(-width / 2, 0, 2 * width, height, slide);
    ads_end_image();
}

// The point the drawing starts from: the picked point moved to the gear's left end.
double ShiftToLeftEnd(SpurGearMember member, const SpurGearParams& g, const SpurGearHubParams& h) {
    // For the tooth rim pickAt is the bare state of the "left" tile, so 0 means that the right end
    // was picked; the other members use 1 for left, 2 for right and 3 for the middle.
    if (member == SpurGearMember::Tooth) return g.pickAt == 0 ? g.faceWidth : 0.0;
    if (g.pickAt != 2 && g.pickAt != 3) return 0.0;
    const bool right = g.pickAt == 2;
    switch (member) {
        case SpurGearMember::Type3:
        case SpurGearMember::Type6: return right ? h.hubLength : h.hubLength / 2;
        case SpurGearMember::Type7: return right ? g.faceWidth : g.faceWidth / 2;
        // Types 4 and 5 take the middle of the rim, which ends flush with the hub's right end, and
        // not the middle of the hub: hub length 50 and face width 20 give a shift of 40.
        default: return right ? h.hubLength : h.hubLength - g.faceWidth / 2;
    }
}

void Draw(SpurGearMember member, const ads_point at, const ACHAR* layer, int layerColor, GearCall& call) {
    switch (member) {
        case SpurGearMember::Tooth: DrawSpurGearToothRim(at, layer, layerColor, call.gear); break;
        case SpurGearMember::Type3: DrawSpurGear3(at, layer, layerColor, call.gear, call.hub); break;
        case SpurGearMember::Type4: DrawSpurGear4(at, layer, layerColor, call.gear, call.hub); break;
        case SpurGearMember::Type5: DrawSpurGear5(at, layer, layerColor, call.gear, call.hub); break;
        case SpurGearMember::Type6: DrawSpurGear6(at, layer, layerColor, call.gear, call.hub); break;
        case SpurGearMember::Type7: DrawSpurGear7(at, layer, layerColor, call.gear, call.hub); break;
    }
}

// After the dialog: the position, the drawing, the turn and the block with the values.
void PlaceGear(SpurGearMember member, const ACHAR* layer, int layerColor) {
    GearCall& call = Call();
    if (!Passes(member, call.gear, call.hub)) {
        acutPrintf(kRefused);
        return;
    }
    ads_point picked;
    // The user's object snaps are active only while the point is asked for; EndResumeOsnap has to
    // follow on a cancel too, hence before the status is tested.
    ResumeOsnap();
    const int status = acedGetPoint(nullptr, L"\n点取齿轮位置:", picked);
    EndResumeOsnap();
    if (status != RTNORM) return;
    // The outlines, the turn, the block made of them and its values: one undo group.
    UndoGroupScope undo;
    ads_name mark;
    // Must precede Draw: whatever comes after this mark is taken for the gear when it is turned
    // and made into a block.
    MarkLastEntity(mark);
    ads_point at = {picked[0] - ShiftToLeftEnd(member, call.gear, call.hub), picked[1], picked[2]};
    // The tooth rim turns about its left end, the other members about the point the user picked,
    // which may be the right end or the middle.
    const double* turningPoint = member == SpurGearMember::Tooth ? at : picked;
    Draw(member, at, layer, layerColor, call);

    ads_name drawn;
    ResumeOsnap();
    SelectEntitiesAfter(mark, drawn);
    acutPrintf(Row(member).rotationPrompt);
    // The empty string ends the selection, "non" keeps a running snap from moving the computed
    // base point, and the backslash pauses for the user to give the angle.
    acedCommandS(RTSTR, L"._rotate", RTPICKS, drawn, RTSTR, L"", RTSTR, L"non", RT3DPOINT, turningPoint, RTSTR, L"\\",
                 RTNONE);
    EndResumeOsnap();
    // Done after the turn, so the dimensions turn with the gear but stay outside the block.
    RemoveDimensionsFromSelSet(drawn);
    GiveThinLinesTheirWidth(drawn);
    // Without a block the drawn outlines stay as loose entities and only the set is freed. The
    // extended data is still held by the record and is released in RunSpurGearDialog.
    if (MakeAnonymousBlock(drawn) != 1) {
        acedSSFree(drawn);
        return;
    }
    ads_name block;
    // Relies on the block reference being the newest entity, so nothing may be drawn between
    // making the block and this call.
    acdbEntLast(block);
    EraseSelSet(drawn);
    SetXDataKit(call.gear.gearXData, block, L"pkvgear");
    // The list counts as handed over with the call above; clearing the pointer keeps
    // RunSpurGearDialog from freeing it again.
    call.gear.gearXData = nullptr;
}

}  // namespace

// Seconds typed as two apostrophes become the double quote that the angle conversion expects:
// 15d30'20'' turns into 15d30'20". Only the end of the text is looked at, and a text of just the
// two marks is returned unchanged.
std::wstring NormalizeAngleText(const std::wstring& text) {
    if (text.size() > 2 && text.compare(text.size() - 2, 2, L"''") == 0) return text.substr(0, text.size() - 2) + L"\"";
    return text;
}

// The index is the position in the "select_Mn" list, which is filled from here in the same order:
// 13 gives "1". Outside the range the reference is to a static empty text, so it remains valid for
// the caller.
const std::wstring& StandardModule(int index) {
    static const std::wstring modules[kStandardModuleCount] = {
        L"0.1",       L"0.12",      L"0.15",      L"0.2",       L"0.25",      L"0.3",       L"0.35(二系列)",
        L"0.4",       L"0.5",       L"0.6",       L"0.7(二系列)", L"0.8",      L"0.9(二系列)", L"1",
        L"1.25",      L"1.5",       L"1.75(二系列)", L"2",      L"2.25(二系列)", L"2.5",    L"2.75(二系列)",
        L"3",         L"3.25(二系列)", L"3.5(二系列)", L"3.75(二系列)", L"4",      L"4.5(二系列)", L"5",
        L"5.5(二系列)", L"6",        L"6.5(二系列)", L"7(二系列)", L"8",        L"9(二系列)",  L"10",
        L"11(二系列)", L"12",        L"14(二系列)", L"16",        L"18(二系列)", L"20",        L"22(二系列)",
        L"25",        L"28(二系列)", L"32",        L"36(二系列)", L"40",        L"45(二系列)", L"50",
    };
    static const std::wstring none;
    return index >= 0 && index < kStandardModuleCount ? modules[index] : none;
}

void OnSelectStandardModule(ads_callback_packet* packet) {
    // A list tile reports the chosen position as text; with no value, -1 fails the range test and
    // the module tile is left alone.
    const int index = packet->value ? static_cast<int>(std::wcstol(packet->value, nullptr, 10)) : -1;
    if (index >= 0 && index < kStandardModuleCount)
        ads_set_tile(packet->dialog, L"edit_box1", StandardModule(index).c_str());
}

void OnSpurGearHelp(ads_callback_packet* packet) {
    const auto* data = static_cast<const wchar_t*>(packet->client_data);
    // The word arrives as client data, set on the "help" tile by both dialogs; any other data, or
    // none, opens nothing.
    if (data && wcscasecmp(data, L"gear") == 0) ShowHelpTopic(L"kavel.hlp", L"c:cl");
}

void OnToothSideToggle(ads_callback_packet* packet) {
    // For ads_mode_tile 0 enables and 1 disables, so the two side view forms can be chosen only
    // while the side view is ticked.
    const short mode = TileText(packet->dialog, L"if_side", 10) == L"1" ? 0 : 1;
    ads_mode_tile(packet->dialog, L"side_all", mode);
    ads_mode_tile(packet->dialog, L"side_half", mode);
}

void OnSpurGearAccept(ads_callback_packet* packet) {
    GearCall& call = Call();
    SpurGearParams& g = call.gear;
    const MemberRow& row = Row(call.member);
    ads_hdlg dialog = packet->dialog;
    const bool tooth = call.member == SpurGearMember::Tooth;
    // Collects a refusal while the fields are read, which is why it is asked for once, after the
    // last of them.
    RealTileReader read(dialog);
    g.transverseModule = read(L"edit_box1");
    // Members with a body drop a fraction of a tooth, 20.7 becoming 20; the tooth rim keeps the
    // number as typed.
    g.teeth = tooth ? read(L"edit_box2") : std::trunc(read(L"edit_box2"));
    g.addendumCoef = read(L"edit_box3");
    g.clearanceCoef = read(L"edit_box4");
    // The helix angle in degrees, minutes and seconds; a text that reads as no angle refuses
    // the press, since the module and coefficients depend on it.
    const std::wstring angle = NormalizeAngleText(TileText(dialog, L"edit_box5", 255));
    double helix = 0;
    if (acdbAngToF(angle.c_str(), 1, &helix) != RTNORM) {
        acedAlert(L"\n数据错误.");
        return;
    }
    g.helixAngle = helix;
    // Converts normal values to the transverse plane. At 60 degrees the cosine is 0.5, so module 2
    // becomes 4 and addendum coefficient 1 becomes 0.5, and their product, the addendum of 2, is
    // unchanged. The tiles are read anew on each press, so the factor is never applied twice.
    const double c = std::cos(helix);
    g.addendumCoef *= c;
    g.transverseModule /= c;
    g.clearanceCoef *= c;
    g.extraValue6 = TileInt(dialog, L"edit_box6");
    g.extraValue7 = TileInt(dialog, L"edit_box7");
    g.faceWidth = read(L"edit_box8");
    g.tipChamfer = read(L"edit_box9");
    g.shiftCoef = read(L"edit_box10");
    // A text that reads as no finite number keeps the dialog open, named by its label.
    if (!read.refusal().empty()) {
        acedAlert(read.refusal().c_str());
        return;
    }
    g.withDims = TileInt(dialog, L"if_dim");
    g.withSideView = TileInt(dialog, L"if_side");
    // Type 3 distinguishes 1 for the full section, 2 for the half section and 3 for the outside
    // view, as DrawSpurGear3 expects. The other members get the bare 0 or 1 of "main_all".
    if (call.member == SpurGearMember::Type3)
        g.mainViewForm = TileInt(dialog, L"main_all") == 1 ? 1 : TileInt(dialog, L"main_half") == 1 ? 2 : 3;
    else g.mainViewForm = TileInt(dialog, L"main_all");
    if (tooth) g.sideViewForm = TileInt(dialog, L"side_all");
    g.withCenterLines = TileInt(dialog, L"center");
    g.noHidden = TileInt(dialog, L"no_dashed");
    // The two codings have to agree with ShiftToLeftEnd, which reads 0 as the right end for the
    // tooth rim and 2 as the right end for the rest.
    if (tooth) g.pickAt = TileInt(dialog, L"left");
    else g.pickAt = TileInt(dialog, L"left") == 1 ? 1 : TileInt(dialog, L"right") == 1 ? 2 : 3;

    // Stored before the limits are checked, so texts that are refused below are still remembered
    // under the member's key.
    if (!RememberTiles(row.mainKey, kMainListSymbol, EditBoxKeys(10), dialog)) {
        acutPrintf(L"\n内存不足.");
        return;
    }
    if (call.member == SpurGearMember::Type7 && !Passes(call.member, g, call.hub))
        acutPrintf(L"\n%f,%d,%f,%f,%f,%f,%f", g.transverseModule, static_cast<int>(g.teeth), g.addendumCoef,
                   g.clearanceCoef, call.hub.boreDia, call.hub.hubDia, g.faceWidth);
    // The hub part of the record was filled by this call's structure dialog, so that has to be
    // accepted before this press for its sizes to count. A refusal keeps the main dialog open for
    // it.
    if (!Passes(call.member, g, call.hub)) {
        acedAlert(kRefusedInDialog);
        return;
    }
    // The accepted texts become the gear's extended data, replacing any earlier set.
    resbuf* texts = nullptr;
    // Each text is a list of one item hung on the tail, which keeps the order of the tiles. On a
    // failure the head frees the whole chain, and the earlier data in the record stays untouched.
    resbuf* tail = nullptr;
    for (int n = 1; n <= 10; ++n) {
        // Group 1000 is a string in extended data. The texts are the typed ones, so the block
        // keeps the normal module and the angle, not the converted values.
        resbuf* item = acutBuildList(1000, TileText(dialog, (L"edit_box" + std::to_wstring(n)).c_str(), 50).c_str(), 0);
        if (!item) {
            acutRelRb(texts);
            acutPrintf(L"\n内存不足.");
            return;
        }
        if (tail) tail->rbnext = item;
        else texts = item;
        tail = item;
    }
    FreeResbufs(g.gearXData);
    g.gearXData = InsertIntoXDataGroup(nullptr, texts);
    // Status 1 is what RunSpurGearDialog waits for before it places the gear, so this comes only
    // after everything else has succeeded.
    ads_done_dialog(dialog, 1);
}

void OnGearStructureAccept(ads_callback_packet* packet) {
    GearCall& call = Call();
    const MemberRow& row = Row(call.member);
    RealTileReader read(packet->dialog);
    // No limits are checked here; a zero diameter is accepted and refused later by the main
    // dialog's accept.
    for (size_t i = 0; i < row.hubFields.size(); ++i) {
        // Tiles count from 1 and the list from 0.
        const std::wstring key = L"edit_box" + std::to_wstring(i + 1);
        const HubField& field = row.hubFields[i];
        if (field.whole) call.hub.*field.whole = TileInt(packet->dialog, key.c_str());
        else call.hub.*field.real = read(key.c_str());
    }
    if (!read.refusal().empty()) {
        acedAlert(read.refusal().c_str());
        return;
    }
    // The number of tiles follows from the member's field list, and RunGearStructureDialog
    // restores the same number under the same key and symbol.
    if (!RememberTiles(row.mainKey, row.structureSymbol, EditBoxKeys(static_cast<int>(row.hubFields.size())),
                       packet->dialog)) {
        acutPrintf(L"\n内存不足.");
        return;
    }
    ads_done_dialog(packet->dialog, 1);
}

void OnGearKeyway(ads_callback_packet* packet) {
    GearCall& call = Call();
    const MemberRow& row = Row(call.member);
    resbuf* key = RunHubKeyDialog();
    if (!key) return;
    // The first item of the list is passed over; depth and width are the second and third. A
    // shorter list or an item that is not a real leaves the value in the record as it was.
    const resbuf* depth = key->rbnext;
    const resbuf* width = depth ? depth->rbnext : nullptr;
    if (depth && depth->restype == RTREAL) call.hub.keywayDepth = depth->resval.rreal;
    if (width && width->restype == RTREAL) call.hub.keywayWidth = width->resval.rreal;
    // OnGearStructureAccept reads the keyway from these tiles again, so a value put only into the
    // record would be overwritten on accept.
    SetTileReal(packet->dialog, row.keywayTiles[0], call.hub.keywayDepth);
    SetTileReal(packet->dialog, row.keywayTiles[1], call.hub.keywayWidth);
    acutRelRb(key);
}

void RunGearStructureDialog(ads_callback_packet* packet) {
    GearCall& call = Call();
    const MemberRow& row = Row(call.member);
    ads_hdlg dialog = nullptr;
    // Uses the dialog file that the main dialog has loaded, so it can run only while that one is
    // open. Called for members with a structure dialog, since the tooth rim's name is null.
    if (ads_new_dialog(row.structureDialog, call.gear.dialogFile, NULLCB, &dialog) != RTNORM || !dialog) {
        acutPrintf(L"\n没有载入对话框%s->%s.", call.dialogPath.c_str(), row.structureDialog);
        return;
    }
    RestoreTiles(row.mainKey, row.structureSymbol, EditBoxKeys(static_cast<int>(row.hubFields.size())), dialog);
    ShowSlide(dialog, row.structureSlide, call.member == SpurGearMember::Type7);
    // Hooked up only for members with keyway tiles, because OnGearKeyway writes to both names
    // without testing them.
    if (row.keywayTiles[0]) ads_action_tile(dialog, L"se_spline", OnGearKeyway);
    ads_action_tile(dialog, L"accept", OnGearStructureAccept);
    ads_action_tile(dialog, L"help", OnSpurGearHelp);
    ads_client_data_tile(dialog, L"help", const_cast<wchar_t*>(L"gear"));
    int status = 0;
    // The status is not needed: on accept the callback has already put the values into the shared
    // record.
    ads_start_dialog(dialog, &status);
}

void RunSpurGearDialog(SpurGearMember member) {
    GearCall& call = Call();
    // Has to come before the reset, which would overwrite the only pointer to a list left from an
    // earlier call.
    FreeResbufs(call.gear.gearXData);
    call = GearCall{};
    call.member = member;
    const MemberRow& row = Row(member);
    const bool tooth = member == SpurGearMember::Tooth;

    ACHAR layer[256] = L"";
    int layerColor = 0;
    // Only the tooth rim takes the form of the tooth as a further argument. It is written into the
    // record, so the reset above must come first.
    if (!ReadPartArguments(row.lispName, layer, layerColor, tooth ? &call.gear.toothForm : nullptr)) return;

    PartDialog part;
    if (!part.Open(kDialogFile, row.mainDialog)) return;
    // Made once nothing can end the call before the dialog has run (it is freed at the end).
    call.gear.gearXData = InsertIntoXDataGroup(nullptr, nullptr);
    call.dialogPath = part.path;
    call.gear.dialogFile = part.dclId;
    ads_hdlg dialog = part.dialog;
    RestoreTiles(row.mainKey, kMainListSymbol, EditBoxKeys(10), dialog);
    // Operation 3 starts a new list, so entries already in the tile are replaced.
    ads_start_list(dialog, L"select_Mn", 3, 0);
    for (int i = 0; i < kStandardModuleCount; ++i) ads_add_list(StandardModule(i).c_str());
    ads_end_list();
    ads_action_tile(dialog, L"select_Mn", OnSelectStandardModule);
    ShowSlide(dialog, tooth && call.gear.toothForm != 0 ? L"mgear2" : row.mainSlide, member == SpurGearMember::Type7);
    if (tooth) {
        // The tooth rim has no choice of section, so both tiles are disabled, and it gets the side
        // view toggle in place of the structure button.
        ads_mode_tile(dialog, L"main_all", 1);
        ads_mode_tile(dialog, L"main_half", 1);
        ads_action_tile(dialog, L"if_side", OnToothSideToggle);
    } else {
        ads_action_tile(dialog, L"structure", RunGearStructureDialog);
    }
    ads_action_tile(dialog, L"accept", OnSpurGearAccept);
    ads_action_tile(dialog, L"help", OnSpurGearHelp);
    ads_client_data_tile(dialog, L"help", const_cast<wchar_t*>(L"gear"));
    int status = 0;
    ads_start_dialog(dialog, &status);
    // The dialog is closed before PlaceGear asks for a point on the screen and runs commands.
    part.Close();
    if (status == 1) PlaceGear(member, layer, layerColor);
    // After a placed block the pointer is already null; on a cancel, a refusal or a failed block
    // the list is still owned here.
    FreeResbufs(call.gear.gearXData);
    call.gear.gearXData = nullptr;
}

namespace {

int RunMember(SpurGearMember member) {
    RunSpurGearDialog(member);
    // The LISP call returns nothing to print, and RTNORM is given back after a cancel or a refusal
    // as well, so a calling routine cannot tell these from a drawn gear.
    acedRetVoid();
    return RTNORM;
}

}  // namespace

int qdngear_tooth() { return RunMember(SpurGearMember::Tooth); }
int qdngear3() { return RunMember(SpurGearMember::Type3); }
int qdngear4() { return RunMember(SpurGearMember::Type4); }
int qdngear5() { return RunMember(SpurGearMember::Type5); }
int qdngear6() { return RunMember(SpurGearMember::Type6); }
int qdngear7() { return RunMember(SpurGearMember::Type7); }
