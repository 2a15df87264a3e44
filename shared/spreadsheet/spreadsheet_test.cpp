// The spreadsheet writer and reader: workbooks written and read back, the writer's
// workbooks as openpyxl reads them, openpyxl's workbooks as the reader reads them, a
// generated .xls workbook read through libfreexl, and the failures of both.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "db/testing/python_check.h"
#include "spreadsheet/sheet_reader.h"
#include "spreadsheet/sheet_writer.h"
#include "win/code_pages.h"
#include "win/full_disk_folder.h"
#include "win/test_folder.h"

namespace {

// SUITE_SOURCE_DIR must be set in the environment before the first call: its value is turned into
// a string without a check for null. A slash follows it here, so it needs none at its end.
std::string Script(const char* name) {
    return std::string(std::getenv("SUITE_SOURCE_DIR")) + "/shared/spreadsheet/testdata/" + name;
}

std::string Utf8(const std::wstring& text) { return winWideToUtf8(text); }

// A grid of the shapes a parts list has: Chinese titles, a quote, blanks kept, an empty
// cell inside a row and at its end, a row with nothing, texts that look like numbers.
const SheetRows kList = {
    {L"序号", L"名称", L"代号", L"数量", L"备注"},
    {L"1", L"O'Neil", L"", L"03", L"  两端倒角  "},
    {L"2", L"轴", L"GB/T 1096", L"3.50", L""},
    {},
    {L"", L"第五行", L"a|b\tc", L"1e5"},
};

// The rows as the reader gives them: each ends at its last text.
SheetRows Trimmed(const SheetRows& rows) {
    // A row's size takes part in comparing rows. The row ending in "3.50" and an empty text counts
    // five columns as given but four as read back, so the grid can only be compared after this
    // copy. Cells keep their column numbers, which leaves the gap before "03" in place, and a row
    // with nothing is still pushed so that the later rows keep their positions.
    SheetRows trimmed;
    for (const SheetRow& row : rows) {
        SheetRow cells;
        for (const SheetCell& cell : row.cells()) cells.set(cell.column, cell.text);
        trimmed.push_back(cells);
    }
    return trimmed;
}

TEST(Spreadsheet, WrittenWorkbookReadsBackCellForCell) {
    TestFolder folder;
    const std::wstring path = folder.path(L"明细.xlsx");
    ASSERT_EQ(WriteTextSheet(path, L"zrvmxb", kList), SheetWriteStatus::kWritten);
    SheetRows read;
    ASSERT_EQ(ReadFirstSheet(path, read), SheetReadStatus::kRead);
    EXPECT_EQ(read, Trimmed(kList));
}

TEST(Spreadsheet, TextsThatLookLikeEscapesOrHoldControlsReadBackAsWritten) {
    TestFolder folder;
    const std::wstring path = folder.path(L"escapes.xlsx");
    // The reader would turn a bare "_x0041_" into "A", so the writer has to escape its first
    // underscore: "_x005F_x0041_" decodes to "_" and goes on at "x0041_", which is no escape any
    // more. "_x00zz_" has no hex digits and passes either way, and in "__x0041__" the escape
    // begins at the second underscore. The second text is "a" and U+001B, as the hex escape takes
    // in the b; XML 1.0 cannot hold that character raw.
    const SheetRows rows = {{L"_x0041_", L"a\x01b", L"_x005F_", L"_x00zz_", L"__x0041__", L"tab\there", L"two\nlines"}};
    ASSERT_EQ(WriteTextSheet(path, L"s", rows), SheetWriteStatus::kWritten);
    SheetRows read;
    ASSERT_EQ(ReadFirstSheet(path, read), SheetReadStatus::kRead);
    EXPECT_EQ(read, rows);
}

TEST(Spreadsheet, OpenpyxlReadsEveryCellOfTheWrittenWorkbookAsText) {
    TestFolder folder;
    const std::wstring path = folder.path(L"list.xlsx");
    ASSERT_EQ(WriteTextSheet(path, L"zrvmxb", kList), SheetWriteStatus::kWritten);
    const PythonCheckRun run = runPythonCheck(Script("read_xlsx.py"), {winNativePath(path)});
    // Must come before the check for 0, or a machine without openpyxl would fail the test instead
    // of skipping it.
    if (run.code == 77) GTEST_SKIP() << "openpyxl is missing";
    ASSERT_EQ(run.code, 0) << run.output;
    std::string expected = "SHEET|zrvmxb\n";
    // The script counts rows and columns from 1, the grid from 0. Empty texts have no line, since
    // the writer leaves their cells empty. The type is "str" throughout, so "03" and "1e5" must
    // not have become numbers on the way.
    for (size_t r = 0; r < kList.size(); ++r)
        for (size_t c = 0; c < kList[r].size(); ++c) {
            if (kList[r][c].empty()) continue;
            std::string text = Utf8(kList[r][c]);
            // The insert moves the bar one place on, so the search resumes at at + 2; from at + 1
            // it would find the same bar again without end. "a|b" becomes "a\|b".
            for (size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 2)) text.insert(at, "\\");
            expected += "CELL|" + std::to_string(r + 1) + "|" + std::to_string(c + 1) + "|str|" + text + "\n";
        }
    EXPECT_EQ(run.output, expected);
}

