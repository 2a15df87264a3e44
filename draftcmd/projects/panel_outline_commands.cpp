// Panel outlines through the host's boundary command, the edge-chain file and the cut type.
#include "draftcmd/projects/panel_outline_commands.h"

#include <cwchar>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/panel_outline_geometry.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftlib/profile_settings.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/entity_queries_kit.h"
#include "lispkit/line_files_kit.h"
#include "lispkit/lisp_symbols_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "lispkit/temp_marks_kit.h"
#include "mfc/cstring.h"

using namespace curtainwall;

namespace {

// Panel outlines come from the host's boundary command and are found again as the drawing's last
// entity. MQDB and InsetPanelBoundary first make the outer outline, then read its vertices, draw
// temporary lines inset from its edges, and run the boundary command a second time on those lines.
// This depends on order, since whatever is drawn in between becomes the last entity. The remaining
// commands append a chain of picked edges to a sectioned text file and read one key of a project
// file.
std::vector<Point> LastEntityVertices() {
    std::vector<Point> vertices;
    ads_name last;
    if (acdbEntLast(last) != RTNORM) return vertices;
    resbuf* data = acdbEntGet(last);
    for (const resbuf* rb = data; rb; rb = rb->rbnext)
        if (rb->restype == 10) vertices.push_back(FromAds(rb->resval.rpoint));
    acutRelRb(data);
    return vertices;
}

// The inset boundary from the boundary just made: construction lines, the second
// boundary around the same point, and the construction lines erased.
void InsetLastBoundary(const ads_point inside, double distance) {
    // The vertices are read before anything is drawn, because the first construction line would
    // take the outline's place as last entity.
    const std::vector<Point> vertices = LastEntityVertices();
    ads_name construction;
    // Two null arguments make acedSSAdd create an empty set, to which the loop then adds the
    // lines.
    acedSSAdd(nullptr, nullptr, construction);
    for (const Segment& s : InsetEdgeLines(vertices, FromAds(inside), distance)) {
        ads_name line;
        if (DrawLine(s.start, s.end, line)) acedSSAdd(line, construction, construction);
    }
    // Passing just the construction lines as the boundary set keeps the outer outline and the
    // frame lines from being used as edges.
    RunBoundary(construction, inside);
    EraseSelSet(construction);
}

}  // namespace

namespace curtainwall {

bool RunBoundary(const ads_name set, const ads_point inside) {
    ads_name before;
    // The command gives no direct answer whether it found a boundary, so the last entity is
    // compared before and after.
    MarkLastEntity(before);
    // The options open the advanced settings, choose a new boundary set and pass the selection,
    // which the empty string ends. X leaves the settings, the point picks the area, and the last
    // empty string finishes the command.
    acedCommandS(RTSTR, L"-boundary", RTSTR, L"a", RTSTR, L"b", RTSTR, L"n", RTPICKS, set, RTSTR, L"", RTSTR, L"X",
                 RT3DPOINT, inside, RTSTR, L"", RTNONE);
    ads_name after;
    MarkLastEntity(after);
    return !ads_name_nil(after) && !(after[0] == before[0] && after[1] == before[1]);
}

}  // namespace curtainwall

void InsetPanelBoundary(const ads_point inside, const ads_name set, double distance) {
    BeginLispCommand();
    if (RunBoundary(set, inside)) InsetLastBoundary(inside, distance);
    else acedAlert(L"Error3:没有找到剖面线的边界, 请重心选择边界内的点和一段完整边界.");
    EndLispCommand();
}

