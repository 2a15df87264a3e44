// Defining a block from a user's selection by deep-cloning the selected entities into a
// new block definition.
#include "annocore/frame/selection_block.h"

#include "ads/selection/selection_sets.h"
#include "annocore/frame/selection_ids.h"
#include "db/db.h"

int DefineBlockFromSelection(CString blockName) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (!database) return Acad::eNoDatabase;
    AcDbBlockTable* table = nullptr;
    Acad::ErrorStatus es = database->getBlockTable(table, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    const bool exists = table->has(blockName.GetString());
    table->close();
    if (exists) return 0;

    ads_name selection;
    int picked = acedSSGet(nullptr, nullptr, nullptr, nullptr, selection);
    if (picked != RTNORM) return picked;
    AcDbObjectIdArray ids;
    AppendSelectionSetIds(selection, ids);
    acedSSFree(selection);

    if ((es = database->getBlockTable(table, AcDb::kForWrite)) != Acad::eOk) return es;
    auto* block = new AcDbBlockTableRecord();
    block->setName(blockName.GetString());
    block->setOrigin(AcGePoint3d(0, 0, 0));
    AcDbObjectId blockId;
    es = table->add(blockId, block);
    table->close();
    if (es != Acad::eOk) {
        delete block;
        return es;
    }
    block->close();
    AcDbIdMapping mapping;
    return database->deepCloneObjects(ids, blockId, mapping);
}
