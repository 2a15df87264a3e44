// Header drawings as blocks: each insert a new anonymous block without the entities of
// frozen layers, attributes for the definitions that are not constant (an invisible one
// stays invisible, an empty default gives an empty text), a scaled reference's size, and
// a drawing that does not read.
#include "partlist/layout/header_blocks.h"

#include <gtest/gtest.h>

#include "db/entities/attribute.h"
#include "partlist/layout/layout_test_fixture.h"

namespace {

class HeaderBlocksTest : public LayoutTest {
protected:
    static int entityCount(AcDbObjectId blockId) {
        AcDbBlockTableRecord* block = nullptr;
        acdbOpenObject(block, blockId, AcDb::kForRead);
        int count = 0;
        for (const AcDbObjectId& id : block->hostEntityIds()) count += !id.isErased();
        block->close();
        return count;
    }
};

// A drawing inserted again is read again when its file changed, whatever the two reads
// have in common: the block of each insert is the drawing the file held at that moment.
TEST_F(HeaderBlocksTest, EachInsertTakesTheDrawingTheFileHoldsThen) {
    struct Insert {
        double width;
        bool attributes;
        int entities;  // of the block, hidden ones included
    } inserts[] = {{180, true, 8}, {180, true, 8}, {180, false, 5}, {90, false, 5}, {180, true, 8}};
    for (const Insert& insert : inserts) {
        SCOPED_TRACE(insert.width);
        const CString drawing = writeHeaderDrawing(L"head_again", insert.width, 10, insert.attributes);
        AcDbObjectId block;
        ASSERT_EQ(InsertDrawingAsBlock(drawing, L"*U", block), Acad::eOk);
        EXPECT_EQ(entityCount(block), insert.entities);
        double size[2] = {0, 0};
        ASSERT_EQ(InsertScaledBlockReference(1, AcGePoint3d::kOrigin, 1.0, block, size), 1);
        EXPECT_NEAR(size[0], insert.width, 1e-9);
    }
}

TEST_F(HeaderBlocksTest, ADrawingBecomesANewBlockWithoutItsHiddenEntities) {
    const CString drawing = writeHeaderDrawing(L"head_blocks", 180, 10);
    AcDbObjectId first, second;
    ASSERT_EQ(InsertDrawingAsBlock(drawing, L"*U", first), Acad::eOk);
    ASSERT_EQ(InsertDrawingAsBlock(drawing, L"*U", second), Acad::eOk);
    EXPECT_NE(first, second);
    const int before = entityCount(first);
    EraseHiddenBlockEntities(first);
    EXPECT_EQ(entityCount(first), before - 1) << "the line on the frozen layer";

    AcDbObjectId untouched = first;
    EXPECT_NE(InsertDrawingAsBlock(drawing + L".missing", L"*U", untouched), Acad::eOk);
    EXPECT_EQ(untouched, first);

    auto* reference = new AcDbBlockReference(AcGePoint3d(100, 50, 0), first);
    const AcDbObjectId id = add(reference);
    acdbOpenObject(reference, id, AcDb::kForWrite);
    AppendAttributesFromDefinitions(reference);
    std::vector<std::pair<std::wstring, bool>> attributes;  // text, invisible
    AcDbObjectIterator* it = reference->attributeIterator();
    for (; !it->done(); it->step()) {
        AcDbAttribute* attribute = nullptr;
        acdbOpenObject(attribute, it->objectId(), AcDb::kForRead);
        ACHAR* text = attribute->textString();
        attributes.emplace_back(text, attribute->isInvisible() != 0);
        acutDelString(text);
        EXPECT_GT(attribute->position().x, 100.0) << "placed with the reference";
        attribute->close();
    }
    delete it;
    reference->close();
    EXPECT_EQ(attributes, (std::vector<std::pair<std::wstring, bool>>{{L"名称", false}, {L"", true}}));

    double size[2] = {0, 0};
    EXPECT_EQ(InsertScaledBlockReference(0, AcGePoint3d(100, 50, 0), 2.0, first, size), 1);
    EXPECT_NEAR(size[0], 360.0, 1e-9);
    EXPECT_NEAR(size[1], 20.0, 1e-9);
}

}  // namespace
