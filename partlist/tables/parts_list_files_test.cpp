// The parts-list editors' files with queued actions: the export-format and import
// dialogs on their own (the format choice, every reading route, re-splitting, titles),
// each export format written byte for byte, round trips of parts-list files and
// workbooks that restore the grid, a generated .xls workbook imported through libfreexl,
// the two import modes in a table of cases, files that cannot be created, and a line
// filled from another drawing's title block.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/testing/python_check.h"
#include "draftlib/profile_settings.h"
#include "partlist/dialogs/dialog_command_test_fixture.h"
#include "partlist/dialogs/spreadsheet_exchange.h"
#include "partlist/dialogs/table_export_dialog.h"
#include "partlist/dialogs/table_import_dialog.h"
#include "partlist/extraction/extraction_test_fixture.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/frame/upkeep_flags.h"
#include "partlist/lists/parts_list_command.h"
#include "partlist/model/table_rows_generation.h"
#include "partlist/tables/grid_export.h"
#include "partlist/tables/parts_list_common_dialog.h"
#include "partlist/tables/parts_list_editor.h"
#include "spreadsheet/sheet_reader.h"
#include "spreadsheet/sheet_writer.h"
#include "widgets/test_resources.h"
#include "win/code_pages.h"
#include "win/full_disk_folder.h"
#include "win/test_folder.h"

