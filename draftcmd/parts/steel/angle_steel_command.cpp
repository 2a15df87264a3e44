#include "draftcmd/parts/steel/angle_steel_command.h"

#include <array>
#include <cmath>
#include <cwchar>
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
#include "draftcmd/parts/steel/steel_arguments.h"
#include "draftcmd/parts/steel/steel_dialog_steps.h"
#include "draftcmd/parts/steel/steel_frame.h"
#include "draftcmd/parts/steel/steel_part_record.h"
#include "draftcmd/parts/steel/steel_part_reference.h"
#include "draftcmd/parts/steel/steel_sections.h"
#include "lispkit/anonymous_block_kit.h"
#include "lispkit/current_props_kit.h"
#include "lispkit/dcl_dialogs_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/undo_osnap_kit.h"

namespace {

void OnEqualTable(ads_callback_packet* packet) { LoadAngleTable(packet->dialog, true); }

void OnUnequalTable(ads_callback_packet* packet) { LoadAngleTable(packet->dialog, false); }

void OnRowPick(ads_callback_packet* packet) { FillAngleThicknessList(packet->dialog, TileInt(packet->dialog, L"list_box")); }

void OnHelp(ads_callback_packet*) { ShowHelpTopic(L"kavel.hlp", L"c:jg"); }

// The drawn entities after the mark made into the part reference with its points, kind
// and type code (the second point at the section's length along +X unless given).
bool MakeAnglePart(const ads_name mark, const ads_point at, const std::wstring& typeCode, ads_name reference,
                   const ads_point* secondPoint = nullptr, const wchar_t* partKind = kAngleSteelMain) {
    const ads_point along = {at[0] + CurrentAngleSection().length, at[1], at[2]};
    return MakeSteelPart(mark, at, secondPoint ? *secondPoint : along, typeCode.c_str(), partKind, reference);
}

// Kind 5: the picked line becomes an angle main view along it, mirrored about the line when
// the user says the side is wrong.
void ConvertLineToAngle(int orientation, int referenceEdge, const std::wstring& typeCode) {
    ads_point start = {0, 0, 0}, end = {0, 0, 0};
    if (!TakePickedLine(L"\n选择要变成角钢的直线:", start, end)) return;
    CurrentAngleSection().length = std::hypot(end[0] - start[0], end[1] - start[1]);
    ads_name mark;
    MarkLastEntity(mark);
    DrawAngleMainView(start, orientation, referenceEdge);
    TurnOntoLine(mark, start, end);
    ads_name reference;
    MakeAnglePart(mark, start, typeCode, reference, &end);
}

}  // namespace

void LoadAngleTable(ads_hdlg dialog, bool equalLegs) {
    SteelTables& t = CurrentSteelTables();
    t.rows.clear();
    ReadTableLines(equalLegs ? L"mangst1.dat" : L"mangst2.dat", t.rows);
    ads_start_list(dialog, L"list_box", 3, 0);
    for (const std::wstring& row : t.rows) ads_add_list(RowWordsForList(row, 4).c_str());
    ads_end_list();
    ads_set_tile(dialog, L"list_box", L"0");
    ads_set_tile(dialog, L"pkvangle", equalLegs ? L"等边角钢(GB9787-88)" : L"不等边角钢(GB9788-88)");
    FillAngleThicknessList(dialog, 0);
}

void FillAngleThicknessList(ads_hdlg dialog, int row) {
    const SteelTables& t = CurrentSteelTables();
    const std::wstring line = row >= 0 && row < static_cast<int>(t.rows.size()) ? t.rows[row] : L"";
    ads_start_list(dialog, L"list_box1", 3, 0);
    for (int n = 11; !RowWord(line, n).empty(); n += 3)
        ads_add_list((RowWord(line, n) + L"\t" + RowWord(line, n + 1) + L"\t" + RowWord(line, n + 2)).c_str());
    ads_end_list();
    for (const wchar_t* key : {L"list_box1", L"a'", L"a2", L"d1", L"d2"}) ads_set_tile(dialog, key, L"0");
    const double legWidth = RowNumber(line, 2);
    for (const std::wstring& hole : t.holes) {
        if (std::fabs(RowNumber(hole, 1) - legWidth) >= 1e-4) continue;
        ShowHoleRow(dialog, hole, {{L"a'", 2}, {L"d1", 3}, {L"d2", 3}, {L"a2", 4}});
        break;
    }
}

void OnAngleAccept(ads_callback_packet* packet) {
    ads_hdlg dialog = packet->dialog;
    AngleSection& s = CurrentAngleSection();
    if (!TakeSteelReals(dialog, {{L"length", &s.length},
                                 {L"d1", &s.holeWidth1},
                                 {L"d2", &s.holeWidth2},
                                 {L"a'", &s.gauge1},
                                 {L"a2", &s.gauge2}}))
        return;
    s.longSide = TileInt(dialog, L"long_side");
    s.visible = TileInt(dialog, L"no_dashed");
    const int group = TileInt(dialog, L"list_box1");
    if (const std::wstring* chosen = ChosenSteelRow(dialog)) {
        const std::wstring& line = *chosen;
        s.designation = RowWord(line, 1);
        s.b1 = RowNumber(line, 2);
        s.b2 = RowNumber(line, 3);
        s.innerRadius = RowNumber(line, 4);
        s.thickness = RowNumber(line, 11 + 3 * group);
        s.secondValue = RowNumber(line, 12 + 3 * group);
        s.massPerMetre = RowNumber(line, 13 + 3 * group);
    }
    ads_done_dialog(dialog, 1);
}

