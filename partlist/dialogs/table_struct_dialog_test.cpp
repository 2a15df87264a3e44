// The table-structure dialog through C:ZrvVHDYMXB with queued dialog actions: leaving at
// once, a column added and refused until it has a title, tables created and deleted as
// files, the question when switching from a changed table, Enter running the save's
// checks, and the command rebuilding and restacking the rows of the saved table; the
// width of a measured distance.
#include "partlist/dialogs/table_struct_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "draftlib/profile_settings.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/lists/table_definition_command.h"
#include "win/file_api.h"

namespace {

// The command runs to its end inside one call, so a test queues the whole conversation beforehand
// and judges it afterwards by the transcript, the table files and the rows in the drawing.
class TableStructDialogTest : public DialogCommandTest {
protected:
    // Pushes the entries in order before the command starts. An answer must therefore stand right
    // after the action that raises its question. The result is the command's own status, not the
    // dialog's.
    static int Run(const std::vector<InputEntry>& entries) {
        for (const InputEntry& e : entries) currentInputQueue().push(e);
        return ZrvVHDYMXB();
    }
    // Reads the table's file on disk, so an expectation on it shows what was written there and
    // says nothing of the copy in the drawing.
    static CString TableValue(const wchar_t* table, const wchar_t* section, const wchar_t* key) {
        CString value;
        ReadProfileString(TableFilePath(table), section, key, value);
        return value;
    }
    // A row of the standard table at scale 1 at the point, its table name set.
    static AcDbObjectId addRow(int number, AcGePoint3d at, const wchar_t* tableName = L"<标准>", int rowType = 1) {
        // The table name is set again inside the callback, so a test can give a row another table,
        // or none, while the rest stays that of a standard row.
        return addStandardRow(number, number, L"<标准>", at, [&](CKVDoRevTableRow& row) {
            row.dDrawingScale = 1;
            row.sTableName = tableName;
            row.iRowType = rowType;
            row.SetCellValue(L"[序号]", std::to_wstring(number).c_str());
        });
    }
};

// The 2 in the transcript is IDCANCEL. With nothing changed no answer is queued, and the row keeps
// its height of 5.5.
TEST_F(TableStructDialogTest, LeavingAtOnceAsksNothingAndChangesNothing) {
    const AcDbObjectId row = addRow(1, {0, 0, 0});
    EXPECT_EQ(Run({Action(L"click", L"IDCANCEL")}), RTNORM);
    EXPECT_FALSE(Printed(L"是否要退出")) << currentTranscript().text();
    EXPECT_TRUE(Printed(L"[Dialog] 明细表设置 closed with 2"));
    EXPECT_DOUBLE_EQ(rowBlock(row).dRowHeight, 5.5);
}

// The first 退出 is answered with No and the second with Yes. The second question can appear only if
// No left the dialog open, which is why the text is searched again from just past the first hit.
TEST_F(TableStructDialogTest, AChangedStructureAsksBeforeItIsLeft) {
    EXPECT_EQ(Run({Action(L"set", L"251", L"9"), Action(L"click", L"IDCANCEL"), Action(L"answer", L"", L"IDNO"),
                   Action(L"click", L"IDCANCEL"), Action(L"answer", L"", L"IDYES")}),
              RTNORM);
    const std::wstring text = currentTranscript().text();
    const size_t first = text.find(L"明细表结构已经修改,是否要退出?");
    ASSERT_NE(first, std::wstring::npos) << text;
    EXPECT_NE(text.find(L"明细表结构已经修改,是否要退出?", first + 1), std::wstring::npos) << "No kept it open";
    EXPECT_EQ(TableValue(L"<标准>", L"TableDefine", L"RowHeight"), L"5.500000") << "nothing stored";
}

// Each case performs its actions and then tries to leave; the question appears exactly when the
// actions counted as a change. The same downward move counts when made with button 257 but not
// when made with the spin control 247. Moving the first column up changes nothing, and the two
// check boxes 373 and 403 do not count either.
TEST_F(TableStructDialogTest, WhatCountsAsAChangeOfTheStructure) {
    struct Case {
        std::vector<InputEntry> actions;
        bool asks;
    } cases[] = {
        {{Action(L"select", L"1400", L"#2")}, true},
        {{Action(L"select", L"245", L"#0")}, true},
        {{Action(L"select", L"362", L"#4")}, true},
        {{Action(L"click", L"402")}, true},
        {{Action(L"check", L"319")}, true},
        {{Action(L"uncheck", L"345")}, true},
        {{Action(L"set", L"101", L"2,1 图号")}, true},
        {{Action(L"focus", L"101", L"2,1"), Action(L"click", L"257")}, true},
        {{Action(L"focus", L"101", L"2,1"), Action(L"spin", L"247", L"down")}, false},
        {{Action(L"focus", L"101", L"1,1"), Action(L"click", L"256")}, false},  // 上移 on the first column
        {{Action(L"uncheck", L"373"), Action(L"check", L"403")}, false},
    };
    for (const Case& c : cases) {
        // Without this a question printed by an earlier case would be found again, and a case that
        // expects none would fail.
        currentTranscript().clear();
        std::vector<InputEntry> entries = c.actions;
        entries.push_back(Action(L"click", L"IDCANCEL"));
        // The answer is queued for the cases without a question too; there it stays unused.
        entries.push_back(Action(L"answer", L"", L"IDYES"));
        Run(entries);
        EXPECT_EQ(Printed(L"明细表结构已经修改,是否要退出?"), c.asks) << c.actions.front().text << " "
                                                                       << c.actions.back().target;
        // Drops an answer that no question took, so that it cannot be consumed by the next case.
        currentInputQueue().clear();
    }
}

// Height 9 is typed first, so the two displays tell the outcomes apart: after No the 9 is still
// there, after Yes the file's 5.5 has replaced it. The reload itself leaves the dialog changed, so
// leaving needs one more Yes.
TEST_F(TableStructDialogTest, TheSystemsDefinitionReplacesTheOneShown) {
    EXPECT_EQ(Run({Action(L"set", L"251", L"9"), Action(L"click", L"366"), Action(L"answer", L"", L"IDNO"),
                   Action(L"show", L"251"), Action(L"click", L"366"), Action(L"answer", L"", L"IDYES"),
                   Action(L"show", L"251"), Action(L"click", L"IDCANCEL"), Action(L"answer", L"", L"IDYES")}),
              RTNORM);
    const std::wstring text = currentTranscript().text();
    const size_t question = text.find(L"是否用系统默认的明细表结构替换当前的明细表结构?");
    ASSERT_NE(question, std::wstring::npos) << text;
    // Each search starts at the previous hit, which checks the order as well as the presence:
    // question, 9, 5.5, and then the question on leaving.
    const size_t kept = text.find(L"show 251: \"9\"", question);
    const size_t read = text.find(L"show 251: \"5.5\"", kept);
    EXPECT_NE(kept, std::wstring::npos) << text;
    EXPECT_NE(read, std::wstring::npos) << text;
    EXPECT_NE(text.find(L"是否要退出", read), std::wstring::npos) << "reading the file counts as a change";
}

// The standard table has eight columns. Spinning down on row 2 swaps 代号 and 名称, and spinning up on
// row 8 swaps 总重 and 备注. The last click asks row 8 to move down, which has no row below it and
// must leave the order alone. The save then writes the order to the file.
TEST_F(TableStructDialogTest, TheArrowsMoveTheFocusColumn) {
    addRow(1, {0, 0, 0});
    Run({Action(L"focus", L"101", L"2,1"), Action(L"spin", L"247", L"down"), Action(L"focus", L"101", L"8,1"),
         Action(L"spin", L"247", L"up"), Action(L"focus", L"101", L"8,1"), Action(L"click", L"257"),
         Action(L"click", L"237")});
    // A column is stored as title, width, alignment, field and shown flag, parted by bars. The
    // whole text is compared, so a move that carried the title but left the width or field behind
    // would fail.
    const std::vector<std::pair<const wchar_t*, const wchar_t*>> expected = {
        {L"ColDef2", L"名称|44|0|名称|1"}, {L"ColDef3", L"代号|40|0|代号|1"}, {L"ColDef7", L"备注|20|0|备注|1"},
        {L"ColDef8", L"总重|12|0|总重|1"}};
    for (const auto& [key, column] : expected) EXPECT_EQ(TableValue(L"<标准>", L"ColumnDefine", key), column) << key;
}

// The new column becomes row 9 with an empty title, so the first save is refused and the dialog
// stays open. Setting cell 9,1 supplies the title and the second save goes through. The field was
// never chosen and is written as NULL.
TEST_F(TableStructDialogTest, AnAddedColumnNeedsItsTitleBeforeTheSave) {
    EXPECT_EQ(Run({Action(L"click", L"248"), Action(L"click", L"237"), Action(L"set", L"101", L"9,1 图号"),
                   Action(L"click", L"237")}),
              RTERROR)
        << "saved; the drawing has no row, and the selection's status is the command's";
    EXPECT_TRUE(Printed(L"[明细表设置] 未指定第9列标题。")) << currentTranscript().text();
    EXPECT_EQ(TableValue(L"<标准>", L"TableDefine", L"ColumnNums"), L"9");
    EXPECT_EQ(TableValue(L"<标准>", L"ColumnDefine", L"ColDef9"), L"图号|20|0|NULL|1") << "the width of the column above";
    // The list entry is written with angle brackets, but the name inside the file has none.
    EXPECT_EQ(TableValue(L"<标准>", L"TableDefine", L"TableName"), L"标准");
    // Load is given the list's name and is used here for the drawing's copy; LoadFromFile is the
    // call that reads the table file.
    CKVDoRevTableDefine define;
    ASSERT_EQ(define.Load(L"<标准>"), RTNORM);
    EXPECT_EQ(define.iColumnNums, 9) << "the drawing holds the saved copy";
}

// Cell 1,6 is the shown column of the first grid row. A close with 1 would be IDOK, so its absence
// from the transcript proves that Enter did not slip past the checks.
TEST_F(TableStructDialogTest, EnterRunsTheSavesChecks) {
    // The first column made a hidden one: Enter refuses it, the dialog stays for 退出.
    EXPECT_EQ(Run({Action(L"select", L"101", L"1,6 不显示"), Action(L"key", L"", L"Enter"), Action(L"click", L"IDCANCEL"),
                   Action(L"answer", L"", L"IDYES")}),
              RTNORM);
    EXPECT_TRUE(Printed(L"明细表第一列必须为可显示的序号列。")) << currentTranscript().text();
    EXPECT_FALSE(Printed(L"closed with 1"));
}

// Three names are tried: one with a dot, which is a forbidden character, one already taken, and a
// good one. Only the last may become the table shown. Its file starts with the standard number
// column.
TEST_F(TableStructDialogTest, TablesAreCreatedAndDeletedAsFiles) {
    EXPECT_EQ(Run({Action(L"click", L"252"), Action(L"set", L"201", L"新表.1"), Action(L"click", L"IDOK"),
                   Action(L"click", L"252"), Action(L"set", L"201", L"标准"), Action(L"click", L"IDOK"),
                   Action(L"click", L"252"), Action(L"set", L"201", L"二号表"), Action(L"click", L"IDOK"),
                   Action(L"show", L"241"), Action(L"click", L"IDCANCEL"), Action(L"answer", L"", L"IDYES")}),
              RTNORM);
    EXPECT_TRUE(Printed(L"[新建明细表] 明细表名称不能包含\\:*?\"<>|.。")) << currentTranscript().text();
    EXPECT_TRUE(Printed(L"[新建明细表] 明细表\"标准\"已经存在。"));
    EXPECT_TRUE(Printed(L"show 241: \"二号表\""));
    EXPECT_EQ(TableValue(L"二号表", L"TableDefine", L"TableName"), L"二号表");
    EXPECT_EQ(TableValue(L"二号表", L"ColumnDefine", L"ColDef1"), L"序号|8|1|序号|1");

    // The second run depends on the file 二号表 left by the first. The standard table is refused
    // without a question, so the single Yes in the queue belongs to the deletion of 二号表.
    // Afterwards the list shows the standard table again.
    currentTranscript().clear();
    EXPECT_EQ(Run({Action(L"click", L"253"), Action(L"select", L"241", L"二号表"), Action(L"click", L"253"),
                   Action(L"answer", L"", L"IDYES"), Action(L"show", L"241"), Action(L"click", L"IDCANCEL")}),
              RTNORM);
    EXPECT_TRUE(Printed(L"默认明细表定义不能删除。")) << currentTranscript().text();
    EXPECT_TRUE(Printed(L"是否要删除当前的明细表定义?"));
    EXPECT_TRUE(Printed(L"show 241: \"<标准>\""));
    EXPECT_FALSE(Printed(L"是否要退出")) << "the table shown after a deletion is as loaded";
    EXPECT_FALSE(PathFileExistsW(TableFilePath(L"二号表")));
}

// The table counts as used because a row in the drawing carries its name. The refusal comes
// without a question, so no answer is queued, and the file must still exist afterwards.
TEST_F(TableStructDialogTest, ATableTheDrawingUsesIsNotDeleted) {
    WriteDefaultTableFile(TableFilePath(L"用表"), L"用表");
    addRow(1, {0, 0, 0}, L"用表");
    EXPECT_EQ(Run({Action(L"select", L"241", L"用表"), Action(L"click", L"253"), Action(L"click", L"IDCANCEL")}), RTNORM);
    EXPECT_TRUE(Printed(L"明细表'用表'已在当前图形中应用，不能删除。")) << currentTranscript().text();
    EXPECT_TRUE(PathFileExistsW(TableFilePath(L"用表")));
}

// No must put the list back on the standard table as well as keep the typed 9; otherwise the name
// shown and the values shown would belong to different tables. Yes loads 乙表 with its 5.5 and
// clears the change, so the dialog can then be left without a question.
TEST_F(TableStructDialogTest, SwitchingFromAChangedTableAsksFirst) {
    WriteDefaultTableFile(TableFilePath(L"乙表"), L"乙表");
    EXPECT_EQ(Run({Action(L"set", L"251", L"9"), Action(L"select", L"241", L"乙表"), Action(L"answer", L"", L"IDNO"),
                   Action(L"show", L"241"), Action(L"show", L"251"), Action(L"select", L"241", L"乙表"),
                   Action(L"answer", L"", L"IDYES"), Action(L"show", L"241"), Action(L"show", L"251"),
                   Action(L"click", L"IDCANCEL")}),
              RTNORM);
    const std::wstring text = currentTranscript().text();
    // The line break inside the searched text ties the name to the height displayed directly after
    // it, so the two are checked as a pair.
    EXPECT_NE(text.find(L"show 241: \"<标准>\"\n[Dialog] show 251: \"9\""), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"show 241: \"乙表\"\n[Dialog] show 251: \"5.5\""), std::wstring::npos) << text;
    EXPECT_EQ(text.find(L"是否要退出"), std::wstring::npos) << "a switch that loads clears the change";
}

