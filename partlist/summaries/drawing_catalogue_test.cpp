// The drawing catalogue: the cells of its lines (the catalogue sheet's codes, the
// drawings' numbers and sheet counts), the setter of one cell field, and C:TZML in the
// module's own drawing: the authored summary's catalogue on two pages with their title
// blocks numbered, and its failures.
#include "partlist/summaries/drawing_catalogue.h"

#include <gtest/gtest.h>

#include "draftlib/profile_settings.h"
#include "rx/dynamic_linker.h"
#include "partlist/layout/layout_settings.h"
#include "partlist/model/table_define.h"
#include "partlist/summaries/summary_test_fixture.h"
#include "win/code_pages.h"

namespace {

// Tests the catalogue on two levels. The first tests build cell texts straight from a small table
// definition and compare them with exact strings, without running the command. The later ones run
// the command through the host with a summary file in a project folder, a queued click for the
// dialog and a settings entry for the chosen folder, then inspect the row entities, LISP symbols,
// printed text and title data it leaves behind. The definition helper serves both levels: passed
// directly in the first, saved as a table file for the command in the second.
CKVDoRevTableDefine CatalogueDefine(bool withColumns = true) {
    CKVDoRevTableDefine define;
    define.sTableName = L"图样目录";
    // The size text comes from the second and fifth pieces: "图号|40|0||1" gives "40|1" and
    // "备件管理号|25|0||0" gives "25|0". The third piece plays no part in it, as the 0 in 图号 shows.
    if (withColumns)
        for (const wchar_t* column : {L"序号|8|1|序号|1", L"图号|40|0||1", L"名称|50|0||1", L"幅面|10|1||1",
                                      L"自然张数|12|1||1", L"备件管理号|25|0||0", L"备注|20|0||1"})
            define.asColumns.Add(column);
    define.iColumnNums = static_cast<int>(define.asColumns.GetSize());
    return define;
}

CStringArray Texts(std::initializer_list<const wchar_t*> items) {
    CStringArray texts;
    for (const wchar_t* item : items) texts.Add(item);
    return texts;
}

TEST(DrawingCatalogue, TheSheetLineIsMadeFromTheFirstDrawing) {
    const CatalogueColumns columns(CatalogueDefine());
    CString name, number;
    // The attribute Other has no column title, so its value x must not appear in the line.
    EXPECT_EQ(CatalogueSheetDetail(columns, Texts({L"Code", L"Name", L"PaperType", L"Other"}),
                                   Texts({L"ABC-00", L"泵", L"A1", L"x"}), name, number),
              CString(L"{[序号]|1|8|1}{[图号]|ABC-00 TM|40|1}{[名称]|泵 图样目录|50|1}{[幅面]|A4|10|1}"
                      L"{[自然张数]|1|12|1}{[备件管理号]||25|0}{[备注]||20|1}"));
    // The title block gets the plain name and number, without the suffixes that the cells carry.
    EXPECT_EQ(name, CString(L"泵"));
    EXPECT_EQ(number, CString(L"ABC-00"));
    // The bracketed tail is cut off, and "TM" then follows without the space that a number without
    // brackets gets.
    CatalogueSheetDetail(columns, Texts({L"Code"}), Texts({L"ABC-00(A)"}), name, number);
    EXPECT_EQ(number, CString(L"ABC-00"));
    EXPECT_NE(CatalogueSheetDetail(columns, Texts({L"Code"}), Texts({L"ABC-00(A)"}), name, number)
                  .Find(L"{[图号]|ABC-00TM|"), -1);
}

TEST(DrawingCatalogue, DrawingLinesCountASheetOnlyWithAPaperSize) {
    const CatalogueColumns columns(CatalogueDefine());
    // The paper size alone decides the sheet count: A2 gives 1, a blank size leaves the cell
    // empty.
    struct Case {
        const wchar_t* paper;
        const wchar_t* sheets;
    } cases[] = {{L"A2", L"{[自然张数]|1|12|1}"}, {L"", L"{[自然张数]||12|1}"}};
    for (const Case& c : cases) {
        const CString detail =
            CatalogueDrawingDetail(columns, Texts({L"Code", L"PaperType"}), Texts({L"ABC-01", c.paper}), 3);
        // Only the beginning is compared here, because the paper cell that follows differs between
        // the cases.
        const CString start = L"{[序号]|3|8|1}{[图号]|ABC-01|40|1}";
        EXPECT_EQ(detail.Left(start.GetLength()), start) << winWideToUtf8(detail.GetString());
        EXPECT_NE(detail.Find(c.sheets), -1) << winWideToUtf8(detail.GetString());
    }
    // Without a definition the number and the tails take the default size, the rest no cell.
    const CatalogueColumns bare(CatalogueDefine(false));
    EXPECT_EQ(CatalogueDrawingDetail(bare, Texts({L"Code", L"PaperType"}), Texts({L"ABC-01", L"A2"}), 2),
              CString(L"{[序号]|2|8.000000|1}{[自然张数]||8.000000|1}{[备件管理号]||8.000000|1}{[备注]||8.000000|1}"));
}

TEST(DrawingCatalogue, SetColumnDetailValueChangesOneFieldOfTheFirstMatchingCell) {
    // Field 0 is the title, 1 the value and 2 the width. In the first case just the first 自然张数
    // group changes, and the second one keeps its 1.
    struct Case {
        const wchar_t* detail;
        const wchar_t* title;
        int field;
        const wchar_t* expected;
    } cases[] = {
        {L"{[序号]|1|8}{[自然张数]|1|12|1}{[自然张数]|1}", L"自然张数", 1, L"{[序号]|1|8}{[自然张数]|4|12|1}{[自然张数]|1}"},
        {L"{名称|a|3}", L"名称", 2, L"{名称|a|X}"},
        {L"{[备注]}", L"备注", 1, L"{[备注]}"},  // too few fields
        {L"{[备注]|x}", L"备", 1, L"{[备注]|x}"},  // titles compare exactly
        {L"no groups", L"备注", 1, L"no groups"},
    };
    for (const Case& c : cases) {
        CString detail = c.detail;
        SetColumnDetailValue(detail, c.title, c.field == 2 ? L"X" : L"4", c.field);
        EXPECT_EQ(detail, CString(c.expected)) << winWideToUtf8(c.detail);
    }
}

class DrawingCatalogueCommandTest : public SummaryTest {
protected:
    CString publishFile() const { return winPathFromNative((support() / "ZRVKavel.ini").string()).c_str(); }
    // The click is queued before the call, because the dialog opens while the command is running.
    // The folder is not picked in the dialog but placed in LastDir, the entry the command reads
    // afterwards.
    void runCatalogue(const CString& folder, bool confirm = true) {
        WriteProfileString(publishFile(), L"Publish", L"LastDir", folder);
        currentInputQueue().push(Action(L"click", confirm ? L"IDOK" : L"IDCANCEL"));
        resbuf* result = nullptr;
        ASSERT_EQ(hostCallDefunFunction(L"C:TZML", nullptr, &result), RTNORM);
        acutRelRb(result);
    }
    // A symbol holding nil counts as not set, which is the state the command leaves its page
    // symbols in.
    static bool Symbol(const wchar_t* name) {
        resbuf* value = nullptr;
        const bool set = acedGetSym(name, &value) == RTNORM && value && value->restype != RTNIL;
        acutRelRb(value);
        return set;
    }
};

TEST_F(DrawingCatalogueCommandTest, TheCatalogueGoesOnPagesWithNumberedTitleBlocks) {
    CKVDoRevTableDefine define = CatalogueDefine();
    define.SaveToFile(TableFilePath(L"图样目录"));
    WriteLayoutString(L"FileTitleMain_out", L"A3");
    WriteLayoutString(L"FileTitleOther_out", L"A3");
    // Two rows on the first page and two on the others spread the four catalogue rows over exactly
    // two pages, on which the counts expected below rest.
    WriteLayoutInt(L"FirstRow", 2);
    WriteLayoutInt(L"OtherRow", 2);
    const CString folder = assemblyFolder("Pump", "Pump.xml");
    ASSERT_EQ(acedArxUnload(L"draftcmd24.arx"), RTNORM);
    runCatalogue(folder);
    CString value;
    ReadProfileString(publishFile(), L"Publish", L"WindowText", value);
    EXPECT_EQ(value, CString(L"图纸目录"));

    // The catalogue sheet and the three drawings; the sheet counts the pages and itself.
    const AcDbObjectIdArray rows = rowEntities();
    // Must stop the test on a mismatch, since the checks below index up to the fourth row.
    ASSERT_EQ(rows.length(), 4);
    std::vector<std::map<std::wstring, std::wstring>> cells;
    for (int i = 0; i < rows.length(); ++i) cells.push_back(cellsOf(rows[i]));
    // Sorted by the number as an integer, so the checks do not depend on the order in which the
    // entities are found. A row with a blank number would make stoi throw.
    std::sort(cells.begin(), cells.end(), [](auto& a, auto& b) { return std::stoi(a[L"序号"]) < std::stoi(b[L"序号"]); });
    EXPECT_EQ(cells[0][L"图号"], L"ABC-00 TM");
    EXPECT_EQ(cells[0][L"名称"], L"泵 图样目录");
    EXPECT_EQ(cells[0][L"幅面"], L"A4");
    EXPECT_EQ(cells[0][L"自然张数"], L"3") << "two pages and the catalogue sheet";
    EXPECT_EQ(cells[1][L"图号"], L"ABC-00");
    EXPECT_EQ(cells[1][L"自然张数"], L"1");
    EXPECT_EQ(cells[3][L"序号"], L"4");
    EXPECT_EQ(cells[3][L"自然张数"], L"") << "a drawing without paper size";
    EXPECT_EQ(rowBlock(rows[0]).sTableName, CString(L"图样目录"));
    EXPECT_EQ(rowBlock(rows[0]).sClassName, CString(L"标准"));
    CString handle;
    EXPECT_TRUE(CKVDoRevTableDefine().FindPoint(L"图样目录", handle)) << "the definition is stored in the drawing";

    // The title fill is handed each page's values in title_table.dat; with the drafting
    // module unloaded the file keeps the last page's.
    const std::string dat = readFile(support() / "title_table.dat");
    // The total here is 2 while the catalogue row says 3: title blocks count the laid-out pages
    // and leave out the catalogue sheet.
    EXPECT_EQ(winAnsiToWide(dat), L"名称   内容\r\n名称\r\n泵\r\n图号\r\nABC-00\r\n共几页\r\n2\r\n第几页\r\n2\r\n比例\r\n1:1\r\n");
    EXPECT_FALSE(Symbol(L"ZrvMxbPage"));
    EXPECT_FALSE(Symbol(L"ZrvMxbPageBorder"));
    EXPECT_FALSE(Symbol(L"Zrv_Btl_Edit_Data"));
}

// A folder typed with forward slashes, and one ending in a slash, is the same folder.
TEST_F(DrawingCatalogueCommandTest, AFolderTypedWithSlashesIsFound) {
    CatalogueDefine().SaveToFile(TableFilePath(L"图样目录"));
    CString folder = assemblyFolder("Pump", "Pump.xml");
    // All separators are turned round and one more is added at the end, so a single run covers
    // both the replacement and the trimming.
    folder.Replace(L'\\', L'/');
    runCatalogue(folder + L"/");
    EXPECT_FALSE(Printed(L"没有图纸目录数据文件")) << winWideToUtf8(currentTranscript().text());
    EXPECT_EQ(rowEntities().length(), 4);
}

// Without page drawings chosen the missing drawing is told once, not for each page kind.
TEST_F(DrawingCatalogueCommandTest, NoPageDrawingChosenIsToldOnce) {
    CatalogueDefine().SaveToFile(TableFilePath(L"图样目录"));
    WriteLayoutString(L"FileTitleMain_out", L"");
    WriteLayoutString(L"FileTitleOther_out", L"");
    // Emptied first, so that the search for a second message sees nothing but this run's text.
    currentTranscript().clear();
    runCatalogue(assemblyFolder("Pump", "Pump.xml"));
    const std::wstring said = currentTranscript().text();
    const size_t at = said.find(L"未找到文件 .dwg");
    EXPECT_NE(at, std::wstring::npos) << winWideToUtf8(said);
    EXPECT_EQ(said.find(L"未找到文件", at + 1), std::wstring::npos) << winWideToUtf8(said);
    // The rows are still drawn when the page drawing cannot be found.
    EXPECT_EQ(rowEntities().length(), 4);
}

TEST_F(DrawingCatalogueCommandTest, NoFolderNoSummaryFileOrACancelledDialogDrawNothing) {
    // LastDir is empty as well, so a command that ignored the cancelled dialog would give itself
    // away by the message about missing data.
    runCatalogue(L"", false);
    EXPECT_FALSE(Printed(L"没有图纸目录数据")) << "cancelled: quiet";
    runCatalogue(folderOf("Empty"));
    // The line break at the start belongs to the printed form of the message; the alert shows it
    // without one.
    EXPECT_TRUE(Printed(L"\n没有图纸目录数据文件：")) << currentTranscript().text().size();
    // A folder without drawings' table: no rows, the (empty) pages still laid out.
    const CString parts = folderOf("Parts");
    // The table's name is not one the catalogue looks for, so the walk succeeds without making a
    // row and the command goes on to the layout.
    writeFile(installCopy / "Parts" / "Parts.xml",
              "<S><Option><TableData><NodeTableData TableName=\"零件\"/></TableData></Option></S>");
    runCatalogue(parts);
    EXPECT_TRUE(rowEntities().isEmpty());
}

}  // namespace