TEST(Spreadsheet, ReaderTakesTheFirstSheetOfAnotherProgramsWorkbook) {
    TestFolder folder;
    const std::wstring path = folder.path(L"other.xlsx");
    const PythonCheckRun made = runPythonCheck(Script("write_xlsx.py"), {winNativePath(path)});
    if (made.code == 77) GTEST_SKIP() << "openpyxl is missing";
    ASSERT_EQ(made.code, 0) << made.output;
    SheetRows read;
    ASSERT_EQ(ReadFirstSheet(path, read), SheetReadStatus::kRead);
    // The fourth row is there only because D5 makes the reader grow the rows to five. A6 has no
    // text and so adds no sixth row.
    const SheetRows expected = {
        {L"序号", L"名称", L"数量", L"单重"},
        {L"1", L"齿轮", L"2", L"0.25"},
        {L"2", L"  轴  ", L"TRUE", L"1e+20"},
        {},
        {L"", L"", L"", L"只有D5"},
    };  // the formula of A6 was never computed: an empty cell
    EXPECT_EQ(read, expected);
}

TEST(Spreadsheet, GeneratedXlsWorkbookReadsThroughFreexl) {
    TestFolder folder;
    // Saved under the other form's extension: the reader goes by the file's contents.
    for (const wchar_t* name : {L"fixture.xls", L"fixture.xlsx"}) {
        SCOPED_TRACE(Utf8(name));
        const std::wstring path = folder.path(name);
        const PythonCheckRun made = runPythonCheck(Script("make_xls.py"), {winNativePath(path)});
        // There is no skip here: an exit code other than 0 fails the test.
        ASSERT_EQ(made.code, 0) << made.output;
        SheetRows read;
        ASSERT_EQ(ReadFirstSheet(path, read), SheetReadStatus::kRead);
        // Rows of one sheet differ in size: the reader sets only cells with a text, so the second
        // row ends at "45" although the sheet is five columns wide, while the empty material of
        // the third row stays as a gap before its last text.
        const SheetRows expected = {
            {L"序号", L"名称", L"数量", L"材料", L"备注"},
            {L"1", L"齿轮", L"2", L"45"},
            {L"2", L"O'Neil 轴", L"1.5", L"", L"调质"},
            {},
            {L"3", L"垫圈", L"4", L"Q235", L"GB/T 97.1"},
        };
        EXPECT_EQ(read, expected);
    }
}

