// Colours set deep into blocks and read from their contents.
#include "annocore/frame/block_colours.h"

#include <gtest/gtest.h>

#include "annocore/frame/block_world_copies.h"
#include "annocore/frame/library_test_fixture.h"
#include "db/entities/attribute_definition.h"

namespace {

// Builds small block definitions, some nested, and checks colours by reopening entities after the
// call. The helpers append coloured entities to a definition and read back the colour or the first
// entity. The cases cover deep colouring, the content colour, and a block that contains itself.
class BlockColoursTest : public AnnoLibraryTest {
protected:
    // Once appended, the entity belongs to the database and is only closed here, so callers can
    // pass a new object and forget it.
    static void append(AcDbObjectId block, AcDbEntity* entity, int colour) {
        AcDbBlockTableRecord* record = nullptr;
        acdbOpenObject(record, block, AcDb::kForWrite);
        entity->setColorIndex(static_cast<Adesk::UInt16>(colour));
        record->appendAcDbEntity(entity);
        entity->close();
        record->close();
    }
    static int colourOf(AcDbObjectId id) {
        AcDbEntity* e = nullptr;
        acdbOpenObject(e, id, AcDb::kForRead);
        int c = e->colorIndex();
        e->close();
        return c;
    }
    // The definition must hold at least one entity, since front() on an empty list is undefined.
    static AcDbObjectId firstOf(AcDbObjectId block) {
        AcDbBlockTableRecord* record = nullptr;
        acdbOpenObject(record, block, AcDb::kForRead);
        AcDbObjectId id = record->hostEntityIds().front();
        record->close();
        return id;
    }
};

TEST_F(BlockColoursTest, DeepColouringReachesNestedBlocks) {
    AcDbObjectId inner = defineBlock(L"Inner", {});
    append(inner, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1), 3);
    AcDbObjectId outer = defineBlock(L"Outer", {});
    append(outer, new AcDbBlockReference(AcGePoint3d(0, 0, 0), inner), 4);
    append(outer, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), 5);
    AcDbObjectId reference = add(new AcDbBlockReference(AcGePoint3d(0, 0, 0), outer));

    // Colour 0 returns before anything is opened, so the circle keeps its 3.
    SetBlockColorDeep(reference, 0);
    EXPECT_EQ(colourOf(firstOf(inner)), 3) << "colour 0 changes nothing";
    // 256 is BYLAYER and takes the same path as an ordinary colour index: references receive it,
    // plain entities become 0.
    SetBlockColorDeep(reference, 256);
    EXPECT_EQ(colourOf(reference), 256) << "the reference becomes BYLAYER";
    EXPECT_EQ(colourOf(firstOf(outer)), 256) << "a nested reference takes the colour";
    EXPECT_EQ(colourOf(firstOf(inner)), 0) << "and its definition BYBLOCK";
}

TEST_F(BlockColoursTest, ContentColour) {
    AcDbObjectId attributesOnly = defineBlock(L"Tags", {});
    append(attributesOnly, new AcDbAttributeDefinition(AcGePoint3d(0, 0, 0), L"1", L"NO", L"No.?"), 2);
    // The attribute definition's own colour 2 is passed over, which leaves no plain entity to
    // report.
    EXPECT_EQ(GetBlockContentColor(add(new AcDbBlockReference(AcGePoint3d(0, 0, 0), attributesOnly))), -1);

    AcDbObjectId inner = defineBlock(L"Inner", {});
    append(inner, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1), 3);
    AcDbObjectId nestedOnly = defineBlock(L"NestedOnly", {});
    append(nestedOnly, new AcDbBlockReference(AcGePoint3d(0, 0, 0), inner), 4);
    // The nested reference has colour 4 itself, but the circle inside it decides, so the answer is
    // 3.
    EXPECT_EQ(GetBlockContentColor(add(new AcDbBlockReference(AcGePoint3d(0, 0, 0), nestedOnly))), 3);
    AcDbObjectId nestedThenPlain = defineBlock(L"NestedThenPlain", {});
    append(nestedThenPlain, new AcDbBlockReference(AcGePoint3d(0, 0, 0), inner), 4);
    // The nested block comes first and offers 3, yet the line directly in the outer definition
    // wins with 6.
    append(nestedThenPlain, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), 6);
    EXPECT_EQ(GetBlockContentColor(add(new AcDbBlockReference(AcGePoint3d(0, 0, 0), nestedThenPlain))), 6)
        << "a later plain entity decides";
    // A line does not open as a block reference, so there is no definition to look into.
    EXPECT_EQ(GetBlockContentColor(addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))), -1);
}

TEST_F(BlockColoursTest, ABlockThatContainsItselfEnds) {
    AcDbObjectId loop = defineBlock(L"Loop", {});
    // The definition holds a reference to itself, so only the nesting limit ends the recursion.
    append(loop, new AcDbBlockReference(AcGePoint3d(1, 0, 0), loop), 4);
    AcDbObjectId reference = add(new AcDbBlockReference(AcGePoint3d(0, 0, 0), loop));
    SetBlockColorDeep(reference, 2);
    EXPECT_EQ(colourOf(reference), 2);
    // Each level finds just the nested reference; past depth 64 the result is -1, and it comes
    // back up unchanged.
    EXPECT_EQ(GetBlockContentColor(reference), -1) << "only itself inside";
    AcDbVoidPtrArray copies;
    // Exploding the same block must end as well, returning 1 and giving no copies.
    EXPECT_EQ(ExplodeBlockToWorld(reference, AcGeMatrix3d::kIdentity, copies), 1);
    EXPECT_TRUE(copies.isEmpty());
}

}  // namespace