// Rows 1 to 3 touch each other at 0, 5.5 and 11, so with height 7 they restack to 0, 7 and 14. Row
// 4 stands apart at x 200: it takes the new height but stays at y 30. Row 5 has no table name and
// must not be touched.
TEST_F(TableStructDialogTest, TheSavedTablesRowsAreRebuiltAndRestacked) {
    const AcDbObjectId a = addRow(1, {0, 0, 0});
    const AcDbObjectId b = addRow(2, {0, 5.5, 0});
    const AcDbObjectId c = addRow(3, {0, 11, 0}, L"<标准>", 2);
    const AcDbObjectId side = addRow(4, {200, 30, 0});
    const AcDbObjectId unnamed = addRow(5, {400, 0, 0}, L"");
    EXPECT_EQ(Run({Action(L"set", L"251", L"7"), Action(L"click", L"237")}), RTNORM);
    EXPECT_EQ(TableValue(L"<标准>", L"TableDefine", L"RowHeight"), L"7.000000");
    for (auto [id, y] : {std::pair{a, 0.0}, std::pair{b, 7.0}, std::pair{c, 14.0}, std::pair{side, 30.0}}) {
        const TableRowParam block = rowBlock(id);
        EXPECT_DOUBLE_EQ(block.ptBase0.y, y);
        EXPECT_DOUBLE_EQ(block.dRowHeight, 7);
    }
    EXPECT_EQ(rowBlock(c).iTextColor, 7) << "a title row takes the title text colour";
    // The 2 is row 2's own value for the field 序号, set when the row was added. Rebuilding the
    // cells from the new definition must not lose it.
    EXPECT_NE(rowBlock(b).sColumnDetail.Find(L"{[序号]|2|8.0000|1|1}"), -1) << rowBlock(b).sColumnDetail.GetString();
    EXPECT_DOUBLE_EQ(rowBlock(unnamed).dRowHeight, 5.5) << "a row without a table name is not the standard table's";
}

