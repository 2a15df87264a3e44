// The table-structure dialog's values: alignment and show texts both ways, ".tbl" files
// read into the form (column counts, hidden lines, defaults, widths as written), the form
// written back and made into a definition, the checks of a save, of a new name and of a
// deletion, the global settings, and the list of table names.
#include "partlist/model/table_structure_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "draftlib/profile_settings.h"
#include "partlist/model/model_test_fixture.h"
#include "partlist/model/table_name_list.h"

namespace {

// Keeps order, duplicates and empty texts as given; the merge of table names is tested with all
// three.
CStringArray Strings(std::initializer_list<const wchar_t*> items) {
    CStringArray array;
    for (const wchar_t* item : items) array.Add(item);
    return array;
}

// Copies into standard strings so that one EXPECT_EQ compares a whole list, its order and length
// included.
std::vector<std::wstring> Texts(const CStringArray& array) {
    std::vector<std::wstring> texts;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) texts.push_back(array[i].GetString());
    return texts;
}

class TableStructFormTest : public ModelTest {
protected:
    // A table file of the keys given (section TableDefine) and the column strings.
    static CString writeTable(const wchar_t* name, std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> keys,
                              std::initializer_list<const wchar_t*> columns) {
        // The tests hand the same bare name to FillFormFromTableFile, so both have to arrive at
        // the same file.
        const CString path = TableFilePath(name);
        // Keys a test leaves out stay missing from the file, which is how the reader's defaults
        // are brought out.
        for (const auto& [key, value] : keys) WriteProfileString(path, L"TableDefine", key, value);
        // Column keys count from 1, and ColumnNums is not derived from them: a test may give a
        // count that disagrees with the columns, such as 5 over three or 6 over eight.
        int i = 1;
        for (const wchar_t* column : columns) {
            CString key;
            key.Format(L"ColDef%d", i++);
            WriteProfileString(path, L"ColumnDefine", key, column);
        }
        return path;
    }
    // Drops the result of the read, so a missing key and an empty value both come back as an empty
    // text; the Scale check relies on that.
    static CString read(const CString& path, const wchar_t* section, const wchar_t* key) {
        CString value;
        ReadProfileString(path, section, key, value);
        return value;
    }
};

TEST(TableStructTexts, AlignmentCodesGiveTheTwoTextsAndComeBack) {
    struct Case {
        const wchar_t* code;
        const wchar_t* horizontal;
        const wchar_t* vertical;
        // Kept apart from `code` because the way back is not exact. The units digit is horizontal
        // and the tens digit vertical, so 12 is 右对齐 with 上对齐; vertical 居中 is written without a
        // tens digit, which turns 31 into 1.
        int written;
    } cases[] = {
        {L"0", L"左对齐", L"居中", 0},   {L"1", L"居中", L"居中", 1},     {L"2", L"右对齐", L"居中", 2},
        {L"10", L"左对齐", L"上对齐", 10}, {L"12", L"右对齐", L"上对齐", 12}, {L"21", L"居中", L"下对齐", 21},
        {L"31", L"居中", L"居中", 1},    // read only: written back as 1
        {L"5", L"", L"居中", 0},         // a horizontal digit outside 0-2 leaves the cell
        {L"41", L"居中", L"", 1},        // a vertical digit outside 1-3 leaves the cell
        {L"", L"", L"", 0},
    };
    for (const Case& c : cases) {
        const AlignmentTexts texts = AlignmentTextsOfCode(c.code);
        EXPECT_EQ(texts.horizontal, c.horizontal) << c.code;
        EXPECT_EQ(texts.vertical, c.vertical) << c.code;
        // Takes the texts just read, so a text left empty counts as 0 in its digit: "5" gives an
        // empty horizontal and 居中, hence 0, and "41" keeps its units digit, hence 1.
        EXPECT_EQ(AlignmentCodeOfTexts(texts.horizontal, texts.vertical), c.written) << c.code;
    }
    // An empty horizontal text adds nothing to the tens digit of 下对齐, a pairing the table above
    // does not have.
    EXPECT_EQ(AlignmentCodeOfTexts(L"", L"下对齐"), 20);
    // A drawn cell's code as the structure taken from a row reads it.
    for (auto [code, horizontal, vertical] :
         {std::tuple{21, L"居中", L"下对齐"}, std::tuple{31, L"居中", L"居中"}, std::tuple{2, L"右对齐", L"居中"},
          std::tuple{10, L"左对齐", L"上对齐"}, std::tuple{17, L"右对齐", L"上对齐"}, std::tuple{0, L"左对齐", L"居中"},
          std::tuple{7, L"左对齐", L"居中"}}) {
        // Unlike a stored column code, a cell code gives both texts for odd digits too. The same 7
        // reads two ways: in 17 it is a units digit other than 0 or 1, so 右对齐; alone it is up to 9
        // and neither 1 nor 2, so 左对齐.
        const AlignmentTexts texts = AlignmentTextsOfCellCode(code);
        EXPECT_EQ(texts.horizontal, horizontal) << code;
        EXPECT_EQ(texts.vertical, vertical) << code;
    }
    for (auto [code, text] : {std::pair{1, L"显示"}, std::pair{2, L"---"}, std::pair{0, L"不显示"}}) {
        EXPECT_EQ(ShowTextOfCode(code), text);
        EXPECT_EQ(ShowCodeOfText(text), code);
    }
    // An unknown code does not survive the round trip: 7 shows as 不显示, which goes back as 0.
    EXPECT_EQ(ShowTextOfCode(7), L"不显示");
    EXPECT_EQ(ShowCodeOfText(L"别的"), 0);
    EXPECT_EQ(ShowCodeOfText(L""), 0);
}

