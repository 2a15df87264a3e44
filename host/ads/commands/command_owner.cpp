// Appending to a given block.
#include "ads/commands/command_owner.h"

#include "db/db_entity.h"
#include "db/tables/block_table_record.h"

AcDbObjectId appendToBlock(AcDbObjectId blockId, AcDbEntity* entity) {
    AcDbObjectId id;
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) {
        delete entity;
        return id;
    }
    if (block->appendAcDbEntity(id, entity) == Acad::eOk) {
        entity->close();
    } else {
        delete entity;
        id.setNull();
    }
    block->close();
    return id;
}
