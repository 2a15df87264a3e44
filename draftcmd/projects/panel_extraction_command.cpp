// The panel extraction command (see panel_extraction_command.h).
#include "draftcmd/projects/panel_extraction_command.h"

#include <cwchar>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "ads/sysvars.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/insert_jig.h"
#include "draftcmd/projects/block_rows.h"
#include "draftcmd/projects/entity_points.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftcmd/projects/panel_extraction_geometry.h"
#include "draftcmd/projects/panel_label_values.h"
#include "draftcmd/projects/panel_outline_commands.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftlib/number_text.h"
#include "draftlib/profile_settings.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/install_folder_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/temp_marks_kit.h"
#include "win/code_pages.h"

using namespace curtainwall;

namespace {

// Measures the panels the user picks in a joint layout, sorts them into types and passes the
// result to an outside LISP command through project files. The run asks its parameters, takes a
// selection and then one point per region; each point is traced, shrunk by half the joint,
// measured and labelled with its type number. One run state carries the types, the label set and
// the rectangular flag from step to step. Only after the outside command returns do the labels get
// their final numbers and the area table its place. Closing resets the busy key on every path that
// got as far as the questions.
constexpr const wchar_t* kSection = L"1#";
// Index 0 is the class of rectangular runs, index 1 that of all others; the pointer lines below
// use the same order.
const wchar_t* const kClassFiles[2] = {L"\\Base\\2017\\ShengChengTuZhi\\BanXingName1\\ShengChengTuZhi.prj",
                                       L"\\Base\\2017\\ShengChengTuZhi\\BanXingName2\\ShengChengTuZhi.prj"};
// The text itself holds doubled backslashes and is written to the pointer file in that form.
const wchar_t* const kPointerLines[2] = {L"\\\\base\\\\2017\\\\ShengChengTuZhi\\\\BanXingName1\\\\ShengChengTuZhi.prj",
                                         L"\\\\base\\\\2017\\\\ShengChengTuZhi\\\\BanXingName2\\\\ShengChengTuZhi.prj"};
const wchar_t* const kTitlesShort[] = {L"编号", L"L1", L"L2", L"件数", L"单个面积", L"总面积"};
const wchar_t* const kTitlesLong[] = {L"编号", L"L1", L"L2", L"L3", L"L4", L"L5", L"L6", L"件数", L"单个面积", L"总面积"};

// The parameters of a run, from their symbols when those hold a value of their kind.
struct Parameters {
    // These defaults apply when a symbol holds no value of its kind. They also stand when the
    // first question is escaped, so the hand-over still has a fold width to write.
    double joint = 12.0, thickness = 3.0, fold = 20.0;
    std::wstring prefix = L"BH\u20145#N\u2014LB\u2014", start = L"1";
};

// One run's state.
struct Run {
    std::wstring root;
    Parameters values;
    // Starts true and is only ever cleared, by the first panel that is not square; later square
    // panels do not set it back.
    bool rectangular = true;
    int measured = 0;
    PanelTypes types;
    ads_name labels = {0, 0};
    // Follows the flag at the moment of the call, so the same key can go to another file once the
    // flag has changed. After the picking loop the flag no longer changes.
    std::wstring ProjectFile() const { return root + kClassFiles[rectangular ? 0 : 1]; }
    void Write(const wchar_t* key, const std::wstring& value) const {
        WriteProfileString(ProjectFile().c_str(), kSection, key, value.c_str());
    }
};

// An empty entry takes the fallback. On escape the value is left as it was and the caller has to
// stop.
bool AskString(const ACHAR* format, std::wstring& value, const std::wstring& fallback) {
    acutPrintf(format, value.c_str());
    ACHAR typed[512] = L"";
    if (acedGetString(0, nullptr, typed, 512) != RTNORM) return false;
    value = *typed ? typed : fallback;
    return true;
}

// The five questions; false when one of them is escaped.
bool AskParameters(Parameters& p) {
    if (auto v = lispkit::SymbolReal(L"DPWZrvWalltoBoard3DisH")) p.joint = *v;
    if (auto v = lispkit::SymbolReal(L"DPWZrvWalltoBoard3DisV")) p.thickness = *v;
    if (auto v = lispkit::SymbolReal(L"DPWZrvWalltoBoard3DisS")) p.fold = *v;
    if (auto v = lispkit::SymbolText(L"DPWZrvWalltoBoard3DisBHM")) p.prefix = *v;
    if (auto v = lispkit::SymbolText(L"DPWZrvWalltoBoard3DisBH")) p.start = *v;
    const std::wstring prefixFallback = p.prefix, startFallback = p.start;
    if (!AskRealKeeping(L"\n\n请输入胶缝厚度<%f>， 敲ESC键退出：", p.joint)) return false;
    // Each answer is stored at once, so escaping a later question keeps the earlier answers as
    // defaults for the next run.
    lispkit::PutSymbolReal(L"DPWZrvWalltoBoard3DisH", p.joint);
    if (!AskRealKeeping(L"\n\n请输入单板厚度<%f>，敲ESC键退出：", p.thickness)) return false;
    lispkit::PutSymbolReal(L"DPWZrvWalltoBoard3DisV", p.thickness);
    if (!AskRealKeeping(L"\n\n请输入折边宽度<%f>， 敲ESC键退出：", p.fold)) return false;
    lispkit::PutSymbolReal(L"DPWZrvWalltoBoard3DisS", p.fold);
    if (!AskString(L"\n\n请输入铝板编号名称<%s>， 敲ESC键退出：", p.prefix, prefixFallback)) return false;
    lispkit::PutSymbolText(L"DPWZrvWalltoBoard3DisBHM", p.prefix);
    if (!AskString(L"\n\n请输入铝板编号起始编号<%s>， 敲ESC键退出：", p.start, startFallback)) return false;
    lispkit::PutSymbolText(L"DPWZrvWalltoBoard3DisBH", p.start);
    return true;
}

std::wstring Wide(const std::string& text) { return winUtf8ToWide(text); }

// One region around the point: measured, labelled and typed. False when the drawing has
// no last entity after the boundary command (the run then closes).
bool MeasureRegion(Run& run, const ads_name boundarySet, const ads_point picked) {
    ads_name before, mark;
    const bool hadLast = LastEntity(before);
    MarkLastEntity(mark);
    // A failed trace counts as an error only when the drawing had no entity before and has none
    // now. Otherwise the point is passed over and the user can pick again.
    if (!RunBoundary(boundarySet, picked)) {
        ads_name last;
        if (!hadLast && !LastEntity(last)) {
            acedAlert(L"Error1:没有找到剖面线的边界, 请重心选择边界内的点或确定边界是否封闭");
            return false;
        }
        return true;
    }
    ads_name outline;
    // The trace has just added its outline, so the last entity is that outline. It must be read
    // before the joint lines are drawn.
    LastEntity(outline);
    const Point at = FromAds(picked);
    const std::vector<Point> region = GroupPoints(outline);
    ads_name joints;
    acedSSAdd(nullptr, nullptr, joints);
    // Half the joint is taken off on each side: a joint of 12 moves every line in by 6, so a
    // region of 612 x 1212 holds a panel of 600 x 1200.
    for (const Segment& s : HalfJointLines(region, at, run.values.joint / 2)) {
        ads_name line;
        if (DrawLine(s.start, s.end, line)) acedSSAdd(line, joints, joints);
    }
    // A reflex corner leaves the half-joint lines open: the panel is then its region's
    // outline, measured by that polygon's area, and a type of its own.
    std::vector<Point> corners = region;
    // The second trace uses the same point but only the half-joint lines as its boundary set, so
    // the original layout lines cannot limit it.
    const bool closed = RunBoundary(joints, picked);
    if (closed) {
        ads_name panel;
        LastEntity(panel);
        corners = GroupPoints(panel);
    }
    // Frees the set only; the lines stay in the drawing until the construction set is erased.
    acedSSFree(joints);
    // Everything the two traces and the half-joint lines made goes again (island outlines
    // included), once the panel is measured.
    ads_name construction;
    // Must come before the label is drawn, or the label would fall into the set and be erased with
    // the rest.
    SelectEntitiesAfter(mark, construction);
    // The corners are turned round before measuring, and the area and the label place work on this
    // same order.
    std::reverse(corners.begin(), corners.end());
    // Taken before this panel can change the flag: once a run has met a panel that is not square,
    // later panels are measured without the turn test.
    const bool testTurns = run.rectangular;
    const PanelMeasure measure = MeasurePanel(CornerSequence(corners), testTurns);
    if (run.measured == 0) {
        // The first panel's lengths go to the class file current as each is measured.
        for (int k = 1; k <= 6; ++k) {
            // Lengths before the irregular corner go to the first class file, the rest to the
            // second. With irregularAt = 3, lengths 1 and 2 go to the first file and 3 to 6 to the
            // second; lengths 5 and 6 count as 4. With irregularAt = 0 all six go to the first.
            const bool irregular = !testTurns || (measure.irregularAt != 0 && std::min(k, 4) >= measure.irregularAt);
            const std::wstring file = run.root + kClassFiles[irregular ? 1 : 0];
            WriteProfileString(file.c_str(), kSection, (L"PBSCSST_L" + std::to_wstring(k)).c_str(),
                               Wide(measure.lengths[k - 1]).c_str());
        }
    }
    if (!measure.square) run.rectangular = false;
    EraseSelSet(construction);
    ++run.measured;
    // An open panel passes its polygon area and is kept as its own type; a closed one passes 0.
    const int type = run.types.Add(measure, !closed, closed ? 0 : PolygonArea(corners));
    const LabelPlace place = PlaceLabel(measure, corners, at, run.rectangular);
    ads_point where;
    ToAds(place.at, where);
    // The label first holds the bare type number, which the renumbering later reads back from the
    // text. It must stay a plain integer until then.
    acedCommandS(RTSTR, L"TEXT", RTSTR, L"J", RTSTR, L"MC", RT3DPOINT, where, RTREAL, place.height, RTREAL,
                 place.rotation, RTSTR, std::to_wstring(type).c_str(), RTNONE);
    ads_name label;
    if (LastEntity(label)) acedSSAdd(label, run.labels, run.labels);
    return true;
}

// Replaces each label's type number with prefix and final number. Equal panels share a type and so
// end with equal labels: with start 5, type 2 becomes 7.
void RenumberLabels(const Run& run, int start) {
    int32_t length = 0;
    acedSSLength(run.labels, &length);
    for (int32_t i = 0; i < length; ++i) {
        ads_name label;
        if (acedSSName(run.labels, i, label) != RTNORM) continue;
        resbuf* data = acdbEntGet(label);
        for (resbuf* rb = data; rb; rb = rb->rbnext) {
            // Group 1 holds the text of a TEXT entity; the other groups are written back
            // unchanged.
            if (rb->restype != 1) continue;
            const int index = LeadingInteger(rb->resval.rstring ? rb->resval.rstring : L"");
            const std::wstring text = run.values.prefix + std::to_wstring(start + index);
            // The buffer list owns its strings and releases them at the end, so the old one is
            // freed here and the new one is allocated with acutNewString.
            std::free(rb->resval.rstring);
            rb->resval.rstring = acutNewString(text.c_str());
        }
        acdbEntMod(data);
        acutRelRb(data);
        acdbEntUpd(label);
    }
}

// The area table of the types: header and rows, then kept (dragged into place) unless
// the outside command answered Ret1 = 0.
void PlaceTable(const Run& run, int start) {
    ads_name table;
    acedSSAdd(nullptr, nullptr, table);
    ads_point at = {0, 0, 0};
    const std::wstring shortRow = InstallPath(L"\\base\\2017\\PublicFiles\\Dwg\\Tables\\BG_JX.dwg");
    const std::wstring longRow = InstallPath(L"\\base\\2017\\PublicFiles\\Dwg\\Tables\\BG_SB.dwg");
    const int one = 1;
    bool first = true;
    const std::vector<std::string>& lines = run.types.Lines();
    for (size_t k = 0; k < lines.size(); ++k) {
        // Start plus line index, the same sum as in the labels, so a table row and its panels
        // carry the same number. A type that yields no row still uses up its number.
        const std::string number = winWideToUtf8(run.values.prefix) + std::to_string(start + static_cast<int>(k));
        const auto row = AreaTableRow(lines[k], number, run.rectangular, run.types.OwnArea(k));
        if (!row) continue;
        const bool shortTable = run.rectangular && LengthCount(lines[k]) == 6;
        // The header waits for the first type that gives a row, so a run without rows gets no
        // header.
        if (first) {
            std::vector<CString> titles;
            if (shortTable)
                for (const wchar_t* title : kTitlesShort) titles.emplace_back(title);
            else
                for (const wchar_t* title : kTitlesLong) titles.emplace_back(title);
            ads_name header;
            if (InsertBlockWithValues(shortTable ? shortRow : longRow, at, titles) && LastEntity(header))
                acedSSAdd(header, table, table);
            // Every row sits 50 below the one before; the header is at the origin and the first
            // row at -50.
            at[1] -= 50;
            first = false;
        }
        std::vector<CString> cells;
        for (const std::string& cell : *row) cells.emplace_back(Wide(cell).c_str());
        ads_name inserted;
        if (InsertBlockWithValues(run.rectangular ? shortRow : longRow, at, cells, &one) && LastEntity(inserted))
            acedSSAdd(inserted, table, table);
        at[1] -= 50;
    }
    CString answer;
    // Read only after the outside command has run, since its answer arrives through this file.
    // Only the text 0 discards the table; anything else leads to dragging.
    ReadProfileString(run.ProjectFile().c_str(), kSection, L"Ret1", answer);
    if (answer.CompareNoCase(L"0") == 0) {
        EraseSelSet(table);
        return;
    }
    const ads_point origin = {0, 0, 0};
    ads_point placed;
    // The table was built from the origin, so the origin is the grip point and the header lands on
    // the picked point.
    RunInsertJig(table, origin, L"", 1, placed);
    acedSSFree(table);
}

// The ending: pointer line and hand-over keys; with panels measured the outside command,
// the numbers and the table.
void HandOver(Run& run) {
    run.Write(L"PBSCSST_spd", run.rectangular ? L"1" : L"2");
    resbuf* pointer = acutBuildList(RTSTR, kPointerLines[run.rectangular ? 0 : 1], 0);
    WriteLinesToFile((run.root + L"\\base\\2017\\ShengChengTuZhi\\1.txt").c_str(), pointer);
    acutRelRb(pointer);
    // With nothing measured the six lengths are blanked, so values of an earlier run cannot be
    // taken for this one's.
    if (run.measured == 0)
        for (int k = 1; k <= 6; ++k) run.Write((L"PBSCSST_L" + std::to_wstring(k)).c_str(), L"");
    // Stays 1 while the hand-over is under way; closing sets it back to 0.
    run.Write(L"PBSCSST", L"1");
    run.Write(L"PBSCSST_B", FixedPointText(run.values.fold).c_str());
    if (run.measured == 0) return;
    resbuf* call = acutBuildList(RTSTR, L"c:PBSCSSTLSP", 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    // The returned list is released unread; the answer that counts comes through the project file.
    acutRelRb(result);
    const int start = LeadingInteger(run.values.start.c_str());
    RenumberLabels(run, start);
    run.Write(L"PBSCSST_spd", L"0");
    PlaceTable(run, start);
}

// Also runs when the hand-over was skipped, so the busy key does not stay at 1.
void Close(const Run& run) {
    run.Write(L"PBSCSST", L"0");
    EndLispCommand();
    acedCommandS(RTSTR, L"REGEN", RTNONE);
}

}  // namespace

int pbscsst() {
    ACHAR root[kKitPathSize] = L"";
    // Without an install folder there is no project file to write, so the command leaves before it
    // touches anything.
    if (!GetInstallRootKit(root)) return RTNORM;
    Run run;
    run.root = root;
    lispkit::SetSysVarShort(L"OSMODE", 15359);
    BeginLispCommand();
    // The label set must exist before the first region is measured, because each label is added to
    // it.
    acedSSAdd(nullptr, nullptr, run.labels);
    ads_name boundary = {0, 0};
    bool selected = false;
    bool closeNow = false;
    // Escaping a question skips the selection but not the hand-over, which then runs with nothing
    // measured.
    if (AskParameters(run.values)) {
        acutPrintf(L"\n%s", L"选择需要提图的区域，回车结束");
        const int status = acedSSGet(nullptr, nullptr, nullptr, nullptr, boundary);
        selected = status == RTNORM;
        int32_t length = 0;
        // A selection that succeeds but is empty or cannot be counted closes the run without a
        // hand-over, unlike one that is cancelled.
        if (selected && (acedSSLength(boundary, &length) != RTNORM || length == 0)) closeNow = true;
    }
    if (selected && !closeNow) {
        for (;;) {
            ads_point picked;
            // Enter and Esc both end the picking; the panels measured so far are still handed
            // over.
            if (acedGetPoint(nullptr, L"\n 请选择封闭区域中的一点", picked) != RTNORM) break;
            if (!MeasureRegion(run, boundary, picked)) {
                closeNow = true;
                break;
            }
        }
    }
    if (!closeNow) HandOver(run);
    // The boundary set exists only after a successful selection, while the label set is freed on
    // every path from here.
    if (selected) acedSSFree(boundary);
    acedSSFree(run.labels);
    Close(run);
    return RTNORM;
}
