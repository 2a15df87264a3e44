// The drawing pass of a panel project through the loaded module: the pointer file, the
// drawing-type switches, the saves by type and the composed board drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "draftcmd/parts/part_drawing_fixture.h"
#include "draftcmd/projects/row_file_table.h"
#include "draftlib/profile_settings.h"
#include "win/code_pages.h"

namespace {

// Runs the project commands as LISP calls in a drawing and checks the files they save, the
// entities they leave and the messages they print. SetUp builds a complete project in the install
// copy, and each test then changes just the keys or the pointer line it is about. Commands and
// tests meet in the project file, so a key must be set before the command that reads it. LISP
// symbols set in one check, such as r, are used by the checks after it.
class ProjectDrawings : public PartDrawingTest {
protected:
    void SetUp() override {
        PartDrawingTest::SetUp();
        // The line is relative to the install root and starts with a separator, as
        // CurrentProjectFile simply puts the root in front of it.
        writeFile(folder() / "1.txt", "\\base\\2017\\ShengChengTuZhi\\BanXingName1\\ShengChengTuZhi.prj\r\n");
        // The folders must exist before keys are written and drawings saved into them.
        std::filesystem::create_directories(order());
        std::filesystem::create_directories(projectFile().parent_path());
        setKey(L"OrderPath", order().wstring().c_str());
        setKey(L"SanShiTuName", L"SST");
        setKey(L"ZhanKaiName", L"ZK");
        setKey(L"TaoLiaoName", L"TL");
        setKey(L"KanBanName", L"KB");
    }
    std::filesystem::path folder() const { return installCopy / "base" / "2017" / "ShengChengTuZhi"; }
    std::filesystem::path projectFile() const { return folder() / "BanXingName1" / "ShengChengTuZhi.prj"; }
    std::filesystem::path order() const { return installCopy / "base" / "2017" / "order"; }
    // Writes straight to the file, so the next command called already sees the new value.
    void setKey(const wchar_t* key, const wchar_t* value) const {
        WriteProfileString(projectFile().wstring().c_str(), L"1#", key, value);
    }
    std::wstring key(const wchar_t* name) const {
        CString value;
        ReadProfileString(projectFile().wstring().c_str(), L"1#", name, value);
        return value.GetString();
    }
    // The result is dropped; what an expression did is checked afterwards through the drawing, the
    // files or LispHolds.
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    static void line(double x1, double y1, double x2, double y2, const wchar_t* layer = L"0") {
        eval(L"(entmake (list '(0 . \"LINE\") '(8 . \"" + std::wstring(layer) + L"\") (list 10 " + Number(x1) + L" " +
             Number(y1) + L" 0.0) (list 11 " + Number(x2) + L" " + Number(y2) + L" 0.0)))");
    }
    // A block named so holding one line, referenced at the origin.
    static void nest(const wchar_t* name, const wchar_t* inner) {
        std::wstring block = L"(entmake '((0 . \"BLOCK\") (2 . \"" + std::wstring(name) + L"\") (70 . 0) (10 0.0 0.0 0.0)))";
        block += L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 5.0 5.0 0.0)))";
        // The inner reference is written between BLOCK and ENDBLK, which makes it part of this
        // block and not of the drawing.
        if (inner) block += L"(entmake '((0 . \"INSERT\") (2 . \"" + std::wstring(inner) + L"\") (10 0.0 0.0 0.0)))";
        block += L"(entmake '((0 . \"ENDBLK\")))";
        eval(block);
    }
};

TEST_F(ProjectDrawings, TheSwitchesWriteTheTypeAndTheSaveNamesTheDrawingByIt) {
    eval(L"(HuiTuLeiXing2_LSP)");
    EXPECT_EQ(key(L"HuiTuLeiXing"), L"2");
    line(0, 0, 100, 0);
    eval(L"(ZrvSaveAs_LSP)");
    EXPECT_TRUE(std::filesystem::exists(order() / "ZK.dwg")) << transcript();
    // Saved again over the file: SAVEAS is told to replace it.
    const std::string first = readFile(order() / "ZK.dwg");
    // A second line changes the drawing, so the file can differ from the first save only if it was
    // really replaced.
    line(0, 10, 100, 10);
    eval(L"(ZrvSaveAs_LSP)");
    EXPECT_NE(readFile(order() / "ZK.dwg"), first);
    // Type 0 saves under the order path itself; type 1 with an empty name saves nothing.
    eval(L"(HuiTuLeiXing1_LSP)");
    // Type 1 takes its file name from this key, and ZrvSaveAs_LSP returns as soon as it finds it
    // empty.
    setKey(L"SanShiTuName", L"");
    eval(L"(ZrvSaveAs_LSP)");
    EXPECT_FALSE(std::filesystem::exists(order() / ".dwg"));
    // The one entry is ZK.dwg from the earlier saves, so the refused save left nothing under
    // another name either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(order()), {}), 1);

    eval(L"(erasedrawing_LSP)");
    EXPECT_EQ(count(L"LINE"), 0);
}

