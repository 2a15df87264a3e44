// Entity ids of block table records and the model space's id.
#include "annocore/frame/block_walk.h"

#include "db/db.h"

// Walks the working database by opening a table or record for reading, taking ids out of it and
// closing it again, so callers receive ids and no open objects. Both functions hand failures back
// as the status, and ids are appended to what the array already holds.
Acad::ErrorStatus GetBlockEntityIds(AcDbObjectId blockId, AcDbObjectIdArray& ids) {
    AcDbBlockTableRecord* block = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(block, blockId, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    AcDbBlockTableRecordIterator* it = nullptr;
    es = block->newIterator(it);
    if (es == Acad::eOk) {
        for (; !it->done(); it->step()) {
            AcDbObjectId id;
            // An entity whose id cannot be obtained is skipped without changing the returned
            // status.
            if (it->getEntityId(id) == Acad::eOk) ids.append(id);
        }
        // The iterator belongs to the caller of newIterator and is deleted while its record is
        // still open.
        delete it;
    }
    block->close();
    return es;
}

Acad::ErrorStatus GetModelSpaceId(AcDbObjectId& modelSpace) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!database) return Acad::eNoDatabase;
    AcDbBlockTable* table = nullptr;
    Acad::ErrorStatus es = database->getBlockTable(table, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    es = table->getAt(L"*Model_Space", modelSpace);
    table->close();
    return es;
}
