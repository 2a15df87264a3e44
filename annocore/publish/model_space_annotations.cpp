/*
 * Lists model space ids by walking its block, then narrows them to one annotation kind by opening
 * each entity.
 */
#include "annocore/publish/model_space_annotations.h"

#include "annocore/entity/dim_entity.h"
#include "annocore/frame/block_walk.h"
#include "db/db.h"

AcDbObjectIdArray ModelSpaceEntities() {
    AcDbObjectIdArray ids;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    // Without a working database the list stays empty.
    if (db) GetBlockEntityIds(db->modelSpaceId(), ids);
    return ids;
}

AcDbObjectIdArray ModelSpaceAnnotations(const wchar_t* kindName) {
    AcDbObjectIdArray found;
    const AcDbObjectIdArray ids = ModelSpaceEntities();
    for (int i = 0; i < ids.length(); ++i) {
        CZRVDimEntity* annotation = nullptr;
        // The typed open also fails for entities of other classes, so lines or plain blocks drop
        // out here.
        if (acdbOpenObject(annotation, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        if (annotation->GetKindName().CompareNoCase(kindName) == 0) found.append(ids[i]);
        annotation->close();
    }
    return found;
}
