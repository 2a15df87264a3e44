// Border records as values: the sheet record and its derived texts, cell layouts, field
// data lines and record files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/resbuf.h"
#include "draftcmd/tools/border_records.h"
#include "draftcmd/tools/field_data.h"
#include "ed/transcript.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/full_disk_folder.h"

namespace {

// Frees the chain when the test is done with it.
struct Chain {
    resbuf* head;
    explicit Chain(resbuf* chain) : head(chain) {}
    // Runs also when a failed ASSERT returns from the test body early, so the tests need no
    // release call of their own.
    ~Chain() { acutRelRb(head); }
};

// 1.00005 lies within the tolerance of 1e-4 around full size, 0.3 shows the cut to one decimal,
// and 0 and -2 take the fallback that avoids a division by zero.
TEST(ScaleText, ReducedEnlargedAndFullSize) {
    const struct {
        double scale;
        const wchar_t* text;
    } cases[] = {{1.0, L"1:1"},   {1.00005, L"1:1"}, {2.0, L"1:2"},   {2.5, L"1:2.5"}, {1.5, L"1:1.5"},
                 {0.5, L"2:1"},   {0.25, L"4:1"},    {0.3, L"3.3:1"}, {100.0, L"1:100"},
                 {0.0, L"1:1"},   {-2.0, L"1:1"}};
    for (const auto& c : cases) EXPECT_EQ(ScaleText(c.scale), c.text) << c.scale;
    EXPECT_EQ(ScaleFieldLine(L"比例", 2.0), L"比例     1:2");
}

// Most sizes lie slightly off an exact eighth: 1261 x 297 is about 0.7497 of an A1 sheet and 841 x
// 1338 about 2.2525. The 10 x 10 sheet rounds to 0 and so checks the least count, and 841 x 1189
// is tried both ways round.
TEST(SheetCount, AreaInA1SheetsRoundedToEighths) {
    const struct {
        double width, height;
        const wchar_t* text;
    } cases[] = {
        {420, 297, L"0.25"},     {841, 1189, L"2.0"},  {1189, 841, L"2.0"}, {210, 297, L"0.125"},
        {10, 10, L"0.125"},      {841, 594, L"1.0"},   {594, 420, L"0.5"},  {1261, 297, L"0.75"},
        {841, 631.125, L"1.0"},  // 1.0625 lies halfway between 1 and 1.125: the smaller wins
        {841, 1783, L"3.0"},     {1189, 1261, L"3.0"}, {841, 1338, L"2.25"},
    };
    for (const auto& c : cases) EXPECT_EQ(SheetCountText(c.width, c.height), c.text) << c.width << "x" << c.height;
}

TEST(FrameRecord, ItemsByIndexAndCode) {
    // Counted from the item after "{", the designation is item 1, the size items 2 and 3, the
    // scale item 5 and the turn text item 8. The texts "kind", "six" and "seven" only hold the
    // places between them.
    Chain xdata(acutBuildList(1001, L"QDN_TK_DATA", 1002, L"{", 1000, L"A3x3横", 1040, 420.0, 1040, 297.0, 1000,
                              L"kind", 1040, 2.5, 1000, L"six", 1000, L"seven", 1000, L"1", 1002, L"}", 0));
    const FrameRecord record = ReadFrameRecord(xdata.head);
    ASSERT_TRUE(record.present);
    EXPECT_EQ(SheetText(record), L"A3×3");
    // The count comes from the stored 420 x 297 alone; the "x3" in the designation does not
    // multiply it.
    EXPECT_EQ(SheetCountText(record), L"0.25");
    EXPECT_EQ(record.scale(), 2.5);
    EXPECT_TRUE(record.turned());
    EXPECT_EQ(record.turnValue(), 1);

    // A real stands at items 2 and 4 with a text between them, so neither the size nor the scale
    // can be read.
    Chain oneSize(acutBuildList(1002, L"{", 1000, L"A4", 1040, 210.0, 1000, L"x", 1040, 297.0, 1000, L"y", 1000,
                                L"0", 1002, L"}", 0));
    const FrameRecord broken = ReadFrameRecord(oneSize.head);
    EXPECT_EQ(SheetCountText(broken), L"") << "the first real is not followed by a real";
    EXPECT_FALSE(broken.scale()) << "item 5 is a text";
    // This record has six items, so there is no item 8; the "0" at item 6 is not looked at.
    EXPECT_FALSE(broken.turned());

    // A null chain reads as an absent record, and the derived texts are empty instead of failing.
    const FrameRecord none = ReadFrameRecord(nullptr);
    EXPECT_FALSE(none.present);
    EXPECT_EQ(SheetText(none), L"");
    EXPECT_EQ(SheetCountText(none), L"");
}

// Item 1 alone is enough for SheetText, so these groups hold nothing else. "A3X3" checks that a
// capital X is neither replaced nor dropped.
TEST(FrameRecord, SheetTextDropsOrientationLetters) {
    const struct {
        const wchar_t* designation;
        const wchar_t* text;
    } cases[] = {{L"A4V", L"A4"}, {L"A4H", L"A4"}, {L"A1横", L"A1"}, {L"A2竖", L"A2"},
                 {L"A3x3", L"A3×3"}, {L"A3X3", L"A3X3"}, {L"A0", L"A0"}};
    for (const auto& c : cases) {
        Chain xdata(acutBuildList(1002, L"{", 1000, c.designation, 1002, L"}", 0));
        EXPECT_EQ(SheetText(ReadFrameRecord(xdata.head)), c.text) << c.designation;
    }
}

// turned() looks at the first character and turnValue() at the whole number, so "10" is turned
// with value 10, while "2" has a value but is not turned.
TEST(FrameRecord, TurnValueOfTheOrientationText) {
    const struct {
        const wchar_t* text;
        bool turned;
        int value;
    } cases[] = {{L"1", true, 1}, {L"10", true, 10}, {L"0", false, 0}, {L"2", false, 2}, {L"", false, 0}};
    for (const auto& c : cases) {
        // The empty texts and the 1.0 fill items 4 to 7, which puts the tested text at item 8.
        Chain xdata(acutBuildList(1002, L"{", 1000, L"A3", 1040, 1.0, 1040, 2.0, 1000, L"", 1040, 1.0, 1000, L"",
                                  1000, L"", 1000, c.text, 1002, L"}", 0));
        const FrameRecord record = ReadFrameRecord(xdata.head);
        EXPECT_EQ(record.turned(), c.turned) << "'" << std::string(c.text, c.text + std::wcslen(c.text)) << "'";
        EXPECT_EQ(record.turnValue(), c.value);
    }
}

// Each bad field but the last still has four items, which keeps the next field on a multiple of
// four. The last has three, items 17 to 19, and falls outside the loop's bound.
TEST(CellLayout, WrongFieldsAreSkippedAndLaterOnesRead) {
    const double a[3] = {0, 0, 0}, b[3] = {10, 5, 0}, c[3] = {20, 5, 0};
    Chain xdata(acutBuildList(1002, L"{",                                              //
                              1000, L"图名", 1000, L"5.00", 1011, a, 1011, b,          // good
                              1040, 1.0, 1000, L"3.5", 1011, a, 1011, b,               // name not a text
                              1000, L"图号", 1000, L"3.5", 1010, b, 1011, c,           // corner of another code
                              1000, L"比例", 1000, L"3.50", 1011, b, 1011, c,          // good
                              1000, L"材料", 1000, L"3.5", 1011, a,                    // cut short
                              1002, L"}", 0));
    const std::vector<CellField> fields = ReadCellLayout(xdata.head);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].name, L"图名");
    EXPECT_EQ(fields[0].height, L"5.00");
    EXPECT_EQ(fields[1].name, L"比例");
    EXPECT_EQ(fields[1].corner2, AcGePoint3d(20, 5, 0));
}

