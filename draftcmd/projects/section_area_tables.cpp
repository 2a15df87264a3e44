// Section area tables (see section_area_tables.h).
#include "draftcmd/projects/section_area_tables.h"

#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/db_entity.h"
#include "db/entities/arc.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/insert_jig.h"
#include "draftcmd/projects/block_rows.h"
#include "draftcmd/projects/entity_points.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftcmd/projects/panel_label_values.h"
#include "draftcmd/projects/panel_outline_commands.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftcmd/projects/section_regions.h"
#include "draftlib/profile_settings.h"
#include "lispkit/base_layers_kit.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/temp_marks_kit.h"
#include "win/code_pages.h"

using namespace curtainwall;

namespace {

// Measures closed regions the user picks, groups them by size and draws a table of areas with one
// row per group. PickRegions traces each region and fills the region and group lists that both
// command bodies work from; SectionAreaTable gets its dimensions as arguments, while
// ExtractSectionPanels asks for them, measures an arc and invokes another command first. AddRow
// gathers the rows in a set that DragTable places. Rows and labels are numbered separately from
// the group order, so that order must stay unchanged from picking to labelling.
constexpr const wchar_t* kTableBlock = L"\\base\\2017\\JMSSTCS_BiaoGe.dwg";

struct SectionRegion {
    Point pick, centre;
    double horizontal = 0, vertical = 0;
    int group = 0;
};

// How a region's two sizes are found: the primary edge's orientation (its length is the
// tabulated size) and whether the second scan starts from the pair the first one found.
struct RegionScan {
    EdgeOrientation primary;
    bool secondFromFirst;
};

bool LastEntityName(ads_name last) { return acdbEntLast(last) == RTNORM; }

// The region loop: one region per picked point whose outline the boundary command traces
// from the set; a marker text of the group number at the pick. False when the drawing
// had no last entity after a trace (the Error1 alert said so).
bool PickRegions(const ads_name set, const RegionScan& scan, std::vector<SectionRegion>& regions,
                 std::vector<SizeGroup>& groups, ads_name markers, double startSize, bool alertOnNothing) {
    // These outlive a single pick: where an outline has no edge of an orientation, the length and
    // midpoint found before stay in force, at first startSize and 0. With the joint width as
    // startSize, a first region without a primary edge comes to a net size of 0 in
    // SectionAreaTable.
    double l1 = startSize, l2 = startSize, cx = 0, cy = 0;
    const EdgeOrientation secondary =
        scan.primary == EdgeOrientation::Horizontal ? EdgeOrientation::Vertical : EdgeOrientation::Horizontal;
    for (;;) {
        ads_point picked;
        if (acedGetPoint(nullptr, L"\n 请选择封闭区域中的一点", picked) != RTNORM) return true;
        ads_name before, mark, traced;
        const bool hadLast = LastEntityName(before);
        // The mark has to be set before the trace, because the set gathered after it is what gets
        // erased once the region is measured.
        MarkLastEntity(mark);
        const bool made = RunBoundary(set, picked);
        SelectEntitiesAfter(mark, traced);
        if (!made) {
            ads_name last;
            acedSSFree(traced);
            // A failed trace normally just asks for the next point. The alert is left for a
            // drawing that held no entity before the trace and holds none after it.
            if (alertOnNothing && !hadLast && !LastEntityName(last)) {
                acedAlert(L"Error1:没有找到剖面线的边界, 请重心选择边界内的点或确定边界是否封闭");
                return false;
            }
            continue;
        }
        ads_name outline;
        LastEntityName(outline);
        const std::vector<Point> vertices = GroupPoints(outline);
        // For a rectangle from (0,0) to (900,600), the horizontal edge gives length 900 and centre
        // x 450, the vertical one length 600 and centre y 300.
        const auto first = FirstEdge(vertices, scan.primary);
        if (first) {
            l1 = first->length;
            (scan.primary == EdgeOrientation::Vertical ? cy : cx) = first->midpoint;
        }
        std::optional<Point> from;
        if (scan.secondFromFirst && !vertices.empty()) from = first ? first->first : vertices.back();
        if (const auto second = FirstEdge(vertices, secondary, from)) {
            l2 = second->length;
            (secondary == EdgeOrientation::Vertical ? cy : cx) = second->midpoint;
        }
        SectionRegion region;
        region.pick = FromAds(picked);
        region.centre = {cx, cy};
        // l1 always belongs to the primary orientation, so the two are put back in place here; the
        // groups keep the order l1, l2, with l1 the tabulated size.
        region.horizontal = scan.primary == EdgeOrientation::Horizontal ? l1 : l2;
        region.vertical = scan.primary == EdgeOrientation::Horizontal ? l2 : l1;
        region.group = AddToSizeGroups(groups, l1, l2);
        regions.push_back(region);
        // The marker's height is an eighth of the width, 100 for a region 800 wide. It must come
        // after the outline was read, since it becomes the drawing's last entity.
        acedCommandS(RTSTR, L"TEXT", RTSTR, L"J", RTSTR, L"MC", RT3DPOINT, picked, RTREAL, region.horizontal * 0.125,
                     RTREAL, 0.0, RTSTR, std::to_wstring(region.group).c_str(), RTNONE);
        ads_name marker;
        if (LastEntityName(marker)) acedSSAdd(marker, markers, markers);
        EraseSelSet(traced);
    }
}

// The final label of each region: the number of its group's row, upright (-90°) when the
// region is more than twice as high as wide.
void LabelRegions(const std::vector<SectionRegion>& regions, const std::wstring& prefix, int first,
                  double rotatedHeightFactor) {
    for (const SectionRegion& r : regions) {
        // With first 5, group 3 is labelled 7, the number its table row gets from n.
        const std::wstring label = prefix + std::to_wstring(first + r.group - 1);
        // A region 400 wide turns its label from a height above 800; at exactly 800 it stays
        // level.
        const bool rotated = r.vertical > 2 * r.horizontal;
        ads_point at;
        ToAds(r.centre, at);
        acedCommandS(RTSTR, L"TEXT", RTSTR, L"J", RTSTR, L"MC", RT3DPOINT, at, RTREAL,
                     r.horizontal * (rotated ? rotatedHeightFactor : 0.125), RTREAL, rotated ? -90.0 : 0.0, RTSTR,
                     label.c_str(), RTNONE);
    }
}

// The table set: the header, then the rows 50 apart; dragged into place.
void DragTable(ads_name table) {
    // The origin is the header's insertion point, so the table hangs from its first row while
    // dragged. The set is freed here, and callers must not use it afterwards.
    const ads_point origin = {0, 0, 0};
    ads_point placed;
    RunInsertJig(table, origin, L"\n 选择目标点", 1, placed);
    acedSSFree(table);
}

void AddRow(ads_name table, const std::wstring& block, ads_point at, const std::vector<std::string>& cells,
            const int* count) {
    std::vector<CString> values;
    for (size_t i = 0; i < cells.size(); ++i) {
        values.emplace_back(winUtf8ToWide(cells[i]).c_str());
        // The count goes in third: four cells and a count make the five values, in the order of
        // the header, which passes all five cells and no count.
        if (i == 1 && count) values.emplace_back(std::to_wstring(*count).c_str());
    }
    ads_name inserted;
    if (InsertBlockWithValues(block, at, values) && LastEntityName(inserted)) acedSSAdd(inserted, table, table);
}

int SectionAreaTable(double foldLength, float sectionLength, double jointWidth, EdgeOrientation primary) {
    acutPrintf(L"\n%s", L"选择需要提图的区域，回车结束");
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return 0;
    int32_t length = 0;
    if (acedSSLength(set, &length) != RTNORM || length == 0) {
        acedSSFree(set);
        return 0;
    }
    SetBaseLayerColor(L"粗实线层");
    std::vector<SectionRegion> regions;
    std::vector<SizeGroup> groups;
    ads_name markers;
    acedSSAdd(nullptr, nullptr, markers);
    const bool complete = PickRegions(set, {primary, true}, regions, groups, markers, jointWidth, true);
    acedSSFree(set);
    if (!complete) {
        acedSSFree(markers);
        return RTNORM;
    }
    EraseSelSet(markers);
    const std::wstring parameters = InstallPath(L"\\Base\\2017\\DanBanCanShu\\DanBanCanShu.prj");
    if (parameters.empty()) return RTNORM;
    CString prefix, firstText;
    ReadProfileString(parameters.c_str(), L"3#", L"BanHao_Pre", prefix);
    ReadProfileString(parameters.c_str(), L"3#", L"BanHao_Value", firstText);
    // The fold width is only stored; the areas below do not contain it.
    WriteProfileDouble(parameters.c_str(), L"3#", L"ZheBianKuanDu", foldLength);
    const std::wstring block = InstallPath(kTableBlock);
    ads_name table;
    acedSSAdd(nullptr, nullptr, table);
    ads_point at = {0, 0, 0};
    AddRow(table, block, at, {"编号", primary == EdgeOrientation::Horizontal ? "W" : "H", "件数", "面积", "合计"}, nullptr);
    const int first = LeadingInteger(firstText);
    int n = first;
    for (const SizeGroup& g : groups) {
        // An edge of 1012 with a joint of 12 gives 1000; at a section length of 1500 the area is
        // 1.5, and four pieces make 6. The total uses the unrounded area, so it can differ in the
        // last place from the printed area times the count.
        const float size = static_cast<float>(g.l1) - static_cast<float>(jointWidth);
        const float area = sectionLength * size / 1000000.0f;
        const float total = static_cast<float>(g.count) * area;
        at[1] -= 50;
        const std::string number = winWideToUtf8(prefix.GetString()) + std::to_string(n++);
        AddRow(table, block, at, {number, SizeText(size), FourPlaces(area), FourPlaces(total)}, &g.count);
    }
    LabelRegions(regions, prefix.GetString(), first, 0.125);
    DragTable(table);
    return RTNORM;
}

// The settings of the extraction of section panels, kept in their symbols.
struct SectionSettings {
    double joint = 12.0, thickness = 3.0, fold = 20.0, threshold = 20.0;
    // The escape takes exactly four hex digits, so the 5 after 2014 is a character of the prefix.
    std::wstring prefix = L"BH\u20145#N\u2014LB\u2014", start = L"1";
};

bool AskText(const ACHAR* format, std::wstring& value) {
    acutPrintf(format, value.c_str());
    ACHAR typed[512] = L"";
    // The 0 lets a blank end the input. An empty answer keeps the value shown in the prompt; a
    // cancelled one returns false and leaves it unchanged too.
    if (acedGetString(0, nullptr, typed, 512) != RTNORM) return false;
    if (*typed) value = typed;
    return true;
}

bool AskSectionSettings(SectionSettings& s, bool vertical) {
    if (auto v = lispkit::SymbolReal(L"DPWZrvWalltoBoardDisH")) s.joint = *v;
    if (auto v = lispkit::SymbolReal(L"DPWZrvWalltoBoardDisV")) s.thickness = *v;
    if (auto v = lispkit::SymbolReal(L"DPWZrvWalltoBoardDisS")) s.fold = *v;
    if (auto v = lispkit::SymbolReal(L"DPWZrvWalltoBoardDisM")) s.threshold = *v;
    if (auto v = lispkit::SymbolText(L"DPWZrvWalltoBoardDisG")) s.prefix = *v;
    if (auto v = lispkit::SymbolText(L"DPWZrvWalltoBoardDisT")) s.start = *v;
    const struct {
        const wchar_t* prompt;
        double& value;
        const wchar_t* symbol;
    } reals[] = {{L"\n\n请输入胶缝厚度<%f>， 敲ESC键退出：", s.joint, L"DPWZrvWalltoBoardDisH"},
                 {L"\n\n请输入单板厚度<%f>， 敲ESC键退出：", s.thickness, L"DPWZrvWalltoBoardDisV"},
                 {L"\n\n请输入折边宽度<%f>， 敲ESC键退出：", s.fold, L"DPWZrvWalltoBoardDisS"},
                 {L"\n\n折边小于20不计面积<%f>，默认接受[输入新值]：", s.threshold, L"DPWZrvWalltoBoardDisM"}};
    for (const auto& r : reals) {
        if (!AskRealKeeping(r.prompt, r.value)) return false;
        // Stored after each answer, so cancelling at a later prompt keeps the earlier answers as
        // defaults for the next run.
        lispkit::PutSymbolReal(r.symbol, r.value);
    }
    if (!AskText(vertical ? L"\n\n请输入铝板编号名称<%s>:" : L"\n\n请输入铝板编号名称<%s>\uFF1A", s.prefix)) return false;
    lispkit::PutSymbolText(L"DPWZrvWalltoBoardDisG", s.prefix);
    if (!AskText(vertical ? L"\n\n请输入铝板编号起始编号<%s>:" : L"\n\n请输入铝板编号起始编号<%s>\uFF1A", s.start))
        return false;
    lispkit::PutSymbolText(L"DPWZrvWalltoBoardDisT", s.start);
    return true;
}

// The last arc of the selection: its radius and the length of its run from its left end.
bool SectionArc(double& radius, double& length) {
    acutPrintf(L"\n%s", L"选择圆弧截面，回车结束");
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return false;
    bool found = false;
    int32_t count = 0;
    acedSSLength(set, &count);
    for (int32_t i = 0; i < count; ++i) {
        ads_name entity;
        AcDbObjectId id;
        AcDbArc* arc = nullptr;
        // Opening through an AcDbArc pointer fails for other entity types, which are thereby
        // passed over.
        if (acedSSName(set, i, entity) != RTNORM || acdbGetObjectId(id, entity) != Acad::eOk ||
            acdbOpenObject(arc, id, AcDb::kForRead) != Acad::eOk)
            continue;
        AcGePoint3d start, end;
        arc->getStartPoint(start);
        arc->getEndPoint(end);
        const AcGePoint3d centre = arc->center();
        radius = arc->radius();
        arc->close();
        if (start.x > end.x) std::swap(start, end);
        // For ends (-100,0) and (100,0) around (0,0) the angles are pi and 0; the difference of
        // -pi is lifted by a full turn to pi, and at radius 100 the length is 314.16.
        double sweep = std::atan2(end.y - centre.y, end.x - centre.x) - std::atan2(start.y - centre.y, start.x - centre.x);
        if (sweep < 0) sweep += 2 * 3.14159265358979323846;
        length = sweep * radius;
        found = true;
    }
    acedSSFree(set);
    return found;
}

int ExtractSectionPanels(bool vertical) {
    BeginLispCommand();
    SectionSettings s;
    double radius = 0, arcLength = 0;
    ads_name layout;
    bool selected = false;
    if (AskSectionSettings(s, vertical)) {
        if (!SectionArc(radius, arcLength)) {
            acutPrintf(L"\n没有选择圆弧截面。");
        } else {
            acutPrintf(L"\n%s", L"选择需要提图的区域，回车结束");
            selected = acedSSGet(nullptr, nullptr, nullptr, nullptr, layout) == RTNORM;
        }
    }
    // layout holds a set only when selected is true, so a cancelled prompt, a missing arc and an
    // empty selection all leave here, still passing EndLispCommand.
    if (!selected) {
        EndLispCommand();
        return RTNORM;
    }
    SetBaseLayerColor(L"粗实线层");
    std::vector<SectionRegion> regions;
    std::vector<SizeGroup> groups;
    ads_name markers;
    acedSSAdd(nullptr, nullptr, markers);
    // The result can be ignored, since PickRegions returns false only when alertOnNothing is set.
    // The second edge is searched without a start here, and sizes begin at 0.
    PickRegions(layout, {vertical ? EdgeOrientation::Vertical : EdgeOrientation::Horizontal, false}, regions, groups,
                markers, 0, false);
    acedSSFree(layout);
    EraseSelSet(markers);
    if (InstallPath(L"").empty()) {
        EndLispCommand();
        return RTNORM;
    }
    resbuf* pointer = acutBuildList(RTSTR, L"\\base\\2017\\ShengChengTuZhi\\BanXingName75\\ShengChengTuZhi.prj", 0);
    WriteLinesToFile(InstallPath(L"\\base\\2017\\ShengChengTuZhi\\1.txt").c_str(), pointer);
    acutRelRb(pointer);
    const std::wstring project = InstallPath(L"\\Base\\2017\\ShengChengTuZhi\\BanXingName75\\ShengChengTuZhi.prj");
    const CString file = project.c_str();
    // These are written before c:PBSCSSTLSP runs, and Ret1 is read back from the same file after
    // it, so the order has to stay.
    WriteProfileInt(file, L"1#", L"HuBanLeiXing", vertical ? 1 : 2);
    WriteProfileString(file, L"1#", L"V07503", L"L");
    if (!vertical) WriteProfileInt(file, L"1#", L"JMSCSST", 1);
    WriteProfileDouble(file, L"1#", L"JMSCSST_V07501", arcLength);
    WriteProfileDouble(file, L"1#", L"JMSCSST_V07502", radius);
    if (vertical) WriteProfileInt(file, L"1#", L"JMSCSST", 1);
    WriteProfileDouble(file, L"1#", L"JMSCSST_B", s.fold);
    resbuf* call = acutBuildList(RTSTR, L"c:PBSCSSTLSP", 0);
    resbuf* result = nullptr;
    acedInvoke(call, &result);
    acutRelRb(call);
    acutRelRb(result);
    WriteProfileDouble(file, L"1#", L"ZheBianKuanDu", 20.0);
    WriteProfileInt(file, L"1#", L"PBSCSST", 75);
    WriteProfileInt(file, L"1#", L"JMSCSST", 0);
    // Stays 1 when Ret1 is absent or empty; only a 0 skips the table and the labels.
    int answer = 1;
    CString answerText;
    ReadProfileString(file, L"1#", L"Ret1", answerText);
    if (!answerText.IsEmpty()) answer = LeadingInteger(answerText);
    if (answer != 0) {
        const std::wstring block = InstallPath(kTableBlock);
        ads_name table;
        acedSSAdd(nullptr, nullptr, table);
        ads_point at = {0, 0, 0};
        AddRow(table, block, at, {"编号", "L", "件数", "面积", "合计"}, nullptr);
        const int first = LeadingInteger(s.start.c_str());
        int n = first;
        for (const SizeGroup& g : groups) {
            const float w = static_cast<float>(g.l1) - static_cast<float>(s.joint);
            // The vertical variant rounds the product to float and the other keeps the double,
            // which can show in the fourth decimal place.
            const double p = vertical ? static_cast<double>(static_cast<float>(w * arcLength)) : w * arcLength;
            const float a0 = static_cast<float>(p / 1000000.0);
            const float t0 = static_cast<float>(g.count) * a0;
            // Adds a strip of the fold width on both sides along w. With w 1000, arc length 1500
            // and fold 25 the area is 1.55, against 1.5 without folds.
            const double a1 = (p + 2 * s.fold * w) / 1000000.0;
            const double t1 = g.count * a1;
            at[1] -= 50;
            const std::string number = winWideToUtf8(s.prefix) + std::to_string(n++);
            // The comparison is strict: with the defaults of 20 and 20 the folds are left out.
            const bool folds = s.fold > s.threshold;
            AddRow(table, block, at, {number, SizeText(w), FourPlaces(folds ? a1 : a0), FourPlaces(folds ? t1 : t0)},
                   &g.count);
        }
        // A turned label gets 50/118 of the width in the vertical variant, about 169 for a width
        // of 400, against 50 in the other.
        LabelRegions(regions, s.prefix, first, vertical ? 50.0 / 118.0 : 0.125);
        DragTable(table);
    }
    EndLispCommand();
    acedCommandS(RTSTR, L"REGEN", RTNONE);
    return RTNORM;
}

}  // namespace

int SectionAreaTableByWidth(double foldLength, float sectionLength, double jointWidth) {
    return SectionAreaTable(foldLength, sectionLength, jointWidth, EdgeOrientation::Horizontal);
}

int SectionAreaTableByHeight(double foldLength, float sectionLength, double jointWidth) {
    return SectionAreaTable(foldLength, sectionLength, jointWidth, EdgeOrientation::Vertical);
}

// Passing true tabulates vertical edges and writes 1 for HuBanLeiXing; false tabulates horizontal
// ones and writes 2.
int YHJMSSTFS() { return ExtractSectionPanels(true); }
int YHJMSSTCS() { return ExtractSectionPanels(false); }
