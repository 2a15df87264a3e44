// Selection set members as object ids.
#include "annocore/frame/selection_ids.h"

#include "ads/selection/selection_sets.h"
#include "db/entlist/entity_lists.h"

void AppendSelectionSetIds(const ads_name selection, AcDbObjectIdArray& ids) {
    int32_t length = 0;
    if (acedSSLength(selection, &length) != RTNORM) return;
    for (int32_t i = 0; i < length; ++i) {
        ads_name member;
        AcDbObjectId id;
        if (acedSSName(selection, i, member) != RTNORM) continue;
        if (acdbGetObjectId(id, member) != Acad::eOk) continue;
        ids.append(id);
    }
}

int SelectIds(const ACHAR* mode, const resbuf* filter, AcDbObjectIdArray& ids) {
    ads_name set;
    const int status = acedSSGet(mode, nullptr, nullptr, filter, set);
    if (status != RTNORM) return status;
    AppendSelectionSetIds(set, ids);
    acedSSFree(set);
    return status;
}
