// The row-style dialog through C:ZrvVHXGMXBYS with queued picks and dialog actions: the
// first row's style shown at its scale, every picked row written at its own scale, hidden
// lines and colours above 7 kept through an unchanged OK, the text style changed only by
// a chosen item, the empty-cell mark cycling, a picked balloon left alone, cancel and a
// selection without rows.
#include "partlist/dialogs/table_row_style_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/db_object_id.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"

namespace {

class RowStyleDialogTest : public DialogCommandTest {
protected:
    // Picks the entities by handle, ends the selection, then the dialog's actions.
    static int Run(std::initializer_list<AcDbObjectId> picked, const std::vector<InputEntry>& actions) {
        for (AcDbObjectId id : picked) currentInputQueue().push(PickOf(id));
        currentInputQueue().push(InputEntry::makeEnter());
        for (const InputEntry& e : actions) currentInputQueue().push(e);
        return ZrvVHXGMXBYS();
    }
    static AcDbObjectId addRow(AcGePoint3d at, double scale, int vLine, int xLine, const wchar_t* style) {
        const AcDbObjectId id = addStandardRow(1, 1, L"<标准>", at, [&](CKVDoRevTableRow& row) {
            row.dDrawingScale = scale;
            row.dRowHeight = 5.5 * (scale == 0 ? 1 : scale);
            row.dTextHeight = 3.5 * (scale == 0 ? 1 : scale);
            row.iVLineColor = vLine;
            row.iXLineColor = xLine;
            row.iFlagCell = 5;
        });
        // A new row takes a style the drawing has; the row's own is set afterwards.
        CZRVDimEntity* row = nullptr;
        if (acdbOpenObject(row, id, AcDb::kForWrite) == Acad::eOk) {
            TableRowParam block;
            row->GetTableRowParam(block);
            block.sTextStyle = style;
            row->SetTableRowParam(block);
            row->close();
        }
        return id;
    }
};

TEST_F(RowStyleDialogTest, TheFirstRowsStyleGoesIntoEveryRowAtItsOwnScale) {
    const AcDbObjectId first = addRow({0, 0, 0}, 2, -1, 256, L"甲");
    const AcDbObjectId second = addRow({0, 40, 0}, 0, 3, 120, L"其它样式");
    EXPECT_EQ(Run({first, second}, {Action(L"show", L"251"), Action(L"show", L"254"), Action(L"set", L"254", L"4"),
                                    Action(L"click", L"IDOK")}),
              RTNORM);
    EXPECT_TRUE(Printed(L"请选择要修改样式的明细表行:"));
    EXPECT_TRUE(Printed(L"show 251: \"5.5\"")) << "the first row's height divided by its scale\n"
                                               << currentTranscript().text();
    const TableRowParam a = rowBlock(first), b = rowBlock(second);
    EXPECT_DOUBLE_EQ(a.dRowHeight, 11);
    EXPECT_DOUBLE_EQ(a.dTextHeight, 8);
    EXPECT_DOUBLE_EQ(b.dRowHeight, 5.5) << "scale 0 counts as 1";
    EXPECT_DOUBLE_EQ(b.dTextHeight, 4);
    EXPECT_EQ(a.iVLineColor, -1) << "the hidden vertical lines stay hidden";
    EXPECT_EQ(b.iVLineColor, -1) << "the first row's style is every row's";
    EXPECT_EQ(a.iXLineColor, 256);
    EXPECT_EQ(b.iXLineColor, 256);
    EXPECT_EQ(a.iFlagCell, 0) << "a mark outside 0-2 is written back as 0";
    EXPECT_EQ(std::wstring(a.sTextStyle.GetString()), L"甲");
    EXPECT_EQ(std::wstring(b.sTextStyle.GetString()), L"其它样式") << "no style chosen from the list: each row keeps its own";
}

TEST_F(RowStyleDialogTest, ColoursAStyleChosenAndTheMarkChangeRowsButNotABalloon) {
    const AcDbObjectId first = addRow({0, 0, 0}, 1, 3, 120, L"甲");
    const AcDbObjectId second = addRow({0, 40, 0}, 1, 3, 2, L"乙");
    const AcDbObjectId balloon = makeBalloon(L"序号=1", {100, 100, 0}, {130, 130, 0});
    const DoRevParam before = balloonBlock(balloon);
    EXPECT_EQ(Run({first, balloon, second}, {Action(L"select", L"1400", L"#1"), Action(L"select", L"245", L"Standard"),
                                             Action(L"uncheck", L"344"), Action(L"click", L"402"),
                                             Action(L"click", L"IDOK")}),
              RTNORM);
    for (AcDbObjectId id : {first, second}) {
        const TableRowParam row = rowBlock(id);
        EXPECT_EQ(row.iTextColor, 1);
        EXPECT_EQ(std::wstring(row.sTextStyle.GetString()), L"Standard");
        EXPECT_EQ(row.iHLineColor, -1);
        EXPECT_EQ(row.iVLineColor, 3);
        EXPECT_EQ(row.iFlagCell, 1);
        EXPECT_EQ(row.iXLineColor, 120) << "the first row's diagonal colour, above 7, kept";
    }
    const DoRevParam after = balloonBlock(balloon);
    EXPECT_EQ(after.iTextColor, before.iTextColor);
    EXPECT_EQ(after.sTextStyle, before.sTextStyle);
}

TEST_F(RowStyleDialogTest, CancelWritesNothingAndAPickWithoutRowsOpensNoDialog) {
    const AcDbObjectId row = addRow({0, 0, 0}, 1, 3, 2, L"甲");
    EXPECT_EQ(Run({row}, {Action(L"set", L"251", L"9"), Action(L"click", L"IDCANCEL")}), RTNORM);
    EXPECT_DOUBLE_EQ(rowBlock(row).dRowHeight, 5.5);
    EXPECT_EQ(Run({row}, {Action(L"set", L"251", L"abc"), Action(L"click", L"IDOK"), Action(L"click", L"IDCANCEL")}),
              RTNORM);
    EXPECT_TRUE(Printed(L"请输入一个数字。")) << currentTranscript().text();
    EXPECT_DOUBLE_EQ(rowBlock(row).dRowHeight, 5.5);

    currentTranscript().clear();
    const AcDbObjectId balloon = makeBalloon(L"序号=2", {100, 100, 0}, {130, 130, 0});
    EXPECT_EQ(Run({balloon}, {}), RTNORM);
    EXPECT_FALSE(Printed(L"[Dialog] 明细表样式")) << currentTranscript().text();
}

}  // namespace
