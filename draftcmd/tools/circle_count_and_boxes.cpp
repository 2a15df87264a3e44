// Circle counts and polyline boxes.
#include "draftcmd/tools/circle_count_and_boxes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/commands/command_processor.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"
#include "draftlib/resbuf_chain.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/file_write_report_kit.h"
#include "lispkit/install_folder_kit.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/shell.h"

namespace {

std::wstring TypeOf(const resbuf* list) {
    const resbuf* rb = FindResbuf(const_cast<resbuf*>(list), 0);
    return rb && rb->resval.rstring ? rb->resval.rstring : L"";
}

// The lists of the selected entities of the type, in selection order (released by the
// caller).
std::vector<resbuf*> SelectedOfType(const wchar_t* type) {
    std::vector<resbuf*> lists;
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return lists;
    long length = 0;
    acedSSLength(set, &length);
    for (long i = 0; i < length; ++i) {
        ads_name member;
        acedSSName(set, i, member);
        resbuf* list = acdbEntGet(member);
        if (list && TypeOf(list) == type) lists.push_back(list);
        else acutRelRb(list);
    }
    acedSSFree(set);
    return lists;
}

void CentredNumber(double x, double y, double value) {
    const ads_point at = {x, y, 0};
    acedCommandS(RTSTR, L"TEXT", RTSTR, L"J", RTSTR, L"MC", RT3DPOINT, at, RTREAL, 15.0, RTREAL, 0.0, RTREAL, value,
                 RTNONE);
}

}  // namespace

std::vector<std::pair<double, short>> RadiusClasses(const std::vector<double>& radii) {
    std::vector<std::pair<double, short>> classes;
    for (double r : radii) {
        auto found = std::find_if(classes.begin(), classes.end(),
                                  [r](const auto& c) { return std::fabs(c.first - r) < 1e-4 && c.second < 32767; });
        if (found != classes.end()) ++found->second;
        else classes.emplace_back(r, 1);
    }
    return classes;
}

std::string CircleCountText(const std::vector<std::pair<double, short>>& classes) {
    std::wstring text = L"半径R\t\t数量\n";
    for (const auto& [radius, count] : classes) {
        text += FixedPointText(radius) + L"\t\t" + std::to_wstring(count) + L"\n";
    }
    return winWideToAnsi(text);
}

int tjy() {
    std::vector<double> radii;
    for (resbuf* list : SelectedOfType(L"CIRCLE")) {
        const resbuf* r = FindResbuf(list, 40);
        if (r) radii.push_back(r->resval.rreal);
        acutRelRb(list);
    }
    ACHAR root[1024] = L"";
    if (!GetInstallRootKit(root)) return RTNORM;
    const std::wstring folder = std::wstring(root) + L"\\base\\2017\\TongJiYuan";
    const std::wstring path = folder + L"\\biaoge1.txt";
    // A missing folder is made, so that the count can be written.
    winCreateDirectories(folder);
    if (!winWriteFileBytes(path, CircleCountText(RadiusClasses(radii)))) {
        PrintFileNotWritten(path);  // the count written before stays as it was
        return RTNORM;
    }
    ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, 5);
    return RTNORM;
}

int getbox() {
    for (resbuf* list : SelectedOfType(L"LWPOLYLINE")) {
        double x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
        int k = 0;
        for (const resbuf* rb = list; rb && k < 4; rb = rb->rbnext)
            if (rb->restype == 10) {
                x[k] = rb->resval.rpoint[0];
                y[k] = rb->resval.rpoint[1];
                ++k;
            }
        acutRelRb(list);
        const double left = *std::min_element(x, x + 4), right = *std::max_element(x, x + 4);
        const double bottom = *std::min_element(y, y + 4), top = *std::max_element(y, y + 4);
        const ads_point LL = {left, bottom, 0}, UL = {left, top, 0}, UR = {right, top, 0}, LR = {right, bottom, 0};
        CmdLine(LL, UL);
        CmdLine(UL, UR);
        CmdLine(UR, LR);
        CmdLine(LR, LL);
        CentredNumber((left + right) / 2, bottom - 50, right - left);
        CentredNumber((left + right) / 2, bottom - 100, top - bottom);
    }
    return RTNORM;
}