// Covers equal corners, swapped corners and a shift of 0.00005, inside the tolerance of 1e-4. A
// shift of 0.001 is outside it, and in the last case only one corner matches.
TEST(CellLayout, NeighboursShareACellWhenTheirCornersCoincide) {
    const CellField first{L"a", L"3.5", {0, 0, 0}, {10, 5, 0}};
    const struct {
        CellField other;
        bool shared;
    } cases[] = {{{L"b", L"3.5", {0, 0, 0}, {10, 5, 0}}, true},
                 {{L"b", L"3.5", {10, 5, 0}, {0, 0, 0}}, true},
                 {{L"b", L"3.5", {0.00005, 0, 0}, {10, 5.00005, 0}}, true},
                 {{L"b", L"3.5", {0, 0, 0}, {10, 5.001, 0}}, false},
                 {{L"b", L"3.5", {0, 0, 0}, {0, 0, 0}}, false}};
    for (const auto& c : cases) EXPECT_EQ(ShareOneCell(first, c.other), c.shared);
}

// The lower-case "qdn_border_topright" is still found as a border kind, yet its data name keeps
// the caller's spelling. Border tables share title_table.dat, whereas the typed table gets a
// record file and a marker named after itself.
TEST(BorderTables, ApplicationsOfEachTableKind) {
    const struct {
        const wchar_t* table;
        const wchar_t* data;
        const wchar_t* marker;
        const wchar_t* recordFile;
    } cases[] = {
        {L"qdn_title_table", L"qdn_title_table_data", L"qdn_tk_table_data", L"R\\support\\title_table.dat"},
        {L"QDN_MARK_COL", L"QDN_MARK_COL_data", L"qdn_tk_table_data", L"R\\support\\title_table.dat"},
        {L"qdn_border_topright", L"qdn_border_topright_data", L"qdn_tk_table_data", L"R\\support\\title_table.dat"},
        {L"ZrvYaLiTable", L"ZrvYaLiTable_data", L"ZrvYaLiTable_data_data", L"R\\support\\ZrvYaLiTable.dat"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldDataApplication(c.table), c.data);
        EXPECT_EQ(CellTextMarkerApplication(c.table), c.marker);
        EXPECT_EQ(RecordFilePath(L"R", c.table), c.recordFile);
    }
    // Compares addresses: the lookup has to return the global kind itself, not an equal copy.
    EXPECT_EQ(FindBorderTableKind(L"qdn_border_left"), &kBorderLeftTable);
    EXPECT_EQ(FindBorderTableKind(L"ZrvYaLiTable"), nullptr);
}

