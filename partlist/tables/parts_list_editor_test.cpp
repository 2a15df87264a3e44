// The parts-list editor run with queued actions on drawings of balloons and rows: the
// kinds of lines and their colours, shared numbers and the link made on loading; the
// check column with Shift; moving, swapping and deleting lines; the stable sort and the
// renumbering; the context menu's removed and greyed items; the ways out with unsaved
// edits; saved column widths and window place; the pictures of the editor and of the
// general dialog.
#include "partlist/tables/parts_list_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "draftlib/profile_settings.h"
#include "ed/progress_meter.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/frame/upkeep_flags.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/balloon_rows.h"
#include "partlist/lists/parts_list_command.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_rows_generation.h"
#include "partlist/tables/parts_list_common_dialog.h"
#include "partlist/tables/parts_list_editor_test_fixture.h"
#include "annocore/entity/balloon_row_lookups.h"
#include "widgets/test_resources.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/text_files.h"
#include "win/system_metrics.h"

namespace {

const COLORREF kNormal = GetSysColor(COLOR_WINDOWTEXT);

TEST_F(PartsListEditorTest, LinesShowRowsAndBalloonItemsInTheirColoursAndLinkAnUnlinkedRowOfTheirNumber) {
    const std::vector<AcDbObjectId> linked = Balloons(2);                 // 1, 2 with rows
    RowsFor(linked);
    const AcDbObjectId unlinkedRow = addStandardRow(3, 3, L"<标准>", {300, 20, 0}, [](CKVDoRevTableRow& r) {
        r.SetCellValue(L"序号", L"3");
        r.SetCellValue(L"名称", L"垫圈");
    });
    const AcDbObjectId third = makeBalloon(L"序号=3|名称=垫圈", {80, 20, 0}, {80, 60, 0});  // links row 3
    addStandardRow(9, 4, L"<标准>", {300, 40, 0}, [](CKVDoRevTableRow& r) { r.SetCellValue(L"序号", L"9"); });
    makeBalloon(L"序号=5|名称=销", {100, 20, 0}, {100, 60, 0});        // no row
    makeBalloon(L"序号=5|名称=销", {120, 20, 0}, {120, 60, 0});        // the same number
    const std::string picture = Picture("parts_list_editor_236.png");

    WatchedEditor dialog;
    // Both kinds of entries: the rows and the balloon items without a row.
    CStringArray classes;
    GenerateTableRows(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, dialog.entryIds, dialog.entryInfo, dialog.entryPos,
                      classes, 1);
    CStringArray offered;
    offered.Add(L"<标准>");
    dialog.SetClassList(offered);
    currentInputQueue().push(Action(L"picture", L"", winUtf8ToWide(picture).c_str()));
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    const GridState& s = dialog.left;
    ASSERT_EQ(s.text.size(), 5u) << "rows 1, 2, 3, 9 and one line for both balloons 5";
    struct Expected {
        const wchar_t* number;
        COLORREF colour;
    };
    const Expected lines[] = {{L"1", kNormal}, {L"2", kNormal}, {L"3", kNormal}, {L"5", kLineBalloonOnly},
                              {L"9", kLineNoBalloon}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.text[i][0], lines[i].number);
        EXPECT_EQ(s.numberColour[i], lines[i].colour);
        EXPECT_EQ(s.contentColour[i], lines[i].colour);
        EXPECT_EQ(s.checks[i], 0);
    }
    EXPECT_EQ(s.text[3][3], L"销") << "a balloon item's detail fills its line";
    const AcDbObjectIdArray links = linksOf(third);
    ASSERT_EQ(links.length(), 1);
    EXPECT_EQ(links[0], unlinkedRow) << "loading linked the balloon to the row of its number";
    AcDbObjectIdArray back;
    TableRowParam block;
    ASSERT_TRUE(ReadTableRowOf(unlinkedRow, block, back));
    EXPECT_TRUE(back.contains(third));
    EXPECT_GT(std::filesystem::exists(picture) ? std::filesystem::file_size(picture) : 0u, 2000u);
}

TEST_F(PartsListEditorTest, TheCheckColumnTogglesAndShiftFillsUpToTheFirstCheckedLineAbove) {
    Balloons(8);
    WatchedEditor dialog;
    Run(dialog, {Action(L"click", L"101", L"3,1"), Action(L"shiftclick", L"101", L"7,1"),  // 3 .. 7
                 Action(L"click", L"101", L"5,1"),                                        // 5 off
                 Action(L"click", L"101", L"8,2"), Action(L"click", L"101", L"8,1"),       // 8 alone
                 Action(L"click", L"101", L"1,1"), Action(L"shiftclick", L"101", L"2,1")}); // nothing above 1
    EXPECT_EQ(dialog.left.checks, (std::vector<int>{1, 1, 1, 1, 0, 1, 1, 1}));
}

