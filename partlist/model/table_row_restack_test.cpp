// Restacking rows after a change of height: the lowest row of each stack stays, the
// others stand one (scaled) row height above the row below; rows of another column
// begin a stack of their own. The border marks of the stacks' top rows.
#include "partlist/model/table_row_restack.h"

#include <gtest/gtest.h>

#include "draftlib/profile_settings.h"
#include "partlist/model/model_test_fixture.h"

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

}  // namespace
