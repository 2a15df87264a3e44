// AcDbDatabase::purge keeps in the list only the layers nothing uses: not layer "0", not
// the current layer, not a layer of an entity in model space or inside a block; objects
// of other kinds are always taken out.
#include <gtest/gtest.h>

#include "db/db.h"
#include "db/entities/entities.h"
#include "db/tables/layer_table_record.h"

namespace {

AcDbObjectId AddLayer(AcDbDatabase* db, const wchar_t* name) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, layer), Acad::eOk);
    layer->close();
    table->close();
    return id;
}

AcDbObjectId AddLine(AcDbBlockTableRecord* block, AcDbObjectId layer) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    line->setDatabaseDefaults(block->database());
    line->setLayer(layer);
    AcDbObjectId id;
    EXPECT_EQ(block->appendAcDbEntity(id, line), Acad::eOk);
    line->close();
    return id;
}

TEST(DbPurge, LeavesOnlyTheLayersNothingUses) {
    AcDbDatabase db(true, true);
    const AcDbObjectId unused = AddLayer(&db, L"unused");
    const AcDbObjectId inModel = AddLayer(&db, L"model");
    const AcDbObjectId inBlock = AddLayer(&db, L"block");
    const AcDbObjectId onErased = AddLayer(&db, L"erased");
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
    AddLine(model, inModel);
    const AcDbObjectId erasedLine = AddLine(model, onErased);
    model->close();
    auto* definition = new AcDbBlockTableRecord();
    definition->setName(L"TABLE");
    AcDbObjectId definitionId;
    ASSERT_EQ(blocks->add(definitionId, definition), Acad::eOk);
    AddLine(definition, inBlock);
    definition->close();
    blocks->close();
    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, erasedLine, AcDb::kForWrite), Acad::eOk);
    line->erase();
    line->close();

    AcDbObjectIdArray ids;
    for (AcDbObjectId id : {unused, inModel, inBlock, onErased, db.clayer(), definitionId}) ids.append(id);
    ASSERT_EQ(db.purge(ids), Acad::eOk);
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], unused);
    EXPECT_EQ(ids[1], onErased) << "an erased entity uses no layer";
}

}  // namespace