TEST_F(PartsListEditorTest, MovesSwapsAndRefusalsKeepNumbersAndBookkeepingInTheirLines) {
    Balloons(5);
    struct Case {
        const char* name;
        std::vector<InputEntry> actions;
        std::vector<std::wstring> names;  // column 3 afterwards
        std::vector<int> checks;
        const wchar_t* message;
    };
    const std::vector<Case> cases = {
        {"up", {Action(L"click", L"101", L"3,1"), Action(L"click", L"101", L"4,1"), Action(L"click", L"275")},
         {L"零件1", L"零件3", L"零件4", L"零件2", L"零件5"}, {0, 1, 1, 0, 0}, nullptr},
        {"down", {Action(L"click", L"101", L"2,1"), Action(L"click", L"276")},
         {L"零件1", L"零件3", L"零件2", L"零件4", L"零件5"}, {0, 0, 1, 0, 0}, nullptr},
        {"top stays", {Action(L"click", L"101", L"1,1"), Action(L"click", L"275")},
         {L"零件1", L"零件2", L"零件3", L"零件4", L"零件5"}, {1, 0, 0, 0, 0}, nullptr},
        {"gap", {Action(L"click", L"101", L"2,1"), Action(L"click", L"101", L"4,1"), Action(L"click", L"275")},
         {L"零件1", L"零件2", L"零件3", L"零件4", L"零件5"}, {0, 1, 0, 1, 0}, L"[移动明细表行] 选择要移动的多行没有连续。"},
        {"nothing checked", {Action(L"click", L"276")},
         {L"零件1", L"零件2", L"零件3", L"零件4", L"零件5"}, {0, 0, 0, 0, 0}, L"[移动明细表行] 请先选择要移动的行。"},
        {"swap", {Action(L"click", L"101", L"1,1"), Action(L"click", L"101", L"5,1"), Action(L"click", L"267")},
         {L"零件5", L"零件2", L"零件3", L"零件4", L"零件1"}, {1, 0, 0, 0, 1}, nullptr},
        {"swap one", {Action(L"click", L"101", L"1,1"), Action(L"click", L"267")},
         {L"零件1", L"零件2", L"零件3", L"零件4", L"零件5"}, {1, 0, 0, 0, 0},
         L"[序号明细表] 当前只选择了一行，请再选取一行才能实现互换内容。"},
        {"menu up", [] {
             std::vector<InputEntry> a = RightClick(4);
             a.push_back(Action(L"menu", L"", L"上移行"));
             return a;
         }(),
         {L"零件1", L"零件2", L"零件4", L"零件3", L"零件5"}, {0, 0, 0, 0, 0}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        currentTranscript().takeNew();
        WatchedEditor dialog;
        std::vector<InputEntry> actions = c.actions;
        actions.push_back(Action(L"click", L"IDCANCEL"));
        actions.push_back(Answer(L"IDNO"));
        Run(dialog, actions);
        EXPECT_EQ(dialog.left.Column(3), c.names);
        EXPECT_EQ(dialog.left.Column(0), (std::vector<std::wstring>{L"1", L"2", L"3", L"4", L"5"}));
        EXPECT_EQ(dialog.left.checks, c.checks);
        if (c.message) {
            EXPECT_TRUE(Printed(c.message)) << winWideToUtf8(currentTranscript().text());
        }
    }
}

TEST_F(PartsListEditorTest, DeletingCheckedLinkedLinesClosesTheContentsUpAndErasesNothing) {
    const std::vector<AcDbObjectId> balloons = Balloons(10);
    RowsFor(balloons);
    WatchedEditor dialog;
    Run(dialog, {Action(L"click", L"101", L"3,1"), Action(L"click", L"101", L"4,1"), Action(L"click", L"262"),
                 Answer(L"IDYES"), Answer(L"IDYES"), Action(L"click", L"IDCANCEL"), Answer(L"IDNO")});
    EXPECT_TRUE(Printed(L"[序号明细表] 共选择2行明细表，是否要删除?"));
    EXPECT_TRUE(Printed(L"选择2行已经生成序号标注的明细行，表中明细内容将被删除并用后面的明细内容代替\n是否继续?"));
    const std::vector<std::wstring> names = dialog.left.Column(3);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"零件1", L"零件2", L"零件5", L"零件6", L"零件7", L"零件8", L"零件9",
                                                L"零件10", L"", L""}));
    EXPECT_EQ(dialog.left.Column(0).size(), 10u);
    EXPECT_EQ(dialog.left.Column(0)[9], L"10");
    EXPECT_EQ(Rows().length(), 10) << "nothing erased, nothing generated";

    // Balloon-linked lines 3 and 5 without 4: refused.
    currentTranscript().takeNew();
    WatchedEditor again;
    Run(again, {Action(L"click", L"101", L"3,1"), Action(L"click", L"101", L"5,1"), Action(L"click", L"262"),
                Answer(L"IDYES")});
    EXPECT_TRUE(Printed(L"[删除明细表行] 不能删除多行不连续且已经生成序号标注的明细行。"));
    EXPECT_EQ(again.left.Column(3)[2], L"零件3");
}

