// Border sheets: insert, split and plot (see border_sheets.h).
#include "draftcmd/projects/border_sheets.h"

#include <cwchar>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/projects/block_rows.h"
#include "ed/temp_graphics.h"
#include "draftcmd/projects/entity_points.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftcmd/projects/panel_prompts.h"
#include "draftcmd/projects/selection_drag.h"
#include "draftlib/string_split.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/selection_sets_kit.h"
#include "win/file_system.h"

namespace curtainwall {

// "%f" prints six decimals: 2.5 becomes "2.500000", splits into "2" and "500000", and the trimmed
// decimals give "1:2.5". For 10 the decimals trim to nothing, so the point is left out as well.
CString ScaleLabel(double scale) {
    CString text;
    text.Format(L"%f", scale);
    CStringArray parts;
    SplitStringBy(text, L".", parts);
    CString label = L"1:" + (parts.GetSize() > 0 ? parts[0] : text);
    if (parts.GetSize() > 1) {
        CString decimals = parts[1];
        while (!decimals.IsEmpty() && decimals.Right(1) == L"0") decimals = decimals.Left(decimals.GetLength() - 1);
        if (!decimals.IsEmpty()) label += L"." + decimals;
    }
    return label;
}

// A scale of 3 gives t = 1 and a window of 900 by 640 units. At (1000, 500) with scale 6, t is 2
// and the window runs from (840, 380) to (2640, 1660).
SheetWindow SheetWindowOf(double x, double y, double xScale) {
    const double t = xScale / 3;
    return {x - 80 * t, y - 60 * t, x + 820 * t, y + 580 * t};
}

}  // namespace curtainwall

using namespace curtainwall;

namespace {

constexpr const wchar_t* kBorderFile = L"\\base\\2017\\PublicFiles\\Dwg\\ZRVBorder\\ZRVBorder1.dwg";

// The entity name is held in a std::array because a raw ads_name is a C array and could not be
// assigned when references are copied. The X scale stays 1 when the entity data carries no group
// 41.
struct BorderReference {
    std::array<int64_t, 2> name;
    CString block;
    double x = 0, y = 0, xScale = 1;
};

// The block references of the whole drawing with their block names and placement.
std::vector<BorderReference> BlockReferences() {
    std::vector<BorderReference> found;
    ads_name all;
    if (acedSSGet(L"X", nullptr, nullptr, nullptr, all) != RTNORM) return found;
    int32_t length = 0;
    acedSSLength(all, &length);
    for (int32_t i = 0; i < length; ++i) {
        ads_name entity;
        // Anything but a block reference is skipped here, so callers only have to test the block
        // name.
        if (acedSSName(all, i, entity) != RTNORM || EntityTypeOf(entity).CompareNoCase(L"INSERT") != 0) continue;
        BorderReference r{{entity[0], entity[1]}, CString(), 0, 0, 1};
        resbuf* data = acdbEntGet(entity);
        for (const resbuf* rb = data; rb; rb = rb->rbnext) {
            if (rb->restype == 2 && rb->resval.rstring) r.block = rb->resval.rstring;
            if (rb->restype == 10) {
                r.x = rb->resval.rpoint[0];
                r.y = rb->resval.rpoint[1];
            }
            if (rb->restype == 41) r.xScale = rb->resval.rreal;
        }
        // The block name and numbers are already in r, so the entity list can be released before r
        // is stored.
        acutRelRb(data);
        found.push_back(r);
    }
    acedSSFree(all);
    return found;
}

// The plot answers of one window: every default of the page setup, millimetres, no plot
// style table.
void PlotWindow(double x0, double y0, double x1, double y1) {
    const ads_point lower = {x0, y0, 0}, upper = {x1, y1, 0};
    // The answers are matched to the -PLOT prompts purely by position. Adding, dropping or moving
    // one shifts all that follow, including the two corners that must come right after "W".
    acedCommandS(RTSTR, L"-PLOT", RTSTR, L"Y", RTSTR, L"", RTSTR, L"", RTSTR, L"", RTSTR, L"M", RTSTR, L"", RTSTR, L"",
                 RTSTR, L"W", RT3DPOINT, lower, RT3DPOINT, upper, RTSTR, L"", RTSTR, L"", RTSTR, L"", RTSTR, L".", RTSTR,
                 L"", RTSTR, L"", RTSTR, L"", RTSTR, L"", RTSTR, L"Y", RTNONE);
}

// The page setup, then "plot now?": true for Y (either case) or Enter.
bool PlotNow() {
    acedCommandS(RTSTR, L"pagesetup", RTNONE);
    acutPrintf(L"\n\n是否需要立即打印(Y/N)，敲ESC键退出：<%s>", L"Y");
    ACHAR answer[256] = L"";
    // Esc makes the call fail, which counts as a no, so neither plot command goes on.
    if (acedGetString(1, nullptr, answer, 256) != RTNORM) return false;
    const CString typed(answer);
    return typed.IsEmpty() || typed.CompareNoCase(L"Y") == 0;
}

}  // namespace