TEST_F(TableStructFormTest, ColumnNumsBoundsTheColumnsAndMissingKeysTakeTheFormatsDefaults) {
    // A column string is title, width, alignment code, field and show code. The count of 5 is
    // larger than the three columns present, and RowHeight, VLColor and the text style are left
    // out on purpose.
    writeTable(L"三列", {{L"ColumnNums", L"5"}, {L"HLColor", L"-1"}, {L"TColor", L"4"}, {L"FlagCell", L"5"}},
               {L"序号|8|1|序号|1", L"NULL|12.50|21|NULL|2", L"备注|20|31||0"});
    TableStructForm form;
    form.hLineColor = 6;  // what the combo showed before
    ASSERT_TRUE(FillFormFromTableFile(L"三列", form));
    // An assertion that stops the test, because columns 1 and 2 are indexed below and a shorter
    // vector would be read past its end.
    ASSERT_EQ(form.columns.size(), 3u) << "only the keys present";
    EXPECT_FALSE(form.showHLines);
    EXPECT_EQ(form.hLineColor, 6) << "a hidden line leaves its colour shown";
    EXPECT_TRUE(form.showVLines);
    EXPECT_EQ(form.vLineColor, 1) << "a missing line colour reads as 1, shown";
    EXPECT_EQ(form.diagonalColor, 4) << "diagonals in the text colour";
    // The file's FlagCell of 5 is no known style and shows as 0.
    EXPECT_EQ(form.cellStyle, 0);
    EXPECT_FALSE(form.showClassName);
    // The form began with 0 and an empty style, so 5.5 and "standard" must have been filled in as
    // defaults.
    EXPECT_DOUBLE_EQ(form.rowHeight, 5.5);
    EXPECT_EQ(form.textStyle, L"standard");
    const TableStructColumn& free = form.columns[1];
    EXPECT_EQ(free.title, L"");
    EXPECT_EQ(free.width, L"12.50") << "widths as the file writes them";
    EXPECT_EQ(free.horizontal, L"居中");
    EXPECT_EQ(free.vertical, L"下对齐");
    EXPECT_EQ(free.field, L"");
    EXPECT_EQ(free.show, L"---");
    EXPECT_EQ(form.columns[2].field, L"") << "an empty field is a free column";
    EXPECT_EQ(form.columns[2].vertical, L"居中");
    EXPECT_EQ(form.columns[2].show, L"不显示");

    // The opposite case: eight column keys under a count of 6, so g and h are dropped. The form
    // still holds the three earlier columns, so a size of 6 also shows that they are replaced and
    // not added to.
    writeTable(L"六列", {{L"ColumnNums", L"6"}},
               {L"a|1|0|序号|1", L"b|1|0|NULL|1", L"c|1|0|NULL|1", L"d|1|0|NULL|1", L"e|1|0|NULL|1", L"f|1|0|NULL|1",
                L"g|1|0|NULL|1", L"h|1|0|NULL|1"});
    ASSERT_TRUE(FillFormFromTableFile(L"六列", form));
    EXPECT_EQ(form.columns.size(), 6u);
    // Without ColumnNums the count is zero, although ColDef1 is there.
    writeTable(L"无列数", {{L"RowHeight", L"7"}}, {L"a|1|0|序号|1"});
    ASSERT_TRUE(FillFormFromTableFile(L"无列数", form));
    EXPECT_TRUE(form.columns.empty());

    // A leftover column and a changed height tell what a missing file empties from what it leaves
    // alone.
    form.columns.push_back({});
    form.rowHeight = 9;
    EXPECT_FALSE(FillFormFromTableFile(L"没有的表", form));
    EXPECT_TRUE(form.columns.empty()) << "the grid is emptied";
    EXPECT_DOUBLE_EQ(form.rowHeight, 9) << "everything else stays";
    // A name that steps out of the folder is answered like a missing file.
    EXPECT_FALSE(FillFormFromTableFile(L"..\\外面", form));
}