TEST_F(PartsListEditorTest, DeletingALineWithoutBalloonErasesItsRowAndGeneratesAgain) {
    RowsFor(Balloons(2));
    const AcDbObjectId typed = addStandardRow(7, 3, L"<标准>", {300, 11, 0}, [](CKVDoRevTableRow& r) {
        r.SetCellValue(L"序号", L"7");
    });
    makeBalloon(L"序号=8|名称=销", {100, 20, 0}, {100, 60, 0});  // balloon only: stays
    WatchedEditor dialog;
    // The rows alone are the entries, so the balloon only line comes from a re-reading.
    Run(dialog, {Action(L"click", L"259"), Action(L"click", L"101", L"3,1"), Action(L"click", L"101", L"4,1"),
                 Action(L"click", L"262"), Answer(L"IDYES"), Answer(L"IDYES")});
    EXPECT_TRUE(Printed(L"选择1行尚未生成明细行的序号标注，表中行将被直接删除，如果确实要删除此序号标注，请回到图面中删除\n"
                        L"选择1行没有序号标注的明细行，表中行及图面中已经生成的明细行将被直接删除\n是否继续?"));
    AcDbEntity* entity = nullptr;
    EXPECT_NE(acdbOpenObject(entity, typed, AcDb::kForRead), Acad::eOk) << "the row without balloon is erased";
    EXPECT_EQ(Rows().length(), 2);
    EXPECT_EQ(dialog.left.Column(0), (std::vector<std::wstring>{L"1", L"2"}));
    EXPECT_EQ(selectAll(acutBuildList(1, L"_ZRV_REG_DOREV", 0)).length(), 3) << "no balloon is erased";
}

TEST_F(PartsListEditorTest, SortingMovesOnlyNumberedLinesByTheIntegerPartAndTellsOnlyWhenSomethingMoved) {
    const wchar_t* numbers[] = {L"3", L"", L"1", L"A", L"2.9", L"2"};
    for (int i = 0; i < 6; ++i) {
        const CString number = numbers[i];
        addStandardRow(i + 1, i + 1, L"<标准>", {300, 11.0 * i, 0}, [&](CKVDoRevTableRow& r) {
            r.SetCellValue(L"序号", number.IsEmpty() ? CString(L"NULL") : number);
            r.SetCellValue(L"名称", L"件" + number);
        });
    }
    WatchedEditor dialog;
    Run(dialog, {Action(L"click", L"101", L"1,1"), Action(L"click", L"271"), Action(L"click", L"271"),
                 Action(L"click", L"IDCANCEL"), Answer(L"IDNO")});
    ASSERT_EQ(dialog.loaded.Column(0), (std::vector<std::wstring>{L"3", L"", L"1", L"A", L"2.9", L"2"}));
    EXPECT_EQ(dialog.left.Column(0), (std::vector<std::wstring>{L"1", L"", L"2.9", L"A", L"2", L"3"}));
    EXPECT_EQ(dialog.left.Column(3), (std::vector<std::wstring>{L"件1", L"件", L"件2.9", L"件A", L"件2", L"件3"}));
    EXPECT_EQ(dialog.left.checks, (std::vector<int>{0, 0, 0, 0, 0, 1})) << "the check went with its line";
    const std::wstring said = currentTranscript().text();
    const size_t first = said.find(L"[明细表排序] 明细表已经重排，请点取[生成明细表]按钮更新图纸。");
    ASSERT_NE(first, std::wstring::npos);
    EXPECT_EQ(said.find(L"[明细表排序]", first + 1), std::wstring::npos) << "a sorted grid sorts silently";
}

