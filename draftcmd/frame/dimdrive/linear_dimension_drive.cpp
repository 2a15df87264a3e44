// The linear dimension drive: pick, new value, then selections on one side of the
// dimension until Enter, each driven by the difference between the old and new value.
#include "draftcmd/frame/dimdrive/linear_dimension_drive.h"

#include <algorithm>
#include <array>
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
#include "base/format.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/dimdrive/drive_entity_data.h"
#include "draftcmd/frame/dimdrive/drive_passes.h"
#include "draftcmd/frame/dimdrive/drive_window_input.h"
#include "draftcmd/frame/dimdrive/picked_dimension.h"
#include "draftlib/number_text.h"
#include "draftlib/sysvar_access.h"
#include "ed/temp_graphics.h"
#include "lispkit/command_wrappers_kit.h"
#include "lispkit/selection_sets_kit.h"

namespace {


// The drive goes away from the foot farther from the reference point, towards the other.
double DirectionFrom(const LinearDimensionPick& dim, const AcGePoint3d& reference) {
    return Distance2d(reference, dim.foot1) > Distance2d(reference, dim.foot2) ? AngleFromTo(dim.foot2, dim.foot1)
                                                                               : AngleFromTo(dim.foot1, dim.foot2);
}

AcGePoint3d ToPoint(const ads_point p) { return {p[0], p[1], p[2]}; }


// The whole run of one command: the picked dimension, the drive distance and the
// memory of what was moved.
class LinearDrive {
public:
    LinearDrive(const LinearDimensionPick& dim, double distance, DriveSnapState& snap, bool english)
        : dim_(dim), distance_(distance), snap_(snap), english_(english) {
        run_.english = english;
    }

    // Step 8 and on: selections until Enter or any other answer.
    void run() {
        for (;;) {
            ads_point first;
            std::wstring keyword;
            const DrivePointAnswer answer =
                AskDrivePoint(snap_, say(L"\n请框选或圈选图形，\n请点取第一点， 回车退出(打开捕捉-K，关闭扑捉-G，圈选-C)：",
                                         L"\nPlease boxed or rounded entity, \nplease pick first point, press Enter to "
                                         L"return(Turn On Snap-K，Turn Off Snap-G，Round Select-C)："),
                              L"C c", nullptr, false, first, keyword);
            if (answer == DrivePointAnswer::Point) {
                if (!window(first)) return;
            } else if (answer == DrivePointAnswer::Keyword && (keyword == L"C" || keyword == L"c")) {
                if (!polygon()) return;
            } else {
                return;
            }
        }
    }

private:
    const wchar_t* say(const wchar_t* chinese, const wchar_t* english) const {
        return DriveText(english_, chinese, english);
    }

    bool window(const ads_point first) {
        ads_point second;
        std::wstring keyword;
        const DrivePointAnswer answer =
            AskDrivePoint(snap_, say(L"\n请点取框选的第二点，回车退出(打开捕捉-K，关闭扑捉-G)：",
                                     L"\nPlease pick box second point,  press Enter to return(Turn On Snap-K，Turn "
                                     L"Off Snap-G):"),
                          nullptr, first, true, second, keyword);
        if (answer != DrivePointAnswer::Point) return false;
        DriveRegion region;
        region.corner1 = ToPoint(first);
        region.corner2 = ToPoint(second);
        if (!directionChosen_) {
            const AcGePoint3d middle((first[0] + second[0]) / 2, (first[1] + second[1]) / 2, 0);
            angle_ = DirectionFrom(dim_, middle);
            directionChosen_ = true;
        }
        ads_name selection;
        if (acedSSGet(L"C", first, second, nullptr, selection) != RTNORM) return true;
        DriveSelection(selection, region, {angle_, distance_}, run_);
        acedSSFree(selection);
        return true;
    }

    // Step 10: a polygon of rubber lines, its crossing selection less the entities the
    // user takes out, and a direction of its own. False when the command ends.
    bool polygon() {
        ads_point first;
        if (acedGetPoint(nullptr, say(L"\n请点取第一点，回车退出：", L"\nPlease pick first point， press Enter to return:"),
                         first) != RTNORM)
            return false;
        std::vector<AcGePoint3d> vertices{ToPoint(first)};
        std::vector<std::array<int64_t, 2>> rubber;
        const auto eraseRubber = [&rubber] {
            for (const auto& line : rubber) {
                const ads_name name = {line[0], line[1]};
                acdbEntDel(name);
            }
            rubber.clear();
        };
        for (bool closed = false; !closed;) {
            const AcGePoint3d last = vertices.back();
            const ads_point base = {last.x, last.y, last.z};
            ads_point next;
            std::wstring keyword;
            const DrivePointAnswer answer = AskDrivePoint(
                snap_,
                say(L"\n请点取下一点，回车完成选择(打开捕捉-K，关闭扑捉-G，撤销-U)：",
                    L"\nPlease pick next point, press Enter to ended pick(Turn On Snap-K，Turn Off Snap-G，Undo-U)："),
                L"U u", base, false, next, keyword);
            if (answer == DrivePointAnswer::Keyword) {
                if (rubber.size() >= 2) {
                    const ads_name name = {rubber.back()[0], rubber.back()[1]};
                    acdbEntDel(name);
                    rubber.pop_back();
                    vertices.pop_back();
                }
                continue;
            }
            if (answer == DrivePointAnswer::Enter) std::copy(first, first + 3, next);
            else if (answer != DrivePointAnswer::Point) return eraseRubber(), false;
            CmdLine(base, next);
            ads_name line;
            acdbEntLast(line);
            rubber.push_back({line[0], line[1]});
            vertices.push_back(ToPoint(next));
            closed = SamePoint2d(vertices.back(), vertices.front());
        }
        eraseRubber();
        return drivePolygon(vertices);
    }