TEST_F(TableStructFormTest, TheFormWrittenToItsFileAndIntoADefinition) {
    // Starts with one column more than the form has, so that a ColDef3 is left over after the
    // write.
    const CString path = writeTable(L"长表", {{L"ColumnNums", L"3"}}, {L"x|1|0|序号|1", L"y|1|0|NULL|1", L"z|1|0|NULL|1"});
    TableStructForm form;
    form.rowHeight = 7;
    form.showHLines = false;
    form.hLineColor = 3;
    // 256 is the last colour that still counts as shown.
    form.vLineColor = 256;
    form.frameColor = 2;
    form.textColor = 5;
    form.textStyle = L"仿宋";
    form.titleTextStyle = L"黑体";
    form.cellStyle = 2;
    form.showClassName = true;
    form.columns = {{L"序号", L"8", L"居中", L"居中", L"序号", L"显示"}, {L"", L"12.50", L"右对齐", L"上对齐", L"", L"---"}};
    // The form has no name of its own; the TableName expected below can come only from the path.
    WriteFormToTableFile(form, path);
    EXPECT_EQ(read(path, L"TableDefine", L"TableName"), L"长表");
    EXPECT_EQ(read(path, L"TableDefine", L"RowHeight"), L"7.000000");
    // The hidden line's colour 3 is not kept in the file, since -1 takes its place.
    EXPECT_EQ(read(path, L"TableDefine", L"HLColor"), L"-1");
    EXPECT_EQ(read(path, L"TableDefine", L"VLColor"), L"256");
    EXPECT_EQ(read(path, L"TableDefine", L"Flag0"), L"1");
    EXPECT_EQ(read(path, L"TableDefine", L"FlagCell"), L"2");
    EXPECT_EQ(read(path, L"TableDefine", L"ColumnNums"), L"2");
    EXPECT_EQ(read(path, L"TableDefine", L"Scale"), L"") << "Scale is not written";
    EXPECT_EQ(read(path, L"ColumnDefine", L"ColDef1"), L"序号|8|1|序号|1");
    // 右对齐 is 2 and 上对齐 adds 10, giving 12; "---" becomes 2, and the width keeps its typed "12.50".
    EXPECT_EQ(read(path, L"ColumnDefine", L"ColDef2"), L"NULL|12.50|12|NULL|2");
    EXPECT_EQ(read(path, L"ColumnDefine", L"ColDef3"), L"z|1|0|NULL|1") << "a key of the longer list stays";

    TableStructForm again;
    ASSERT_TRUE(FillFormFromTableFile(L"长表", again));
    EXPECT_FALSE(again.showHLines) << "-1 reads back as hidden";
    // ColDef3 is still in the file, but the new ColumnNums of 2 stops the reader before it.
    EXPECT_EQ(again.columns.size(), 2u);

    CKVDoRevTableDefine define;
    MakeDefineFromForm(form, L"长表", define);
    EXPECT_EQ(define.sTableName, L"长表");
    EXPECT_EQ(define.iHLColor, -1);
    EXPECT_EQ(define.iVLColor, 256);
    EXPECT_EQ(define.sFlag0, L"1");
    EXPECT_EQ(define.sTStyle, L"仿宋");
    EXPECT_EQ(define.sHTStyle, L"黑体");
    ASSERT_EQ(define.iColumnNums, 2);
    // Here the width passes through a number, 12.50 to 12.5 to "12.5000", while the file keeps the
    // text as typed.
    EXPECT_EQ(define.asColumns[1], L"NULL|12.5000|12|NULL|2") << "the drawing's copy has four decimals";
}

