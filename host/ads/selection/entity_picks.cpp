// acedEntSel, acedNEntSel and acedNEntSelP (see entity_picks.h).
#include "ads/selection/entity_picks.h"

#include <optional>

#include "ads/selection/entity_pick_input.h"
#include "ads/selection/nested_pick.h"
#include "ads/selection/selection_scan.h"
#include "db/db_entity.h"
#include "db/entlist/entity_lists.h"
#include "gi/entity_picking.h"

namespace {

constexpr const wchar_t* kSelectObject = L"\nSelect object: ";

bool isLiveEntity(AcDbObjectId id) {
    if (id.isNull() || id.isErased()) return false;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    entity->close();
    return true;
}

// The entity name of an id into a name passed as a pointer.
bool nameOf(AcDbObjectId id, int64_t* out) {
    ads_name name;
    if (!out || acdbGetAdsName(name, id) != Acad::eOk) return false;
    out[0] = name[0];
    out[1] = name[1];
    return true;
}

void copyPoint(const double from[3], ads_point to) {
    if (to)
        for (int i = 0; i < 3; ++i) to[i] = from[i];
}

// The nested entity a pick gives; a pick by handle keeps to the entity it names.
std::optional<selection::NestedEntity> nestedPicked(const selection::PickAnswer& pick) {
    const std::vector<selection::NestedEntity> hits =
        selection::nestedEntitiesNear(selection::selectionDatabase(), pick.world, selection::pickBoxRadius());
    if (!pick.byHandle) {
        if (hits.empty()) return std::nullopt;
        return hits.front();
    }
    for (const selection::NestedEntity& hit : hits) {
        const AcDbObjectId outermost = hit.containers.empty() ? hit.id : hit.containers.back();
        if (outermost == pick.handleEntity) return hit;
    }
    if (!isLiveEntity(pick.handleEntity)) return std::nullopt;
    return selection::NestedEntity{pick.handleEntity, AcGeMatrix3d::kIdentity, {}, 0.0};
}

resbuf* containerList(const std::vector<AcDbObjectId>& containers) {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const AcDbObjectId& id : containers) {
        resbuf* item = acutNewRb(RTENAME);
        acdbGetAdsName(item->resval.rlname, id);
        *tail = item;
        tail = &item->rbnext;
    }
    return head;
}

int nestedSelect(const ACHAR* prompt, bool useGivenPoint, ads_name entity, ads_point point,
                 selection::NestedEntity& picked) {
    selection::PickAnswer pick;
    if (useGivenPoint) {
        if (!point) return RTERROR;
        pick.status = RTNORM;
        copyPoint(point, pick.user);
        pick.world = selection::userToWorld(point);
    } else {
        pick = selection::takeEntityPick(prompt, kSelectObject);
    }
    if (pick.status != RTNORM) return pick.status;
    const std::optional<selection::NestedEntity> hit = nestedPicked(pick);
    if (!hit) {
        selection::setPickErrno(7);
        return RTERROR;
    }
    picked = *hit;
    if (!nameOf(picked.id, entity)) return RTERROR;
    copyPoint(pick.user, point);
    return RTNORM;
}

}  // namespace

int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point point) {
    const selection::PickAnswer pick = selection::takeEntityPick(prompt, kSelectObject);
    if (pick.status != RTNORM) return pick.status;
    AcDbObjectId id;
    if (pick.byHandle) {
        if (isLiveEntity(pick.handleEntity)) id = pick.handleEntity;
    } else {
        id = gi::pickEntity(selection::selectionDatabase(), pick.world, selection::pickBoxRadius());
    }
    if (id.isNull()) {
        selection::setPickErrno(7);
        return RTERROR;
    }
    if (!nameOf(id, entity)) return RTERROR;
    copyPoint(pick.user, point);
    return RTNORM;
}

int acedNEntSelP(const ACHAR* prompt, ads_name entity, ads_point point, int pickflag, ads_matrix xform,
                 resbuf** refstk) {
    selection::NestedEntity picked;
    const int status = nestedSelect(prompt, pickflag != 0, entity, point, picked);
    if (status != RTNORM) return status;
    if (xform)
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) xform[r][c] = picked.toWorld.entry[r][c];
    if (refstk) *refstk = containerList(picked.containers);
    return RTNORM;
}

int acedNEntSel(const ACHAR* prompt, ads_name entity, ads_point point, ads_point xform[4], resbuf** refstk) {
    selection::NestedEntity picked;
    const int status = nestedSelect(prompt, false, entity, point, picked);
    if (status != RTNORM) return status;
    if (xform)
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) xform[c][r] = picked.toWorld.entry[r][c];
    if (refstk) *refstk = containerList(picked.containers);
    return RTNORM;
}
