// A block defined from the user's selection: copies of the selected entities, the
// originals kept; an existing block is left alone.
#include "annocore/frame/selection_block.h"

#include <gtest/gtest.h>

#include "annocore/frame/library_test_fixture.h"

namespace {

class SelectionBlockTest : public AnnoLibraryTest {
protected:
    static size_t entitiesOf(AcDbObjectId block) {
        AcDbBlockTableRecord* record = nullptr;
        if (acdbOpenObject(record, block, AcDb::kForRead) != Acad::eOk) return 0;
        size_t n = record->hostEntityIds().size();
        record->close();
        return n;
    }
    static AcDbObjectId blockNamed(const ACHAR* name) {
        AcDbBlockTable* table = nullptr;
        db()->getBlockTable(table, AcDb::kForRead);
        AcDbObjectId id;
        table->getAt(name, id);
        table->close();
        return id;
    }
};

TEST_F(SelectionBlockTest, SelectedEntitiesAreCopiedIntoANewBlock) {
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    addCircle(AcGePoint3d(5, 5, 0), 2);
    addLine(AcGePoint3d(100, 100, 0), AcGePoint3d(110, 100, 0));
    answer({InputEntry::makeKeyword(L"W"), InputEntry::makePoint(-1, -1), InputEntry::makePoint(20, 20),
            InputEntry::makeEnter()});
    EXPECT_EQ(DefineBlockFromSelection(L"Symbol"), 0);
    AcDbObjectId block = blockNamed(L"Symbol");
    ASSERT_FALSE(block.isNull());
    EXPECT_EQ(entitiesOf(block), 2u);
    EXPECT_EQ(entitiesOf(db()->modelSpaceId()), 3u) << "the originals stay";
    AcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(record->origin(), AcGePoint3d(0, 0, 0));
    record->close();
}

TEST_F(SelectionBlockTest, AnExistingBlockIsNotAskedFor) {
    defineRectangleBlock(L"Symbol", 1, 1);
    answer({InputEntry::makeKeyword(L"ALL"), InputEntry::makeEnter()});
    EXPECT_EQ(DefineBlockFromSelection(L"SYMBOL"), 0);
    EXPECT_EQ(currentInputQueue().size(), 2u) << "no selection was asked for";
    currentInputQueue().clear();
    EXPECT_EQ(entitiesOf(blockNamed(L"Symbol")), 4u);
}

TEST_F(SelectionBlockTest, ACancelledSelectionMakesNoBlock) {
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    EXPECT_NE(DefineBlockFromSelection(L"Symbol"), 0);
    EXPECT_TRUE(blockNamed(L"Symbol").isNull());
}

}  // namespace
