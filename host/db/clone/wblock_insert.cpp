// wblock of entities or a block into a new database, and insert of a database as a
// block or into model space: clones between databases.
#include "db/clone/deep_clone.h"
#include "db/db_database.h"
#include "db/db_entity.h"
#include "db/db_stub.h"
#include "db/tables/symbol_tables.h"
#include "db/undo/undo_controller.h"
#include "win/case_fold.h"

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& output, const AcDbObjectIdArray& entityIds,
                                       const AcGePoint3d& basePoint) {
    output = nullptr;
    auto* target = new AcDbDatabase(true);
    AcDbIdMapping map;
    Acad::ErrorStatus es = wblockCloneObjects(entityIds, target->modelSpaceId(), map, AcDb::kDrcIgnore);
    if (es != Acad::eOk) {
        delete target;
        return es;
    }
    target->setInsbase(basePoint);
    target->undoController().clear();
    output = target;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& output, AcDbObjectId blockId) {
    output = nullptr;
    AcDbBlockTableRecord* block = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(block, blockId, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : block->hostEntityIds())
        if (!id.isErased()) ids.append(id);
    AcGePoint3d origin = block->origin();
    block->close();
    return wblock(output, ids, origin);
}

Acad::ErrorStatus AcDbDatabase::insert(AcDbObjectId& blockId, const ACHAR* blockName, AcDbDatabase* source, bool) {
    blockId.setNull();
    if (!source || source == this) return Acad::eSelfReference;
    // "*U" makes a new anonymous block each time (the table numbers it); other names
    // starting with "*" are refused.
    const bool anonymous = blockName && winEqualNoCase(blockName, L"*U");
    if (!anonymous && !acdbIsValidSymbolName(blockName)) return Acad::eInvalidBlockName;
    AcDbBlockTable* table = nullptr;
    Acad::ErrorStatus es = getBlockTable(table, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    AcDbBlockTableRecord* block = nullptr;
    if (!anonymous && table->getAt(blockName, block, AcDb::kForWrite) == Acad::eOk) {
        // Inserting under the name of an existing block redefines it.
        for (const AcDbObjectId& id : block->hostEntityIds()) {
            AcDbEntity* old = nullptr;
            if (acdbOpenAcDbEntity(old, id, AcDb::kForWrite) == Acad::eOk) {
                old->erase();
                old->close();
            }
        }
        blockId = block->objectId();
    } else {
        block = new AcDbBlockTableRecord();
        block->setName(blockName);
        es = table->add(blockId, block);
        if (es != Acad::eOk) {
            delete block;
            table->close();
            return es;
        }
    }
    block->setOrigin(source->insbase());
    block->close();
    table->close();
    AcDbIdMapping map;
    return hostCloneModelSpace(source, blockId, map, nullptr);
}

Acad::ErrorStatus AcDbDatabase::insert(const AcGeMatrix3d& transform, AcDbDatabase* source, bool) {
    if (!source || source == this) return Acad::eSelfReference;
    AcDbIdMapping map;
    AcDbObjectIdArray copies;
    Acad::ErrorStatus es = hostCloneModelSpace(source, modelSpaceId(), map, &copies);
    if (es != Acad::eOk) return es;
    for (int i = 0; i < copies.length(); ++i) {
        AcDbEntity* e = nullptr;
        if (acdbOpenAcDbEntity(e, copies[i], AcDb::kForWrite) != Acad::eOk) continue;
        e->transformBy(transform);
        e->close();
    }
    return Acad::eOk;
}
