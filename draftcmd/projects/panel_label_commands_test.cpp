// Panel labels, their list files, the attribute table exchange and the parts-list count
// files through the loaded module.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/projects/label_attributes.h"
#include "draftlib/profile_settings.h"
#include "win/code_pages.h"

namespace {

using curtainwall::AttributeValuesOf;

// Label commands are driven through LISP against a copy of the install folder, and the resulting
// attributes and files are compared. A test sets keys in the parameter file, queues the user's
// answers, evaluates the command, and then reads attributes by handle or files as text. Handles
// identify the labels because they stay valid while further entities are added. Where an outside
// dialog would take part, the test writes the files that dialog would leave behind.
class PanelLabels : public PartDrawingTest {
protected:
    // The data folders the outside dialog programs keep.
    void SetUp() override {
        // project() builds its paths on installCopy from the base fixture, so the base set-up goes
        // first.
        PartDrawingTest::SetUp();
        for (const char* folder : {"SCLB", "SaveToTxt/Dlg/shuju", "ExcelDataToAtt", "TongJiMingXiBiao/Dlg/shuju"})
            std::filesystem::create_directories(project(folder));
    }
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    std::filesystem::path project(const char* relative) const { return installCopy / "base" / "2017" / relative; }
    std::wstring materialList() const { return project("SCLB/SCLB.prj").wstring(); }
    std::wstring key(const wchar_t* name) const {
        CString value;
        ReadProfileString(materialList().c_str(), L"Form1", name, value);
        return value.GetString();
    }
    void setKey(const wchar_t* name, const wchar_t* value) const {
        WriteProfileString(materialList().c_str(), L"Form1", name, value);
    }
    // A label of the shipped block with the seven values, placed by the drag at the point.
    std::wstring placeLabel(std::initializer_list<const wchar_t*> values, double x, double y) const {
        // The keys stand in attribute order and leave out the two serial keys, LB_BianHao3 and
        // LB_BianHao7, which keep whatever the test set before. There are seven keys, so a call
        // may pass at most seven values.
        const wchar_t* keys[] = {L"DanBanBianHao", L"LB_Width", L"LB_Hei", L"TuZhiBianHao",
                                 L"LB_LeiXing",    L"LB_YanSe", L"LB_BeiZhu"};
        int i = 0;
        for (const wchar_t* value : values) setKey(keys[i++], value);
        // The drop point must be queued before the evaluation, because the drag takes it while the
        // command runs.
        answer({InputEntry::makePoint(x, y)});
        eval(L"(DYDBSX_LSP)");
        return lastHandle();
    }
    static std::wstring lastHandle() { return LispText(L"(cdr (assoc 5 (entget (entlast))))"); }
    static std::vector<std::wstring> valuesOf(const std::wstring& handle) {
        ads_name reference;
        std::vector<std::wstring> values;
        // A handle that is not in the drawing gives an empty list, so a comparison fails instead
        // of reading a bad name.
        if (acdbHandEnt(handle.c_str(), reference) != RTNORM) return values;
        for (const CString& value : AttributeValuesOf(reference)) values.emplace_back(value.GetString());
        return values;
    }
    // Picks the references in this order, then ends the selection.
    static void select(std::initializer_list<std::wstring> handles) {
        std::vector<InputEntry> picks;
        for (const std::wstring& handle : handles) picks.push_back(InputEntry::makePickHandle(handle, 0, 0));
        picks.push_back(InputEntry::makeEnter());
        // Answers left over from an earlier command would otherwise be taken as the first picks.
        currentInputQueue().clear();
        for (const InputEntry& pick : picks) currentInputQueue().push(pick);
    }
    // The commands write in the ANSI code page; converting to UTF-8 lets the bytes be compared
    // with the literals in this source.
    static std::string gbk(const std::filesystem::path& file) { return winWideToUtf8(winAnsiToWide(readFile(file))); }
};

TEST_F(PanelLabels, ALabelFromTheMaterialListIsDraggedIntoPlaceAndReadBack) {
    // Serial 7 is padded to 0007, giving A-01-0007, while 1234 already has four digits and gives
    // T-1234.
    setKey(L"LB_BianHao3", L"7");
    setKey(L"LB_BianHao7", L"1234");
    const std::wstring label = placeLabel({L"A-01-", L"1200", L"800", L"T-", L"平板", L"白", L"无"}, 500, 300);
    EXPECT_EQ(count(L"INSERT"), 1) << transcript();
    EXPECT_EQ(valuesOf(label),
              (std::vector<std::wstring>{L"A-01-0007", L"1200", L"800", L"T-1234", L"平板", L"白", L"无"}));
    EXPECT_TRUE(LispHolds(L"(equal (cdr (assoc 10 (entget (entlast)))) '(500.0 300.0 0.0))"));

    // Read back: whole numbers and their parts into the file; the entity to LISP.
    setKey(L"LB_BianHao2", L"old");
    answer({InputEntry::makePickHandle(label, 500, 300)});
    // The entity name is kept in the LISP variable picked, which the XGDBQ_LSP call further down
    // uses.
    EXPECT_TRUE(LispHolds(L"(equal (setq picked (XGDBC_lsp)) (entlast))"));
    // After the read-back this key holds the whole number, no longer just the prefix. Another read
    // would append the serial again, which is why the test sets a new prefix before updating the
    // label.
    EXPECT_EQ(key(L"DanBanBianHao"), L"A-01-0007");
    EXPECT_EQ(key(L"LB_BianHao"), L"A");
    EXPECT_EQ(key(L"LB_BianHao1"), L"01");
    EXPECT_EQ(key(L"LB_BianHao2"), L"0007");
    EXPECT_EQ(key(L"LB_BianHao3"), L"7") << "a number of three parts leaves the fourth key";
    EXPECT_EQ(key(L"LB_BianHao4"), L"T");
    // T-1234 has two parts, so LB_BianHao6 and LB_BianHao7 are not written. LB_BianHao7 therefore
    // still holds 1234 for the update below.
    EXPECT_EQ(key(L"LB_BianHao5"), L"1234");
    EXPECT_EQ(key(L"LB_YanSe"), L"白");

    // The dialog edits the file; the label takes it back.
    setKey(L"DanBanBianHao", L"B-");
    setKey(L"TuZhiBianHao", L"T-");
    // A serial above 999 is not padded, so five digits follow the prefix unchanged: B-12345.
    setKey(L"LB_BianHao3", L"12345");
    setKey(L"LB_Width", L"600");
    eval(L"(XGDBQ_LSP picked)");
    EXPECT_EQ(valuesOf(label),
              (std::vector<std::wstring>{L"B-12345", L"600", L"800", L"T-1234", L"平板", L"白", L"无"}));
    // The file now differs from the label, so an update made by mistake would show up as 999.
    setKey(L"LB_Width", L"999");
    eval(L"(XGDBQ_LSP)");
    eval(L"(XGDBQ_LSP 5)");
    EXPECT_EQ(valuesOf(label)[1], L"600") << "without an entity name nothing changes";

    // A cancelled pick returns nil to LISP.
    answer({InputEntry::makeCancel()});
    EXPECT_FALSE(LispHolds(L"(XGDBC_lsp)"));
}

TEST_F(PanelLabels, ANumberOfFourPartsAndOneWithoutParts) {
    // A-B-C- with serial 5 becomes A-B-C-0005, whose fourth part goes into LB_BianHao3, the key
    // the serial was read from. Reading 0005 back in base ten gives 5 again, so the next label
    // also ends in 0005.
    setKey(L"LB_BianHao3", L"5");
    const std::wstring four = placeLabel({L"A-B-C-", L"1", L"2", L"D-", L"t", L"c", L"r"}, 0, 0);
    answer({InputEntry::makePickHandle(four, 0, 0)});
    eval(L"(XGDBC_lsp)");
    EXPECT_EQ(key(L"LB_BianHao"), L"A");
    EXPECT_EQ(key(L"LB_BianHao2"), L"C");
    EXPECT_EQ(key(L"LB_BianHao3"), L"0005");
    // Neither prefix has a dash, so the number P0005 is not split and the part keys keep what the
    // four-part label left there.
    const std::wstring plain = placeLabel({L"P", L"1", L"2", L"D", L"t", L"c", L"r"}, 0, 0);
    answer({InputEntry::makePickHandle(plain, 0, 0)});
    eval(L"(XGDBC_lsp)");
    EXPECT_EQ(key(L"DanBanBianHao"), L"P0005");
    EXPECT_EQ(key(L"LB_BianHao"), L"A") << "a number without \"-\" writes its whole key only";
}

TEST_F(PanelLabels, LabelListFilesCountEqualLabels) {
    // The first and third labels agree in all seven values and the second differs in number and
    // width. No serial is set, so the numbers end in 0000.
    const std::wstring a = placeLabel({L"A-", L"1200", L"800", L"T-", L"t", L"c", L"r"}, 0, 0);
    const std::wstring b = placeLabel({L"B-", L"600", L"800", L"T-", L"t", L"c", L"r"}, 0, 0);
    const std::wstring a2 = placeLabel({L"A-", L"1200", L"800", L"T-", L"t", L"c", L"r"}, 0, 0);
    const std::filesystem::path folder = project("DanBanJieMian/Dlg/shuju");

    select({a, b, a2});
    // A row ends with how many labels share its values, so the two A labels become one row ending
    // in 2.
    eval(L"(SDTE_LSP)");
    EXPECT_EQ(gbk(folder / "test.prj"),
              "1 B-0000 600 800 T-0000 t c r 1\r\n2 A-0000 1200 800 T-0000 t c r 2\r\n");
    select({a, b, a2});
    // The rows and their order are those of SDTE_LSP, but the row numbers run down from 2 to 1.
    eval(L"(SDTET_LSP)");
    EXPECT_EQ(gbk(folder / "test.prj"),
              "2 B-0000 600 800 T-0000 t c r 1\r\n1 A-0000 1200 800 T-0000 t c r 2\r\n");
    select({a, b, a2});
    // This variant goes to test2.prj with one row per label and no count, last pick first. The
    // heading word takes the place of the number in the first row, which still carries a label's
    // values.
    eval(L"(SDTET_LSP2)");
    EXPECT_EQ(gbk(folder / "test2.prj"),
              "序号 A-0000 1200 800 T-0000 t c r\r\n1 B-0000 600 800 T-0000 t c r\r\n"
              "2 A-0000 1200 800 T-0000 t c r\r\n");
    // The file still holds the rows of SDTET_LSP, so finding it empty shows that the cancelled run
    // rewrote it.
    answer({InputEntry::makeCancel()});
    eval(L"(SDTE_LSP)");
    EXPECT_EQ(readFile(folder / "test.prj"), "") << "a cancelled selection empties the file";
}

TEST_F(PanelLabels, AttributeTableOutAndBackIn) {
    const std::wstring b1 = placeLabel({L"A-", L"1", L"2", L"T-", L"x", L"y", L"z"}, 0, 0);
    const std::wstring b2 = placeLabel({L"B-", L"3", L"4", L"T-", L"x", L"y", L"z"}, 0, 0);
    const std::wstring b3 = placeLabel({L"C-", L"5", L"6", L"T-", L"x", L"y", L"z"}, 0, 0);
    // The target lies below the project folder, because a target elsewhere is refused, as the end
    // of this test shows.
    const std::filesystem::path target = project("out/table.txt");
    std::filesystem::create_directories(target.parent_path());
    // The outside save dialog: it asks to copy and names the target.
    const std::wstring targetText = target.wstring();
    // The stub replaces the LISP command c:SDTT_LSP1, so no dialog opens; the two files written
    // next supply the answers.
    eval(L"(defun c:SDTT_LSP1 () (princ))");
    writeFile(project("SaveToTxt/SaveToTxt.prj"), "[1#]\r\nTxtPath=" + winWideToUtf8(targetText) + "\r\n");
    writeFile(project("SaveToTxt/Dlg/shuju/data1.dat"), "1\r\n");
    select({b1, b2, b3});
    eval(L"(TJ_LSP)");
    // Rows run from the last pick to the first, with tabs between the fields. The first row has
    // the heading word where the others have a number, so C-0000 is a label and not a column
    // title.
    const std::string table = "序号\tC-0000\t5\t6\tT-0000\tx\ty\tz\r\n1\tB-0000\t3\t4\tT-0000\tx\ty\tz\r\n"
                              "2\tA-0000\t1\t2\tT-0000\tx\ty\tz\r\n";
    EXPECT_EQ(gbk(project("SaveToTxt/Dlg/shuju/data.dat")), table);
    EXPECT_EQ(gbk(target), table) << transcript();

    // Edited in a spreadsheet (a short row leaves the later attributes), then imported
    // into the same blocks in the same order.
    const std::string edited = winWideToAnsi(L"序号\tC-9\t50\r\n1\tB-0000\t3\t4\tT-0000\tx\ty\tz\r\n2\tA-1\r\n");
    writeFile(target, edited);
    writeFile(project("ExcelDataToAtt/ExcelDataToAtt.prj"), "[1#]\r\nTxtPath=" + winWideToUtf8(targetText) + "\r\n");
    // Rows are matched to blocks by position, so the picks must repeat the order used for the
    // export. The first row then goes to b3 and the last to b1.
    select({b1, b2, b3});
    eval(L"(ExcelDataToAtt_LSP1)");
    // The row for this label ends after A-1, so its width and the later attributes keep their old
    // values.
    EXPECT_EQ(valuesOf(b1), (std::vector<std::wstring>{L"A-1", L"1", L"2", L"T-0000", L"x", L"y", L"z"}));
    EXPECT_EQ(valuesOf(b2)[0], L"B-0000");
    EXPECT_EQ(valuesOf(b3), (std::vector<std::wstring>{L"C-9", L"50", L"6", L"T-0000", L"x", L"y", L"z"}));

    // Not asked to copy: the target stays; a target outside the project folder is refused.
    writeFile(project("SaveToTxt/Dlg/shuju/data1.dat"), "0\r\n");
    // The target still holds the edited text, which differs from a fresh table of one label, so an
    // unwanted copy would be noticed.
    select({b1});
    eval(L"(TJ_LSP)");
    EXPECT_EQ(readFile(target), edited);
    // This path lies directly in the install copy, two levels above the project folder.
    const std::filesystem::path outside = installCopy / "outside.txt";
    writeFile(project("SaveToTxt/SaveToTxt.prj"), "[1#]\r\nTxtPath=" + outside.string() + "\r\n");
    eval(L"(SDTT_LSP2)");
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_NE(transcript().find(L"不在工程文件夹中"), std::wstring::npos);
}

TEST_F(PanelLabels, CountFilesFromBlocksAndFromATextTable) {
    eval(L"(entmake '((0 . \"BLOCK\") (2 . \"CNT\") (70 . 2) (10 0.0 0.0 0.0)))"
         L"(entmake '((0 . \"ATTDEF\") (10 0.0 0.0 0.0) (40 . 2.5) (1 . \"\") (3 . \"名称\") (2 . \"MC\") (70 . 0)))"
         L"(entmake '((0 . \"ATTDEF\") (10 0.0 -5.0 0.0) (40 . 2.5) (1 . \"\") (3 . \"数量\") (2 . \"SL\") (70 . 0)))"
         L"(entmake '((0 . \"ENDBLK\")))");
    // The two strings answer the attribute prompts in the order of the ATTDEF entities, so A is
    // the name and 2 the quantity.
    eval(L"(command \"._INSERT\" \"CNT\" '(0 0) 1 1 0 \"A\" \"2\")");
    const std::wstring a = lastHandle();
    eval(L"(command \"._INSERT\" \"CNT\" '(0 20) 1 1 0 \"B\" \"3\")");
    const std::wstring b = lastHandle();
    // The file checks below rely on the prompts having been answered in that order, so a wrong
    // block ends the test here.
    ASSERT_EQ(valuesOf(b), (std::vector<std::wstring>{L"B", L"3"})) << transcript();
    const std::filesystem::path folder = project("TongJiMingXiBiao/Dlg/shuju");
    select({a, b});
    eval(L"(CountMingXiBiao_LSP)");
    // The first row appears twice in data.dat and the rows start with 1. In data2.dat they come
    // once, without that column and in reverse order.
    EXPECT_EQ(gbk(folder / "data.dat"), "1 A 2\r\n1 A 2\r\n1 B 3\r\n");
    EXPECT_EQ(gbk(folder / "data2.dat"), "B 3\r\nA 2\r\n");

    const std::filesystem::path output = project("counted.txt");
    // data1.dat passes the output path to the second command, whose result has the same rows as
    // data2.dat.
    writeFile(folder / "data1.dat", output.string() + "\r\n");
    eval(L"(CountMingXiBiao_1_LSP)");
    EXPECT_EQ(gbk(output), "B 3\r\nA 2\r\n");
    EXPECT_NE(transcript().find(L"数据成功保存到文件"), std::wstring::npos);

    // A table of texts: rows at 100 and 92, row height 8.
    eval(L"(entmake '((0 . \"TEXT\") (10 10.0 100.0 0.0) (40 . 3.0) (1 . \"1\")))"
         L"(entmake '((0 . \"TEXT\") (10 50.0 100.0 0.0) (40 . 3.0) (1 . \"轴\")))"
         L"(entmake '((0 . \"TEXT\") (10 10.0 92.0 0.0) (40 . 3.0) (1 . \"2\")))");
    // The window from (0,85) to (100,110) encloses the three texts and leaves out the blocks
    // inserted at y = 0 and y = 20. Enter ends the selection, and 8 answers the prompt for the row
    // height.
    answer({InputEntry::makeText(L"W"), InputEntry::makePoint(0, 85), InputEntry::makePoint(100, 110),
            InputEntry::makeEnter(), InputEntry::makeNumber(8)});
    eval(L"(CountMingXiBiao_LSP)");
    // The two texts at y = 100 form one row from left to right, and the text at y = 92, one row
    // height lower, forms the next.
    EXPECT_EQ(gbk(folder / "data.dat"), "1 1 轴\r\n1 1 轴\r\n1 2\r\n") << transcript();
    // A height of 0 is refused: nothing written.
    std::filesystem::remove(folder / "data.dat");
    // data.dat was deleted just before, so its absence afterwards proves that this run wrote
    // nothing.
    answer({InputEntry::makeText(L"W"), InputEntry::makePoint(0, 85), InputEntry::makePoint(100, 110),
            InputEntry::makeEnter(), InputEntry::makeNumber(0)});
    eval(L"(CountMingXiBiao_LSP)");
    EXPECT_FALSE(std::filesystem::exists(folder / "data.dat"));
    EXPECT_NE(transcript().find(L"明细表表格高度必须大于0。"), std::wstring::npos);
}

}  // namespace
