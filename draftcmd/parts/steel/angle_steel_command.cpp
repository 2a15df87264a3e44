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

// The rows the dialog shows: the chosen angle table and the hole table.
struct AngleTables {
    std::vector<std::wstring> rows;
    std::vector<std::wstring> holes;
};

AngleTables& Tables() {
    static AngleTables tables;
    return tables;
}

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
    ads_name line;
    ads_point pick;
    if (acedEntSel(L"\n选择要变成角钢的直线:", line, pick) != RTNORM) return;
    resbuf* list = acdbEntGet(line);
    ads_point start = {0, 0, 0}, end = {0, 0, 0};
    bool isLine = false;
    for (const resbuf* rb = list; rb; rb = rb->rbnext) {
        if (rb->restype == 0) isLine = std::wstring(rb->resval.rstring) == L"LINE";
        if (rb->restype == 10) ads_point_set(rb->resval.rpoint, start);
        if (rb->restype == 11) ads_point_set(rb->resval.rpoint, end);
    }
    acutRelRb(list);
    if (!isLine) {
        acedAlert(L"所选实体不是直线.");
        return;
    }
    AngleSection& s = CurrentAngleSection();
    s.length = std::hypot(end[0] - start[0], end[1] - start[1]);
    const double degrees = std::atan2(end[1] - start[1], end[0] - start[0]) * 180.0 / 3.14159265358979323846;
    acdbEntDel(line);
    ads_name mark;
    MarkLastEntity(mark);
    DrawAngleMainView(start, orientation, referenceEdge);
    ads_name drawn;
    SelectEntitiesAfter(mark, drawn);
    acedCommandS(RTSTR, L"._ROTATE", RTPICKS, drawn, RTSTR, L"", RTSTR, L"non", RT3DPOINT, start, RTREAL, degrees,
                 RTNONE);
    ACHAR answer[64] = L"";
    acedGetString(0, L"\n是这样画吗?(Y/N)<Y>:", answer, 64);
    if (answer[0] != 0 && !(answer[0] == L'y' || answer[0] == L'Y') ) {
        acedCommandS(RTSTR, L"._MIRROR", RTPICKS, drawn, RTSTR, L"", RTSTR, L"non", RT3DPOINT, start, RTSTR, L"non",
                     RT3DPOINT, end, RTSTR, L"Y", RTNONE);
    }
    acedSSFree(drawn);
    ads_name reference;
    MakeAnglePart(mark, start, typeCode, reference, &end);
}

}  // namespace

void LoadAngleTable(ads_hdlg dialog, bool equalLegs) {
    AngleTables& t = Tables();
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
    const AngleTables& t = Tables();
    const std::wstring line = row >= 0 && row < static_cast<int>(t.rows.size()) ? t.rows[row] : L"";
    ads_start_list(dialog, L"list_box1", 3, 0);
    for (int n = 11; !RowWord(line, n).empty(); n += 3)
        ads_add_list((RowWord(line, n) + L"\t" + RowWord(line, n + 1) + L"\t" + RowWord(line, n + 2)).c_str());
    ads_end_list();
    for (const wchar_t* key : {L"list_box1", L"a'", L"a2", L"d1", L"d2"}) ads_set_tile(dialog, key, L"0");
    const double legWidth = RowNumber(line, 2);
    for (const std::wstring& hole : t.holes) {
        if (std::fabs(RowNumber(hole, 1) - legWidth) >= 1e-4) continue;
        ads_set_tile(dialog, L"a'", RowWord(hole, 2).c_str());
        ads_set_tile(dialog, L"d1", RowWord(hole, 3).c_str());
        ads_set_tile(dialog, L"d2", RowWord(hole, 3).c_str());
        ads_set_tile(dialog, L"a2", RowWord(hole, 4).c_str());
        break;
    }
}