TEST(Spreadsheet, WriterRefusesWhatItCannotCreate) {
    TestFolder folder;
    // Each case spoils one thing and keeps the other argument good. The device is a path that
    // could be opened for writing, so it is refused for not being a plain file.
    struct Case {
        const char* what;
        std::wstring path, sheet;
    } cases[] = {
        {"missing folder", folder.path(L"no\\such\\list.xlsx"), L"zrvmxb"},
        {"a folder", folder.path(), L"zrvmxb"},
        {"drive not there", L"Q:\\list.xlsx", L"zrvmxb"},
        {"a device", L"/dev/null", L"zrvmxb"},
        {"sheet name with a bracket", folder.path(L"a.xlsx"), L"zrv[mxb]"},
        {"empty sheet name", folder.path(L"b.xlsx"), L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextSheetWriter writer;
        EXPECT_EQ(writer.Open(c.path, c.sheet), SheetWriteStatus::kCannotCreate);
        // A refused Open leaves its status in the writer, and the later calls repeat it, so a
        // caller that looks only at Close still learns the cause.
        EXPECT_EQ(writer.AddRow({L"x"}), SheetWriteStatus::kCannotCreate);
        EXPECT_EQ(writer.Close(), SheetWriteStatus::kCannotCreate);
    }
    // The path of this case is good and only the sheet name is refused, so a file here would mean
    // that it was created before the name was checked.
    EXPECT_FALSE(std::filesystem::exists(folder.native() + "/a.xlsx"));
    // Also shows that the missing folders were not made and that no temporary file stayed behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder.native()));
}

TEST(Spreadsheet, FailedRowKeepsTheRowsBeforeIt) {
    TestFolder folder;
    const std::wstring path = folder.path(L"long.xlsx");
    TextSheetWriter writer;
    ASSERT_EQ(writer.Open(path, L"zrvmxb"), SheetWriteStatus::kWritten);
    EXPECT_EQ(writer.AddRow({L"序号", L"名称"}), SheetWriteStatus::kWritten);
    // 40000 characters are more than the 32767 a cell may hold. The "1" before them has already
    // gone into the sheet when the second cell fails.
    EXPECT_EQ(writer.AddRow({L"1", std::wstring(40000, L'长')}), SheetWriteStatus::kWriteFailed);
    EXPECT_EQ(writer.AddRow({L"2", L"后"}), SheetWriteStatus::kWriteFailed);
    // Only whole rows count: neither the failed row nor the one refused after it.
    EXPECT_EQ(writer.RowsWritten(), 1);
    EXPECT_EQ(writer.Close(), SheetWriteStatus::kWriteFailed);
    SheetRows read;
    ASSERT_EQ(ReadFirstSheet(path, read), SheetReadStatus::kRead);
    // The file is written although Close reports the failure. It holds the part of the failed row
    // that came before the long text, and nothing of the row "2".
    EXPECT_EQ(read, (SheetRows{{L"序号", L"名称"}, {L"1"}}));
}

TEST(Spreadsheet, WriterReplacesAnExistingFileOnlyWhenClosed) {
    TestFolder folder;
    const std::wstring path = folder.path(L"old.xlsx");
    ASSERT_EQ(WriteTextSheet(path, L"zrvmxb", {{L"旧"}}), SheetWriteStatus::kWritten);
    {
        // The block ends this writer's life without Close, so its destructor has discarded the
        // workbook before the file is read again. Open has already succeeded by then and must not
        // have emptied the old file.
        TextSheetWriter abandoned;
        ASSERT_EQ(abandoned.Open(path, L"zrvmxb"), SheetWriteStatus::kWritten);
        abandoned.AddRow({L"新"});
    }
    SheetRows read;
    ASSERT_EQ(ReadFirstSheet(path, read), SheetReadStatus::kRead);
    EXPECT_EQ(read, (SheetRows{{L"旧"}}));
    ASSERT_EQ(WriteTextSheet(path, L"zrvmxb", {{L"新"}}), SheetWriteStatus::kWritten);
    ASSERT_EQ(ReadFirstSheet(path, read), SheetReadStatus::kRead);
    EXPECT_EQ(read, (SheetRows{{L"新"}}));
}

// A workbook that cannot be written whole (the disk is full) fails and leaves the old
// workbook byte for byte.
TEST(Spreadsheet, AWorkbookOnAFullDiskKeepsTheOldOne) {
    FullDiskFolder disk;
    const std::wstring path = disk.path(L"明细.xlsx");
    ASSERT_EQ(WriteTextSheet(path, L"zrvmxb", kList), SheetWriteStatus::kWritten);
    // Taken before the disk is filled, as the state that the failed write has to leave.
    const std::string old = bytesOf(disk.native() + "/明细.xlsx");
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    SheetRows many;
    // The texts differ from row to row, so neither shared strings nor compression makes the
    // workbook small. The largest product, 1999 * 7919 = 15830081, fits an int.
    for (int r = 0; r < 2000; ++r) many.push_back({std::to_wstring(r), L"齿轮" + std::to_wstring(r * 7919)});
    const SheetWriteStatus status = WriteTextSheet(path, L"zrvmxb", many);
    // Either failure will do, as a full disk may show itself when the file is created or only when
    // it is written.
    EXPECT_NE(status, SheetWriteStatus::kWritten);
    // Compared inside EXPECT_TRUE so that a failure does not print the bytes of both workbooks.
    EXPECT_TRUE(bytesOf(disk.native() + "/明细.xlsx") == old);
}

TEST(Spreadsheet, ReaderTellsMissingForeignAndDamagedFiles) {
    TestFolder folder;
    // The stream is a temporary that closes at the end of its statement, so the bytes are in the
    // file before the path is returned. The name is widened character by character and must
    // therefore be ASCII.
    auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(folder.native() + "/" + name, std::ios::binary) << bytes;
        return folder.path(std::wstring(name, name + std::char_traits<char>::length(name)));
    };
    ASSERT_EQ(WriteTextSheet(folder.path(L"good.xlsx"), L"s", {{L"a"}}), SheetWriteStatus::kWritten);
    std::string good;
    {
        std::ifstream in(folder.native() + "/good.xlsx", std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string compoundHead("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // A zip keeps its directory at the end, so the first half of a workbook does not open as a
    // package and counts as no workbook. The compound head is enough to be taken for an .xls file,
    // which then fails to read and counts as damaged.
    struct Case {
        const char* what;
        std::wstring path;
        SheetReadStatus status;
    } cases[] = {
        {"no file", folder.path(L"none.xlsx"), SheetReadStatus::kMissing},
        {"a folder", folder.path(), SheetReadStatus::kMissing},
        {"text", write("text.xls", "序号,名称\n1,轴\n"), SheetReadStatus::kNotWorkbook},
        {"empty file", write("empty.xlsx", ""), SheetReadStatus::kNotWorkbook},
        {"cut workbook", write("cut.xlsx", good.substr(0, good.size() / 2)), SheetReadStatus::kNotWorkbook},
        {"compound head only", write("head.xls", compoundHead + std::string(600, '\0')), SheetReadStatus::kDamaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts filled to show that a failed read clears what the caller passed in.
        SheetRows rows = {{L"left over"}};
        EXPECT_EQ(ReadFirstSheet(c.path, rows), c.status);
        EXPECT_TRUE(rows.empty());
    }
}

// A workbook of one sheet made of the given shared strings and sheet rows (deflated, as
// every writer packs them).
void WriteWorkbook(const std::string& nativePath, const std::string& sharedStrings, const std::string& sheetRows) {
    // The reader goes by the last segment of a relation's type, so shortened types are enough. No
    // relation names the shared strings, which makes the reader fall back to sharedStrings.xml in
    // the workbook's folder. The sheet's target is resolved against "xl/".
    const std::string parts[][2] = {
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"_rels/.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"http://x/officeDocument\" Target=\"xl/workbook.xml\"/>"
         "</Relationships>"},
        {"xl/workbook.xml", "<workbook><sheets><sheet name=\"s\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"http://x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "</Relationships>"},
        {"xl/sharedStrings.xml", "<sst>" + sharedStrings + "</sst>"},
        {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + sheetRows + "</sheetData></worksheet>"},
    };
    int error = 0;
    // Truncating lets a test write one path again and again without parts of the last workbook
    // remaining.
    zip_t* zip = zip_open(nativePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // A fatal assertion returns from this helper only; the calling test goes on to its own checks.
    ASSERT_NE(zip, nullptr);
    for (const auto& part : parts) {
        // libzip neither copies nor frees this buffer (the last argument is 0), and reads it in
        // zip_close, so parts must live until then.
        zip_source_t* source = zip_source_buffer(zip, part[1].data(), part[1].size(), 0);
        ASSERT_GE(zip_file_add(zip, part[0].c_str(), source, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

// What a read holds follows the cells the file has: a row with one cell in the sheet's
// last column holds one cell, a shared string used by many cells is held once, and a
// text longer than a cell may hold refuses the workbook before it is widened.
TEST(Spreadsheet, ReadRowsHoldWhatTheFileHolds) {
    TestFolder folder;
    const std::string path = folder.native() + "/book.xlsx";
    std::string lastColumnRows;
    // XFD is 24 * 676 + 6 * 26 + 4 = 16384, the last column, at index 16383. Held with every
    // column, these rows would take 20000 * 16384 = 327680000 cells.
    for (int r = 1; r <= 20000; ++r) lastColumnRows += "<row r=\"" + std::to_string(r) + "\"><c r=\"XFD" + std::to_string(r) + "\"><v>7</v></c></row>";
    WriteWorkbook(path, "", lastColumnRows);
    SheetRows read;
    ASSERT_EQ(ReadFirstSheet(winPathFromNative(path), read), SheetReadStatus::kRead);
    ASSERT_EQ(read.size(), 20000u);
    for (const SheetRow& row : read) {
        ASSERT_EQ(row.cells().size(), 1u);
        EXPECT_EQ(row.cells()[0].column, 16383u);
        EXPECT_EQ(row.size(), 16384u);
        EXPECT_EQ(row[16383], L"7");
        EXPECT_EQ(row[100], L"");
    }

    std::string sharedUses;
    // Index 1 is the second shared string, the one of 32767 characters, which is exactly the limit
    // and must still be read.
    for (int r = 1; r <= 64; ++r) sharedUses += "<row r=\"" + std::to_string(r) + "\"><c r=\"B" + std::to_string(r) + "\" t=\"s\"><v>1</v></c></row>";
    const std::string longest(32767, 'x');
    WriteWorkbook(path, "<si><t>a</t></si><si><t>" + longest + "</t></si>", sharedUses);
    ASSERT_EQ(ReadFirstSheet(winPathFromNative(path), read), SheetReadStatus::kRead);
    ASSERT_EQ(read.size(), 64u);
    for (const SheetRow& row : read) {
        ASSERT_EQ(row.cells().size(), 1u);
        // Compares the shared pointers, not the characters: equal copies of the text would fail.
        EXPECT_EQ(row.cells()[0].text, read[0].cells()[0].text) << "one text for all its cells";
    }
    EXPECT_EQ(read[63][1].size(), longest.size());

    // 1048576 bytes are over the 4 * 32767 = 131068 that may be converted at all, so these texts
    // are refused by their byte count. The cases built from longest plus "z" have 32768 bytes,
    // pass that check and are refused by their character count after conversion. The string of
    // runs is refused although no cell uses it.
    const std::string tooLong(1 << 20, 'y');
    const struct {
        const char* what;
        std::string shared, rows;
    } refused[] = {
        {"a shared string", "<si><t>" + tooLong + "</t></si>", sharedUses},
        {"a shared string of runs", "<si><r><t>" + longest + "</t></r><r><t>z</t></r></si>", ""},
        {"an inline string", "", "<row><c t=\"inlineStr\"><is><t>" + tooLong + "</t></is></c></row>"},
        {"a value", "", "<row><c t=\"str\"><v>" + longest + "z</v></c></row>"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        WriteWorkbook(path, c.shared, c.rows);
        read = {{L"left over"}};
        EXPECT_EQ(ReadFirstSheet(winPathFromNative(path), read), SheetReadStatus::kDamaged);
        EXPECT_TRUE(read.empty());
    }
}

// Rows set out of column order, cells cleared and compared as the vectors of texts they stand for.
TEST(Spreadsheet, SparseRowsReadAsTheirColumns) {
    SheetRow row;
    // Column 1 is set after column 5 and cleared further down with a null text. Setting column 3
    // twice keeps the later text.
    row.set(5, std::make_shared<const std::wstring>(L"f"));
    row.set(1, std::make_shared<const std::wstring>(L"b"));
    row.set(3, std::make_shared<const std::wstring>(L"d"));
    row.set(3, std::make_shared<const std::wstring>(L"D"));
    row.set(1, nullptr);
    EXPECT_EQ(row, (SheetRow{L"", L"", L"", L"D", L"", L"f"}));
    EXPECT_EQ(row.cells().size(), 2u);
    // Iterating gives an empty text for each column without a cell, six texts from two cells.
    EXPECT_EQ(std::vector<std::wstring>(row.begin(), row.end()), (std::vector<std::wstring>{L"", L"", L"", L"D", L"", L"f"}));
    EXPECT_NE(row, (SheetRow{L"", L"", L"", L"D", L"", L"f", L""})) << "a row's size counts";
}

TEST(Spreadsheet, NumberTextsAreTheShortestThatReadBack) {
    // 0.1 + 0.2 needs all 17 digits, as "0.3" would read back as a different double. Whole numbers
    // get no decimal point, and 1e20 takes the exponent form because it is shorter than its 21
    // digits.
    const struct {
        double value;
        const wchar_t* text;
    } cases[] = {{3, L"3"}, {0.1, L"0.1"}, {-2.5, L"-2.5"}, {1e20, L"1e+20"}, {0.1 + 0.2, L"0.30000000000000004"}};
    for (const auto& c : cases) EXPECT_EQ(SheetNumberText(c.value), c.text);
}

}  // namespace