TEST_F(PartsListEditorTest, RenumberingFromAStartNumberAndChangingTheNumberOfALineWithoutBalloon) {
    RowsFor(Balloons(2));
    addStandardRow(0, 3, L"<标准>", {300, 22, 0});
    makeBalloon(L"序号=7|名称=销", {100, 20, 0}, {100, 60, 0});
    WatchedEditor dialog;
    Run(dialog, {Action(L"click", L"259"), Action(L"click", L"263"), Action(L"set", L"299", L"5"),
                 Action(L"click", L"IDOK"), Action(L"click", L"IDCANCEL"), Answer(L"IDNO")});
    // The numbered lines (linked 1 and 2, balloon-only 7) take 5, 6, 7 in grid order; the
    // empty row without balloon stays empty.
    const std::vector<std::wstring> after = dialog.left.Column(0);
    ASSERT_EQ(after.size(), 4u);
    std::vector<std::wstring> numbered;
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i].empty()) continue;
        numbered.push_back(after[i]);
    }
    EXPECT_EQ(numbered, (std::vector<std::wstring>{L"5", L"6", L"7"}));
    EXPECT_EQ(std::count(after.begin(), after.end(), L""), 1);
}

TEST_F(PartsListEditorTest, TheContextMenuRemovesAndGreysItemsByTheLinesAndAnInsertOpensTheSeam) {
    Balloons(2);
    WatchedEditor dialog;
    std::vector<InputEntry> actions = RightClick(1);
    actions.push_back(Action(L"menu", L"", L"插入行"));         // removed: balloon numbers exist
    for (const InputEntry& e : RightClick(1)) actions.push_back(e);
    actions.push_back(Action(L"menu", L"", L"粘贴一行内容"));   // greyed: nothing copied
    for (const InputEntry& e : RightClick(2)) actions.push_back(e);
    actions.push_back(Action(L"menu", L"", L"修改空行行号"));   // removed: not a line without balloon
    for (const InputEntry& e : RightClick(2)) actions.push_back(e);
    actions.push_back(Action(L"menu", L"", L"插入空行"));       // offered: makes a typed line
    actions.push_back(InputEntry::makePoint(300, 10));          // the new list's corner
    actions.push_back(InputEntry::makeEnter());
    Run(dialog, actions);
    const std::wstring said = currentTranscript().text();
    for (const wchar_t* refused : {L"[menu] 插入行 (refused)", L"[menu] 粘贴一行内容 (refused)", L"[menu] 修改空行行号 (refused)"})
        EXPECT_NE(said.find(refused), std::wstring::npos) << winWideToUtf8(refused);
    EXPECT_NE(said.find(L"[menu] 插入空行"), std::wstring::npos);
    EXPECT_EQ(said.find(L"[menu] 插入空行 (refused)"), std::wstring::npos);
    // The empty line was generated at once: a row without balloon at line 2's place.
    EXPECT_EQ(dialog.left.Column(0).size(), 3u);
    EXPECT_EQ(Rows().length(), 3);
}

