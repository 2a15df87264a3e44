// Erasing, visibility, highlighting and redrawing of entities.
#include "annocore/frame/entity_state.h"

#include "ads/selection/selection_sets.h"
#include "annocore/frame/selection_ids.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "ed/temp_graphics.h"

namespace {

// Entities are opened, changed and closed one at a time. Erasing, visibility and highlighting pass
// through changeEntity, which skips an id that does not open for write, so one bad id does not
// stop a list. The redraws work by entity name and open nothing here. Erasing or hiding a
// selection set first turns it into ids and then uses the array functions.
template <class Change>
void changeEntity(AcDbObjectId id, Change change) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return;
    change(entity);
    entity->close();
}

// The ids are collected before any member changes, so erasing cannot disturb the walk through the
// set. The set is not freed; that stays with the caller.
AcDbObjectIdArray membersOf(const ads_name selection) {
    AcDbObjectIdArray ids;
    AppendSelectionSetIds(selection, ids);
    return ids;
}

}  // namespace

int IsLiveEntity(AcDbObjectId id) {
    if (id.isNull()) return 0;
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return 0;
    const bool erased = entity->isErased();
    entity->close();
    return erased ? 0 : 1;
}

void EraseEntity(AcDbObjectId id) {
    // An erased entity does not open by default, so erasing it a second time does nothing.
    changeEntity(id, [](AcDbEntity* entity) { entity->erase(); });
}

void EraseSelectionSet(const ads_name selection) { EraseEntities(membersOf(selection)); }

void EraseEntities(AcDbObjectIdArray ids) {
    for (const AcDbObjectId& id : ids) EraseEntity(id);
}

void SetEntityVisibility(AcDbObjectId id, int hidden) {
    changeEntity(id, [hidden](AcDbEntity* entity) {
        entity->setVisibility(hidden ? AcDb::kInvisible : AcDb::kVisible, Adesk::kTrue);
    });
}

void SetVisibilityByName(const ads_name entity, int hidden) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) == Acad::eOk) SetEntityVisibility(id, hidden);
}

void SetEntitiesVisibility(AcDbObjectIdArray ids, int hidden) {
    for (const AcDbObjectId& id : ids) SetEntityVisibility(id, hidden);
}

void SetSelectionVisibility(const ads_name selection, int hidden) { SetEntitiesVisibility(membersOf(selection), hidden); }

void HighlightEntity(AcDbObjectId id, int highlighted) {
    changeEntity(id, [highlighted](AcDbEntity* entity) {
        if (highlighted) {
            entity->highlight();
        } else {
            entity->unhighlight();
        }
    });
}

void RedrawEntity(AcDbObjectId id, int mode) {
    ads_name name;
    // The null id has no entity name, so no redraw is sent for it.
    if (acdbGetAdsName(name, id) == Acad::eOk) acedRedraw(name, mode);
}

void RedrawEntities(AcDbObjectIdArray ids, int mode) {
    for (const AcDbObjectId& id : ids) RedrawEntity(id, mode);
}

void RedrawSelectionSet(const ads_name selection, int mode) {
    int32_t length = 0;
    if (acedSSLength(selection, &length) != RTNORM) return;
    for (int32_t i = 0; i < length; ++i) {
        ads_name member;
        // Redraws go straight from the set's names without a detour through ids; an index that
        // gives no name is skipped and the rest still follow.
        if (acedSSName(selection, i, member) == RTNORM) acedRedraw(member, mode);
    }
}