// Columns 2 to 100 have titles of more than 200 characters, which makes over 19,800 characters in
// titles alone. The save still writes the file and closes with OK, but the rows must not be
// rebuilt from a definition the drawing does not hold.
TEST_F(TableStructDialogTest, RowsStayAsTheyWereWhenTheDefinitionCannotBeStored) {
    // A table whose definition is more than the drawing's point can carry.
    const CString path = TableFilePath(L"大表");
    WriteDefaultTableFile(path, L"大表");
    // The count is raised to match the keys written below. ColDef1 is left as the default file has
    // it, so the first column is still a shown number column and passes the save's check.
    WriteProfileString(path, L"TableDefine", L"ColumnNums", L"100");
    for (int i = 2; i <= 100; ++i) {
        CString key, column;
        key.Format(L"ColDef%d", i);
        column.Format(L"%s%d|10|0|NULL|1", std::wstring(200, L'x').c_str(), i);
        WriteProfileString(path, L"ColumnDefine", key, column);
    }
    const AcDbObjectId a = addRow(1, {0, 0, 0}, L"大表");
    const AcDbObjectId b = addRow(2, {0, 5.5, 0}, L"大表");
    EXPECT_EQ(Run({Action(L"select", L"241", L"大表"), Action(L"set", L"251", L"7"), Action(L"click", L"237")}), RTNORM);
    EXPECT_TRUE(Printed(L"closed with 1")) << currentTranscript().text();
    EXPECT_EQ(TableValue(L"大表", L"TableDefine", L"RowHeight"), L"7.000000") << "the file is written";
    // The filter selects points that carry extended data of the table-definition application; an
    // empty result means that no definition was left in the drawing.
    EXPECT_TRUE(selectAll(acutBuildList(RTDXF0, L"POINT", -3, 1001, kTableDefineApp, 0)).isEmpty());
    EXPECT_DOUBLE_EQ(rowBlock(b).dRowHeight, 5.5);
    EXPECT_DOUBLE_EQ(rowBlock(b).ptBase0.y, 5.5);
    EXPECT_EQ(rowBlock(a).sColumnDetail.Find(L"xxxx"), -1);
}

