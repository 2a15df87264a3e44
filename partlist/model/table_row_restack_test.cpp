// Restacking rows after a change of height: the lowest row of each stack stays, the
// others stand one (scaled) row height above the row below; rows of another column
// begin a stack of their own. The border marks of the stacks' top rows.
#include "partlist/model/table_row_restack.h"

#include <gtest/gtest.h>

#include <vector>

#include "draftlib/profile_settings.h"
#include "partlist/model/model_test_fixture.h"
#include "partlist/model/row_entities.h"
#include "partlist/model/table_row_record.h"

namespace {

class TableRowRestackTest : public ModelTest {
protected:
    static AcGePoint3d positionOf(AcDbObjectId row) { return rowBlock(row).ptBase0; }
};

TEST_F(TableRowRestackTest, StacksCloseUpAtTheirNewHeights) {
    // Column at x 0 given out of order, with a gap and an overlap; a scale-2 row; a row at
    // x 50 in the middle of the list begins its own stack.
    const AcDbObjectId low = addStandardRow(1, 1, L"<标准>", {0, 0, 0});
    const AcDbObjectId high = addStandardRow(3, 3, L"<标准>", {0, 40, 0});
    const AcDbObjectId middle = addStandardRow(2, 2, L"<标准>", {0, 3, 0}, [](CKVDoRevTableRow& r) {
        r.dDrawingScale = 2;
    });
    const AcDbObjectId beside = addStandardRow(4, 4, L"<标准>", {50, 20, 0});
    AcDbObjectIdArray ids;
    AcGePoint3dArray points;
    for (AcDbObjectId id : {high, beside, low, middle}) {
        ids.append(id);
        points.append(positionOf(id));
    }
    RestackTableRows(ids, points, 10.0);
    EXPECT_TRUE(positionOf(low).isEqualTo(AcGePoint3d(0, 0, 0))) << "the lowest row stays";
    EXPECT_TRUE(positionOf(middle).isEqualTo(AcGePoint3d(0, 20, 0))) << "its own height, 10 x 2";
    EXPECT_NEAR(rowBlock(middle).dRowHeight, 20, 1e-9);
    EXPECT_TRUE(positionOf(beside).isEqualTo(AcGePoint3d(50, 20, 0))) << "another column starts a stack";
    EXPECT_TRUE(positionOf(high).isEqualTo(AcGePoint3d(0, 40, 0)))
        << "sorted by height, the highest row follows the row at x 50: back at x 0 it starts a new stack";

    // One row: nothing changes.
    AcDbObjectIdArray one;
    AcGePoint3dArray at;
    one.append(high);
    at.append(AcGePoint3d(0, 99, 0));
    RestackTableRows(one, at, 1.0);
    EXPECT_TRUE(positionOf(high).isEqualTo(AcGePoint3d(0, 40, 0)));
    EXPECT_NEAR(rowBlock(high).dRowHeight, 10, 1e-9);
}

TEST_F(TableRowRestackTest, RowsGroupedIntoStacksByTheirX) {
    // Two stacks given interleaved, one of them from the top down; a row within 1e-6 of a
    // stack's x belongs to it.
    const AcDbObjectId a2 = addStandardRow(2, 2, L"<标准>", {0, 9, 0});
    const AcDbObjectId b1 = addStandardRow(5, 5, L"<标准>", {100, 0, 0});
    const AcDbObjectId a1 = addStandardRow(1, 1, L"<标准>", {0, 2, 0});
    const AcDbObjectId b2 = addStandardRow(6, 6, L"<标准>", {100.0000005, 30, 0});
    const AcDbObjectId a0 = addStandardRow(3, 3, L"<标准>", {0, -4, 0});
    AcDbObjectIdArray ids;
    AcGePoint3dArray points;
    for (AcDbObjectId id : {a2, b1, a1, b2, a0}) {
        ids.append(id);
        points.append(positionOf(id));
    }
    RestackTableRowsByStack(ids, points, 7.0);
    EXPECT_TRUE(positionOf(a0).isEqualTo(AcGePoint3d(0, -4, 0)));
    EXPECT_TRUE(positionOf(a1).isEqualTo(AcGePoint3d(0, 3, 0)));
    EXPECT_TRUE(positionOf(a2).isEqualTo(AcGePoint3d(0, 10, 0)));
    EXPECT_TRUE(positionOf(b1).isEqualTo(AcGePoint3d(100, 0, 0)));
    EXPECT_TRUE(positionOf(b2).isEqualTo(AcGePoint3d(100, 7, 0))) << "within 1e-6: the same stack";
}

TEST_F(TableRowRestackTest, OnlyTheTopRowOfAStackIsMarkedWhenTheBorderStyleAsks) {
    const AcDbObjectId bottom = addStandardRow(1, 1, L"<标准>", {0, 0, 0});
    const double height = rowBlock(bottom).dRowHeight;
    const AcDbObjectId top = addStandardRow(2, 2, L"<标准>", {0, height, 0});
    const AcDbObjectId alone = addStandardRow(3, 3, L"<标准>", {100, 0, 0});
    WriteProfileInt(userSettingsFile(), L"DoRevTableSet", L"BorderStyle", 1);
    ApplyTableRowBorderStyle();
    EXPECT_EQ(rowBlock(bottom).iFlagPos, 0);
    EXPECT_EQ(rowBlock(top).iFlagPos, 1);
    EXPECT_EQ(rowBlock(alone).iFlagPos, 1);
    WriteProfileInt(userSettingsFile(), L"DoRevTableSet", L"BorderStyle", 0);
    ApplyTableRowBorderStyle();
    for (AcDbObjectId id : {bottom, top, alone}) EXPECT_EQ(rowBlock(id).iFlagPos, 0);
}

// A restyle after another marks what the rows changed since call for: the rows a moved,
// new or erased row uncovers or covers change their marks, though they did not change.
TEST_F(TableRowRestackTest, ARestyleAfterAnotherMarksTheRowsAroundTheChangedOnes) {
    WriteProfileInt(userSettingsFile(), L"DoRevTableSet", L"BorderStyle", 1);
    const AcDbObjectId bottom = addStandardRow(1, 1, L"<标准>", {0, 0, 0});
    const double height = rowBlock(bottom).dRowHeight;
    const AcDbObjectId middle = addStandardRow(2, 2, L"<标准>", {0, height, 0});
    const AcDbObjectId top = addStandardRow(3, 3, L"<标准>", {0, 2 * height, 0});
    const AcDbObjectId alone = addStandardRow(4, 4, L"<标准>", {100, 0, 0});
    auto marks = [&] {
        std::vector<int> found;
        for (AcDbObjectId id : {bottom, middle, top, alone}) found.push_back(rowBlock(id).iFlagPos);
        return found;
    };
    ApplyTableRowBorderStyle();
    EXPECT_EQ(marks(), (std::vector<int>{0, 0, 1, 1}));
    CZRVDimEntity* moved = nullptr;
    ASSERT_EQ(acdbOpenObject(moved, top, AcDb::kForWrite), Acad::eOk);
    moved->SetTableRowPoints(AcGePoint3d(100, height, 0));
    moved->close();
    ApplyTableRowBorderStyle();
    EXPECT_EQ(marks(), (std::vector<int>{0, 1, 1, 0})) << "the top row moved onto the lone one";
    AcDbEntity* erased = nullptr;
    ASSERT_EQ(acdbOpenObject(erased, top, AcDb::kForWrite), Acad::eOk);
    erased->erase();
    erased->close();
    const AcDbObjectId added = addStandardRow(5, 5, L"<标准>", {0, 2 * height, 0});
    ApplyTableRowBorderStyle();
    EXPECT_EQ(rowBlock(middle).iFlagPos, 0) << "covered by the new row";
    EXPECT_EQ(rowBlock(alone).iFlagPos, 1) << "uncovered by the erase";
    EXPECT_EQ(rowBlock(added).iFlagPos, 1);
    WriteProfileInt(userSettingsFile(), L"DoRevTableSet", L"BorderStyle", 0);
    ApplyTableRowBorderStyle();
    for (AcDbObjectId id : {bottom, middle, alone, added}) EXPECT_EQ(rowBlock(id).iFlagPos, 0);
}

TEST_F(TableRowRestackTest, ARowCountsAsCoveredWhenAnotherRowStartsWithinAMillionthOfItsTop) {
    WriteProfileInt(userSettingsFile(), L"DoRevTableSet", L"BorderStyle", 1);
    struct Case {
        AcGePoint3d base;    // the lower row
        AcGeVector3d shift;  // of the upper row's base from the lower row's top
        int lowerFlag;       // 0: the upper row stands on it
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 0},
        {{0, 0, 0}, {9e-7, 0, 0}, 0},
        {{0, 0, 0}, {0, -9e-7, 0}, 0},
        {{0, 0, 0}, {-6e-7, 6e-7, 0}, 0},
        {{0, 0, 0}, {6e-7, 6e-7, 6e-7}, 1},  // 1.04e-6 away
        {{0, 0, 0}, {2e-6, 0, 0}, 1},
        {{0, 0, 0}, {0, 0, 1e-6}, 1},
        {{1e8, 500, 0}, {-5e-7, 0, 0}, 0},
        {{1e8, 500, 0}, {0, 0, 2e-6}, 1},
    };
    for (const Case& c : cases) {
        eraseBalloonsAndRows();
        const AcDbObjectId lower = addStandardRow(1, 1, L"<标准>", c.base);
        const AcDbObjectId upper = addStandardRow(2, 2, L"<标准>", rowBlock(lower).ptBase3 + c.shift);
        ApplyTableRowBorderStyle();
        EXPECT_EQ(rowBlock(lower).iFlagPos, c.lowerFlag) << c.shift.x << "," << c.shift.y << "," << c.shift.z;
        EXPECT_EQ(rowBlock(upper).iFlagPos, 1) << "nothing stands on the upper row";
    }
}