void OnAngleAccept(ads_callback_packet* packet) {
    ads_hdlg dialog = packet->dialog;
    AngleSection& s = CurrentAngleSection();
    s.length = TileReal(dialog, L"length");
    s.holeWidth1 = TileReal(dialog, L"d1");
    s.holeWidth2 = TileReal(dialog, L"d2");
    s.gauge1 = TileReal(dialog, L"a'");
    s.gauge2 = TileReal(dialog, L"a2");
    s.longSide = TileInt(dialog, L"long_side");
    s.visible = TileInt(dialog, L"no_dashed");
    const int row = TileInt(dialog, L"list_box");
    const int group = TileInt(dialog, L"list_box1");
    const AngleTables& t = Tables();
    if (row >= 0 && row < static_cast<int>(t.rows.size())) {
        const std::wstring& line = t.rows[row];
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
    Tables() = AngleTables{};

    const resbuf* arg = acedGetArgs();
    if (!arg) {
        acutPrintf(L"\n(qdnangle_steel type layer_name layer_color thick_color thin_color).");
        acutPrintf(L"all color must be intgers.");
        acedRetVoid();
        return RTNORM;
    }
    int kind = 0, orientation = 0, referenceEdge = 0;
    if (!IntegerArgument(arg, L"\n 1st argment must be a integer.", kind)) return acedRetVoid(), RTNORM;
    if (!arg || arg->restype != RTSTR) {
        acutPrintf(L"\n 2st argment must be a string.");
        acedRetVoid();
        return RTNORM;
    }
    const std::wstring typeCode = arg->resval.rstring;
    arg = arg->rbnext;
    if (!IntegerArgument(arg, L"\n 3st argment must be a integer.", orientation) ||
        !IntegerArgument(arg, L"\n 4st argment must be a integer.", referenceEdge)) {
        acedRetVoid();
        return RTNORM;
    }
    ACHAR layer[256] = L"";
    int layerColor = 0, thick = 0, thin = 0;
    if (!ParseLayerColorArgs(arg, layer, layerColor, thick, thin)) {
        acedRetVoid();
        return RTNORM;
    }
    const int code = static_cast<int>(std::wcstol(typeCode.c_str(), nullptr, 10));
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
    ReadTableLines(holeTable, Tables().holes);
    const wchar_t* slidePrefix = kind == 0 || kind == 5 ? L"mangst"
                                 : kind == 3                ? L"mangstc"
                                 : kind == 4                ? L"mangsta"
                                 : kind == 2                ? L"mangstb"
                                                            : nullptr;
    if (slidePrefix) {
        short width = 0, height = 0;
        ads_dimensions_tile(dialog, L"image1", &width, &height);
        ads_start_image(dialog, L"image1");
        ShowSlideInTile((slidePrefix + typeCode).c_str(), L"mangst", width, height);
        ads_end_image();
    }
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
    Tables() = AngleTables{};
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
        double length = 0, width = 0;
        acedInitGet(7, nullptr);
        if (acedGetReal(L"\n架长:", &length) != RTNORM) return acedRetVoid(), RTNORM;
        acedInitGet(7, nullptr);
        if (acedGetReal(L"\n架宽:", &width) != RTNORM) return acedRetVoid(), RTNORM;
        DrawSteelFrame(at, length, width, orientation, false);
        ads_name members;
        SelectEntitiesAfter(mark, members);
        int32_t count = 0;
        acedSSLength(members, &count);
        if (count > 0) {
            ResumeOsnap();
            acutPrintf(L"\n输入旋转角度:");
            acedCommandS(RTSTR, L"._rotate", RTPICKS, members, RTSTR, L"", RTSTR, L"non", RT3DPOINT, at, RTSTR, L"\\",
                         RTNONE);
            EndResumeOsnap();
        }
        acedSSFree(members);
        acedRetVoid();
        return RTNORM;
    }
    if (bent) {
        double radius = 0, angle = 0;
        acedInitGet(7, nullptr);
        if (acedGetReal(L"\n输入半径:", &radius) != RTNORM) return acedRetVoid(), RTNORM;
        if (kind == 3) {
            DrawSteelRing(at, radius, orientation, width, s2.thickness, s2.visible);
        } else {
            if (acedGetReal(L"\n输入弧的夹角:", &angle) != RTNORM) return acedRetVoid(), RTNORM;
            DrawSteelArc(at, radius, angle, orientation, width, s2.thickness, s2.visible);
        }
    } else {
        if (section) DrawAngleSection(at, orientation, code > 12);
        else DrawAngleMainView(at, orientation, referenceEdge);
    }
    const wchar_t* partKind = kind == 3   ? L"circle_angle_steel"
                              : kind == 4 ? L"arc_angle_steel"
                              : section   ? L"angle_steel_side"
                                          : kAngleSteelMain;
    if (MakeAnglePart(mark, at, typeCode, reference, nullptr, partKind)) {
        ResumeOsnap();
        acutPrintf(L"\n输入旋转角度:");
        acedCommandS(RTSTR, L"._rotate", RTENAME, reference, RTSTR, L"", RTSTR, L"non", RT3DPOINT, at, RTSTR, L"\\",
                     RTNONE);
        EndResumeOsnap();
    }
    acedRetVoid();
    return RTNORM;
}