// Blanks before the name and between name and value are dropped, but the value keeps its inner and
// trailing ones: "  材料 Q235 A " gives "Q235 A ". A line without a blank is all name.
TEST(FieldData, LinesSplitIntoNameAndValue) {
    const struct {
        const wchar_t* line;
        const wchar_t* name;
        const wchar_t* value;
    } cases[] = {{L"代号 ", L"代号", L""},
                 {L"名称           内容", L"名称", L"内容"},
                 {L"  材料 Q235 A ", L"材料", L"Q235 A "},
                 {L"比例     1:2", L"比例", L"1:2"},
                 {L"图名", L"图名", L""},
                 {L"", L"", L""}};
    for (const auto& c : cases) {
        const FieldLine line = SplitFieldLine(c.line);
        EXPECT_EQ(line.name, c.name);
        EXPECT_EQ(line.value, c.value);
    }
}

// The header line travels in the group like the others and comes back as the first line.
TEST(FieldData, GroupRoundTripAndMissingClosingBrace) {
    const std::vector<std::wstring> lines{kFieldDataHeader, L"图名 轴", L"代号 "};
    Chain group(FieldDataGroup(lines));
    EXPECT_EQ(ReadFieldData(group.head), lines);
    EXPECT_EQ(FieldDataGroup({}), nullptr) << "no lines: the data is removed";

    // Both texts are present, but without the closing "}" the reader returns no lines at all, not
    // a partial list.
    Chain open(acutBuildList(1002, L"{", 1000, L"名称 内容", 1000, L"图名 轴", 0));
    EXPECT_TRUE(ReadFieldData(open.head).empty());
}

// The first of two matching names wins, so "weight" finds 1 and not 2. A field with an empty value
// is found and gives an empty text, which differs from the missing result for an unknown name.
TEST(FieldData, LookupIgnoresCaseAndTheHeader) {
    const std::vector<std::wstring> lines{L"名称 内容", L"Weight 1", L"WEIGHT 2", L"代号 "};
    EXPECT_EQ(FindFieldValue(lines, L"weight"), L"1");
    EXPECT_EQ(FindFieldValue(lines, L"代号"), L"");
    EXPECT_FALSE(FindFieldValue(lines, L"名称")) << "the header is no field";
    // Here the first line is a field like the rest, so this lookup must not skip it as
    // FindFieldValue does.
    EXPECT_EQ(FindDefaultValue({L"名称 张三", L"材料 45"}, L"名称"), L"张三") << "a default file has no header";
}

