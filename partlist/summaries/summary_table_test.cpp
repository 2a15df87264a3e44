// The summary table dialog and its two commands in the module's own drawing: the tables
// of the authored summary file, the rows made on OK with their columns and empty rows,
// the layout kept per table, the failures of a missing or broken summary file, and the
// page layout of C:ZRVVHSCHZB with its settings put back.
#include "partlist/summaries/summary_table_dialog.h"

#include <gtest/gtest.h>

#include "ads/find_file.h"
#include "draftlib/profile_settings.h"
#include "partlist/layout/layout_settings.h"
#include "partlist/summaries/summary_files.h"
#include "partlist/summaries/summary_test_fixture.h"
#include "win/shell.h"

namespace {

class SummaryTableTest : public SummaryTest {
protected:
    CString layoutFile() const { return winPathFromNative((userData() / "HuiZongBiao.ini").string()).c_str(); }
    // Runs the dialog on the folder with the actions; its result.
    INT_PTR run(CDLGHuiZongBiao& dialog, const CString& folder, std::initializer_list<InputEntry> actions) {
        for (const InputEntry& a : actions) currentInputQueue().push(a);
        dialog.m_folder = folder;
        return dialog.DoModal();
    }
};

TEST_F(SummaryTableTest, OkTurnsTheTableIntoRowsWithItsColumnsAndFillsTheLastSegment) {
    const CString folder = assemblyFolder("Pump", "Pump.xml");
    CDLGHuiZongBiao dialog;
    ASSERT_EQ(run(dialog, folder,
                  {Action(L"select", L"242", L"零件汇总"), Action(L"set", L"348", L"5"), Action(L"set", L"349", L"0"),
                   Action(L"check", L"347"), Action(L"click", L"IDOK")}),
              IDOK);
    EXPECT_TRUE(Printed((L"[Dialog] 生成汇总表  " + folder).GetString()));
    // Three data rows, then 5 - 3 empty rows; stacked down from the origin.
    ASSERT_EQ(dialog.m_createdRows.length(), 5);
    const wchar_t* names[] = {L"泵体", L"泵盖 A", L"NULL", L"NULL", L"NULL"};
    for (int i = 0; i < 5; ++i) {
        const TableRowParam row = rowBlock(dialog.m_createdRows[i]);
        EXPECT_EQ(row.iShow, i < 3 ? i + 1 : i - 3) << i;
        EXPECT_EQ(row.sClassName, CString(L"<标准>"));
        EXPECT_NEAR(row.ptBase0.y, -i * row.dRowHeight, 1e-9) << i;
        EXPECT_EQ(cellsOf(dialog.m_createdRows[i])[L"名称"], names[i]) << i << ": a row attribute spelled name fills nothing";
    }
    auto first = cellsOf(dialog.m_createdRows[0]);
    EXPECT_EQ(first[L"代号"], L"P-01");
    EXPECT_EQ(first[L"数量"], L"1");
    EXPECT_EQ(first[L"备注"], L"铸件");
    EXPECT_EQ(cellsOf(dialog.m_createdRows[1])[L"备注"], L"NULL") << "an empty cell";
    // Widths and alignments from the options: 80 for a width of 0 or one never closed.
    auto whole = cellsOf(dialog.m_createdRows[0], -1);
    EXPECT_EQ(whole[L"代号"], L"代号|P-01|30.0000|0|1");
    EXPECT_EQ(whole[L"名称"], L"名称|泵体|40.0000|1|1");
    EXPECT_EQ(whole[L"数量"], L"数量|1|80.0000|2|1");
    EXPECT_EQ(whole[L"备注"], L"备注|铸件|80.0000|0|1");
    // The table's layout kept in its section; the folder remembered.
    CString value;
    for (auto [key, expected] : {std::pair{L"FirstRow", L"5"}, {L"OtherRow", L"0"}, {L"AddEmptyRow", L"1"},
                                 {L"Direction", L"1"}, {L"Alignment", L"1"}, {L"LayoutDist", L"0"}}) {
        ReadProfileString(layoutFile(), L"零件汇总", key, value);
        EXPECT_EQ(value, CString(expected)) << winWideToUtf8(key);
    }
    EXPECT_EQ(ReadActiveSummaryFolder(), folder);
}

TEST_F(SummaryTableTest, TheTablesAreListedSortedAndEachKeepsItsOwnLayout) {
    const CString folder = assemblyFolder("Pump.A1", "Pump.xml");
    WriteProfileString(layoutFile(), L"零件汇总", L"Direction", L"2");
    WriteProfileString(layoutFile(), L"零件汇总", L"AddEmptyRow", L"2");
    WriteProfileString(layoutFile(), L"零件汇总", L"Alignment", L"0");
    WriteProfileString(layoutFile(), L"零件汇总", L"LayoutDist", L"12");
    // A header drawing that moved: the file of its name on the search path is taken.
    WriteProfileString(layoutFile(), L"零件汇总", L"FileTitleMain", L"C:\\gone\\图纸外第一段表头.dwg");
    WriteProfileString(layoutFile(), L"零件汇总", L"FileTitleOther", L"C:\\gone\\nowhere.dwg");
    CDLGHuiZongBiao dialog;
    ASSERT_EQ(run(dialog, folder,
                  {Action(L"show", L"242"), Action(L"select", L"242", L"零件汇总"), Action(L"show", L"339"),
                   Action(L"click", L"IDOK")}),
              IDOK);
    EXPECT_TRUE(Printed(L"[Dialog] show 242: \"图纸目录\"")) << "the first of the sorted list is loaded on opening";
    EXPECT_TRUE(Printed(L"[Dialog] show 339: \"12\""));
    EXPECT_EQ(dialog.m_bottomUp, 0) << "Direction 2 is bottom to top";
    EXPECT_EQ(dialog.m_vertical, 0);
    EXPECT_EQ(dialog.m_addEmptyRows, 0) << "AddEmptyRow 2 leaves the box clear";
    EXPECT_EQ(dialog.m_createdRows.length(), 3);
    ACHAR found[1024] = {0};
    ASSERT_EQ(acedFindFile(L"图纸外第一段表头.dwg", found, 1024), RTNORM);
    EXPECT_EQ(dialog.m_firstHeader, CString(found));
    EXPECT_EQ(dialog.m_otherHeader, CString());
}

TEST_F(SummaryTableTest, AMissingOrBrokenSummaryFileLeavesTheListAndGridEmpty) {
    // No summary file: the title asks for one; OK makes the empty rows alone, when asked.
    const CString empty = folderOf("Empty");
    CDLGHuiZongBiao none;
    ASSERT_EQ(run(none, empty, {Action(L"set", L"348", L"4"), Action(L"check", L"347"), Action(L"click", L"IDOK")}),
              IDOK);
    EXPECT_TRUE(Printed(L"[Dialog] 生成汇总表，请先打开装配汇总项目"));
    EXPECT_EQ(none.m_createdRows.length(), 4);
    EXPECT_FALSE(std::filesystem::exists(userData() / "HuiZongBiao.ini")) << "no table, no settings";
    // A file that is no XML: the loader's message in a box titled 错误.
    const CString broken = folderOf("Broken");
    writeFile(installCopy / "Broken" / "Broken.xml", "<Summary><Option>");
    CDLGHuiZongBiao bad;
    ASSERT_EQ(run(bad, broken, {Action(L"answer", L"", L"IDOK"), Action(L"click", L"IDCANCEL")}), IDCANCEL);
    EXPECT_TRUE(Printed(L"[错误] 无法载入xml文件"));
    EXPECT_EQ(bad.m_createdRows.length(), 0);
}

TEST_F(SummaryTableTest, SummatorStartsOnTheProjectFolderOnlyWhenItIsInstalled) {
    winClearLaunchRecords();
    resbuf* result = nullptr;
    ASSERT_EQ(hostCallDefunFunction(L"C:ZRVVHHZB", nullptr, &result), RTNORM);
    acutRelRb(result);
    EXPECT_TRUE(winShellRequests().empty()) << "no program, nothing started";
    std::filesystem::create_directories(support() / "HuiZongBiao");
    writeFile(support() / "HuiZongBiao" / "Summator.exe", "");
    const CString folder = assemblyFolder("Pump", "Pump.xml");
    WriteActiveSummaryFolder(folder);
    ASSERT_EQ(hostCallDefunFunction(L"C:ZRVVHHZB", nullptr, &result), RTNORM);
    acutRelRb(result);
    ASSERT_EQ(winShellRequests().size(), 1u);
    EXPECT_EQ(winShellRequests()[0].verb, L"open");
    EXPECT_EQ(winShellRequests()[0].parameters, folder.GetString()) << "the folder unquoted, as the whole parameter";
    EXPECT_NE(winShellRequests()[0].file.find(L"HuiZongBiao\\Summator.exe"), std::wstring::npos);
}

TEST_F(SummaryTableTest, TheCommandLaysTheRowsOutOnPagesExplodesThemAndPutsTheLayoutBack) {
    const CString folder = assemblyFolder("Pump", "Pump.xml");
    WriteActiveSummaryFolder(folder);
    WriteLayoutInt(L"FirstRow", 30);
    WriteLayoutString(L"FileTitleMain_out", L"head.dwg");
    for (const InputEntry& a : {Action(L"select", L"242", L"零件汇总"), Action(L"set", L"348", L"2"),
                                Action(L"set", L"349", L"2"), Action(L"check", L"347"), Action(L"click", L"IDOK")})
        currentInputQueue().push(a);
    currentInputQueue().push(InputEntry::makePoint(1000, 0));
    resbuf* result = nullptr;
    ASSERT_EQ(hostCallDefunFunction(L"C:ZRVVHSCHZB", nullptr, &result), RTNORM);
    acutRelRb(result);
    EXPECT_TRUE(Printed(L"请点取第一页插入点"));
    EXPECT_TRUE(rowEntities().isEmpty()) << "every row, the dialog's empty ones too, is exploded";
    const AcDbObjectIdArray inserts = modelSpace([](AcDbObjectId id) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
        const bool reference = entity->isKindOf(AcDbBlockReference::desc());
        entity->close();
        return reference;
    });
    EXPECT_EQ(inserts.length(), 4) << "3 data rows and 1 empty row, each one block reference on the pages";
    EXPECT_EQ(ReadLayoutInt(L"FirstRow", 0), 30);
    EXPECT_EQ(ReadLayoutString(L"FileTitleMain_out"), CString(L"head.dwg"));
    CString absent;
    EXPECT_NE(ReadProfileString(TableLayoutSettingsFile(), L"TableLayout", L"OtherRow", absent), 0)
        << "a key absent before is absent again";

    // Cancelled: nothing made, nothing written.
    currentInputQueue().push(Action(L"click", L"IDCANCEL"));
    ASSERT_EQ(hostCallDefunFunction(L"C:ZRVVHSCHZB", nullptr, &result), RTNORM);
    acutRelRb(result);
    EXPECT_TRUE(rowEntities().isEmpty());
}

}  // namespace
