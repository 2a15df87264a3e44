// Changing the entities of a selection.
#include "ads/commands/command_edits.h"

#include "db/db_entity.h"

int forEachEntity(const std::vector<AcDbObjectId>& ids, const std::function<void(AcDbEntity*)>& change) {
    int count = 0;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
        change(entity);
        entity->close();
        ++count;
    }
    return count;
}

void eraseEntities(const std::vector<AcDbObjectId>& ids) {
    forEachEntity(ids, [](AcDbEntity* e) { e->erase(); });
}
