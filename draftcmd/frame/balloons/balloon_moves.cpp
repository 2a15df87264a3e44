// Moving and aligning balloon heads and leader starts.
#include <cmath>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include "ads/commands/command_processor.h"
#include "ads/lisp_function_table.h"
#include "ads/print.h"
#include "ads/prompts.h"
#include "ads/selection/entity_picks.h"
#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "draftcmd/frame/balloons/balloon_commands.h"
#include "draftcmd/frame/balloons/balloon_links.h"
#include "draftcmd/frame/dimdrive/drive_geometry.h"
#include "lispkit/command_environment_kit.h"
#include "lispkit/undo_osnap_kit.h"
#include "lispkit/xdata_kit.h"

namespace {

constexpr const wchar_t* kNewPlace = L"\n点取新位置, 回车退出:";

// A picked balloon piece's leader; asks again while the piece has no leader. False when
// the pick is cancelled or missed.
bool PickLeader(SelectedEntity& leader) {
    for (;;) {
        SelectedEntity piece;
        ads_point at;
        if (acedEntSel(L"\n选择序号标注:", piece.value, at) != RTNORM) return false;
        if (LeaderOfPiece(piece.value, leader)) return true;
        acutPrintf(L"\n序号上的数据不完整，请选择序号的其它部分.");
    }
}

bool PickPoint(const wchar_t* prompt, ads_point p) {
    ResumeOsnap();
    const int rc = acedGetPoint(nullptr, prompt, p);
    EndResumeOsnap();
    return rc == RTNORM;
}

void MoveSet(const ads_name set, const AcGePoint3d& from, const AcGePoint3d& to) {
    const ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
    acedCommandS(RTSTR, L"._move", RTPICKS, set, RTSTR, L"", RTSTR, L"_non", RT3DPOINT, a, RTSTR, L"_non", RT3DPOINT, b,
                 RTNONE);
}

void SetLinePoint(const ads_name line, int code, const AcGePoint3d& to) {
    EntityData data(line);
    resbuf* item = data ? data.item(code) : nullptr;
    if (!item) return;
    StoreItemPoint(item, to);
    data.write();
}

// The head moves so that its reference point lands on the target; the leader's end
// follows. A leader without an end point stays.
void MoveHeadTo(const ads_name leader, const AcGePoint3d& target) {
    ads_name set;
    acedSSAdd(nullptr, nullptr, set);
    AcGePoint3d reference;
    const bool head = CollectHeadGroup(leader, set, reference);
    EntityData data(leader);
    if (head && data && data.item(11)) {
        MoveSet(set, reference, target);
        SetLinePoint(leader, 11, target);
    }
    acedSSFree(set);
}

std::wstring Folded(const wchar_t* text) {
    std::wstring out = text ? text : L"";
    for (wchar_t& c : out) c = static_cast<wchar_t>(std::towlower(c));
    return out;
}

// The leaders of the selected pieces, each once, in selection order.
std::vector<SelectedEntity> LeadersOfSelection(const ads_name selection) {
    std::vector<SelectedEntity> leaders;
    std::set<std::wstring> seen;
    int32_t count = 0;
    acedSSLength(selection, &count);
    for (int32_t i = 0; i < count; ++i) {
        const SelectedEntity piece = SelectionMember(selection, i);
        resbuf* xdata = GetXDataOf(piece.value, L"EP_DIM");
        for (const resbuf* item = xdata; item; item = item->rbnext) {
            if (item->restype != 1005 || !item->resval.rstring) continue;
            if (!seen.insert(Folded(item->resval.rstring)).second) continue;
            SelectedEntity leader;
            if (acdbHandEnt(item->resval.rstring, leader.value) == RTNORM) leaders.push_back(leader);
        }
        acutRelRb(xdata);
    }
    return leaders;
}

void AlignHorizontally(const ads_name leader, const AcGePoint3d& picked) {
    ads_name set;
    acedSSAdd(nullptr, nullptr, set);
    AcGePoint3d reference;
    EntityData data(leader);
    if (CollectHeadGroup(leader, set, reference) && data && data.item(11)) {
        const AcGePoint3d target(reference.x, picked.y, reference.z);
        MoveSet(set, reference, target);
        SetLinePoint(leader, 11, target);
    }
    acedSSFree(set);
}

// The shelf's nearer end goes onto the vertical line through the picked point, along the
// shelf's own line; the leader then ends at the shelf's start.
void AlignVertically(const ads_name leader, const AcGePoint3d& picked) {
    SelectedEntity shelf;
    if (!FirstPartner(leader, L"EP_DIM1", shelf)) return;
    ads_name set;
    acedSSAdd(nullptr, nullptr, set);
    AcGePoint3d reference;
    CollectHeadGroup(leader, set, reference);
    EntityData shelfData(shelf.value);
    const AcGePoint3d start = shelfData.point(10), end = shelfData.point(11);
    AcGePoint3d target;
    if (IntersectDirectedLines(start, AngleFromTo(start, end), picked, 3.14159265358979323846 / 2, target)) {
        const AcGePoint3d base = Distance2d(start, target) > Distance2d(end, target) ? end : start;
        MoveSet(set, base, target);
        EntityData moved(shelf.value);
        SetLinePoint(leader, 11, moved.point(10));
    }
    acedSSFree(set);
}

int AlignHeads(bool horizontal) {
    acutPrintf(horizontal ? L"\n选择水平对齐序号:" : L"\n选择垂直对齐序号:");
    ads_name selection;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, selection) != RTNORM) {
        acedRetVoid();
        return RTNORM;
    }
    BeginLispCommand();
    const std::vector<SelectedEntity> leaders = LeadersOfSelection(selection);
    ads_point p;
    while (PickPoint(horizontal ? L"\n水平对齐点, 回车退出:" : L"\n垂直对齐点, 回车退出:", p)) {
        const AcGePoint3d picked(p[0], p[1], p[2]);
        for (const SelectedEntity& leader : leaders) {
            if (horizontal) AlignHorizontally(leader.value, picked);
            else AlignVertically(leader.value, picked);
        }
    }
    EndLispCommand();
    acedSSFree(selection);
    acedRetVoid();
    return RTNORM;
}

}  // namespace

int MoveBalloonHead() {
    SelectedEntity leader;
    if (PickLeader(leader)) {
        BeginLispCommand();
        ads_point p;
        while (PickPoint(kNewPlace, p)) MoveHeadTo(leader.value, AcGePoint3d(p[0], p[1], p[2]));
        EndLispCommand();
    }
    acedRetVoid();
    return RTNORM;
}

int MoveBalloonLeaderStart() {
    SelectedEntity leader;
    if (PickLeader(leader)) {
        SelectedEntity shelf, marker;
        const bool hasMarker = FirstPartner(leader.value, L"EP_DIM1", shelf) && FirstPartner(shelf.value, L"EP_DIM5", marker);
        BeginLispCommand();
        ads_point p;
        while (PickPoint(kNewPlace, p)) {
            const AcGePoint3d to(p[0], p[1], p[2]);
            EntityData data(leader.value);
            if (!data || !data.item(10)) break;
            if (hasMarker) {
                ads_name set;
                acedSSAdd(marker.value, nullptr, set);
                MoveSet(set, data.point(10), to);
                acedSSFree(set);
            }
            SetLinePoint(leader.value, 10, to);
        }
        EndLispCommand();
    }
    acedRetVoid();
    return RTNORM;
}

int AlignBalloonsHorizontally() { return AlignHeads(true); }
int AlignBalloonsVertically() { return AlignHeads(false); }