int MQDB() {
    BeginLispCommand();
    // The joint width has four sources, later ones winning: 100, the LB_JFHD key, the LISP
    // variable, and the number typed at the prompt.
    double joint = 100;
    const std::wstring materialList = InstallPath(L"\\base\\2017\\SCLB\\SCLB.prj");
    if (!materialList.empty()) {
        CString text;
        if (ReadProfileString(materialList.c_str(), L"Form1", L"LB_JFHD", text) == 0)
            joint = std::wcstod(text.GetString(), nullptr);
        // The loop ends when no point is given, when the selection fails, or when no boundary is
        // found.
        for (;;) {
            ads_point inside;
            if (acedGetPoint(nullptr, L"\n请在铝单板所在位置点取一点, 回车结束：", inside) != RTNORM) break;
            DrawCrossMark(inside);
            acutPrintf(L"\n请用窗口选择构成铝单板的各条直线：");
            ads_name lines;
            if (acedSSGet(nullptr, nullptr, nullptr, nullptr, lines) != RTNORM) break;
            // The variable is read in each round, so the width accepted for one panel is offered
            // for the next and outranks the file.
            if (auto kept = lispkit::SymbolReal(L"ZrvCurtainWallJiaoFeng")) joint = *kept;
            acutPrintf(L"\n请输入幕墙的胶缝宽度<%f>：", joint);
            double typed = 0;
            // Enter does not return RTNORM, so joint keeps the value shown in the prompt.
            if (acedGetReal(nullptr, &typed) == RTNORM) joint = typed;
            // The width is stored before the boundary is tried, so it is remembered even if none
            // is found.
            lispkit::PutSymbolReal(L"ZrvCurtainWallJiaoFeng", joint);
            const bool made = RunBoundary(lines, inside);
            // Freed before the result is tested, so the set is released on both paths.
            acedSSFree(lines);
            if (!made) {
                acedAlert(L"Error:没有找到边界, 请重新选择区域内的点.");
                break;
            }
            // The joint lies between two panels: each gives half of it.
            InsetLastBoundary(inside, joint / 2);
        }
    }
    EndLispCommand();
    return RTNORM;
}

int SJCC() {
    acutPrintf(L"\n%s", L"选择需要的直线1，回车结束。");
    const std::wstring file = InstallPath(L"\\base\\2017\\DanBanJieMian\\Dlg\\shuju\\test.prj");
    if (file.empty()) return RTNORM;
    ads_name picked;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, picked) != RTNORM) return RTNORM;
    std::vector<Segment> lines;
    int32_t length = 0;
    acedSSLength(picked, &length);
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        acedSSName(picked, i, entity);
        resbuf* data = acdbEntGet(entity);
        const resbuf *start = nullptr, *end = nullptr;
        for (const resbuf* rb = data; rb; rb = rb->rbnext) {
            if (rb->restype == 10 && !start) start = rb;
            if (rb->restype == 11 && !end) end = rb;
        }
        // Only entities with both a start (10) and an end (11) point count, which drops circles,
        // for instance. The points are copied before the release below, since start and end point
        // into data.
        if (start && end) lines.push_back({FromAds(start->resval.rpoint), FromAds(end->resval.rpoint)});
        acutRelRb(data);
    }
    acedSSFree(picked);

    std::vector<std::wstring> text;
    // The existing lines are read first because the file is written back as a whole, with the new
    // section at its end.
    resbuf* old = ReadLinesSupport(file.c_str());
    for (const resbuf* rb = old; rb; rb = rb->rbnext)
        if (rb->restype == RTSTR) text.emplace_back(rb->resval.rstring);
    acutRelRb(old);
    // After sections [3] and [4] the new header is [5].
    const int section = NextSectionNumber(text);
    text.push_back(L"[" + std::to_wstring(section) + L"]");
    // Edges are numbered from 1 within their section. Lines forming a closed loop have no free
    // start and give no edges, so only the header is added.
    const std::vector<ChainEdge> edges = ChainEdges(lines);
    for (size_t i = 0; i < edges.size(); ++i) text.push_back(ChainEdgeLine(static_cast<int>(i + 1), edges[i]));

    acedAlert(L"数据成功保存到文件");
    resbuf* chain = nullptr;
    resbuf* tail = nullptr;
    for (const std::wstring& line : text) {
        resbuf* item = acutBuildList(RTSTR, line.c_str(), 0);
        if (tail) tail->rbnext = item;
        else chain = item;
        // Keeping the tail appends in file order without walking the list again; the one release
        // of chain then frees all its nodes.
        tail = item;
    }
    WriteLinesToFile(file.c_str(), chain);
    acutRelRb(chain);
    return RTNORM;
}

int GTDA_LSP() {
    const resbuf* args = acedGetArgs();
    // Both arguments, file and section, must be strings; otherwise LISP receives nil. A missing
    // file gives an empty string instead, so a caller can tell the two apart.
    if (!args || args->restype != RTSTR || !args->rbnext || args->rbnext->restype != RTSTR) {
        acedRetNil();
        return RTNORM;
    }
    CString value;
    ReadProfileString(args->resval.rstring, args->rbnext->resval.rstring, L"QieKouLeiXing", value);
    acedRetStr(value.GetString());
    return RTNORM;
}