int HoleArrangementOfCode(int code) {
    if (code >= 17 && code <= 20) return 1;
    if (code >= 21 && code <= 24) return 2;
    if (code >= 25 && code <= 28) return 3;
    return code == 29 ? 4 : 0;
}

std::array<const wchar_t*, 3> DisabledTilesOfCode(int code) {
    if (code >= 9 && code <= 16) return {L"length", L"d1", L"d2"};
    if (code >= 17 && code <= 20) return {L"length", L"d2", nullptr};
    if (code >= 21 && code <= 24) return {L"length", L"d1", nullptr};
    if (code >= 25) return {L"length", nullptr, nullptr};
    return {L"d1", L"d2", nullptr};
}

int qdn_angle_steel() {
    AngleSection& s = CurrentAngleSection();
    const double gauge1 = s.gauge1, gauge2 = s.gauge2;
    s = AngleSection{};
    s.longSide = 0;
    s.gauge1 = gauge1;
    s.gauge2 = gauge2;
    CurrentSteelTables() = SteelTables{};

    SteelCommandArguments args;
    if (!ReadSteelCommandArguments(L"qdnangle_steel", args)) {
        acedRetVoid();
        return RTNORM;
    }
    const int kind = args.kind, orientation = args.view1, referenceEdge = args.view2, code = args.code;
    const std::wstring& typeCode = args.typeCode;
    const bool bent = kind == 3 || kind == 4;
    const bool section = kind != 2 && !bent && kind != 5 && code > 8;
    CurrentAngleSection().holeArrangement = HoleArrangementOfCode(code);
    // Code 29's two holes stand side by side or staggered: their gauges come from
    // psteel1.dat or psteel2.dat.
    const wchar_t* holeTable = L"psteel.dat";
    if (code == 29) holeTable = ShowConfirmDialog(L"孔是并列排列吗(不是交错排列)?", L"qdn_yn") == 1 ? L"psteel1.dat"
                                                                                              : L"psteel2.dat";

    PartDialog part;
    if (!part.Open(L"psteel.dcl", kind >= 2 && kind <= 5 ? L"pkvangle_steel_box" : L"pkvangle_steel")) {
        acedRetVoid();
        return RTNORM;
    }
    ads_hdlg dialog = part.dialog;
    ReadTableLines(holeTable, CurrentSteelTables().holes);
    const wchar_t* slidePrefix = kind == 0 || kind == 5 ? L"mangst"
                                 : kind == 3                ? L"mangstc"
                                 : kind == 4                ? L"mangsta"
                                 : kind == 2                ? L"mangstb"
                                                            : nullptr;
    if (slidePrefix) ShowSteelSlide(dialog, slidePrefix + typeCode, L"mangst");
    LoadAngleTable(dialog, true);
    for (const wchar_t* key : DisabledTilesOfCode(code))
        if (key) ads_mode_tile(dialog, key, 1);
    ads_action_tile(dialog, L"same_side", OnEqualTable);
    ads_action_tile(dialog, L"not_same", OnUnequalTable);
    ads_action_tile(dialog, L"list_box", OnRowPick);
    ads_action_tile(dialog, L"accept", OnAngleAccept);
    ads_action_tile(dialog, L"help", OnHelp);
    int status = 0;
    ads_start_dialog(dialog, &status);
    part.Close();
    CurrentSteelTables() = SteelTables{};
    if (status != 1) {
        acedRetVoid();
        return RTNORM;
    }

    if (kind == 5) {
        ConvertLineToAngle(orientation, referenceEdge, typeCode);
        acedRetVoid();
        return RTNORM;
    }
    ads_point at;
    ResumeOsnap();
    const int picked = acedGetPoint(nullptr, bent ? L"\n选取圆心位置:" : L"\n选取型材位置:", at);
    EndResumeOsnap();
    if (picked != RTNORM) {
        acedRetVoid();
        return RTNORM;
    }
    ads_name mark, reference;
    MarkLastEntity(mark);
    const AngleSection& s2 = CurrentAngleSection();
    const double width = s2.longSide == 1 ? s2.b1 : s2.b2;
    if (kind == 2) {
        DrawAskedFrame(at, mark, orientation, false);
        acedRetVoid();
        return RTNORM;
    }
    if (bent) {
        double radius = 0, angle = 0;
        if (!AskBentSize(kind == 4, radius, angle)) return acedRetVoid(), RTNORM;
        if (kind == 3) DrawSteelRing(at, radius, orientation, width, s2.thickness, s2.visible);
        else DrawSteelArc(at, radius, angle, orientation, width, s2.thickness, s2.visible);
    } else {
        if (section) DrawAngleSection(at, orientation, code > 12);
        else DrawAngleMainView(at, orientation, referenceEdge);
    }
    const wchar_t* partKind = kind == 3   ? L"circle_angle_steel"
                              : kind == 4 ? L"arc_angle_steel"
                              : section   ? L"angle_steel_side"
                                          : kAngleSteelMain;
    if (MakeAnglePart(mark, at, typeCode, reference, nullptr, partKind)) TurnSteelPart(reference, at);
    acedRetVoid();
    return RTNORM;
}