TEST_F(PartsListEditorTest, UnsavedEditsOnTheWayOutAreGeneratedDroppedOrKept) {
    struct Case {
        const char* name;
        std::vector<InputEntry> leave;
        INT_PTR result;
        int mode;
        int rows;
    };
    const std::vector<Case> cases = {
        {"exit yes", {Action(L"click", L"IDCANCEL"), Answer(L"IDYES")}, IDOK, 0, 2},
        {"exit no", {Action(L"click", L"IDCANCEL"), Answer(L"IDNO")}, IDCANCEL, -1, 0},
        {"esc keeps", {Action(L"cancel", L""), Answer(L"IDCANCEL"), Action(L"click", L"IDCANCEL"), Answer(L"IDNO")},
         IDCANCEL, -1, 0},
        {"close yes", {Action(L"close", L""), Answer(L"IDYES")}, IDOK, -1, 2},
        {"close no", {Action(L"close", L""), Answer(L"IDNO")}, IDCANCEL, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eraseBalloonsAndRows();
        Balloons(2);
        currentTranscript().takeNew();
        CDLGXHTableDetail dialog;
        std::vector<InputEntry> actions = {Action(L"set", L"101", L"2,5 Q235")};
        actions.insert(actions.end(), c.leave.begin(), c.leave.end());
        EXPECT_EQ(Run(dialog, actions), c.result);
        EXPECT_EQ(dialog.iResultMode, c.mode);
        EXPECT_EQ(Rows().length(), c.rows);
        EXPECT_TRUE(Printed(L"[序号明细表] 明细表内容已经修改,是否更新?"));
        if (c.rows > 0) {
            EXPECT_EQ(dialog.resultRowIds.length(), 2);
            EXPECT_EQ(dialog.iTableExistedResult, 0) << "a new list";
            CKVDoRevTableRow second;
            ASSERT_EQ(second.LoadFromId(dialog.resultRowIds[1]), RTNORM);
            EXPECT_EQ(second.GetCellValue(L"[材料]"), CString(L"Q235"));
        }
    }
}

TEST_F(PartsListEditorTest, AnUpdateStacksNewRowsOnTheListAndLinksThemToTheirBalloonsBothWays) {
    RowsFor(Balloons(3), 2.0);  // a list of a frame at scale 2
    const AcDbObjectId fourth = makeBalloon(L"序号=4|名称=螺母", {100, 20, 0}, {100, 60, 0});
    CKVDoRevTableDefine standard;
    ASSERT_EQ(standard.Load(L"<标准>"), RTNORM);
    const double h = 2 * standard.dRowHeight;
    CDLGXHTableDetail dialog;
    dialog.dScale = 2;
    // Re-read (balloon 4 joins as a line of its own), append a typed line (generated at
    // once, the dialog staying open), then generate and close.
    hostResetProgressMeter();
    EXPECT_EQ(Run(dialog, {Action(L"click", L"259"), Action(L"click", L"266"), Action(L"click", L"260")}), IDOK);
    // Each generation shows its meter over the lines and restores the status bar.
    std::vector<std::wstring> meters;
    for (const ProgressMeterEvent& e : hostProgressMeterEvents())
        if (e.kind == ProgressMeterEvent::Kind::Show) meters.push_back(e.label + L" " + std::to_wstring(e.maxPos));
    EXPECT_EQ(meters, (std::vector<std::wstring>{L"更新明细表... 5", L"更新明细表... 5"}));
    EXPECT_FALSE(hostProgressMeter().shown);
    EXPECT_EQ(dialog.iResultMode, 0);
    EXPECT_EQ(dialog.iTableExistedResult, 1);
    ASSERT_EQ(dialog.resultRowIds.length(), 5);
    std::vector<double> heights;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const TableRowParam row = rowBlock(dialog.resultRowIds[i]);
        EXPECT_EQ(row.iShow, i + 1) << "rows in grid order";
        CZRVDimEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, dialog.resultRowIds[i], AcDb::kForRead), Acad::eOk);
        heights.push_back(entity->GetPosition().y);
        entity->close();
    }
    const AcDbObjectIdArray links = linksOf(fourth);
    ASSERT_EQ(links.length(), 1);
    EXPECT_EQ(links[0], dialog.resultRowIds[3]) << "the balloon links its new row";
    AcDbObjectIdArray back;
    TableRowParam made;
    ASSERT_TRUE(ReadTableRowOf(links[0], made, back));
    EXPECT_TRUE(back.contains(fourth)) << "and the row its balloon";
    EXPECT_EQ(made.sFlag.Mid(1, 1), CString(L"0")) << "the list grows upward";
    EXPECT_NEAR(heights[3] - heights[2], h, 1e-9) << "the new row stands on the list";
    const TableRowParam typed = rowBlock(dialog.resultRowIds[4]);
    EXPECT_EQ(typed.iRowType, 1);
    EXPECT_EQ(typed.sFlag, CString(L"01"));
    EXPECT_NEAR(typed.dRowHeight, h, 1e-9) << "a typed row takes the drawing scale";
    EXPECT_NEAR(heights[4] - heights[3], h, 1e-9);
}

TEST_F(PartsListEditorTest, ColumnWidthsAndTheWindowPlaceAreKeptBetweenRuns) {
    const CString settings = userSettingsFile();
    WriteProfileInt(settings, L"DoRevTableWidth", L"Columns", 3);
    WriteProfileInt(settings, L"DoRevTableWidth", L"ColWidth0", 55);
    WriteProfileInt(settings, L"DoRevTableWidth", L"ColWidth1", 0);
    WriteProfileInt(settings, L"DoRevTableWidth", L"ColWidth2", 77);
    Balloons(1);
    {
        WatchedEditor dialog;
        Run(dialog, {});
        EXPECT_EQ(dialog.colWidths.GetSize(), 3);
    }
    int columns = 0, width0 = 0, width2 = 0;
    ReadProfileInt(settings, L"DoRevTableWidth", L"Columns", columns);
    ReadProfileInt(settings, L"DoRevTableWidth", L"ColWidth0", width0);
    ReadProfileInt(settings, L"DoRevTableWidth", L"ColWidth2", width2);
    EXPECT_EQ(columns, 8) << "one key per table-definition column";
    EXPECT_EQ(width0, 55);
    EXPECT_EQ(width2, 77);
    const CString places = GetUserDataFolderPart() + L"\\WinPos.ini";
    int w = 0, h = 0, left = -1;
    EXPECT_EQ(ReadProfileInt(places, L"PARTLIST_CDLGXHTableDetail", L"WIDTH", w), 0);
    EXPECT_EQ(ReadProfileInt(places, L"PARTLIST_CDLGXHTableDetail", L"HEIGHT", h), 0);
    EXPECT_EQ(ReadProfileInt(places, L"PARTLIST_CDLGXHTableDetail", L"Left", left), 0);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    int otherColumns = -1;
    EXPECT_NE(ReadProfileInt(settings, L"DoRevTableCommonWidth", L"Columns", otherColumns), 0)
        << "the general dialog keeps its own widths";
}