    bool drivePolygon(const std::vector<AcGePoint3d>& vertices) {
        // The edges in pick order, each as a pair of points; the vertex list for CP.
        resbuf* edges = nullptr;
        resbuf** tail = &edges;
        resbuf* outline = nullptr;
        resbuf** outlineTail = &outline;
        AcGePoint3d low = vertices.front(), high = vertices.front();
        for (size_t i = 0; i < vertices.size(); ++i) {
            const ads_point p = {vertices[i].x, vertices[i].y, vertices[i].z};
            *outlineTail = acutBuildList(RT3DPOINT, p, 0);
            outlineTail = &(*outlineTail)->rbnext;
            low.set(std::min(low.x, p[0]), std::min(low.y, p[1]), 0);
            high.set(std::max(high.x, p[0]), std::max(high.y, p[1]), 0);
            if (i == 0) continue;
            const ads_point q = {vertices[i - 1].x, vertices[i - 1].y, vertices[i - 1].z};
            *tail = acutBuildList(RT3DPOINT, q, RT3DPOINT, p, 0);
            tail = &(*tail)->rbnext->rbnext;
        }
        const ads_point lowPoint = {low.x, low.y, 0}, highPoint = {high.x, high.y, 0};
        acedCommandS(RTSTR, L"._ZOOM", RTSTR, L"W", RT3DPOINT, lowPoint, RT3DPOINT, highPoint, RTNONE);
        ads_name selection;
        const bool selected = acedSSGet(L"CP", outline, nullptr, nullptr, selection) == RTNORM;
        acedCommandS(RTSTR, L"._ZOOM", RTSTR, L"P", RTNONE);
        acutRelRb(outline);
        bool goOn = true;
        if (selected) {
            RedrawSelSet(selection, 3);
            goOn = takeOut(selection);
            if (goOn) {
                AcGePoint3d reference((low.x + high.x) / 2, (low.y + high.y) / 2, 0);
                const ads_point from = {dim_.foot1.x, dim_.foot1.y, dim_.foot1.z};
                ads_point picked;
                if (acedGetPoint(from, say(L"\n请点取图形移动方向参考点：", L"\nPlease pick enties moveing direction reference point："),
                                 picked) == RTNORM)
                    reference = ToPoint(picked);
                DriveRegion region;
                region.edges = edges;
                DriveSelection(selection, region, {DirectionFrom(dim_, reference), distance_}, run_);
            }
            acedSSFree(selection);
        }
        acutRelRb(edges);
        return goOn;
    }

    // Picks that take entities out of the selection, until the user confirms the end.
    bool takeOut(const ads_name selection) {
        for (;;) {
            ads_name picked;
            ads_point at;
            while (acedEntSel(say(L"\n选择需要去除的图形，回车结束选择：", L"\nPlease pick the entity to unselected,press Enter to ended pick:"),
                              picked, at) == RTNORM) {
                acedRedraw(picked, 4);
                acedSSDel(picked, selection);
            }
            wchar_t answer[134] = {};
            acedGetString(0, say(L"\n确实要结束选择吗？是（Y）/不是（N)<Y>", L"\nReally end selecting? Yes(Y)/No(N)<Y>"), answer);
            if (answer[0] != L'N' && answer[0] != L'n') return true;
        }
    }

    LinearDimensionPick dim_;
    double distance_;
    DriveSnapState& snap_;
    bool english_;
    DriveRunState run_;
    bool directionChosen_ = false;
    double angle_ = 0;
};

// The value of a restore: the override when it holds only digits and points.
bool RestoreValue(const LinearDimensionPick& dim, bool english, double& value) {
    if (dim.overrideText.empty()) return true;
    for (wchar_t c : dim.overrideText)
        if (!std::iswdigit(c) && c != L'.') {
            acedAlert(hostFormat(DriveText(english, L"尺寸文字是%ls, 它不能包含字符，请使用 \"properties\" 命令修改它。",
                                           L"Dimension text is %ls, please don't include char, please use \"properties\" "
                                           L"command to chage it."),
                                 dim.overrideText)
                          .c_str());
            return false;
        }
    value = std::wcstod(dim.overrideText.c_str(), nullptr);
    return true;
}

}  // namespace

int LinearDimensionDrive(DriveValueMode mode) {
    const bool english = DriveTextsInEnglish();
    DriveSnapState snap;
    GetSysVarInt(L"OSMODE", snap.osmodeAtStart);
    snap.working = snap.osmodeAtStart;
    LinearDimensionPick dim;
    const DimensionPickResult picked = PickLinearDimension(
        DriveText(english, L"\n请选择直线尺寸，回车退出：", L"\nPlease select liner dimension,press Enter to return;"),
        english, dim);
    if (picked.kind == DimensionPickResult::Picked) {
        double value = dim.value;
        bool go = true;
        if (mode == DriveValueMode::Ask) {
            double typed = 0;
            const std::wstring prompt =
                FormatWithReal(DriveText(english, L"\n输入尺寸值<%f>：", L"\nPlease input dimension value<%f>:"), dim.value);
            if (acedGetReal(prompt.c_str(), &typed) == RTNORM) value = typed;
        } else {
            go = RestoreValue(dim, english, value);
        }
        if (go) {
            SetSysVarInt(L"OSMODE", 0);
            snap.working = 0;
            LinearDrive(dim, dim.value - value, snap, english).run();
        }
    }
    SetSysVarInt(L"OSMODE", snap.osmodeAtStart);
    acedRetVoid();
    return RTNORM;
}

int XXQD() { return LinearDimensionDrive(DriveValueMode::Ask); }
int XXHY() { return LinearDimensionDrive(DriveValueMode::Restore); }
