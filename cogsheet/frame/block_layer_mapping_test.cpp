// The layers of an inserted table mapped to the user's layers: entities of the block and
// of a block nested in it, and the reference's attribute, move to the layer of their
// role and take colour and linetype ByLayer; an entity on a frozen layer keeps
// everything. Purging after the table finds the layers it brought and nothing else.
#include "cogsheet/frame/block_layer_mapping.h"

#include <gtest/gtest.h>

#include "db/db.h"
#include "db/entities/attribute.h"
#include "db/entities/block_reference.h"
#include "db/entities/entities.h"
#include "db/tables/layer_table_record.h"
#include "ed/document.h"

namespace {

// Builds small drawings in memory and checks how layers are mapped and purged. The helpers create
// layers, blocks and entities in the working database and return ids, with the objects already
// closed, so that the functions under test can open them for write. Layers must be created before
// the entities that name them. LayerOf reads the results back by id.
class BlockLayerMapping : public ::testing::Test {
protected:
    void SetUp() override {
        acDocManager->createDocument(L"Drawing1.dwg");
        db = acdbHostApplicationServices()->workingDatabase();
    }
    void TearDown() override { acDocManager->destroyAllDocuments(); }

    AcDbObjectId Layer(const wchar_t* name, bool frozen = false) {
        AcDbLayerTable* table = nullptr;
        db->getLayerTable(table, AcDb::kForWrite);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(name);
        layer->setIsFrozen(frozen);
        AcDbObjectId id;
        table->add(id, layer);
        // Once added, the record belongs to the database, so it is closed and not deleted.
        layer->close();
        table->close();
        return id;
    }
    AcDbObjectId Block(const wchar_t* name) {
        AcDbBlockTable* table = nullptr;
        db->getBlockTable(table, AcDb::kForWrite);
        auto* block = new AcDbBlockTableRecord();
        block->setName(name);
        AcDbObjectId id;
        table->add(id, block);
        block->close();
        table->close();
        return id;
    }
    // Takes over the entity, appends it to the block and closes it; the caller goes on with the id
    // alone. The default colour 256 is ByLayer.
    AcDbObjectId Add(AcDbObjectId blockId, AcDbEntity* entity, const wchar_t* layer, int colour = 256) {
        AcDbBlockTableRecord* block = nullptr;
        acdbOpenObject(block, blockId, AcDb::kForWrite);
        // The defaults come first because they set layer and colour themselves and would overwrite
        // the two calls below.
        entity->setDatabaseDefaults(db);
        entity->setLayer(layer);
        entity->setColorIndex(static_cast<Adesk::UInt16>(colour));
        AcDbObjectId id;
        block->appendAcDbEntity(id, entity);
        entity->close();
        block->close();
        return id;
    }
    // The new reference is not in the database yet; handing it to Add gives it an owner.
    AcDbBlockReference* Reference(AcDbObjectId blockId) {
        auto* reference = new AcDbBlockReference();
        reference->setBlockTableRecord(blockId);
        return reference;
    }
    CString LayerOf(AcDbObjectId id, int* colour = nullptr) {
        AcDbEntity* entity = nullptr;
        // "?" is not a valid layer name, so an entity that does not open fails the comparison.
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return L"?";
        ACHAR* name = entity->layer();
        const CString layer = name;
        acutDelString(name);
        if (colour) *colour = entity->colorIndex();
        entity->close();
        return layer;
    }
    AcDbDatabase* db = nullptr;
};

TEST_F(BlockLayerMapping, RolesToTheUsersLayersFrozenOnesKept) {
    // The target layers are created as well, since an entity cannot be set to a layer the drawing
    // lacks. Layer "0" already exists.
    for (const wchar_t* name : {L"1", L"text", L"粗实线", L"细实线", L"文字"}) Layer(name);
    Layer(L"hidden", true);
    const AcDbObjectId inner = Block(L"INNER"), table = Block(L"TABLE");
    // The colours 5, 2, 3 and 1 all differ from 256, so each change to ByLayer can be seen and an
    // untouched colour recognised.
    const AcDbObjectId nestedLine = Add(inner, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), L"1", 5);
    const AcDbObjectId outline = Add(table, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 0, 0)), L"0", 2);
    const AcDbObjectId frozen = Add(table, new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(9, 1, 0)), L"hidden", 3);
    // Places INNER inside TABLE, so nestedLine can be reached only through the nested reference.
    Add(table, Reference(inner), L"0");
    AcDbBlockReference* reference = Reference(table);
    reference->setColorIndex(1);
    const AcDbObjectId referenceId = Add(db->currentSpaceId(), reference, L"0", 1);
    AcDbObjectId attributeId;
    {
        // Add closed the reference, so it is opened again for write to take the attribute.
        AcDbBlockReference* open = nullptr;
        acdbOpenObject(open, referenceId, AcDb::kForWrite);
        auto* attribute = new AcDbAttribute(AcGePoint3d(1, 1, 0), L"2", L"MN", AcDbObjectId());
        attribute->setDatabaseDefaults(db);
        attribute->setLayer(L"text");
        open->appendAttribute(attributeId, attribute);
        // Everything must be closed before NormaliseBlockLayers, which opens the same objects for
        // write.
        attribute->close();
        open->close();
    }

    CStringArray keys, names;
    // Keys and names pair up by position. The key "TEXT" is in capitals while the layer is "text",
    // to test the comparison without case.
    for (const wchar_t* key : {L"0", L"1", L"TEXT"}) keys.Add(key);
    for (const wchar_t* name : {L"粗实线", L"细实线", L"文字"}) names.Add(name);
    NormaliseBlockLayers(referenceId, keys, names, 1, 1);

    int colour = 0;
    // The key "0" matches the reference's layer too, yet only the contents of the block move.
    EXPECT_EQ(LayerOf(referenceId, &colour), CString(L"0")) << "the reference keeps its layer";
    EXPECT_EQ(colour, 256);
    EXPECT_EQ(LayerOf(outline, &colour), CString(L"粗实线"));
    EXPECT_EQ(colour, 256);
    EXPECT_EQ(LayerOf(nestedLine, &colour), CString(L"细实线")) << "a nested block is mapped too";
    EXPECT_EQ(colour, 256);
    EXPECT_EQ(LayerOf(attributeId), CString(L"文字")) << "role keys without regard to case";
    EXPECT_EQ(LayerOf(frozen, &colour), CString(L"hidden"));
    // The flags are on, but the frozen layer protects the colour as well as the layer.
    EXPECT_EQ(colour, 3);

    AcDbObjectIdArray attributes;
    EXPECT_EQ(CollectBlockAttributes(referenceId, attributes), 1);
    // The nested reference has no attributes, so only the one of the outer reference is counted.
    EXPECT_EQ(attributes.length(), 1);
}

TEST_F(BlockLayerMapping, PurgeErasesOnlyTheUnusedLayersBroughtIn) {
    const AcDbObjectIdArray before = CollectLayerIds();
    // With equal lists no layer is new, so nothing may be erased, even if unused.
    EXPECT_EQ(PurgeNewLayers(before, before), 0);
    const AcDbObjectId unused = Layer(L"mark");
    const AcDbObjectId used = Layer(L"1");
    // This line keeps layer "1" in use, while "mark" has no entity.
    Add(db->currentSpaceId(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), L"1");
    const AcDbObjectIdArray after = CollectLayerIds();
    // Two layers were added and one of them is erased below.
    EXPECT_EQ(after.length(), before.length() + 2);
    EXPECT_EQ(PurgeNewLayers(before, after), 1);
    EXPECT_FALSE(CollectLayerIds().contains(unused));
    EXPECT_TRUE(CollectLayerIds().contains(used));
}

}  // namespace