TEST_F(TableRowRestackTest, ARowWhoseListDiffersFromItsBlockIsWrittenEvenWithItsFlagRight) {
    // The list says 1 where the block says 0: the write puts the block's 0 into the list.
    const AcDbObjectId row = addStandardRow(1, 1, L"<标准>", {0, 0, 0});
    CZRVDimEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, row, AcDb::kForWrite), Acad::eOk);
    entity->ReplaceShortProperty(L"iFlagPos", 1);
    EXPECT_EQ(entity->TableRowBlock().iFlagPos, 0);
    entity->close();
    WriteProfileInt(userSettingsFile(), L"DoRevTableSet", L"BorderStyle", 0);
    ApplyTableRowBorderStyle();
    ASSERT_EQ(acdbOpenObject(entity, row, AcDb::kForRead), Acad::eOk);
    PropertyValueRecord flag;
    ASSERT_TRUE(entity->FindProperty(L"iFlagPos", flag));
    EXPECT_EQ(flag.shortValue, 0);
    entity->close();
}

// Rows the first write of a drawing found in step with their blocks are taken by the
// restyle as holding the marks their blocks hold: wrong marks are still mended, and a row
// whose list differs from its block is still written.
TEST_F(TableRowRestackTest, RowsTheFirstWriteFoundInStepAreMarkedAsAFreshRestyleMarksThem) {
    WriteProfileInt(userSettingsFile(), L"DoRevTableSet", L"BorderStyle", 1);
    const AcDbObjectId bottom = addStandardRow(1, 1, L"<标准>", {0, 0, 0});
    const double height = rowBlock(bottom).dRowHeight;
    const AcDbObjectId top = addStandardRow(2, 2, L"<标准>", {0, height, 0});
    const AcDbObjectId alone = addStandardRow(3, 3, L"<标准>", {100, 0, 0});
    const AcDbObjectId odd = addStandardRow(4, 4, L"<标准>", {200, 0, 0});
    // Every mark wrong but the lone row's; the odd row's list says 0 where its block says 1.
    ChangeTableRow(bottom, [](TableRowParam& block) { block.iFlagPos = 1; });
    ChangeTableRow(top, [](TableRowParam& block) { block.iFlagPos = 0; });
    ChangeTableRow(alone, [](TableRowParam& block) { block.iFlagPos = 1; });
    ChangeTableRow(odd, [](TableRowParam& block) { block.iFlagPos = 1; });
    CZRVDimEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, odd, AcDb::kForWrite), Acad::eOk);
    entity->ReplaceShortProperty(L"iFlagPos", 0);
    entity->close();
    CKVDoRevTableRow record;
    for (AcDbObjectId id : {bottom, top, alone}) EXPECT_TRUE(record.LoadedRowWouldStay(id));
    EXPECT_FALSE(record.LoadedRowWouldStay(odd));
    ApplyTableRowBorderStyle();
    EXPECT_EQ(rowBlock(bottom).iFlagPos, 0);
    EXPECT_EQ(rowBlock(top).iFlagPos, 1);
    EXPECT_EQ(rowBlock(alone).iFlagPos, 1);
    ASSERT_EQ(acdbOpenObject(entity, odd, AcDb::kForRead), Acad::eOk);
    PropertyValueRecord flag;
    ASSERT_TRUE(entity->FindProperty(L"iFlagPos", flag));
    EXPECT_EQ(flag.shortValue, 1) << "the odd row's list takes its block's mark";
    entity->close();
}

}  // namespace
