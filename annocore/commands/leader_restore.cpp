// The leader restore: one bend at the midpoint of the first two base points.
#include "annocore/commands/leader_restore.h"

#include "ads/print.h"
#include "ads/selection/selection_sets.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/entity/dim_kinds.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/plane_vectors.h"

int ZRVHuiFuYinXian() {
    acutPrintf(L"\n恢复引线标注折线，选择引线标注:");
    ads_name selection;
    const int status = acedSSGet(nullptr, nullptr, nullptr, nullptr, selection);
    if (status != RTNORM) return status;
    int32_t length = 0;
    acedSSLength(selection, &length);
    YinXianParam leader;
    for (int32_t i = 0; i < length; ++i) {
        ads_name name;
        AcDbObjectId id;
        if (acedSSName(selection, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) continue;
        AcDbEntity* entity = nullptr;
        // A leader on a locked layer does not open for write and stays as it was.
        if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
        if (auto* annotation = CZRVDimEntity::cast(entity);
            annotation && annotation->GetKindName().CompareNoCase(kYinXianKind) == 0) {
            annotation->GetYinXianParam(leader);
            AcGePoint3d middle;
            GetMidPoint(middle, leader.ptBase0, leader.ptBase1);
            leader.ptAddPoints.setLogicalLength(0);
            leader.ptAddPoints.append(middle);
            leader.iAddPoints = 1;
            annotation->SetYinXianParam(leader);
        }
        entity->close();
    }
    acedSSFree(selection);
    return status;
}