TEST_F(PartsListEditorTest, TheGeneralDialogShowsTheStandardClassWithoutTheEditorsExtras) {
    Balloons(3);
    const std::string picture = Picture("parts_list_common_341.png");
    Watched<CDLGXHTableCommon> dialog;
    std::vector<InputEntry> actions = {Action(L"picture", L"", winUtf8ToWide(picture).c_str())};
    for (const InputEntry& e : RightClick(1)) actions.push_back(e);
    actions.push_back(Action(L"menu", L"", L"提取标准件"));   // always removed here
    for (const InputEntry& e : RightClick(1)) actions.push_back(e);
    actions.push_back(Action(L"menu", L"", L"追加空行"));     // no operation here: left out
    Run(dialog, actions);
    EXPECT_TRUE(Printed(L"[menu] 提取标准件 (refused)"));
    EXPECT_TRUE(Printed(L"[menu] 追加空行 (refused)"));
    EXPECT_EQ(dialog.left.Column(0), (std::vector<std::wstring>{L"1", L"2", L"3"}));
    EXPECT_EQ(dialog.sClassName, CString(L"<标准>"));
    EXPECT_TRUE(dialog.vStackDir.isEqualTo(AcGeVector3d(0, -1, 0))) << "fewer than two rows keep the downward default";
    EXPECT_GT(std::filesystem::exists(picture) ? std::filesystem::file_size(picture) : 0u, 2000u);
}

TEST_F(PartsListEditorTest, TheElectricalCommandListsThroughTheGeneralDialogFromAnUpperLeftCorner) {
    Balloons(2);
    for (const InputEntry& e : {Action(L"set", L"101", L"1,3 继电器"), Action(L"click", L"260"),
                                InputEntry::makePoint(100, 300), InputEntry::makeEnter()})
        currentInputQueue().push(e);
    EXPECT_EQ(ZrvVHMXB_ELEC(), RTNORM);
    currentInputQueue().clear();
    EXPECT_TRUE(Printed(L"[Dialog] 明细表 closed with 1"));
    EXPECT_TRUE(Printed(L"请点取一个起点(明细表左上角点)"));
    const AcDbObjectIdArray rows = Rows();
    ASSERT_EQ(rows.length(), 2);
    double top = -1e9, left = 1e9;
    bool typedName = false;
    for (int i = 0; i < rows.length(); ++i) {
        const TableRowParam row = rowBlock(rows[i]);
        top = std::max(top, row.ptBase3.y);
        left = std::min(left, row.ptBase0.x);
        CKVDoRevTableRow record;
        record.LoadFromId(rows[i]);
        typedName = typedName || record.GetCellValue(L"[名称]") == CString(L"继电器");
    }
    EXPECT_NEAR(top, 300, 1e-9);
    EXPECT_NEAR(left, 100, 1e-9);
    EXPECT_TRUE(typedName) << "line 1's typed name reached its row";
}

TEST_F(PartsListEditorTest, EnterMovesTheFocusAlongTheLineThenToTheNextLine) {
    Balloons(3);
    struct Case {
        const wchar_t* from;
        CCellID to;
    };
    // Eight table columns: grid columns 2 .. 8 after the number and the check column.
    for (const Case& c : {Case{L"1,3", CCellID(1, 4)}, Case{L"2,8", CCellID(3, 2)}, Case{L"3,8", CCellID(3, 8)}}) {
        SCOPED_TRACE(winWideToUtf8(c.from));
        WatchedEditor dialog;
        Run(dialog, {Action(L"focus", L"101", c.from), Action(L"key", L"Enter"), Action(L"click", L"IDCANCEL"),
                     Answer(L"IDNO")});
        EXPECT_EQ(dialog.focusAtLeave, c.to);
        EXPECT_EQ(dialog.iModified, 0) << "the edit the Enter started was asked about and dropped";
    }
}

