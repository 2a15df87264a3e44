#include "draftcmd/frame/balloons/balloon_links.h"

#include <cwctype>

#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"
#include "lispkit/xdata_kit.h"

namespace {

std::wstring Folded(const wchar_t* text) {
    std::wstring out = text ? text : L"";
    for (wchar_t& c : out) c = static_cast<wchar_t>(std::towlower(c));
    return out;
}

// Calls back with each partner of the application that still exists, and its handle.
template <class Visit>
void ForEachPartner(const ads_name piece, const wchar_t* app, Visit visit) {
    resbuf* xdata = GetXDataOf(piece, app);
    for (const resbuf* item = xdata; item; item = item->rbnext) {
        if (item->restype != 1005 || !item->resval.rstring) continue;
        SelectedEntity partner;
        if (acdbHandEnt(item->resval.rstring, partner.value) != RTNORM) continue;
        // A handle still names an entity erased since the drawing was opened; it is no partner any more.
        resbuf* alive = acdbEntGet(partner.value);
        if (!alive) continue;
        acutRelRb(alive);
        if (!visit(partner, item->resval.rstring)) break;
    }
    acutRelRb(xdata);
}

constexpr const wchar_t* kHeadApps[] = {L"EP_DIM1", L"EP_DIM2", L"EP_DIM3", L"EP_DIM4", L"EP_DIM6", L"EP_DIM7"};

}  // namespace

bool FirstPartner(const ads_name piece, const wchar_t* app, SelectedEntity& partner) {
    bool found = false;
    ForEachPartner(piece, app, [&](const SelectedEntity& p, const wchar_t*) {
        partner = p;
        found = true;
        return false;
    });
    return found;
}

void AddPartners(const ads_name piece, const wchar_t* app, const ads_name set) {
    ForEachPartner(piece, app, [&](const SelectedEntity& p, const wchar_t*) {
        ads_name result;
        acedSSAdd(p.value, set, result);
        return true;
    });
}

int LinkByHandle(const ads_name piece, const ads_name partner, const wchar_t* app) {
    acdbRegApp(app);
    EntityData target(partner);
    const resbuf* handle = target ? target.item(5) : nullptr;
    if (!handle || !handle->resval.rstring) return 0;
    resbuf* xdata = acutBuildList(-3, 1001, app, 1005, handle->resval.rstring, 0);
    return AppendXData(piece, xdata);
}

void CollectBalloonChain(const ads_name piece, const ads_name set, std::set<std::wstring>& seen) {
    ForEachPartner(piece, L"ZRV_NEXT_PT_LINE", [&](const SelectedEntity& line, const wchar_t* handle) {
        if (!seen.insert(Folded(handle)).second) return true;
        ads_name result;
        acedSSAdd(line.value, set, result);
        for (const wchar_t* app : kHeadApps) AddPartners(line.value, app, set);
        CollectBalloonChain(line.value, set, seen);
        return true;
    });
}

bool CollectHeadGroup(const ads_name leader, const ads_name set, AcGePoint3d& reference) {
    bool any = false;
    std::set<std::wstring> seen;
    ForEachPartner(leader, L"EP_DIM1", [&](const SelectedEntity& shelf, const wchar_t* handle) {
        if (!any) {
            EntityData data(shelf.value);
            reference = data.point(10);
        }
        any = true;
        seen.insert(Folded(handle));
        ads_name result;
        acedSSAdd(shelf.value, set, result);
        for (const wchar_t* app : kHeadApps) AddPartners(shelf.value, app, set);
        CollectBalloonChain(shelf.value, set, seen);
        return true;
    });
    return any;
}

bool LeaderOfPiece(const ads_name piece, SelectedEntity& leader) { return FirstPartner(piece, L"EP_DIM", leader); }
