// C:ZrvVhZDBJG with queued dialog actions in a drawing without a frame: a class's rows
// rebuilt for a two-column definition keep the values of the matching columns, its
// balloons record the table and another class stays; the dialog's refusals, a definition
// that does not load, and cancel change nothing.
#include "partlist/lists/table_reassignment_command.h"

#include <gtest/gtest.h>

#include <vector>

#include "draftlib/profile_settings.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/model/table_define.h"

namespace {

class TableReassignmentTest : public DialogCommandTest {
protected:
    void SetUp() override {
        DialogCommandTest::SetUp();
        const CString file = GetTableStandardFolder() + L"\\两列.tbl";
        WriteDefaultTableFile(file, L"两列");
        WriteProfileInt(file, L"TableDefine", L"ColumnNums", 2);
        WriteProfileString(file, L"ColumnDefine", L"ColDef1", L"序号|8|1|序号|1");
        WriteProfileString(file, L"ColumnDefine", L"ColDef2", L"备注|30|0|备注|1");
        ours = makeBalloonWithDetail(L"{3|0|||名称=轴@@备注=淬火|}", L"甲");
        theirs = makeBalloonWithDetail(L"{4|0|||名称=套|}", L"乙");
        AcGePoint3d P(200, 0, 0);
        CKVDoRevTableRow record;
        AcDbObjectIdArray made;
        CreateRowsForBalloon(record, ours, 1.0, P, made);
        ourRow = made[0];
        CreateRowsForBalloon(record, theirs, 1.0, P, made);
        theirRow = made[0];
    }
    static int Run(const std::vector<InputEntry>& actions) {
        for (const InputEntry& e : actions) currentInputQueue().push(e);
        return ZrvVhZDBJG();
    }
    AcDbObjectId ours, theirs, ourRow, theirRow;
};

TEST_F(TableReassignmentTest, TheClassRowsTakeTheNewColumnsAndKeepMatchingValues) {
    const TableRowParam before = rowBlock(theirRow);
    EXPECT_EQ(Run({Action(L"select", L"202", L"甲"), Action(L"show", L"367"), Action(L"select", L"242", L"两列"),
                   Action(L"click", L"IDOK"), Action(L"answer", L"", L"IDYES")}),
              RTNORM);
    EXPECT_TRUE(Printed(L"show 367: \"<标准>\"")) << currentTranscript().text();
    const TableRowParam row = rowBlock(ourRow);
    EXPECT_EQ(row.sTableName, L"两列");
    EXPECT_EQ(row.sClassName, L"甲");
    EXPECT_EQ(row.sColumnDetail, L"{[序号]|3|8.0000|1|1}{[备注]|淬火|30.0000|0|1}");
    EXPECT_EQ(balloonBlock(ours).sTableName, L"两列");
    EXPECT_EQ(rowBlock(theirRow).sColumnDetail, before.sColumnDetail) << "another class stays";
    EXPECT_EQ(balloonBlock(theirs).sTableName, L"<标准>");
}

TEST_F(TableReassignmentTest, RefusalsAndADefinitionThatDoesNotLoadChangeNothing) {
    const TableRowParam before = rowBlock(ourRow);
    // No new table, then the same table, then the question answered No, then cancel.
    EXPECT_EQ(Run({Action(L"select", L"202", L"甲"), Action(L"click", L"IDOK"), Action(L"select", L"242", L"<标准>"),
                   Action(L"click", L"IDOK"), Action(L"select", L"242", L"两列"), Action(L"click", L"IDOK"),
                   Action(L"answer", L"", L"IDNO"), Action(L"click", L"IDCANCEL")}),
              RTNONE);
    EXPECT_TRUE(Printed(L"[更换明细表] 请选择新明细表。")) << currentTranscript().text();
    EXPECT_TRUE(Printed(L"[更换明细表] 新明细表与原明细表相同。"));
    EXPECT_TRUE(Printed(L"原明细数据有可能丢失，是否继续? -> IDNO"));

    // A table only a balloon names: nothing to rebuild from.
    CZRVDimEntity* balloon = nullptr;
    acdbOpenObject(balloon, theirs, AcDb::kForWrite);
    DoRevParam p;
    balloon->GetDoRevParam(p);
    p.sTableName = L"无定义";
    balloon->SetDoRevParam(p);
    balloon->close();
    EXPECT_EQ(Run({Action(L"select", L"202", L"甲"), Action(L"select", L"242", L"无定义"), Action(L"click", L"IDOK"),
                   Action(L"answer", L"", L"IDYES")}),
              RTNONE);
    EXPECT_TRUE(Printed(L"明细表定义无定义读取失败。"));
    EXPECT_EQ(rowBlock(ourRow).sColumnDetail, before.sColumnDetail);
    EXPECT_EQ(rowBlock(ourRow).sTableName, before.sTableName);
}

}  // namespace
