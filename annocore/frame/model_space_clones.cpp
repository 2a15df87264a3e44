// Deep cloning into model space through an id mapping.
#include "annocore/frame/model_space_clones.h"

#include "ads/selection/selection_sets.h"
#include "annocore/frame/block_walk.h"
#include "annocore/frame/selection_ids.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"

namespace {

// The clones of the ids in the mapping's order (all of them, or only the first); false
// when model space cannot be found or the copy fails.
bool cloneIntoModelSpace(const AcDbObjectIdArray& ids, bool firstOnly, AcDbObjectIdArray& clones) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId modelSpace;
    if (!database || GetModelSpaceId(modelSpace) != Acad::eOk) return false;
    AcDbIdMapping mapping;
    if (database->deepCloneObjects(ids, modelSpace, mapping) != Acad::eOk) return false;
    AcDbIdMappingIter it(mapping);
    for (it.start(); !it.done(); it.next()) {
        AcDbIdPair pair;
        it.getMap(pair);
        if (!pair.isCloned()) continue;
        clones.append(pair.value());
        if (firstOnly) break;
    }
    return true;
}

}  // namespace

AcDbObjectId CloneToModelSpace(AcDbObjectId id) {
    AcDbObjectIdArray ids;
    ids.append(id);
    AcDbObjectIdArray clones;
    if (!cloneIntoModelSpace(ids, true, clones) || clones.isEmpty()) return AcDbObjectId();
    return clones[0];
}

void CloneEntitiesToModelSpace(AcDbObjectIdArray ids, AcDbObjectIdArray& clones) {
    cloneIntoModelSpace(ids, false, clones);
}

void CloneSelectionToModelSpace(const ads_name from, ads_name into) {
    AcDbObjectIdArray ids;
    AppendSelectionSetIds(from, ids);
    if (ids.isEmpty()) return;
    AcDbObjectIdArray clones;
    if (!cloneIntoModelSpace(ids, false, clones)) return;
    for (const AcDbObjectId& clone : clones) {
        ads_name name;
        if (acdbGetAdsName(name, clone) == Acad::eOk) acedSSAdd(name, into, into);
    }
}