// The dialog that takes the structure from a drawn row as it opens (the button is hidden)
// and notes, as it is left, what it shows.
class ExtractingTableStruct : public CDLGTableStruct {
public:
    std::vector<std::wstring> cells;
    std::wstring table;
    // Starting at -1 keeps a value that was never noted apart from a real 0, which is an expected
    // result for the horizontal lines.
    int textColour = -1, cellStyle = -1, showHLines = -1, showClassName = -1, modified = -1;
    double rowHeight = 0;

protected:
    BOOL OnInitDialog() override {
        // The base class must run first, because the extraction fills the grid and the combos that
        // it sets up.
        CDLGTableStruct::OnInitDialog();
        OnExtractFromDrawing();
        return TRUE;
    }
    void OnCancel() override {
        // Row 0 is the grid's heading and column 0 is skipped. The six cells noted are title,
        // width, horizontal and vertical alignment, field and shown.
        for (int r = 1; r < m_pGrid->GetRowCount(); ++r) {
            std::wstring line;
            for (int c = 1; c < 7; ++c) line += std::wstring(m_pGrid->GetItemText(r, c).GetString()) + L"|";
            cells.push_back(line);
        }
        CString name;
        m_comboTableName.GetWindowText(name);
        table = name.GetString();
        textColour = m_comboText.GetColorIndex();
        cellStyle = m_nCellStyle;
        showHLines = m_bShowHLines;
        showClassName = m_bShowClassName;
        modified = m_bModified;
        rowHeight = m_dRowHeight;
        // Cleared after it has been noted, because the base class would otherwise ask whether to
        // leave and no answer is queued.
        m_bModified = 0;
        CDLGTableStruct::OnCancel();
    }
};