TEST_F(TableStructFormTest, ADefinitionFillsTheFormWithTrimmedWidths) {
    CKVDoRevTableDefine define;
    // Above 256, so the line is hidden and the 4 put into the form below has to survive.
    define.iVLColor = 300;
    define.iFlagCell = 1;
    // A longer flag text than the "1" the form itself writes still turns the class name on.
    define.sFlag0 = L"10";
    for (auto [title, width, align, field] : {std::tuple{L"序号", 8.0, 1, L"序号"}, std::tuple{L"名称", 40.5, 22, L""}}) {
        define.sColTitle = title;
        define.dColWidth = width;
        define.iColAlign = align;
        define.sColField = field;
        define.iColShow = 1;
        // Takes its values from the column members set just before, so they must be filled first;
        // with -1 the second column lands behind the first.
        define.InsertColumn(-1);
    }
    TableStructForm form;
    form.vLineColor = 4;
    FillFormFromDefine(define, form);
    EXPECT_FALSE(form.showVLines);
    EXPECT_EQ(form.vLineColor, 4);
    EXPECT_EQ(form.cellStyle, 1);
    EXPECT_TRUE(form.showClassName);
    ASSERT_EQ(form.columns.size(), 2u);
    // "8.00000000" loses its zeros and the point as well; 40.5 keeps its one decimal.
    EXPECT_EQ(form.columns[0].width, L"8");
    EXPECT_EQ(form.columns[1].width, L"40.5");
    EXPECT_EQ(form.columns[1].horizontal, L"右对齐");
    EXPECT_EQ(form.columns[1].vertical, L"下对齐");
}

TEST_F(TableStructFormTest, ChecksBeforeASave) {
    const TableStructColumn number = {L"序号", L"8", L"居中", L"居中", L"序号", L"显示"};
    // Neighbouring rows differ in one thing. The same "a.b" passes for the drawing and fails for
    // the file; two blanks pass as a title but an empty one does not; width "0" passes, "" does
    // not. Where title and width are both empty, the title is reported.
    struct Case {
        std::vector<TableStructColumn> columns;
        bool forFile;
        const wchar_t* text;
        const wchar_t* caption;
    } cases[] = {
        {{}, false, L"未定义标题栏列。", L""},
        {{number, {L"", L"", L"左对齐", L"居中", L"", L"显示"}}, false, L"未指定第2列标题。", L""},
        {{number, {L"  ", L"10", L"左对齐", L"居中", L"", L"显示"}}, false, L"", L""},
        {{number, {L"a.b", L"10", L"左对齐", L"居中", L"", L"显示"}}, false, L"", L""},
        {{number, {L"a.b", L"10", L"左对齐", L"居中", L"", L"显示"}}, true, L"标题不能包含\\/:*?\"<>|.[]=@。", L"明细表"},
        {{number, {L"a{b}", L"10", L"左对齐", L"居中", L"", L"显示"}}, false, L"标题不能包含|{}。", L"明细表"},
        {{number, {L"名称", L"abc", L"左对齐", L"居中", L"", L"显示"}}, false, L"第2列,列宽应该为数字。", L""},
        {{number, {L"名称", L"", L"左对齐", L"居中", L"", L"显示"}}, false, L"第2列,列宽应该为数字。", L""},
        {{number, {L"名称", L"0", L"左对齐", L"居中", L"", L"显示"}}, false, L"", L""},
        {{{L"序号", L"8", L"居中", L"居中", L"序号", L"---"}}, false, L"明细表第一列必须为可显示的序号列。", L""},
        {{{L"序号", L"8", L"居中", L"居中", L"名称", L"显示"}}, false, L"明细表第一列必须为可显示的序号列。", L""},
    };
    for (const Case& c : cases) {
        TableStructForm form;
        form.columns = c.columns;
        const FormFault fault = CheckFormColumns(form, c.forFile);
        EXPECT_EQ(fault.text, c.text);
        EXPECT_EQ(fault.caption, c.caption) << c.text;
    }
}

