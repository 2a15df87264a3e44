// Changing and copying the entities of a selection.
#include "ads/commands/command_edits.h"

#include <map>
#include <string>

#include "ads/commands/finite_numbers.h"
#include "db/clone/id_mapping.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/tables/block_table_record.h"
#include "ge/matrix3d.h"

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

std::vector<AcDbObjectId> transformEntities(const std::vector<AcDbObjectId>& ids, const AcGeMatrix3d& transform) {
    std::vector<AcDbObjectId> left;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
        if (entity->transformBy(transform) == Acad::eOk && !filesOnlyFiniteNumbers(entity)) {
            // Cancelling the open puts back the entity as it was before it.
            entity->cancel();
            left.push_back(id);
            continue;
        }
        entity->close();
    }
    return left;
}

std::wstring leftAsTheyWereMessage(size_t count) {
    return L"\n" + std::to_wstring(count) + L" object(s) would go past the range of coordinates; left as they were.";
}

size_t transformCopies(const std::vector<AcDbObjectId>& copies, const AcGeMatrix3d& transform) {
    const std::vector<AcDbObjectId> left = transformEntities(copies, transform);
    eraseEntities(left);
    return left.size();
}

std::vector<AcDbObjectId> copyEntities(AcDbDatabase* db, const std::vector<AcDbObjectId>& ids) {
    std::vector<AcDbObjectId> copies(ids.size());
    if (!db) return copies;
    // One deep clone per owning block, as the platform clones a selection.
    std::map<AcDbObjectId, AcDbObjectIdArray> byOwner;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
        byOwner[e->ownerId()].append(id);
        e->close();
    }
    for (const auto& [owner, group] : byOwner) {
        AcDbIdMapping map;
        if (db->deepCloneObjects(group, owner, map) != Acad::eOk) continue;
        for (size_t i = 0; i < ids.size(); ++i) {
            AcDbIdPair pair(ids[i], AcDbObjectId(), false);
            if (map.compute(pair) && pair.isCloned()) copies[i] = pair.value();
        }
    }
    return copies;
}