// After the header each field takes two record lines, name then value, so a value may hold blanks,
// as "传动 轴" does. An empty value still needs its own line to keep the pairs aligned.
TEST(RecordFile, FieldLinesGoToNameAndValueLinesAndBack) {
    const std::vector<std::wstring> fieldLines{kFieldDataHeader, L"图名 传动 轴", L"代号 "};
    const std::vector<std::wstring> recordLines = RecordLinesFromFieldLines(fieldLines);
    EXPECT_EQ(recordLines, (std::vector<std::wstring>{kFieldDataHeader, L"图名", L"传动 轴", L"代号", L""}));
    EXPECT_EQ(FieldLinesFromRecordLines(recordLines), fieldLines);
    // A name at the end without a value line becomes a field with an empty value, written with its
    // trailing blank.
    EXPECT_EQ(FieldLinesFromRecordLines({L"h", L"图名"}), (std::vector<std::wstring>{L"h", L"图名 "}));
    EXPECT_TRUE(FieldLinesFromRecordLines({}).empty());
}

// The value of 2500 characters comes back with kRecordLineLimit of them, and the rest does not
// spill into an extra line: the count stays at 5. The empty last value survives as a line too.
TEST(RecordFile, WrittenWithLineFeedsAndReadBackCut) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "record_file_test.dat";
    const std::wstring path = winPathFromNative(file.string());
    const std::wstring longValue(2500, L'x');
    ASSERT_TRUE(WriteRecordFile(path, {kFieldDataHeader, L"图名", longValue, L"代号", L""}));
    const auto lines = ReadRecordFile(path);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 5u);
    EXPECT_EQ((*lines)[1], L"图名");
    EXPECT_EQ((*lines)[2].size(), kRecordLineLimit);
    EXPECT_EQ((*lines)[4], L"");
    std::filesystem::remove(file);
    // With the file removed, the reader gives no value, which a caller can tell from an empty
    // list.
    EXPECT_FALSE(ReadRecordFile(path));
}

// A record file on a full disk: false, the file before stays byte for byte, and the user
// is told which file and why.
TEST(RecordFile, OnAFullDiskTheOldFileStaysAndTheUserIsTold) {
    FullDiskFolder disk;
    // The old content has to be written before fill() takes the remaining space.
    std::ofstream(disk.native() + "/title_table.dat", std::ios::binary) << "old\n";
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    // Cleared so that the message found below can only come from this write.
    currentTranscript().clear();
    const std::wstring path = disk.path(L"title_table.dat");
    EXPECT_FALSE(WriteRecordFile(path, {kFieldDataHeader, L"图名", std::wstring(5000, L'轴')}));
    EXPECT_EQ(bytesOf(disk.native() + "/title_table.dat"), "old\n");
    EXPECT_NE(currentTranscript().text().find(L"无法写入文件" + path + L"："), std::wstring::npos)
        << winWideToUtf8(currentTranscript().text());
}

// An empty setting falls back to two names; otherwise "|" separates them and their order is kept.
TEST(MarkColumn, DrawingCodeFromTheNamedTitleFields) {
    EXPECT_EQ(MarkColumnCodeFields(L""), (std::vector<std::wstring>{L"图样代号", L"图号"}));
    EXPECT_EQ(MarkColumnCodeFields(L"代号|图号"), (std::vector<std::wstring>{L"代号", L"图号"}));
    EXPECT_EQ(MarkColumnCodeFields(L"代号"), (std::vector<std::wstring>{L"代号"}));

    const std::vector<std::wstring> title{kFieldDataHeader, L"图名 轴", L"图样代号 ABC-01", L"图号 X"};
    // Both 图样代号 and 图号 have a value in these lines; the expected code is that of 图样代号, the first
    // in the names and in the lines.
    EXPECT_EQ(MarkColumnDrawingCode(title, MarkColumnCodeFields(L"")), L"ABC-01");
    // Unlike FindFieldValue, this match respects case, so "DH 1" is passed over for "dh 2".
    EXPECT_EQ(MarkColumnDrawingCode({L"h", L"DH 1", L"dh 2"}, {L"dh"}), L"2") << "case counts";
    // Names must match whole: 代号 is not found inside 图样代号.
    EXPECT_FALSE(MarkColumnDrawingCode(title, {L"代号"}));
}

}  // namespace