// The row's block is altered by hand so that it differs from its table file. The second cell's
// content has no brackets and is still taken as the field 名称, while 图号 is not among the fields
// offered and shows empty. The titles follow the position in the file, so the third one reads 名称
// whatever the cell holds.
TEST_F(TableStructDialogTest, TheStructureTakenFromADrawnRow) {
    const AcDbObjectId row = addRow(1, {0, 0, 0});
    CZRVDimEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, row, AcDb::kForWrite), Acad::eOk);
    TableRowParam block;
    entity->GetTableRowParam(block);
    block.sColumnDetail = L"{[序号]|1|8.0000|21|1}{名称|轴|44.5000|31|0}{[图号]|y|40.0000|2|1}";
    block.iColumns = 3;
    // A line colour of -1 means the line is not shown, so the check box goes off. The text has no
    // such switch, so its -3 becomes 256 instead.
    block.iHLineColor = -1;
    block.iTextColor = -3;
    block.iFlagCell = 2;
    block.sFlag = L"1";
    block.dRowHeight = 6;
    entity->SetTableRowParam(block);
    // The entity is open for writing and has to be closed before the dialog loads the same row.
    entity->close();

    currentInputQueue().push(PickOf(row));
    ExtractingTableStruct dialog;
    dialog.DoModal();
    EXPECT_EQ(dialog.cells, (std::vector<std::wstring>{L"序号|8|居中|下对齐|序号|显示|", L"代号|44.5|居中|居中|名称|不显示|",
                                                       L"名称|40|右对齐|居中||显示|"}))
        << "titles from the table file; a field outside the list stays empty";
    EXPECT_EQ(dialog.table, L"<标准>");
    EXPECT_EQ(dialog.textColour, 256) << "a colour outside 0-256 shows as by layer";
    EXPECT_EQ(dialog.cellStyle, 2);
    EXPECT_EQ(dialog.showHLines, 0);
    EXPECT_EQ(dialog.showClassName, 1);
    EXPECT_EQ(dialog.modified, 1);
    EXPECT_DOUBLE_EQ(dialog.rowHeight, 6);

    currentTranscript().clear();
    // A cancelled pick ends the extraction before anything is taken over, so the eight standard
    // columns remain.
    currentInputQueue().push(InputEntry::makeCancel());
    ExtractingTableStruct nothing;
    nothing.DoModal();
    EXPECT_TRUE(Printed(L"[提取明细表] 未选择到明细表。")) << currentTranscript().text();
    EXPECT_EQ(nothing.cells.size(), 8u) << "the standard table as it was";
}