TEST_F(PartsListEditorTest, SwitchingTheClassWithUnsavedEditsAsksFirst) {
    Balloons(2);
    const AcDbObjectId shaft = makeBalloon(L"序号=1|名称=轴", {100, 20, 0}, {100, 60, 0});
    CZRVDimEntity* balloon = nullptr;
    ASSERT_EQ(acdbOpenObject(balloon, shaft, AcDb::kForWrite), Acad::eOk);
    DoRevParam p;
    balloon->GetDoRevParam(p);
    p.sClassName = L"轴组件";
    balloon->SetDoRevParam(p);
    balloon->close();
    struct Case {
        const wchar_t* answer;
        const wchar_t* shown;
        size_t lines;
    };
    for (const Case& c : {Case{L"IDNO", L"<标准>", 2}, Case{L"IDYES", L"轴组件", 1}}) {
        SCOPED_TRACE(winWideToUtf8(c.answer));
        currentTranscript().clear();
        WatchedEditor dialog;
        CStringArray classes;
        GenerateTableRows(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, dialog.entryIds, dialog.entryInfo,
                          dialog.entryPos, classes, 1);
        CStringArray offered;
        offered.Add(L"<标准>");
        offered.Add(L"轴组件");
        dialog.SetClassList(offered);
        for (const InputEntry& e : {Action(L"set", L"101", L"1,3 改"), Action(L"select", L"241", L"轴组件"),
                                    Answer(c.answer), Action(L"click", L"IDCANCEL"), Answer(L"IDNO")})
            currentInputQueue().push(e);
        dialog.DoModal();
        currentInputQueue().clear();
        EXPECT_TRUE(Printed(L"[序号明细表] 明细表内容已经修改,切换另一个分类会使修改的内容丢失，是否继续?"));
        EXPECT_EQ(dialog.classAtLeave, CString(c.shown));
        EXPECT_EQ(dialog.left.text.size(), c.lines);
        EXPECT_EQ(Printed(L"请点取[生成明细表]按钮更新修改的内容。"), std::wstring(c.answer) == L"IDNO");
    }
}

TEST_F(PartsListEditorTest, ABalloonCreatedForARowWithoutOneIsLinkedToItBothWays) {
    const AcDbObjectId typed = addStandardRow(12, 1, L"<标准>", {300, 0, 0}, [](CKVDoRevTableRow& r) {
        r.SetCellValue(L"序号", L"12");
        r.SetCellValue(L"名称", L"垫片");
    });
    CDLGXHTableDetail dialog;
    // The hidden button's command: the single-balloon dialog, then the balloon's two points.
    Run(dialog, {Action(L"focus", L"101", L"1,3"), Action(L"menu", L"", L"269"), Action(L"click", L"240"),
                 InputEntry::makePoint(50, 50), InputEntry::makePoint(70, 80)});
    const AcDbObjectIdArray balloons = selectAll(acutBuildList(1, L"_ZRV_REG_DOREV", 0));
    ASSERT_EQ(balloons.length(), 1);
    CKVDoRev balloon;
    ASSERT_EQ(balloon.LoadFromId(balloons[0]), RTNORM);
    CString number;
    balloon.GetItemText(0, number);
    EXPECT_EQ(number, CString(L"12")) << "the line's number, not asked for";
    CString name;
    balloon.GetDetailValue(0, L"[名称]", name);
    EXPECT_EQ(name, CString(L"垫片"));
    const AcDbObjectIdArray links = linksOf(balloons[0]);
    ASSERT_EQ(links.length(), 1);
    EXPECT_EQ(links[0], typed);
    AcDbObjectIdArray back;
    TableRowParam row;
    ASSERT_TRUE(ReadTableRowOf(typed, row, back));
    EXPECT_EQ(back.length(), 1);
    EXPECT_TRUE(back.contains(balloons[0]));
    EXPECT_EQ(row.iRowType, 0);
    EXPECT_EQ(row.iDoRev, 12);
    CString detail;
    ReadProfileString(GetUserDataFolderPart() + L"\\ZRVKavel.ini", L"DimDoRev", L"sDoRevDetail", detail);
    EXPECT_EQ(detail, CString(L"{12|0|||[名称]=垫片|}"));
}

TEST_F(PartsListEditorTest, ABalloonForALineWithoutNumberRefusesZeroAndATakenNumber) {
    addStandardRow(0, 1, L"<标准>", {300, 0, 0}, [](CKVDoRevTableRow& r) { r.SetCellValue(L"序号", L"A"); });
    addStandardRow(7, 2, L"<标准>", {300, 20, 0}, [](CKVDoRevTableRow& r) { r.SetCellValue(L"序号", L"7"); });
    WatchedEditor look;
    Run(look, {});
    ASSERT_EQ(look.loaded.text.size(), 2u);
    const std::wstring line = look.loaded.text[0][0] == L"A" ? L"1,3" : L"2,3";
    currentTranscript().clear();
    CDLGXHTableDetail dialog;
    Run(dialog, {Action(L"focus", L"101", line.c_str()), Action(L"menu", L"", L"269"), Action(L"set", L"201", L"0"),
                 Action(L"click", L"IDOK"), Action(L"menu", L"", L"269"), Action(L"set", L"201", L"7"),
                 Action(L"click", L"IDOK")});
    EXPECT_TRUE(Printed(L"[创建序号标注] 序号必须为大于0的整数。"));
    EXPECT_TRUE(Printed(L"[创建序号标注] 序号已经存在。"));
    EXPECT_EQ(selectAll(acutBuildList(1, L"_ZRV_REG_DOREV", 0)).length(), 0);
}

