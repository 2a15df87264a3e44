// The merged class parts list: classes in the given order with separator rows only
// between classes that give rows, rows made from balloons where a class has none, the
// separator definition copied once, old separators replaced, the gap of 0, and the list
// placed by hand when there is no frame.
#include "partlist/lists/merged_class_table.h"

#include <gtest/gtest.h>

#include "annocore/entity/balloon_row_lookups.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/model/balloon_lookups.h"
#include "partlist/model/table_define.h"

namespace {

const AcGePoint3d kLow(-1000, -1000, 0), kHigh(1000, 1000, 0);
constexpr int kNoLayout = 9;

class MergedClassTableTest : public DialogCommandTest {
protected:
    // Class 甲 with two rows, class 乙 with balloons 2 and 1 and no rows, class 丙 empty.
    void SetUp() override {
        DialogCommandTest::SetUp();
        first = addStandardRow(1, 0, L"甲", {0, 0, 0});
        second = addStandardRow(2, 0, L"甲", {0, 5.5, 0});
        makeBalloonWithDetail(L"{2|0||||}", L"乙");
        makeBalloonWithDetail(L"{1|0||||}", L"乙");
        for (const wchar_t* name : {L"甲", L"丙", L"乙"}) classes.Add(name);
    }
    static AcDbObjectIdArray separators() {
        AcDbObjectIdArray rows;
        CUIntArray numbers;
        AcGePoint3dArray positions;
        CollectRowsInBox(rows, numbers, positions, kLow, kHigh, kSeparatorClass);
        return rows;
    }
    CStringArray classes;
    AcDbObjectId first, second;
};

TEST_F(MergedClassTableTest, ClassesInOrderWithSeparatorsOnlyBetweenClassesThatGiveRows) {
    CKVDoRevTableDefine define;
    ASSERT_NE(define.Load(kSeparatorTable), RTNORM) << "a drawing without the separator definition";
    const AcDbObjectIdArray merged = BuildMergedClassTable(classes, 2, kLow, kHigh, AcDbObjectId(), kNoLayout, L"<标准>");
    ASSERT_EQ(merged.length(), 6);
    EXPECT_EQ(merged[0], first);
    EXPECT_EQ(merged[1], second);
    for (int i : {2, 3}) {
        const TableRowParam separator = rowBlock(merged[i]);
        EXPECT_EQ(separator.sClassName, kSeparatorClass);
        EXPECT_EQ(separator.iShow, i - 1);
        EXPECT_EQ(separator.iRowType, 1);
        EXPECT_EQ(separator.sTableName, kSeparatorTable);
    }
    // 乙's rows made from its balloons, in number order.
    EXPECT_EQ(rowBlock(merged[4]).iDoRev, 1);
    EXPECT_EQ(rowBlock(merged[5]).iDoRev, 2);
    EXPECT_EQ(rowBlock(merged[4]).sClassName, L"乙");
    EXPECT_EQ(define.Load(kSeparatorTable), RTNORM) << "the separator definition is stored";

    // A second build replaces the separators: only its own remain.
    const AcDbObjectIdArray again = BuildMergedClassTable(classes, 1, kLow, kHigh, AcDbObjectId(), kNoLayout, L"<标准>");
    ASSERT_EQ(again.length(), 5) << "乙 has rows now";
    EXPECT_EQ(separators().length(), 1);
    EXPECT_EQ(again[2], separators()[0]);
}

TEST_F(MergedClassTableTest, NoGapJoinsTheClassesAndNoRowsBuildNothing) {
    const AcDbObjectIdArray merged = BuildMergedClassTable(classes, 0, kLow, kHigh, AcDbObjectId(), kNoLayout, L"<标准>");
    EXPECT_EQ(merged.length(), 4);
    EXPECT_EQ(separators().length(), 0);
    CStringArray empty;
    empty.Add(L"丙");
    EXPECT_EQ(BuildMergedClassTable(empty, 1, kLow, kHigh, AcDbObjectId(), 0, L"<标准>").length(), 0);
    EXPECT_EQ(currentInputQueue().size(), 0u);
}

TEST_F(MergedClassTableTest, WithoutAFrameTheListIsPlacedAtThePickedCorner) {
    currentInputQueue().push(InputEntry::makePoint(500, 100));
    const AcDbObjectIdArray merged = BuildMergedClassTable(classes, 1, kLow, kHigh, AcDbObjectId(), 0, L"<标准>");
    ASSERT_EQ(merged.length(), 5);
    double lowest = 1e9;
    for (int i = 0; i < merged.length(); ++i) {
        const TableRowParam row = rowBlock(merged[i]);
        EXPECT_NEAR(row.ptBase1.x, 500, 1e-6) << i;
        lowest = std::min(lowest, row.ptBase0.y);
        AcDbEntity* entity = nullptr;
        acdbOpenObject(entity, merged[i], AcDb::kForRead);
        EXPECT_EQ(entity->visibility(), AcDb::kVisible) << i;
        entity->close();
    }
    EXPECT_NEAR(lowest, 100, 1e-6);
}

}  // namespace
