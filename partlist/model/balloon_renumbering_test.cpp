// Renumbering: numbers strictly between the bounds move in balloons and rows (rows linked
// to a renumbered item once), frames limit the change, rows go back in number order with
// unnumbered rows at their order, and cells rebuilt from a definition keep their values.
#include "partlist/model/balloon_renumbering.h"

#include <gtest/gtest.h>

#include "partlist/frame/upkeep_flags.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_record.h"

namespace {

class RenumberingTest : public ModelTest {
protected:
    static AcDbObjectId addRow(int number, int show, AcGePoint3d at) {
        return addStandardRow(number, show, L"<标准>", at, [number](CKVDoRevTableRow& row) {
            if (number > 0) row.SetCellValue(L"序号", std::to_wstring(number).c_str());
            row.SetCellValue(L"[数量]", L"2");
        });
    }
};

TEST_F(RenumberingTest, NumbersBetweenTheBoundsMove) {
    const struct {
        int lower, upper, delta;
        const wchar_t* before;
        const wchar_t* after;
    } cases[] = {
        {2, 6, -1, L"{1|0}{2|0}{3|0}{4|0}{5|0}{6|0}", L"{1|0}{2|0}{2|0}{3|0}{4|0}{6|0}"},
        {0, 5, 1, L"{1|0}{4|0}{5|0}{0|0}{-3|0}", L"{2|0}{5|0}{5|0}{0|0}{-3|0}"},
        {6, -1, 1, L"{4}{07|a}{-1|0}", L"{4}{8|a}{-1|0}"},  // only the lower bound; no "|": never
        {-1, 5, 1, L"{-1|0}{5|0}", L"{0|0}{5|0}"},          // only the upper bound
        {-1, -1, 1, L"{4|0}", L"{4|0}"},                     // no bound: nothing
    };
    for (const auto& c : cases) {
        const AcDbObjectId balloon = makeBalloonWithDetail(c.before);
        RenumberBalloons(AcGePoint3d(10, 10, 0), L"<标准>", c.lower, c.upper, c.delta, AcDbObjectIdArray(), CUIntArray());
        EXPECT_EQ(balloonBlock(balloon).sDoRevDetail, c.after) << CString(c.before).GetString();
        AcDbEntity* entity = nullptr;
        acdbOpenObject(entity, balloon, AcDb::kForWrite);
        SetBalloonUpdateFlag(0);
        entity->erase();
        entity->close();
        SetBalloonUpdateFlag(1);
    }
}

TEST_F(RenumberingTest, RowsExclusionsAndFrames) {
    const AcDbObjectId balloon = makeBalloonWithDetail(L"{3|0||||}{4|0||||}");
    CKVDoRevTableRow record;
    AcGePoint3d P(200, 0, 0);
    AcDbObjectIdArray rows;
    CreateRowsForBalloon(record, balloon, 1.0, P, rows);
    ASSERT_EQ(rows.length(), 2);
    const AcDbObjectId loose = addRow(5, 0, {200, 100, 0});
    AcDbObjectIdArray excluded;
    excluded.append(balloon);
    CUIntArray items;
    items.Add(1);
    RenumberBalloons(AcGePoint3d(10, 10, 0), L"<标准>", 2, -1, 1, excluded, items);
    EXPECT_EQ(balloonBlock(balloon).sDoRevDetail, L"{4|0||||}{4|0||||}") << "item 1 left alone";
    EXPECT_EQ(rowBlock(rows[0]).iDoRev, 4) << "a linked row moves once";
    EXPECT_EQ(rowBlock(rows[1]).iDoRev, 5) << "the excluded item's row is a row like others";
    EXPECT_EQ(rowBlock(loose).iDoRev, 6);

    // Two frames and a point outside both: all of model space is the domain, so the
    // balloon and its rows still change together.
    addFrame(AcGePoint3d(1000, 0, 0));
    addFrame(AcGePoint3d(2000, 0, 0));
    RenumberBalloons(AcGePoint3d(10, 10, 0), L"<标准>", 0, -1, 1, AcDbObjectIdArray(), CUIntArray());
    EXPECT_EQ(balloonBlock(balloon).sDoRevDetail, L"{5|0||||}{5|0||||}");
    EXPECT_EQ(rowBlock(rows[0]).iDoRev, 5);
    // A point inside one frame keeps the change to that frame.
    RenumberBalloons(AcGePoint3d(1010, 10, 0), L"<标准>", 0, -1, 1, AcDbObjectIdArray(), CUIntArray());
    EXPECT_EQ(balloonBlock(balloon).sDoRevDetail, L"{5|0||||}{5|0||||}");
}

TEST_F(RenumberingTest, RowsGoBackInNumberOrder) {
    const AcDbObjectId r3 = addRow(3, 1, {0, 0, 0});
    const AcDbObjectId r1 = addRow(1, 2, {0, 5.5, 0});
    const AcDbObjectId unnumbered = addRow(0, 2, {0, 11, 0});
    const AcDbObjectId r2 = addRow(2, 4, {0, 16.5, 0});
    RenumberRowOrder(AcGePoint3d(0, 0, 0), L"");
    const AcDbObjectId expected[] = {r1, unnumbered, r2, r3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rowBlock(expected[i]).iShow, i + 1) << i;
        EXPECT_NEAR(rowBlock(expected[i]).ptBase0.y, 5.5 * i, 1e-9) << i;
    }
}

TEST_F(RenumberingTest, CellsRebuiltFromADefinitionKeepTheirValues) {
    const AcDbObjectId row = addRow(7, 0, {0, 0, 0});
    CKVDoRevTableDefine define;
    define.sTableName = L"两列";
    define.asColumns.Add(L"数量|10|1|数量|1");
    define.asColumns.Add(L"附注|20|0|NULL|1");
    define.iColumnNums = 2;
    ApplyTableDefineToRow(row, define, L"外购件");
    const TableRowParam p = rowBlock(row);
    EXPECT_EQ(p.sColumnDetail, L"{[数量]|2|10.0000|1|1}{附注|NULL|20.0000|0|1}");
    EXPECT_EQ(p.sTableName, L"两列");
    EXPECT_EQ(p.sClassName, L"外购件");
}

}  // namespace