TEST_F(ProjectDrawings, TheNestingDrawingIsFlattenedFiveLevelsDeepWithoutTheConstructionLayer) {
    // Six levels of blocks: five explosions leave the innermost one a reference.
    nest(L"L6", nullptr);
    // The blocks are built from the innermost outwards, because a reference needs its block to be
    // defined already.
    nest(L"L5", L"L6");
    nest(L"L4", L"L5");
    nest(L"L3", L"L4");
    nest(L"L2", L"L3");
    nest(L"L1", L"L2");
    eval(L"(entmake '((0 . \"INSERT\") (2 . \"L1\") (10 0.0 0.0 0.0)))");
    // The layer is written in lower case while the command looks for QDN_BASE, which covers the
    // comparison without case.
    line(0, 0, 50, 0, L"qdn_base");
    line(0, 20, 50, 20);
    // This line lies wholly on the one above it, from 10 to 30 within 0 to 50, and gives the
    // duplicate removal something to do.
    line(10, 20, 30, 20);
    eval(L"(HuiTuLeiXing3_LSP)");
    eval(L"(ZrvSaveAs_LSP)");
    EXPECT_TRUE(std::filesystem::exists(order() / "TL.dwg")) << transcript();
    // The first pass opens L1 and sets L2 free, and so on until the fifth opens L5 and leaves the
    // reference to L6.
    EXPECT_EQ(count(L"INSERT"), 1) << "the sixth level stays a reference";
    EXPECT_FALSE(LispHolds(L"(ssget \"X\" '((8 . \"qdn_base\")))")) << "the construction layer's lines are gone";
    EXPECT_TRUE(hasLine(0, 20, 50, 20));
    EXPECT_FALSE(hasLine(10, 20, 30, 20)) << "the overlapping shorter line is cleaned up";
}

TEST_F(ProjectDrawings, TheBoardSaveAndPathsOutsideTheProjectFolder) {
    line(0, 0, 10, 0, L"QDN_BASE");
    line(0, 5, 10, 5);
    eval(L"(ZrvSaveAs_1_LSP)");
    EXPECT_TRUE(std::filesystem::exists(order() / "KB.dwg")) << transcript();
    // Of the two lines only the one at y = 5 is left, since the board save erases the construction
    // layer before saving.
    EXPECT_EQ(count(L"LINE"), 1);

    // This folder is under the install root but not under base\2017, so the target is refused
    // although the project file itself is accepted.
    setKey(L"OrderPath", (installCopy / "elsewhere").wstring().c_str());
    eval(L"(HuiTuLeiXing1_LSP)");
    eval(L"(ZrvSaveAs_LSP)");
    EXPECT_NE(transcript().find(L"不在工程文件夹中"), std::wstring::npos);
    EXPECT_FALSE(std::filesystem::exists(installCopy / "elsewhere" / "SST.dwg"));

    // The path lies inside the project folder and passes that check; what stops the save is that
    // no such file exists.
    writeFile(folder() / "1.txt", "\\base\\2017\\ShengChengTuZhi\\none.prj\r\n");
    eval(L"(ZrvSaveAs_LSP)");
    EXPECT_NE(transcript().find(L"找不到工程文件"), std::wstring::npos);
    // The line starts with the right folder and only then climbs out, so comparing the beginning
    // alone would not catch it.
    writeFile(folder() / "1.txt", "\\base\\2017\\..\\..\\outside.prj\r\n");
    eval(L"(HuiTuLeiXing1_LSP)");
    EXPECT_FALSE(std::filesystem::exists(installCopy.parent_path() / "outside.prj"));
}

TEST_F(ProjectDrawings, TheBoardDrawingPutsTheDevelopmentBesideTheThreeViewsAtItsWidth) {
    // A three-view drawing 300 wide and a development drawing 150 wide (both flat, so that
    // the zoomed view's width is theirs).
    line(0, 0, 300, 0);
    line(0, 0, 0, 10);
    eval(L"(command \"SAVEAS\" \"\" \"" + (order() / "SST.dwg").wstring() + L"\")");
    eval(L"(erasedrawing_LSP)");
    line(0, 0, 150, 0);
    line(0, 0, 0, 5);
    eval(L"(command \"SAVEAS\" \"\" \"" + (order() / "ZK.dwg").wstring() + L"\")");
    eval(L"(erasedrawing_LSP)");
    // CRTX_LSP adds no separator or extension of its own, so the order path ends in one here and
    // the names below carry ".dwg".
    setKey(L"OrderPath", (order().wstring() + L"/").c_str());
    setKey(L"SanShiTuName", L"SST.dwg");
    setKey(L"ZhanKaiName", L"ZK.dwg");
    setKey(L"KanBanTuName", L"KBT.dwg");
    eval(L"(CRTX_LSP)");
    EXPECT_TRUE(std::filesystem::exists(order() / "KBT.dwg")) << transcript();
    // Each reference has one group 41, its X scale. Two of them mean that the trial insertion used
    // for measuring is gone and the three views are back.
    EXPECT_EQ(groupValues(L"INSERT", 41).size(), 2u);
    EXPECT_TRUE(LispHolds(L"(setq r (ssget \"X\" '((0 . \"INSERT\") (2 . \"ZK\"))))"));
    // The scale is the ratio of the two view widths, 300 / 150 = 2.
    EXPECT_TRUE(LispHolds(L"(and (= (sslength r) 1) (equal (cdr (assoc 41 (entget (ssname r 0)))) 2.0 1e-6))"))
        << "as wide as the three views";
    // To the right of the three views: two thirds of their zoomed view's width (the view
    // holds a margin around the 300 of the drawing).
    EXPECT_TRUE(LispHolds(L"(< 201.0 (cadr (assoc 10 (entget (ssname r 0)))) 250.0)"));
}