TEST_F(PartsListEditorTest, TheMergeBoxOfTwoClassesTakesTheCommandToTheMergedTable) {
    Balloons(2);
    const AcDbObjectId shaft = makeBalloon(L"序号=1|名称=轴", {100, 20, 0}, {100, 60, 0});
    CZRVDimEntity* balloon = nullptr;
    ASSERT_EQ(acdbOpenObject(balloon, shaft, AcDb::kForWrite), Acad::eOk);
    DoRevParam p;
    balloon->GetDoRevParam(p);
    p.sClassName = L"轴组件";
    balloon->SetDoRevParam(p);
    balloon->close();
    CStringArray offered, merged;
    Seams().mergeClassesDialog = [&](MergeClassesRun& run) {
        offered.Copy(run.classNames);
        run.chosen.Copy(run.classNames);
        return IDOK;
    };
    Seams().buildMergedClassTable = [&](const CStringArray& classes, int, const AcGePoint3d&, const AcGePoint3d&,
                                        AcDbObjectId, int layoutChoice, const CString&) {
        merged.Copy(classes);
        EXPECT_EQ(layoutChoice, 0);
    };
    for (const InputEntry& e : {Action(L"check", L"374"), Action(L"click", L"260")}) currentInputQueue().push(e);
    EXPECT_EQ(ZrvVHMXB(), RTNORM);
    currentInputQueue().clear();
    EXPECT_EQ(offered.GetSize(), 2);
    EXPECT_EQ(merged.GetSize(), 2);
    int unite = 0;
    EXPECT_EQ(ReadProfileInt(userSettingsFile(), L"ClassTableUnion", L"Union", unite), 0);
    EXPECT_EQ(unite, 1);
}

// A structure file that gives no columns (empty, binary, cut short before its columns, a
// negative column count, or written in UTF-8 without a mark, which would give garbled
// titles) is told on opening and on generating, and no row is made.
TEST_F(PartsListEditorTest, AStructureWithoutColumnsIsToldAndGeneratesNothing) {
    const CString path = GetTableStandardFolder() + L"\\标准.tbl";
    std::string original;
    ASSERT_TRUE(winReadFileBytes(path.GetString(), original));
    const std::wstring text = winDecodeText(original);
    const size_t count = text.find(L"ColumnNums=");
    const size_t columns = text.find(L"[ColumnDefine]");
    ASSERT_NE(count, std::wstring::npos);
    ASSERT_NE(columns, std::wstring::npos);
    const std::wstring negative = text.substr(0, count) + L"ColumnNums=-3" + text.substr(text.find(L"\r\n", count));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {{"empty", ""},
                 {"binary", std::string("\0\x13\x9c\xff\x01zz\x80\0\xe9", 10)},
                 {"cut short", winWideToAnsi(text.substr(0, columns))},
                 {"negative count", winWideToAnsi(negative)},
                 {"UTF-8", winWideToUtf8(text)}};
    Balloons(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(winWriteFileBytes(path.GetString(), c.bytes));
        currentTranscript().takeNew();
        WatchedEditor dialog;
        Run(dialog, {Action(L"click", L"260"), Action(L"click", L"IDCANCEL"), Answer(L"IDNO")});
        const std::wstring said = currentTranscript().takeNew();
        const size_t told = said.find(L"未定义标题栏列。");
        ASSERT_NE(told, std::wstring::npos) << winWideToUtf8(said);
        EXPECT_NE(said.find(L"未定义标题栏列。", told + 1), std::wstring::npos) << "told again on generating";
        EXPECT_EQ(Rows().length(), 0);
    }
    ASSERT_TRUE(winWriteFileBytes(path.GetString(), original));
    // The file as it was gives its columns again.
    currentTranscript().takeNew();
    WatchedEditor dialog;
    Run(dialog, {Action(L"click", L"IDCANCEL"), Answer(L"IDNO")});
    EXPECT_EQ(currentTranscript().takeNew().find(L"未定义标题栏列。"), std::wstring::npos);
    EXPECT_FALSE(dialog.loaded.text.empty());
}

}  // namespace