namespace {

using Lines = std::vector<std::vector<std::wstring>>;

// SUITE_BINARY_DIR must be set in the environment: getenv gives null for an unset variable, and a
// std::string must not be built from null.
std::string Picture(const char* name) { return std::string(std::getenv("SUITE_BINARY_DIR")) + "/" + name; }

// The same condition holds for SUITE_SOURCE_DIR. The relative path is appended after a slash, so
// it is given without a leading one.
std::string SourceScript(const char* relative) { return std::string(std::getenv("SUITE_SOURCE_DIR")) + "/" + relative; }

// Every row of the grid, the title row first, every column.
Lines Cells(CGridCtrl* grid) {
    // The result keeps the grid's own indexes, [row][column]. The check column therefore counts:
    // 序号 is 0, the check column 1, 名称 3, 材料 5 and 备注 8, which are the indexes the tests use.
    Lines lines;
    for (int r = 0; r < grid->GetRowCount(); ++r) {
        std::vector<std::wstring> line;
        for (int c = 0; c < grid->GetColumnCount(); ++c) line.push_back(grid->GetItemText(r, c).GetString());
        lines.push_back(line);
    }
    return lines;
}

// The editor (or the general dialog) that keeps its grid and line colours as it is left.
template <class Base>
class Kept : public Base {
public:
    // Texts copied out of the grid, title row at index 0, so that a test can compare them after
    // DoModal has returned.
    Lines left;
    std::vector<COLORREF> colours;
    // -1 marks that no leave has been seen yet; the first OnCancel replaces it with the dialog's
    // iModified.
    int modifiedAtLeave = -1;

protected:
    void OnCancel() override {
        // The first call alone records. A second one would append every colour again, and colours
        // would no longer run parallel to the rows of left.
        if (modifiedAtLeave < 0) {
            left = Cells(this->m_pGrid);
            // The colour of the number cell stands for the whole line. The title row is included,
            // so data line i, counted from 0, is colours[i + 1].
            for (int r = 0; r < this->m_pGrid->GetRowCount(); ++r) colours.push_back(this->m_pGrid->GetItemFgColour(r, 0));
            modifiedAtLeave = this->iModified;
        }
        // The base comes last so that the grid is read before the base acts on the cancel.
        Base::OnCancel();
    }
};

// Fixture for whole editing sessions. ExportTo and ImportFrom build lists of actions, Run queues
// them and opens the dialog, Kept records the grid as the dialog is left, and Printed searches the
// messages shown. The input queue and the transcript are shared by all dialogs of a session, so
// the order of the actions must match the order in which the dialogs ask for them.
class PartsListFilesTest : public ExtractionTest {
protected:
    void SetUp() override {
        ExtractionTest::SetUp();
        // Queue and transcript outlive a single test, so both start empty here; otherwise a
        // leftover action or an old message could decide the outcome.
        currentInputQueue().clear();
        currentTranscript().clear();
        setBitmapResourceFolder(PartlistInstance(), PartlistTestResources::Folder());
        resources.emplace();
    }
    void TearDown() override {
        // The resource scope ends before the base is torn down, in the reverse order of SetUp.
        resources.reset();
        // A failed ASSERT leaves a test early, and actions it had queued would otherwise be taken
        // by the next dialog.
        currentInputQueue().clear();
        ExtractionTest::TearDown();
    }
    // Balloons numbered 1 .. n named 零件k.
    static void Balloons(int n) {
        // Balloon k stands at x = 20k, so k = 2 gives 序号=2|名称=零件2 at x = 40. The numbers start at
        // 1 on each call; a test that calls this repeatedly has to erase the earlier balloons or
        // the numbers repeat. With n = 0 the list stays empty.
        for (int k = 1; k <= n; ++k)
            makeBalloon(L"序号=" + std::to_wstring(k) + L"|名称=零件" + std::to_wstring(k), {20.0 * k, 20, 0},
                        {20.0 * k, 60, 0});
    }
    // The editor of the whole drawing for the standard class, run with the actions and
    // left with the exit button when they have not ended it.
    template <class Dialog>
    static void Run(Dialog& dialog, const std::vector<InputEntry>& actions) {
        CStringArray classes;
        // The dialog's own entry members are handed over before DoModal, so the session opens with
        // the balloons present at this moment; balloons have to be made before Run.
        GenerateTableRows(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, dialog.entryIds, dialog.entryInfo,
                          dialog.entryPos, classes, 1);
        CStringArray offered;
        offered.Add(L"<标准>");
        dialog.SetClassList(offered);
        // DoModal does not return until the dialog has closed, so the actions are all queued
        // beforehand. Dialogs opened from the editor take theirs from the same queue.
        for (const InputEntry& e : actions) currentInputQueue().push(e);
        dialog.DoModal();
        // Actions the session did not take are dropped, so that a following Run starts with its
        // own.
        currentInputQueue().clear();
    }
    static Lines Edited(const std::vector<InputEntry>& actions) {
        // The lines are recorded in Kept::OnCancel; a session ended in another way would hand back
        // an empty result, without even the title row.
        Kept<CDLGXHTableDetail> editor;
        Run(editor, actions);
        return editor.left;
    }
    // Searches everything shown since the transcript was last cleared. A check that something was
    // not printed thus covers all earlier exports or imports of the test too.
    static bool Printed(const std::wstring& text) { return currentTranscript().text().find(text) != std::wstring::npos; }
    static InputEntry Path(const std::wstring& path) { return InputEntry::makeText(path); }
    // Export in the format of the box (315, 312 or 313) to the path.
    static std::vector<InputEntry> ExportTo(const wchar_t* format, const std::wstring& path,
                                            std::vector<InputEntry> options = {}) {
        // The export dialog is answered first and the save dialog second, because OnExport asks
        // for the path once the format is known. If the target exists, the caller has to add an
        // Enter for the overwrite prompt that follows the path.
        std::vector<InputEntry> actions = {Action(L"click", L"264"), Action(L"click", format)};
        actions.insert(actions.end(), options.begin(), options.end());
        actions.push_back(Action(L"click", L"IDOK"));
        actions.push_back(Path(path));
        return actions;
    }
    // Import of the file with the import dialog's actions before its OK.
    static std::vector<InputEntry> ImportFrom(const std::wstring& path, std::vector<InputEntry> options = {}) {
        // Here the path comes first: OnImport opens the file dialog before the import dialog.
        // Without options the import appends and takes the first line as titles; box 322 chooses
        // replacing by number, and unticking 324 makes the titles an ordinary row.
        std::vector<InputEntry> actions = {Action(L"click", L"273"), Path(path)};
        actions.insert(actions.end(), options.begin(), options.end());
        actions.push_back(Action(L"click", L"IDOK"));
        return actions;
    }
    static void Append(std::vector<InputEntry>& to, const std::vector<InputEntry>& more) {
        to.insert(to.end(), more.begin(), more.end());
    }
    static std::string Bytes(const std::string& native) {
        // Binary mode keeps the CR LF pairs visible to the comparison. A missing file reads as an
        // empty string, so comparing with expected text fails for it as well.
        std::ifstream in(native, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void WriteGbk(const std::string& native, const std::wstring& text) {
        // Nothing is added or converted but the code page, so a case decides itself between LF and
        // CR LF. The temporary stream closes at the end of the statement, and the file is complete
        // before a dialog opens it.
        std::ofstream(native, std::ios::binary) << winWideToAnsi(text);
    }
    TestFolder folder;
    // Optional, so that the scope can begin after the base SetUp and end before the base TearDown
    // instead of living as long as the fixture object.
    std::optional<PartlistResourceScope> resources;
};

// ---- the export dialog

class ExportChoices : public CDLGTableExport {
public:
    // accessEnabled starts as true although false is expected throughout, so the test fails if
    // OnOK never ran.
    bool separatorsEnabled = false, accessEnabled = true;

protected:
    void OnOK() override {
        // The states are read before the base handles OK, as the child windows are gone once
        // DoModal has returned. Comma and TAB must both be enabled to count.
        separatorsEnabled = GetDlgItem(IDC_EXPORT_COMMA)->IsWindowEnabled() && GetDlgItem(IDC_EXPORT_TAB)->IsWindowEnabled();
        accessEnabled = GetDlgItem(IDC_EXPORT_ACCESS)->IsWindowEnabled();
        CDLGTableExport::OnOK();
    }
};

// OnExport looks at m_text, then m_mxb, then m_excel, and acts on the first that is set, so the
// boxes have to exclude one another. Clicking 315 again while it is chosen must leave it chosen,
// or OK would export nothing.
TEST_F(PartsListFilesTest, ExportFormatsActAsOneChoiceAndOnlyTextTakesASeparator) {
    struct Case {
        const char* what;
        std::vector<InputEntry> actions;
        // Expected flags after OK; one of the three is 1 in each case.
        int mxb, text, excel;
        // The separator is expected in the other formats too, where it stays at the comma;
        // OnExport passes it on for text alone.
        const wchar_t* separator;
        bool separatorsEnabled;
    } cases[] = {
        {"at start", {}, 1, 0, 0, L",", false},
        {"text", {Action(L"click", L"312")}, 0, 1, 0, L",", true},
        {"text, then the spreadsheet", {Action(L"click", L"312"), Action(L"click", L"313")}, 0, 0, 1, L",", false},
        {"the chosen box clicked again", {Action(L"click", L"315"), Action(L"click", L"315")}, 1, 0, 0, L",", false},
        {"the database box cannot be chosen", {Action(L"click", L"314")}, 1, 0, 0, L",", false},
        {"TAB", {Action(L"click", L"312"), Action(L"click", L"318")}, 0, 1, 0, L"\t", true},
        {"blank", {Action(L"click", L"312"), Action(L"click", L"317")}, 0, 1, 0, L" ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExportChoices dialog;
        for (const InputEntry& e : c.actions) currentInputQueue().push(e);
        // The picture is asked for ahead of IDOK, while the dialog is still open, and shows it as
        // it first appears.
        if (std::string(c.what) == "at start")
            currentInputQueue().push(Action(L"picture", L"", winUtf8ToWide(Picture("table_export_290.png")).c_str()));
        currentInputQueue().push(Action(L"click", L"IDOK"));
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_mxb, c.mxb);
        EXPECT_EQ(dialog.m_text, c.text);
        EXPECT_EQ(dialog.m_excel, c.excel);
        EXPECT_EQ(dialog.m_access, 0);
        EXPECT_EQ(dialog.m_separator, CString(c.separator));
        EXPECT_EQ(dialog.separatorsEnabled, c.separatorsEnabled);
        EXPECT_FALSE(dialog.accessEnabled);
    }
}

// ---- the import dialog

class ImportRun : public CDLGTableImport {
public:
    bool separatorsEnabled = false;

protected:
    void OnOK() override {
        // One separator box stands for the group here; like the export state it is read while the
        // dialog's windows exist.
        separatorsEnabled = GetDlgItem(IDC_IMPORT_COMMA)->IsWindowEnabled() != FALSE;
        CDLGTableImport::OnOK();
    }
};

// The dialog hands its result over as one flat list of cells, row after row, together with the row
// and column counts. The cases check the choice of separator, the padding of short rows and the
// result when there is nothing to read.
TEST_F(PartsListFilesTest, ImportReadsEachRouteIntoTitlesAndRowsOfEqualWidth) {
    const std::string native = folder.native();
    // The upper-case extension checks that the route is chosen without regard to case. The empty
    // second row is to be left out, and the "|" inside 调质|淬火 has to become a blank because "|"
    // separates the cells of the exchange file.
    ASSERT_EQ(WriteTextSheet(folder.path(L"list.XLSX"), L"zrvmxb",
                             {{L"序号", L"名称", L"数量", L"备注"}, {}, {L"1", L"轴", L"", L"调质|淬火"}}),
              SheetWriteStatus::kWritten);
    const PythonCheckRun made = runPythonCheck(SourceScript("shared/spreadsheet/testdata/make_xls.py"), {native + "/old.xls"});
    ASSERT_EQ(made.code, 0) << made.output;
    const std::vector<InputEntry> titlesOff = {Action(L"uncheck", L"324")};
    struct Case {
        const char* what;
        const wchar_t* name;
        const wchar_t* content;  // written in GBK; null: the file is made above or missing
        // Box numbers belong to their dialog: 317 is TAB in this dialog but the blank in the
        // export dialog.
        std::vector<InputEntry> actions;
        // Empty where the title box is unticked or the file gives no rows.
        std::vector<std::wstring> titles;
        Lines rows;
        bool separatorsEnabled;
    } cases[] = {
        {"a comma in the first line splits every line at commas", L"a.txt", L"序号,名称,备注\n1\t轴,钢\n", {},
         {L"序号", L"名称", L"备注"}, {{L"1\t轴", L"钢", L""}}, true},
        {"neither comma nor TAB: blanks, runs as one", L"b.txt", L"序号  名称 数量\n1 轴\n", {},
         {L"序号", L"名称", L"数量"}, {{L"1", L"轴", L""}}, true},
        {"a TAB and a blank without comma: TAB", L"c.txt", L"序号\t名 称\n1\t轴\n", {}, {L"序号", L"名 称"},
         {{L"1", L"轴"}}, true},
        {"the TAB radio splits a comma file again", L"d.txt", L"1,2\t3\n4\t5\n", {Action(L"click", L"317"), titlesOff[0]},
         {}, {{L"1,2", L"3"}, {L"4", L"5"}}, true},
        {"a line without the separator gives an empty row", L"e.txt", L"a,b\nalone\n", {}, {L"a", L"b"}, {{L"", L""}},
         true},
        {"titles off: every line a row", L"f.txt", L"x,y\n1,2\n3,4\n", titlesOff, {},
         {{L"x", L"y"}, {L"1", L"2"}, {L"3", L"4"}}, true},
        {"a parts-list file loses its first line, whatever it holds", L"g.MXB", L"anything\r\n序号\t名称\r\n1\t轴\r\n", {},
         {L"序号", L"名称"}, {{L"1", L"轴"}}, false},
        {"a workbook through the exchange file, an empty third cell kept", L"list.XLSX", nullptr, {},
         {L"序号", L"名称", L"数量", L"备注"}, {{L"1", L"轴", L"", L"调质 淬火"}}, false},
        {"an .xls workbook through libfreexl", L"old.xls", nullptr, {}, {L"序号", L"名称", L"数量", L"材料", L"备注"},
         {{L"1", L"齿轮", L"2", L"45", L""},
          {L"2", L"O'Neil 轴", L"1.5", L"", L"调质"},
          {L"3", L"垫圈", L"4", L"Q235", L"GB/T 97.1"}},
         false},
        {"an empty file gives no rows", L"h.txt", L"", {}, {}, {}, true},
        {"an empty file gives no rows, titles off too", L"i.mxb", L"", titlesOff, {}, {}, false},
        {"a missing file gives no rows", L"none.txt", nullptr, {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring path = folder.path(c.name);
        if (c.content) WriteGbk(winNativePath(path), c.content);
        ImportRun dialog;
        dialog.m_strPath = path.c_str();
        for (const InputEntry& e : c.actions) currentInputQueue().push(e);
        if (std::wstring(c.name) == L"old.xls")
            currentInputQueue().push(Action(L"picture", L"", winUtf8ToWide(Picture("table_import_306.png")).c_str()));
        currentInputQueue().push(Action(L"click", L"IDOK"));
        // OK is returned even for a missing or empty file. OnImport therefore has to look at
        // m_nDataRows as well before it merges.
        ASSERT_EQ(dialog.DoModal(), IDOK);
        CStringArray titles, cells;
        dialog.GetTitles(titles);
        dialog.GetCells(cells);
        std::vector<std::wstring> gotTitles;
        for (const CString& t : titles) gotTitles.push_back(t.GetString());
        EXPECT_EQ(gotTitles, c.titles);
        // This has to be an ASSERT: the loop below indexes got by the dialog's row count, and more
        // rows than expected would run past its end.
        ASSERT_EQ(dialog.m_nDataRows, static_cast<int>(c.rows.size()));
        Lines got(c.rows.size());
        // Cell k of row r is at r * m_nColumns + k; with four columns, the third cell of the
        // second row is at 1 * 4 + 2 = 6.
        for (int r = 0; r < dialog.m_nDataRows; ++r)
            for (int k = 0; k < dialog.m_nColumns; ++k) got[r].push_back(cells[r * dialog.m_nColumns + k].GetString());
        EXPECT_EQ(got, c.rows);
        // The count must be exact because MergeImportedRows walks the cells with one running
        // index. A single short row would shift the cells of all rows after it.
        EXPECT_EQ(cells.GetSize(), dialog.m_nDataRows * dialog.m_nColumns);
        // The missing file is left out here, so the separatorsEnabled value in its table entry is
        // not compared.
        if (c.content || std::wstring(c.name) != L"none.txt") {
            EXPECT_EQ(dialog.separatorsEnabled, c.separatorsEnabled);
        }
        // None of the cases touches the mode, so this checks that appending is the default.
        EXPECT_TRUE(dialog.Appends());
    }
    // The workbook's exchange file is narrow text, cells joined by "|".
    EXPECT_EQ(Bytes(winNativePath((GetSupportFolderPart() + L"\\supportMgd\\ZrvExcelImport.dat").GetString())),
              winWideToAnsi(L"序号|名称|数量|材料|备注\r\n1|齿轮|2|45|\r\n2|O'Neil 轴|1.5||调质\r\n3|垫圈|4|Q235|GB/T 97.1\r\n"));
}

// A parts-list or text file the import cannot read in the ANSI code page, UTF-8 without
// its byte-order mark or a binary file, is said and imports nothing; UTF-8 with its mark
// reads as it stands.
TEST_F(PartsListFilesTest, ImportRefusesFilesThatAreNoAnsiText) {
    // The same bytes serve two cases, once bare and once behind the byte-order mark, so the mark
    // alone makes the difference between refusal and reading.
    const std::string utf8 = "zervanomxb20051\r\n" + winWideToUtf8(L"序号\t名称\r\n1\t螺栓\r\n");
    struct Case {
        const wchar_t* name;
        // The binary case gives its length explicitly because it begins with a zero byte; built
        // from a plain C string it would be empty.
        std::string bytes;
        const wchar_t* said;  // null: read
    } cases[] = {
        {L"utf8.mxb", utf8, L"是UTF-8编码的文本"},
        {L"utf8.txt", winWideToUtf8(L"序号,名称\n1,垫圈\n"), L"是UTF-8编码的文本"},
        {L"binary.mxb", std::string("\x00\x01zz\x02\r\n\x7f\x00", 10), L"不是文本文件"},
        {L"bom.mxb", "\xEF\xBB\xBF" + utf8, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(winWideToUtf8(c.name));
        const std::wstring path = folder.path(c.name);
        // The bytes are written as they are and not through WriteGbk, since their encoding is what
        // the case is about.
        ASSERT_TRUE(winWriteFileBytes(path, c.bytes));
        // Cleared for each case, as the last one checks that no refusal was shown and would
        // otherwise find those before it.
        currentTranscript().clear();
        ImportRun dialog;
        dialog.m_strPath = path.c_str();
        currentInputQueue().push(Action(L"click", L"IDOK"));
        ASSERT_EQ(dialog.DoModal(), IDOK);
        const std::wstring said = currentTranscript().text();
        if (c.said) {
            EXPECT_NE(said.find(c.said), std::wstring::npos) << winWideToUtf8(said);
            EXPECT_NE(said.find(L"，未导入。"), std::wstring::npos) << winWideToUtf8(said);
            EXPECT_EQ(dialog.m_nDataRows, 0);
        } else {
            EXPECT_EQ(said.find(L"未导入"), std::wstring::npos);
            // The tag line and the title line are taken off, which leaves the one row of 螺栓.
            EXPECT_EQ(dialog.m_nDataRows, 1);
        }
    }
}

// A file the import reads no row from says why and hands back nothing: a workbook that
// cannot be read, a parts-list file cut before its first row, an empty or missing file.
TEST_F(PartsListFilesTest, ImportsThatGiveNoRowSayWhy) {
    const std::wstring book = folder.path(L"whole.xlsx");
    // A sound workbook is written first to be cut in half below. An .xlsx file is a ZIP archive
    // with its directory at the end, so the first half alone cannot be opened as one.
    ASSERT_EQ(WriteTextSheet(book, L"zrvmxb", {{L"序号", L"名称"}, {L"1", L"轴"}}), SheetWriteStatus::kWritten);
    std::string bytes;
    ASSERT_TRUE(winReadFileBytes(book, bytes));
    struct Case {
        const wchar_t* name;
        std::string bytes;  // "-": no file
        const wchar_t* said;
    } cases[] = {
        {L"cut.xlsx", bytes.substr(0, bytes.size() / 2), L"不是可读的Excel工作簿，未导入。"},
        {L"text.xlsx", "序号,名称\n", L"不是可读的Excel工作簿，未导入。"},
        {L"cut.mxb", "zervanomxb20051\r\n" + winWideToAnsi(L"序号\t名"), L"中没有可导入的明细内容，未导入。"},
        {L"empty.txt", "", L"中没有可导入的明细内容，未导入。"},
        {L"missing.txt", "-", L"不存在，未导入。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(winWideToUtf8(c.name));
        const std::wstring path = folder.path(c.name);
        // For "-" nothing is written, and the path names a file that does not exist.
        if (c.bytes != "-") {
            ASSERT_TRUE(winWriteFileBytes(path, c.bytes));
        }
        currentTranscript().clear();
        ImportRun dialog;
        dialog.m_strPath = path.c_str();
        currentInputQueue().push(Action(L"click", L"IDOK"));
        ASSERT_EQ(dialog.DoModal(), IDOK);
        const std::wstring said = currentTranscript().text();
        EXPECT_NE(said.find(L"[从外部导入明细表内容] 文件" + path), std::wstring::npos) << winWideToUtf8(said);
        EXPECT_NE(said.find(c.said), std::wstring::npos) << winWideToUtf8(said);
        // The second search starts one character after the first hit, so it finds a repeated
        // message. It relies on the check before it that the phrase occurs at all.
        EXPECT_EQ(said.find(L"未导入", said.find(L"未导入") + 1), std::wstring::npos) << "said once\n" << winWideToUtf8(said);
        EXPECT_EQ(dialog.m_nDataRows, 0);
    }
    // Through the editor the cut parts-list file adds no line.
    Balloons(1);
    // Two rows are the title row and the one balloon. The file is the one the loop above wrote,
    // and OnImport returns on zero data rows before it merges.
    EXPECT_EQ(Edited(ImportFrom(folder.path(L"cut.mxb"))).size(), 2u);
}

TEST_F(PartsListFilesTest, ExchangeLinesLeaveOutEmptyRowsAndColumnsAndPadTheOthers) {
    CStringArray lines;
    // The empty row and the row of empty texts are dropped. {1} is padded to the width of three as
    // "1||". Separators and line breaks inside a cell become one blank per character, so CR LF
    // leaves two.
    SheetRowsToExchangeLines({{L"a", L"b", L"c"}, {}, {L"", L""}, {L"1"}, {L"x|y", L"tab\there", L"two\r\nlines"}}, lines);
    ASSERT_EQ(lines.GetSize(), 3);
    EXPECT_EQ(lines[0], CString(L"a|b|c"));
    EXPECT_EQ(lines[1], CString(L"1||"));
    EXPECT_EQ(lines[2], CString(L"x y|tab here|two  lines"));

    // Columns without any text are left out too: cells in the sheet's last column (XFD)
    // make short lines, each as long as the texts it holds.
    auto cell = [](const wchar_t* text) { return std::make_shared<const std::wstring>(text); };
    SheetRows far(3);
    // Column indexes count from 0, so 16383 is the 16384th column. Texts stand in columns 0, 2 and
    // 16383 alone, which leaves lines of three cells: 中 from column 2 comes second and 远 from the
    // last column third.
    far[0].set(0, cell(L"序号"));
    far[0].set(16383, cell(L"备注"));
    far[1].set(16383, cell(L"远"));
    far[2].set(2, cell(L"中"));
    // The array still holds the lines of the first call; the size of three below shows that they
    // are replaced and not added to.
    SheetRowsToExchangeLines(far, lines);
    ASSERT_EQ(lines.GetSize(), 3);
    EXPECT_EQ(lines[0], CString(L"序号||备注"));
    EXPECT_EQ(lines[1], CString(L"||远"));
    EXPECT_EQ(lines[2], CString(L"|中|"));
    // A workbook that does not exist is reported by the return value, and no exchange file is left
    // that an import could take for its data.
    EXPECT_EQ(ImportSpreadsheetToExchangeFile(folder.path(L"x").c_str(), folder.path(L"none.xlsx").c_str()), RTERROR);
    EXPECT_FALSE(std::filesystem::exists(folder.native() + "/x/ZrvExcelImport.dat"));
}

// ---- exports

TEST_F(PartsListFilesTest, EachFormatWritesTheTitlesAndEveryLineLeavingTheCheckColumnOut) {
    Balloons(2);
    const std::wstring text = folder.path(L"list.txt"), blanks = folder.path(L"blanks.txt"),
                       mxb = folder.path(L"list.mxb"), book = folder.path(L"list.xls");
    // The edit addresses row 2, grid column 5, which is 材料, and puts a TAB inside the cell. The
    // text formats have to turn it into a blank, while the workbook keeps it.
    std::vector<InputEntry> actions = {Action(L"set", L"101", L"2,5 Q235\t调质")};
    Append(actions, ExportTo(L"312", text));
    Append(actions, ExportTo(L"312", blanks, {Action(L"click", L"317")}));
    Append(actions, ExportTo(L"315", mxb));
    Append(actions, ExportTo(L"313", book));  // typed .xls: written as .xlsx
    Kept<CDLGXHTableDetail> editor;
    Run(editor, actions);
    for (const wchar_t* title : {L"[保存为文本文件] 完成。", L"[保存明细表文件] 完成。", L"[保存为Excel文档] 完成。"})
        EXPECT_TRUE(Printed(title)) << winWideToUtf8(title);

    const std::wstring titles = L"序号,代号,名称,数量,材料,单重,总重,备注\r\n";
    EXPECT_EQ(Bytes(winNativePath(text)), winWideToAnsi(titles + L"1,,零件1,,,,,\r\n2,,零件2,,Q235 调质,,,\r\n"));
    // Empty cells show up as runs of blanks here. The import takes such a run as one separator, so
    // this form does not bring the columns back as the TAB and comma forms do.
    EXPECT_EQ(Bytes(winNativePath(blanks)),
              winWideToAnsi(L"序号 代号 名称 数量 材料 单重 总重 备注\r\n1  零件1     \r\n2  零件2  Q235 调质   \r\n"));
    // The parts-list file is TAB-separated text behind a tag line. The import drops that first
    // line, so it must be present or the titles would be lost instead.
    EXPECT_EQ(Bytes(winNativePath(mxb)),
              winWideToAnsi(L"zervanomxb20051\r\n序号\t代号\t名称\t数量\t材料\t单重\t总重\t备注\r\n"
                            L"1\t\t零件1\t\t\t\t\t\r\n2\t\t零件2\t\tQ235 调质\t\t\t\r\n"));
    // ExportSpreadsheet appends an x to a path ending in .xls, so nothing may appear under the
    // name as typed.
    EXPECT_FALSE(std::filesystem::exists(winNativePath(book)));
    SheetRows sheet;
    ASSERT_EQ(ReadFirstSheet(book + L"x", sheet), SheetReadStatus::kRead);
    EXPECT_EQ(sheet, (SheetRows{{L"序号", L"代号", L"名称", L"数量", L"材料", L"单重", L"总重", L"备注"},
                                {L"1", L"", L"零件1"},
                                {L"2", L"", L"零件2", L"", L"Q235\t调质"}}));
    EXPECT_EQ(editor.left.size(), 3u) << "the grid stays as it was";
    // The editor's hand-over of the rows, "|"-separated, named in _Main.ini.
    const CString mgd = GetSupportFolderPart() + L"\\supportMgd";
    // Of the four exports the spreadsheet one alone writes this log; it does so before the save
    // dialog is shown.
    EXPECT_EQ(Bytes(winNativePath((mgd + L"\\_MxbLog.txt").GetString())),
              winWideToAnsi(L"序号|代号|名称|数量|材料|单重|总重|备注\r\n1||零件1|||||\r\n2||零件2||Q235 调质|||\r\n"));
    CString named;
    ReadProfileString(mgd + L"\\_Main.ini", L"Dlg", L"DataFile", named);
    EXPECT_EQ(named, mgd + L"\\_MxbLog.txt");
}

TEST_F(PartsListFilesTest, OpenpyxlReadsTheWorkbookAsTextsUnderTheSheetZrvmxb) {
    Balloons(1);
    const std::wstring book = folder.path(L"o.xlsx");
    // The quote and the leading zero of 03 are the points of interest: both must come back
    // unchanged, and 03 as a text and not as the number 3.
    std::vector<InputEntry> actions = {Action(L"set", L"101", L"1,3 O'Neil"), Action(L"set", L"101", L"1,4 03")};
    Append(actions, ExportTo(L"313", book));
    // The returned grid is not needed; the session is run for the file it writes.
    Edited(actions);
    const PythonCheckRun run = runPythonCheck(SourceScript("shared/spreadsheet/testdata/read_xlsx.py"), {winNativePath(book)});
    // The script's exit code 77 is taken to mean that the library is missing, which skips the test
    // instead of failing it.
    if (run.code == 77) GTEST_SKIP() << "openpyxl is missing";
    ASSERT_EQ(run.code, 0) << run.output;
    // The reader counts rows and columns from 1 and lists no empty cells, so 代号 of row 2 is
    // absent. Grid column 3 is also sheet column 3: counting from 1 adds one, the omitted check
    // column takes one away.
    EXPECT_EQ(run.output,
              "SHEET|zrvmxb\nCELL|1|1|str|序号\nCELL|1|2|str|代号\nCELL|1|3|str|名称\nCELL|1|4|str|数量\n"
              "CELL|1|5|str|材料\nCELL|1|6|str|单重\nCELL|1|7|str|总重\nCELL|1|8|str|备注\n"
              "CELL|2|1|str|1\nCELL|2|3|str|O'Neil\nCELL|2|4|str|03\n");
}

// Characters GBK lacks are written as '?' in the text files, and the export says which
// instead of a plain "完成。".
TEST_F(PartsListFilesTest, ExportsTellWhichCharactersTheirGbkFilesLack) {
    Balloons(1);
    const std::wstring text = folder.path(L"lack.txt"), mxb = folder.path(L"lack.mxb"), book = folder.path(L"lack.xlsx");
    std::vector<InputEntry> actions = {Action(L"set", L"101", L"1,5 H.01한😀")};
    Append(actions, ExportTo(L"312", text));
    Append(actions, ExportTo(L"315", mxb));
    Append(actions, ExportTo(L"313", book));
    Edited(actions);
    const std::wstring mgd = (GetSupportFolderPart() + L"\\supportMgd\\_MxbLog.txt").GetString();
    // The third file is the hand-over log. The spreadsheet export writes it on the side, and its
    // note is shown with the message of the finished workbook.
    for (const std::wstring& file : {text, mxb, mgd}) {
        SCOPED_TRACE(winWideToUtf8(file));
        EXPECT_NE(Bytes(winNativePath(file)).find("H.01??"), std::string::npos);
        EXPECT_TRUE(Printed((L"完成，但文件" + file + L"不能容纳这些字符，已写作“?”：한😀").c_str()));
    }
    // The plain message ends in a full stop right after 完成, whereas the notes go on with a comma,
    // so they do not match this search.
    EXPECT_FALSE(Printed(L"完成。"));
    SheetRows sheet;
    ASSERT_EQ(ReadFirstSheet(book, sheet), SheetReadStatus::kRead);
    // The sheet row leaves the check column out, so 材料, grid column 5, is index 4 here.
    EXPECT_EQ(sheet[1][4], L"H.01한😀") << "the workbook holds every character";
}

TEST_F(PartsListFilesTest, UncreatableFilesAreToldAndTheGridStays) {
    Balloons(1);
    // Neither folder level exists. WriteFailureReason looks at the folder before it asks for the
    // system's error text, so the expected reason is the same fixed text for all three formats.
    const std::wstring missing = folder.path(L"no\\such\\");
    std::vector<InputEntry> actions;
    Append(actions, ExportTo(L"312", missing + L"a.txt"));
    Append(actions, ExportTo(L"315", missing + L"a.mxb"));
    Append(actions, ExportTo(L"313", missing + L"a.xlsx"));
    const Lines left = Edited(actions);
    EXPECT_TRUE(Printed((L"[保存为文本文件] 无法创建文件" + missing + L"a.txt：文件夹不存在。").c_str()));
    EXPECT_TRUE(Printed((L"[保存明细表文件] 无法创建文件" + missing + L"a.mxb：文件夹不存在。").c_str()));
    // The workbook message also names the folder, without its closing backslash; substr cuts that
    // off.
    EXPECT_TRUE(Printed((L"[保存为Excel文档] 无法在文件夹" + missing.substr(0, missing.size() - 1) + L"中创建文件" +
                         missing + L"a.xlsx：文件夹不存在。")
                            .c_str()))
        << CStringA(transcript().c_str()).GetString();
    EXPECT_FALSE(Printed(L"完成。"));
    // The title row and the one balloon, unchanged after three failed exports.
    EXPECT_EQ(left.size(), 2u);
}

// Exports onto a full disk (text, .mxb, workbook) keep the files exported before and say
// they failed.
TEST_F(PartsListFilesTest, ExportsOnAFullDiskKeepTheOldFilesAndSaySo) {
    Balloons(1);
    FullDiskFolder disk;
    // The old files have to be written before the disk is filled, as there would be no room for
    // them afterwards.
    for (const char* name : {"/old.txt", "/old.mxb", "/old.xlsx"}) std::ofstream(disk.native() + name, std::ios::binary) << "old";
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    std::vector<InputEntry> actions;
    for (const auto& [format, name] :
         {std::pair{L"312", L"old.txt"}, std::pair{L"315", L"old.mxb"}, std::pair{L"313", L"old.xlsx"}}) {
        // The three targets exist already, so each save dialog is followed by the overwrite
        // prompt, which takes the Enter.
        Append(actions, ExportTo(format, disk.path(name)));
        actions.push_back(InputEntry::makeEnter());  // yes, replace it
    }
    Edited(actions);
    for (const char* name : {"/old.txt", "/old.mxb", "/old.xlsx"}) EXPECT_EQ(bytesOf(disk.native() + name), "old") << name;
    // The reason is the system's: no room left, or a file too large for the limit.
    const std::wstring reason = disk.way() == std::string("a full tmpfs") ? L"No space left on device" : L"File too large";
    EXPECT_TRUE(Printed((L"无法创建文件" + disk.path(L"old.txt") + L"：" + reason + L"。").c_str()));
    EXPECT_TRUE(Printed((L"无法创建文件" + disk.path(L"old.mxb") + L"：" + reason + L"。").c_str()));
    // The workbook is reported as not written (写入) and not as not created (创建): creating it
    // succeeds on the full disk, and the failure comes with the data, when the writer is closed as
    // kWriteFailed.
    EXPECT_TRUE(Printed((L"[保存为Excel文档] 无法在文件夹" + disk.path() + L"中写入文件" + disk.path(L"old.xlsx") + L"：" +
                         reason + L"。")
                            .c_str()))
        << winWideToUtf8(currentTranscript().text());
    EXPECT_FALSE(Printed(L"完成。"));
}

// Exports onto read-only files (text, .mxb, workbook) keep them and say why, naming the
// workbook's folder, which exists.
TEST_F(PartsListFilesTest, ExportsOntoReadOnlyFilesKeepThemAndSayWhy) {
    Balloons(1);
    std::vector<InputEntry> actions;
    for (const auto& [format, name] :
         {std::pair{L"312", L"old.txt"}, std::pair{L"315", L"old.mxb"}, std::pair{L"313", L"old.xlsx"}}) {
        const std::string native = winNativePath(folder.path(name));
        std::ofstream(native, std::ios::binary) << "old";
        // The permissions replace the old ones, which takes the owner's write right away. The
        // content has to be in the file by then.
        std::filesystem::permissions(native, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
        Append(actions, ExportTo(format, folder.path(name)));
        actions.push_back(InputEntry::makeEnter());  // yes, replace it
    }
    Edited(actions);
    const std::wstring reason = kWinReadOnlyReason;
    EXPECT_TRUE(Printed((L"[保存为文本文件] 无法创建文件" + folder.path(L"old.txt") + L"：" + reason + L"。").c_str()));
    EXPECT_TRUE(Printed((L"[保存明细表文件] 无法创建文件" + folder.path(L"old.mxb") + L"：" + reason + L"。").c_str()));
    // In contrast to the full disk the message says 创建, since the read-only target already counts
    // as a workbook that cannot be created.
    EXPECT_TRUE(Printed((L"[保存为Excel文档] 无法在文件夹" + folder.path() + L"中创建文件" + folder.path(L"old.xlsx") +
                         L"：" + reason + L"。")
                            .c_str()))
        << winWideToUtf8(currentTranscript().text());
    for (const wchar_t* name : {L"old.txt", L"old.mxb", L"old.xlsx"})
        EXPECT_EQ(Bytes(winNativePath(folder.path(name))), "old") << winWideToUtf8(name);
    EXPECT_FALSE(Printed(L"完成。"));
}

// ExportSpreadsheet passes the first row here before it opens the file. Titles are compared
// without regard to case, so Name and name clash, and a title of blanks counts as empty. A leading
// blank does make a title different from the one without it.
TEST_F(PartsListFilesTest, SpreadsheetTitlesMustBeNamesOfTheirOwn) {
    const struct {
        SheetRow titles;
        bool usable;
    } cases[] = {
        {{L"序号", L"名称", L"备注"}, true},
        {{L"序号", L"Name", L"name"}, false},
        {{L"序号", L"序号"}, false},
        {{L"序号", L""}, false},
        {{L"序号", L"  "}, false},
        {{L"序号", L"名称", L" 名称"}, true},
        {{L"序号"}, true},
    };
    // The last title labels a failure, as it is the one that decides in the refused cases. The
    // title lists must therefore not be empty.
    for (const auto& c : cases) EXPECT_EQ(SpreadsheetTitlesUsable(c.titles), c.usable) << winWideToUtf8(c.titles.back());
}

// ---- round trips and imports

TEST_F(PartsListFilesTest, ExportedFilesImportedByNumberRestoreTheGrid) {
    Balloons(3);
    // Both passes start from the same three balloons: the edits of a session stay in its grid and
    // are not written to the drawing.
    for (const wchar_t* name : {L"trip.mxb", L"trip.xlsx"}) {
        SCOPED_TRACE(winWideToUtf8(name));
        const std::wstring path = folder.path(name);
        const std::wstring format = std::wstring(name).ends_with(L"mxb") ? L"315" : L"313";
        std::vector<InputEntry> actions = {Action(L"set", L"101", L"2,5 Q235"), Action(L"set", L"101", L"3,8 O'Neil 件")};
        Append(actions, ExportTo(format.c_str(), path));
        Kept<CDLGXHTableDetail> exported;
        // The grid left by this session, edits included, is what the import has to bring back.
        Run(exported, actions);
        // Another editing session changes cells, then takes the file back by number.
        actions = {Action(L"set", L"101", L"1,3 改过"), Action(L"set", L"101", L"2,5 ")};
        Append(actions, ImportFrom(path, {Action(L"click", L"322")}));
        Kept<CDLGXHTableDetail> imported;
        Run(imported, actions);
        Lines expected = exported.left;
        EXPECT_EQ(imported.left, expected);
        // All three numbers are found, so no line is added and no colour may change.
        EXPECT_EQ(imported.colours, exported.colours);
    }
}

TEST_F(PartsListFilesTest, AnXlsWorkbookFillsTheLinesOfItsNumbersByTitle) {
    Balloons(3);
    const std::string xls = folder.native() + "/fixture.xls";
    const PythonCheckRun made = runPythonCheck(SourceScript("shared/spreadsheet/testdata/make_xls.py"), {xls});
    ASSERT_EQ(made.code, 0) << made.output;
    const Lines left = Edited(ImportFrom(winPathFromNative(xls), {Action(L"click", L"322")}));
    // The workbook's numbers 1 to 3 meet the three balloons, so the grid keeps its title row and
    // three lines.
    ASSERT_EQ(left.size(), 4u);
    // 序号 代号 名称 数量 材料 单重 总重 备注, the check column between 序号 and 代号.
    EXPECT_EQ(left[1], (std::vector<std::wstring>{L"1", L"", L"", L"齿轮", L"2", L"45", L"", L"", L""}));
    // The workbook has no 代号, 单重 or 总重, so these columns are left alone. The empty 材料 of number 2
    // is taken over as an empty text.
    EXPECT_EQ(left[2], (std::vector<std::wstring>{L"2", L"", L"", L"O'Neil 轴", L"1.5", L"", L"", L"", L"调质"}));
    EXPECT_EQ(left[3], (std::vector<std::wstring>{L"3", L"", L"", L"垫圈", L"4", L"Q235", L"", L"", L"GB/T 97.1"}));
}

TEST_F(PartsListFilesTest, ImportModesPlaceRowsByNumberOrAtTheEnd) {
    // Without an option the import appends; the cases with an empty option list rely on that.
    const std::vector<InputEntry> replace = {Action(L"click", L"322")}, titlesOff = {Action(L"uncheck", L"324")};
    struct Line {
        std::wstring number, name, remark;
        // True for a line the import added, which is recognised by its colour.
        bool added;
    };
    struct Case {
        const char* what;
        int balloons;
        const wchar_t* file;  // TAB-separated
        std::vector<InputEntry> options;
        std::vector<Line> lines;
    };
    const std::vector<Line> untouched = {{L"1", L"零件1", L"", false}, {L"2", L"零件2", L"", false}};
    // Imported lines that match no number are added at the end, so the expected ones follow the
    // two balloons.
    auto with = [&](std::vector<Line> more) {
        std::vector<Line> lines = untouched;
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    };
    const Case cases[] = {
        {"replace: columns found by title in any order, blanks around titles", 2,
         L"序号\t 备注 \t名称\n2\t改\t 新二 \n", replace, {{L"1", L"零件1", L"", false}, {L"2", L"新二", L"改", false}}},
        {"replace: an unknown number gives a new line with it", 2, L"序号\t名称\n7\t七\n", replace,
         with({{L"7", L"七", L"", true}})},
        {"replace: numbers are compared as texts", 2, L"序号\t名称\n02\t零二\n", replace,
         with({{L"02", L"零二", L"", true}})},
        {"replace: a number the file added is found by its later rows", 2, L"序号\t名称\n9\t甲\n9\t乙\n", replace,
         with({{L"9", L"乙", L"", true}})},
        {"append: a known number gives a line without number", 2, L"序号\t名称\n2\t又二\n", {},
         with({{L"", L"又二", L"", true}})},
        {"append: a new number is kept", 2, L"序号\t名称\n8\t八\n", {}, with({{L"8", L"八", L"", true}})},
        {"append into an empty list: the first line keeps its number", 0, L"序号\t名称\n2\t二\n2\t再\n", {},
         {{L"2", L"二", L"", true}, {L"", L"再", L"", true}}},
        {"titles off: the title line comes as a line of its own", 2, L"序号\t代号\t名称\n1\t\t改一\n",
         {replace[0], titlesOff[0]}, {{L"1", L"改一", L"", false}, {L"2", L"零件2", L"", false}, {L"序号", L"名称", L"", true}}},
        {"a title no column has drops its cells", 2, L"序号\t颜色\t名称\n1\t红\t新一\n", replace,
         {{L"1", L"新一", L"", false}, {L"2", L"零件2", L"", false}}},
        {"a first cell without a column: a new line without number", 2, L"颜色\t名称\n红\t新\n", replace,
         with({{L"", L"新", L"", true}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        currentTranscript().clear();
        Balloons(c.balloons);
        const std::wstring path = folder.path(L"import.txt");
        // The same file name is used for each case, and the new content replaces that of the case
        // before.
        WriteGbk(winNativePath(path), c.file);
        Kept<CDLGXHTableDetail> editor;
        Run(editor, ImportFrom(path, c.options));
        // One more than the expected lines, for the title row. The loop below indexes left, so a
        // wrong size has to end the test here.
        ASSERT_EQ(editor.left.size(), c.lines.size() + 1);
        for (size_t i = 0; i < c.lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(editor.left[i + 1][0], c.lines[i].number);
            EXPECT_EQ(editor.left[i + 1][3], c.lines[i].name);
            EXPECT_EQ(editor.left[i + 1][8], c.lines[i].remark);
            if (c.lines[i].added) {
                // Lines that were matched by number are not checked for their colour.
                EXPECT_EQ(editor.colours[i + 1], kLineNoBalloon);
            }
        }
        EXPECT_EQ(editor.modifiedAtLeave, 0) << "an import leaves the modified flag";
        EXPECT_FALSE(Printed(L"明细表内容已经修改"));
        // Without this the next case's balloons would join those of this one and repeat their
        // numbers.
        eraseBalloonsAndRows();
    }
}

// ---- a line from a title block

TEST_F(PartsListFilesTest, TitleBlockValuesFillTheCurrentLineByColumnTitle) {
    addFrame({0, 0, 0}, L"*Model_Space", {L"图样名称 轴", L"重量 3", L"材料 45"});
    // Saved before the balloons are made, so the other drawing holds the title block and none of
    // the list's lines.
    const CString drawing = saveDrawing("titled.dwg");
    std::filesystem::create_directories(userData());
    // Each line pairs a label of the title block with the column title that takes its value: 重量 3
    // goes to 单重. The labels that match their column, like 材料, are listed as well.
    std::ofstream(userData() / "BorderTableRow.Dat", std::ios::binary)
        << winWideToAnsi(L"图样名称,名称\r\n重量,单重\r\n材料,材料\r\n");
    Balloons(3);
    // A right click on line 2, over its number cell.
    const Lines left = Edited({Action(L"click", L"101", L"2,2"), Action(L"rbutton", L"101", L"5,57"),
                               Action(L"menu", L"", L"从图纸标题栏中提取明细"), Path(drawing.GetString()),
                               Action(L"click", L"IDOK")});
    ASSERT_EQ(left.size(), 4u);
    // 轴 lands in 名称, 45 in 材料 and 3 in 单重, each found by its column title and not by the order in
    // the title block.
    EXPECT_EQ(left[2], (std::vector<std::wstring>{L"2", L"", L"", L"轴", L"", L"45", L"3", L"", L""}));
    EXPECT_EQ(left[1][3], L"零件1");
    EXPECT_EQ(left[3][3], L"零件3");
}

TEST_F(PartsListFilesTest, TheGeneralDialogImportsAndExportsLikeTheEditor) {
    Balloons(2);
    const std::wstring mxb = folder.path(L"common.mxb");
    WriteGbk(winNativePath(mxb), L"zervanomxb20051\r\n序号\t名称\r\n2\t改二\r\n");
    // In replace mode number 2 is found, so the line's name changes and no line is added.
    std::vector<InputEntry> actions = ImportFrom(mxb, {Action(L"click", L"322")});
    Append(actions, ExportTo(L"313", folder.path(L"common.xlsx")));
    Kept<CDLGXHTableCommon> dialog;
    Run(dialog, actions);
    ASSERT_EQ(dialog.left.size(), 3u);
    EXPECT_EQ(dialog.left[2][3], L"改二");
    SheetRows sheet;
    ASSERT_EQ(ReadFirstSheet(folder.path(L"common.xlsx"), sheet), SheetReadStatus::kRead);
    EXPECT_EQ(sheet.size(), 3u);
    EXPECT_EQ(sheet[2], (SheetRow{L"2", L"", L"改二"}));
    // For the general dialog IsCommon() is true, and OnExport then passes an empty note instead of
    // calling WriteSpreadsheetHandOver, which is what writes the log.
    EXPECT_FALSE(std::filesystem::exists(winNativePath((GetSupportFolderPart() + L"\\supportMgd\\_MxbLog.txt").GetString())))
        << "the hand-over is the editor's";
}

}  // namespace