TEST_F(ProjectDrawings, ThePanelBoardDrawsEachPanelBelowTheOtherWithDashedStiffeners) {
    // The second panel gives no stiffener count or spacing, so only the first is expected to have
    // stiffeners.
    for (const auto& [k, v] : std::vector<std::pair<const wchar_t*, const wchar_t*>>{
             {L"BanMianGeShu", L"2"}, {L"BanMian1_BanChang", L"1000"}, {L"BanMian1_BanKuan", L"500"},
             {L"BanMian1_BeiJinChangDu", L"480"}, {L"BanMian1_BeiJinJianJu", L"300"}, {L"BanMian1_BeiJinGeShu", L"3"},
             {L"BanMian1_BeiJinLeiXing", L"矩形_1"}, {L"BanMian2_BanChang", L"800"}, {L"BanMian2_BanKuan", L"300"},
             {L"BanMian2_BeiJinLeiXing", L"矩形_0"}})
        setKey(k, v);
    eval(L"(c:tlt1)");
    // Four sides for each of the two panels and three stiffeners make 11.
    EXPECT_EQ(count(L"LINE"), 11) << transcript();
    // The second panel's top edge is at -500, the height of the first panel, and its 300 take it
    // down to -800.
    EXPECT_TRUE(hasLine(0, -500, 800, -500));
    EXPECT_TRUE(hasLine(800, -500, 800, -800));
    // The first stiffener stands one spacing of 300 from the left. Its 480 are centred in the
    // height of 500, which leaves 10 at either end.
    EXPECT_TRUE(hasLine(300, -10, 300, -490));
    EXPECT_TRUE(LispHolds(L"(ssget \"X\" '((0 . \"LINE\") (6 . \"DASHED\")))")) << "the stiffeners are dashed";
}

TEST(RowFileFields, SkippedLinesSingleBlanksAndTheRestOfTheLine) {
    using curtainwall::RowFileFields;
    for (const wchar_t* skipped : {L"", L" ", L"  ", L"\t", L"\t\t"}) EXPECT_TRUE(RowFileFields(skipped).empty());
    EXPECT_EQ(RowFileFields(L"A1 3 2.5").size(), 3u);
    // The single blank after "b" does not split either, because the double blank before it has
    // already ended the splitting.
    const std::vector<CString> rest = RowFileFields(L"a  b c");
    ASSERT_EQ(rest.size(), 2u) << "from a double blank on, the rest is the last field";
    EXPECT_EQ(rest[1], CString(L" b c"));
    EXPECT_EQ(RowFileFields(L" x y").size(), 1u) << "a leading blank makes the line one field";
}

TEST_F(ProjectDrawings, RowFileRowsStack50ApartWithoutGapsAndAreDraggedIntoPlace) {
    // The third row has 13 fields, the run of x and twelve numbers. The second holds only blanks.
    writeFile(folder() / "5.dat", "A1 3 2.5\r\n  \r\nB2 4\r\n" + std::string(13, 'x') + " " + std::string("1 2 3 4 5 6 7 8 9 10 11 12") +
                                      "\r\nC3 5\r\n");
    // The point is queued before the command runs, as the command asks for it while it is running.
    answer({InputEntry::makePoint(1000, 500)});
    eval(L"(ChuLiShuJu_LSP)");
    EXPECT_EQ(count(L"INSERT"), 3) << "the row of 13 fields has no block" << transcript();
    // The block's name ends in the number of fields, so CLSJ3 finds just the "A1 3 2.5" row; the
    // other two drawn rows have two fields.
    EXPECT_TRUE(LispHolds(L"(setq r (ssget \"X\" '((0 . \"INSERT\") (2 . \"CLSJ3\"))))"));
    EXPECT_TRUE(LispHolds(L"(equal (cdr (assoc 10 (entget (ssname r 0)))) '(1000.0 500.0 0.0) 1e-9)"));
    // The entity after the reference is its first attribute, and group 1 is that attribute's text.
    EXPECT_TRUE(LispHolds(L"(equal (cdr (assoc 1 (entget (entnext (ssname r 0))))) \"A1\")"));
    EXPECT_TRUE(LispHolds(L"(progn (setq s (ssget \"X\" '((0 . \"INSERT\"))) ys nil i 0)"
                          L"(while (< i (sslength s)) (setq ys (cons (caddr (assoc 10 (entget (ssname s i)))) ys) i (1+ i)))"
                          L"(and (= (length ys) 3) (member 400.0 ys) (member 450.0 ys) (member 500.0 ys)))"))
        << "no gap for the skipped lines";
}

}  // namespace