// The dialog that measures the width of column 2 as it opens, as a double-click inside the
// width cell's editor does, and notes the cell and whether it is shown again.
class MeasuringTableStruct : public CDLGTableStruct {
public:
    std::wstring width;
    bool shown = false;

protected:
    BOOL OnInitDialog() override {
        CDLGTableStruct::OnInitDialog();
        // The handler is called with null arguments, so the cell to fill has to be given
        // beforehand as the grid's focus: row 2, column 2, the width of the second column.
        m_pGrid->SetFocusCell(2, 2);
        OnGridEditDblClick(nullptr, nullptr);
        width = m_pGrid->GetItemText(2, 2).GetString();
        // The dialog is hidden while points are picked; this notes that it came back, after a
        // cancelled pick as well.
        shown = IsWindowVisible() != FALSE;
        return TRUE;
    }
};

// 12.34567 is rounded to four decimals and 25.4 loses its zeros. Cancelling leaves the 40 that the
// standard table gives its second column.
TEST_F(TableStructDialogTest, AWidthMeasuredInTheDrawing) {
    for (auto [answer, expected] : {std::pair{InputEntry::makeNumber(25.4), L"25.4"},
                                    std::pair{InputEntry::makeNumber(12.34567), L"12.3457"},
                                    std::pair{InputEntry::makeCancel(), L"40"}}) {
        currentTranscript().clear();
        currentInputQueue().clear();
        currentInputQueue().push(answer);
        MeasuringTableStruct dialog;
        dialog.DoModal();
        EXPECT_EQ(dialog.width, expected);
        EXPECT_TRUE(dialog.shown);
        EXPECT_TRUE(Printed(L"请从屏幕点取两点确定距离:")) << currentTranscript().text();
    }
}

// 30 also loses its decimal point: 30.0000 becomes 30, not "30." with the point left over.
TEST(MeasuredWidth, FourDecimalsWithoutTrailingZeros) {
    EXPECT_EQ(MeasuredWidthText(12.34567), L"12.3457");
    EXPECT_EQ(MeasuredWidthText(30), L"30");
    EXPECT_EQ(MeasuredWidthText(25.4), L"25.4");
}

}  // namespace