int TTK() {
    BeginLispCommand();
    const std::wstring border = InstallPath(kBorderFile);
    if (!border.empty()) {
        double scale = 1.0;
        CString label = L"1:1";
        // Each pass draws the border at the origin and drags it. A completed drag ends the
        // command; a cancelled one asks for a scale, erases the border and starts over with the
        // new size and label.
        for (;;) {
            const ads_point origin = {0, 0, 0};
            if (!InsertBlockWithValues(border, origin, {label}, nullptr, scale)) break;
            ads_name inserted, set;
            // A successful insert guarantees that the last entity is the new border, so it can be
            // picked up by name here.
            acdbEntLast(inserted);
            acedSSAdd(inserted, nullptr, set);
            ads_point base = {0, 0, 0}, placed;
            if (DragSelSet(set, base, L"\n 点取图形位置：", 1, placed) == RTNORM) {
                acedSSFree(set);
                break;
            }
            double typed = scale;
            const int answer = acedGetReal(L"\n 请输入比例:", &typed);
            // Enter returns RTNONE and keeps the current scale, so the same border is offered for
            // dragging again. Any other failure, such as Esc, ends the command.
            if (answer != RTNORM && answer != RTNONE) {
                // The border stays at the origin, drawn again.
                ShowSelSet(set);
                acedSSFree(set);
                break;
            }
            if (answer == RTNORM) scale = typed;
            label = ScaleLabel(scale);
            // The old border must go before the next pass inserts its successor, or each change of
            // scale would leave one more at the origin.
            EraseSelSet(set);
        }
    }
    EndLispCommand();
    return RTNORM;
}

int CFTZ() {
    const std::wstring folder = InstallPath(L"\\base\\2017\\chaifentuzhi\\");
    if (folder.empty()) return RTNORM;
    // Only the drawings this command wrote before go: "图纸<n>.dwg".
    for (const WinDirEntry& entry : winListDirectory(folder, L"*.*")) {
        // The shortest match has two characters, one digit and ".dwg", seven in all. Testing the
        // size first keeps the subtraction below from wrapping around. "图纸12.dwg" has eight
        // characters and yields "12".
        if (entry.isDirectory || entry.name.rfind(L"图纸", 0) != 0 || entry.name.size() < 7) continue;
        const std::wstring number = entry.name.substr(2, entry.name.size() - 6);
        if (entry.name.compare(entry.name.size() - 4, 4, L".dwg") != 0 || number.empty() ||
            number.find_first_not_of(L"0123456789") != std::wstring::npos)
            continue;
        // Clearing old sheets first leaves no higher numbers from a larger split, and -WBLOCK does
        // not stop to ask about replacing a file.
        winDeleteFile(folder + entry.name);
    }
    int n = 1;
    for (const BorderReference& border : BlockReferences()) {
        if (border.block.CompareNoCase(L"ZRVBorder1") != 0) continue;
        const std::wstring target = folder + L"图纸" + std::to_wstring(n) + L".dwg";
        const SheetWindow w = SheetWindowOf(border.x, border.y, border.xScale);
        const ads_point lower = {w.x0, w.y0, 0}, upper = {w.x1, w.y1, 0}, base = {border.x, border.y, 0};
        // A window selection by points works on what the view shows, so the sheet is brought on
        // screen before acedSSGet.
        acedCommandS(RTSTR, L"ZOOM", RTSTR, L"W", RT3DPOINT, lower, RT3DPOINT, upper, RTNONE);
        ads_name sheet;
        // Mode "W" takes only objects lying wholly inside the window; one that crosses its edge is
        // not written to the sheet.
        if (acedSSGet(L"W", lower, upper, nullptr, sheet) == RTNORM) {
            // The border's insertion point becomes the base point of the new drawing. -WBLOCK
            // erases the written objects here, and the next call on the same set brings them back,
            // so the set is freed only afterwards.
            acedCommandS(RTSTR, L"-WBLOCK", RTSTR, target.c_str(), RTSTR, L"", RT3DPOINT, base, RTPICKS, sheet, RTSTR,
                         L"", RTNONE);
            // The sheet is written; the open drawing keeps it.
            DeleteSelSetEntities(sheet);
            acedSSFree(sheet);
        }
        // The number advances even when the window selected nothing, so file numbers follow the
        // borders found and may have gaps.
        ++n;
    }
    return RTNORM;
}

int PL_Plot_LSP() {
    // The install path is tested first, so without one the page setup never opens.
    if (InstallPath(L"").empty() || !PlotNow()) return RTNORM;
    for (const BorderReference& border : BlockReferences()) {
        // This match is wider than the one in CFTZ: any block name containing "ZRVBorder" is
        // plotted, but the letter case must agree.
        if (border.block.Find(L"ZRVBorder") < 0) continue;
        const SheetWindow w = SheetWindowOf(border.x, border.y, border.xScale);
        PlotWindow(w.x0, w.y0, w.x1, w.y1);
    }
    return RTNORM;
}

int PL_Plot_1_LSP() {
    if (!PlotNow()) return RTNORM;
    std::vector<std::array<int64_t, 2>> frames;
    for (;;) {
        ads_name picked;
        ads_point at;
        if (acedEntSel(L"\n选择打印区域外框:", picked, at) != RTNORM) break;
        // Mode 3 highlights the picked frame, and mode 4 after its plot takes the highlight off
        // again.
        acedRedraw(picked, 3);
        frames.push_back({picked[0], picked[1]});
    }
    for (const auto& frame : frames) {
        if (EntityTypeOf(frame.data()).CompareNoCase(L"LWPOLYLINE") != 0) continue;
        const std::vector<Point> vertices = GroupPoints(frame.data());
        // A frame of fewer than three vertices: its last vertex stands for the third.
        if (!vertices.empty()) {
            // Vertices 0 and 2 are opposite corners of a rectangle drawn in order: (0,0), (420,0),
            // (420,297), (0,297) plots from (0,0) to (420,297).
            const Point& second = vertices.size() >= 3 ? vertices[2] : vertices.back();
            PlotWindow(vertices[0].x, vertices[0].y, second.x, second.y);
        }
        acedRedraw(frame.data(), 4);
    }
    return RTNORM;
}