TEST(TableStructNames, NewNamesAndDeletionsThatAreRefused) {
    const CStringArray listed = Strings({L"<标准>", L"二号表"});
    const CString forbidden = L"明细表名称不能包含\\:*?\"<>|.。";
    // "<标准>" is also in the list, yet the forbidden characters are what is reported, so that check
    // comes before the one for existing names.
    for (const wchar_t* name : {L"a.b", L"a:b", L"a\"b", L"<标准>", L"a\\b", L"a/b"}) EXPECT_EQ(CheckNewTableName(name, listed), forbidden);
    // Typed without brackets, the name still collides with the list's "<标准>".
    EXPECT_EQ(CheckNewTableName(L"标准", listed), L"明细表\"标准\"已经存在。");
    EXPECT_EQ(CheckNewTableName(L"二号表", listed), L"明细表\"二号表\"已经存在。");
    EXPECT_EQ(CheckNewTableName(L"三号表", listed), L"");

    const CStringArray used = Strings({L"<标准>", L"Used"});
    // Index 0 is refused as the default table although its name is among the used ones too.
    EXPECT_EQ(CheckTableDeletion(0, L"<标准>", used), L"默认明细表定义不能删除。");
    // "used" matches "Used" whatever the letter case, and the message repeats the name as it was
    // passed.
    EXPECT_EQ(CheckTableDeletion(2, L"used", used), L"明细表'used'已在当前图形中应用，不能删除。");
    EXPECT_EQ(CheckTableDeletion(3, L"free", used), L"");
}

TEST(TableStructNames, UsedTablesComeFirstThenTheOtherFiles) {
    CStringArray names, used;
    // The repeated 乙 is listed once and 甲 is not taken again from the files, while 甲表 and 乙表 count
    // as names of their own. The empty name adds no entry, but with it the first used slot reads
    // "<标准>"; the next merge has none and leaves that slot empty.
    MergeTableNames(Strings({L"乙", L"", L"甲", L"乙", L"甲表"}), Strings({L"<标准>", L"丙", L"甲", L"乙表"}), names, used);
    EXPECT_EQ(Texts(names), (std::vector<std::wstring>{L"<标准>", L"乙", L"甲", L"甲表", L"丙", L"乙表"}));
    EXPECT_EQ(Texts(used), (std::vector<std::wstring>{L"<标准>", L"乙", L"甲", L"甲表"}));

    // The same two arrays are passed again, so the result also shows that old entries are cleared.
    MergeTableNames(Strings({L"Abc"}), Strings({L"<标准>", L"abc"}), names, used);
    EXPECT_EQ(Texts(names), (std::vector<std::wstring>{L"<标准>", L"Abc", L"abc"})) << "another letter case is listed again";
    EXPECT_EQ(Texts(used), (std::vector<std::wstring>{L"", L"Abc"}));
}

TEST_F(TableStructFormTest, GlobalSettingsOutsideTheirRangeShowTheDefaults) {
    const CString file = GetUserDataFolderPart() + L"\\ZRVKavel.ini";
    struct Case {
        const wchar_t* decimals;
        const wchar_t* ignore;
        int shownDecimals;
        bool ignoring;
    } cases[] = {{L"9", L"2", 2, false}, {L"-1", L"1", 2, true}, {L"3.7", L"0", 3, false}, {L"8", L"x", 8, false}};
    for (const Case& c : cases) {
        // Both keys are rewritten in each round, so no value of the round before can decide the
        // result.
        WriteProfileString(file, L"DimDoRev", L"CalWeightBit", c.decimals);
        WriteProfileString(file, L"DimDoRev", L"IgnoreBorder", c.ignore);
        const TableGlobalSettings settings = ReadTableGlobalSettings();
        EXPECT_EQ(settings.weightDecimals, c.shownDecimals) << c.decimals;
        EXPECT_EQ(settings.ignoreBorder, c.ignoring) << c.ignore;
    }
    // The last round left "8" and "x" in the file, so the 4 and 1 read back must come from this
    // call.
    WriteTableGlobalSettings({4, true});
    EXPECT_EQ(read(file, L"DimDoRev", L"CalWeightBit"), L"4");
    EXPECT_EQ(read(file, L"DimDoRev", L"IgnoreBorder"), L"1");
}

}  // namespace
