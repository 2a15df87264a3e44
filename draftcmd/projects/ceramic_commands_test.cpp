// The layer split and the sheet run of the ceramic housing through the loaded module.
#include <gtest/gtest.h>

#include <string>

#include "ads/commands/command_selection.h"
#include "db/db.h"
#include "rx/rx_class.h"
#include "db/entities/entities.h"
#include "draftcmd/parts/part_drawing_fixture.h"
#include "ed/document.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/full_disk_folder.h"

namespace {

// Runs the layer split (c:CFTC) and the sheet run (ITK_LSP) against an installed copy and checks
// the drawings, text files and messages they leave. The two are linked by files: the split writes
// the ZrvBlock files that the sheet run later places, and the sheet run takes its work from the
// sheet list under projectData(). A test that wants filled sheets therefore draws the housing and
// splits it first. Saved drawings are read into side databases, so checking them does not disturb
// the open document.
class CeramicCommands : public PartDrawingTest {
protected:
    static void eval(const std::wstring& expression) { lispEvaluate(expression, nullptr); }
    std::filesystem::path base() const { return installCopy / "base"; }
    std::filesystem::path projectData() const {
        return base() / "Orlamet" / "WindowsFormsApplication31" / "bin" / "Debug" / "base" / "XiangMuShuJuWenJian";
    }
    std::filesystem::path blockFile(int n) const {
        return base() / "2017" / "Block" / ("ZrvBlock" + std::to_string(n) + ".dwg");
    }
    // The entity types of a drawing file's model space, sorted; "missing" without the file.
    static std::vector<std::wstring> typesIn(const std::filesystem::path& file) {
        // The false argument makes a database without default contents, which readDwgFile needs as
        // its target.
        AcDbDatabase db(false);
        // "missing" also stands for a file that cannot be read, so an empty result means a
        // readable drawing with nothing in its current space.
        if (!std::filesystem::exists(file) || db.readDwgFile(winPathFromNative(file.string()).c_str()) != Acad::eOk) return {L"missing"};
        std::vector<std::wstring> types;
        for (AcDbObjectId id : currentSpaceEntities(&db)) types.emplace_back(id.objectClass()->dxfName());
        // Sorting makes the comparison independent of the order in which the entities were stored.
        std::sort(types.begin(), types.end());
        return types;
    }
    // The texts of a drawing file's TEXT and MTEXT entities, sorted.
    static std::vector<std::wstring> textsIn(const std::filesystem::path& file) {
        AcDbDatabase db(false);
        std::vector<std::wstring> texts;
        if (db.readDwgFile(winPathFromNative(file.string()).c_str()) != Acad::eOk) return texts;
        for (AcDbObjectId id : currentSpaceEntities(&db)) {
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
            ACHAR* text = nullptr;
            // Text and multiline text are separate classes, so at most one of the two casts
            // succeeds and text is set no more than once.
            if (auto* t = AcDbText::cast(e)) text = t->textString();
            if (auto* m = AcDbMText::cast(e)) text = m->contents();
            if (text) texts.emplace_back(text);
            // Both getters hand over an allocated string, which is freed here once texts holds its
            // own copy.
            acutDelString(text);
            e->close();
        }
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    // A housing drawn on the agreed layers.
    static void drawHousing() {
        // Layer 0 is not in the layer table, so this line can reach block 16 only.
        eval(L"(entmake '((0 . \"LINE\") (8 . \"0\") (10 0.0 0.0 0.0) (11 5.0 0.0 0.0)))");
        eval(L"(entmake '((0 . \"CIRCLE\") (8 . \"外形\") (10 0.0 0.0 0.0) (40 . 3.0)))");
        // The lower-case layer name checks that layers are matched without regard to case: it
        // belongs to L2CJ, block 5.
        eval(L"(entmake '((0 . \"TEXT\") (8 . \"l2cj\") (10 0.0 0.0 0.0) (40 . 1.0) (1 . \"P\")))");
        // L1-1 is the first layer of the table, yet as an MTEXT this entity is left out of both
        // block 1 and block 16.
        eval(L"(entmake '((0 . \"MTEXT\") (8 . \"L1-1\") (10 0.0 5.0 0.0) (40 . 1.0) (1 . \"M\")))");
        eval(L"(entmake '((0 . \"CIRCLE\") (8 . \"L2L3K\") (10 1.0 1.0 0.0) (40 . 0.2)))");
        // The dimension below takes the current layer, so L2 is made current first to send it to
        // block 4; layer 0 is set again afterwards.
        eval(L"(command \"-LAYER\" \"M\" \"L2\" \"\")");
        eval(L"(command \"_DIM\" \"hor\" \"non\" '(0 0 0) \"non\" '(5 0 0) \"non\" '(2 -2 0) \"\" \"E\")");
        eval(L"(command \"-LAYER\" \"S\" \"0\" \"\")");
    }
};

TEST_F(CeramicCommands, LayerSplitWritesTheBlockFilesAndKeepsTheDrawing) {
    // The two names differ in the case of their ending: emptying the folder takes "dwg" and leaves
    // "DWG".
    writeFile(base() / "2017" / "Block" / "old.dwg", "x");
    writeFile(base() / "2017" / "Block" / "keep.DWG", "x");
    drawHousing();
    // Counted before the split, because writing a block erases its objects and the split has to
    // bring them back.
    const long before = count(L"*");
    eval(L"(c:CFTC)");
    // The line, both circles and the text; the dimension and the MTEXT are left out of the whole
    // housing.
    EXPECT_EQ(typesIn(blockFile(16)), (std::vector<std::wstring>{L"CIRCLE", L"CIRCLE", L"LINE", L"TEXT"}))
        << transcript();
    EXPECT_EQ(typesIn(blockFile(4)), std::vector<std::wstring>{L"DIMENSION"});
    EXPECT_EQ(typesIn(blockFile(5)), std::vector<std::wstring>{L"TEXT"});
    EXPECT_EQ(typesIn(blockFile(14)), std::vector<std::wstring>{L"CIRCLE"});
    EXPECT_EQ(typesIn(blockFile(1)), std::vector<std::wstring>{L"missing"}) << "the MTEXT goes into no file";
    EXPECT_FALSE(std::filesystem::exists(base() / "2017" / "Block" / "old.dwg"));
    EXPECT_TRUE(std::filesystem::exists(base() / "2017" / "Block" / "keep.DWG"));
    EXPECT_EQ(count(L"*"), before) << "every written object is back";
    EXPECT_NE(transcript().find(L"关闭当前图纸，请勿保存！"), std::wstring::npos);
}

TEST_F(CeramicCommands, SheetRunBuildsOneDrawingPerListedSheet) {
    drawHousing();
    // The sheet run inserts the block files written here, so the split has to come first.
    eval(L"(c:CFTC)");
    writeFile(base() / "图框" / "own.dwg", "kept");
    writeFile(projectData() / "ShiYongWenJian" / "WenJian1.txt", "1");
    // Two sheets, a void line, a short line and a name that would leave the folder.
    writeFile(projectData() / "ShengChengTuZhiShuJU" / "TuZhiShuJu.txt",
              "L2\xb2\xe3\xb5\xa5\xd4\xaa\xb3\xe5\xbf\xd7\xcd\xbc#HX-01#TH-7#Al2O3#Ni#\xce\xde#"
              "\xb8\xf1\xca\xbd\xd2\xbb\xca\xfa\xb0\xe6# # \r\n"
              "\r\n"
              "L1\xb2\xe3\xb5\xa5\xd4\xaa\xb3\xe5\xbf\xd7\xcd\xbc# #a#b#c#d#e#f#g\r\n"
              "short#line\r\n"
              "\xc9\xfa\xb4\xc9\xbc\xfe\xcd\xbc#..\\x#a#b#c#d#\xb8\xf1\xca\xbd\xc8\xfd# # \r\n"
              "\xc9\xfa\xb4\xc9\xbc\xfe\xcd\xbc#HX-02#TH-8#AlN# #\xd3\xd0#\xb8\xf1\xca\xbd\xd2\xbb\xba\xe1\xb0\xe6# # \r\n");
    // The blank second line is there for the numbering: it yields no text but still uses up number
    // 2.
    writeFile(projectData() / "JiShuYaoQiuXuanZhongShuJu" / "生瓷件图.txt", "1.A\r\n\r\n3.B\r\n");
    eval(L"(ITK_LSP)");
    const std::wstring said = transcript();
    // Each sheet is saved under its drawing name. The first should hold two entities more than its
    // template, blocks 6 and 14: nothing was drawn on 中心线, so there is no file for block 15.
    const std::filesystem::path first = base() / "图框" / "HX-01.dwg", second = base() / "图框" / "HX-02.dwg";
    // The unit sheet: block 6 with the outline and centre-line blocks; its fields filled.
    EXPECT_EQ(typesIn(first).size(), typesIn(installCopy / "base" / "2017" / "模板" / "竖版格式1.dwg").size() + 2)
        << said;
    const std::vector<std::wstring> firstTexts = textsIn(first);
    for (const wchar_t* field : {L"HX-01", L"TH-7", L"Al2O3", L"Ni"})
        EXPECT_NE(std::find(firstTexts.begin(), firstTexts.end(), field), firstTexts.end()) << field;
    // The green-part sheet: block 16 and its requirements numbered.
    const std::vector<std::wstring> secondTexts = textsIn(second);
    // \P is the paragraph break of multiline text. The second requirement keeps number 3 because
    // the blank line is counted.
    EXPECT_NE(std::find(secondTexts.begin(), secondTexts.end(), L"1、A\\P3、B"), secondTexts.end()) << said;
    EXPECT_EQ(typesIn(second).size(), typesIn(installCopy / "base" / "2017" / "模板" / "横版格式1.dwg").size() + 2);
    EXPECT_NE(said.find(L"图纸数据行不足九项，已跳过：short#line"), std::wstring::npos);
    EXPECT_NE(said.find(L"不在图框文件夹中"), std::wstring::npos);
    EXPECT_TRUE(std::filesystem::exists(base() / "图框" / "own.dwg")) << "the folder's other drawings stay";
    // After the run the list is empty and the flag has gone from "1" to "0".
    EXPECT_EQ(readFile(projectData() / "ShengChengTuZhiShuJU" / "TuZhiShuJu.txt"), "");
    EXPECT_EQ(readFile(projectData() / "ShiYongWenJian" / "WenJian1.txt"), "0");
    EXPECT_EQ(std::wstring(curDoc()->fileName()), winPathFromNative(second.string())) << "the last sheet is left open";
    // SDI 0 allows several drawings to be open at once; the run has to end with that value.
    EXPECT_TRUE(LispHolds(L"(= (getvar \"SDI\") 0)"));
}

TEST_F(CeramicCommands, MissingBlockFileStopsThePlacingOfItsSheet) {
    // No housing is split in this test, so the sheet's block file does not exist when the run
    // looks for it.
    writeFile(projectData() / "ShengChengTuZhiShuJU" / "TuZhiShuJu.txt",
              "\xc9\xfa\xb4\xc9\xbc\xfe\xcd\xbc#HX-03#a#b#c#\xce\xde#\xb8\xf1\xca\xbd\xc8\xfd# # \r\n");
    eval(L"(ITK_LSP)");
    EXPECT_NE(transcript().find(L"\n找不到图块"), std::wstring::npos) << transcript();
    EXPECT_TRUE(std::filesystem::exists(base() / "图框" / "HX-03.dwg")) << "the sheet is still saved";
}

// The run's done flag on a full disk keeps what it held, and the user is told which file
// and why.
TEST_F(CeramicCommands, ADoneFlagOnAFullDiskStaysAndTheUserIsTold) {
    // With an empty list there is no sheet to draw, which leaves the done flag as the write under
    // test.
    writeFile(projectData() / "ShengChengTuZhiShuJU" / "TuZhiShuJu.txt", "");
    FullDiskFolder disk;
    // The flag must be on the small disk before fill() uses up the space, or its old content could
    // not be stored.
    writeFile(disk.native() + "/WenJian1.txt", "1");
    std::filesystem::create_directories(projectData() / "ShiYongWenJian");
    // create_symlink fails on an existing name, so a flag file from the installed copy is removed
    // first.
    std::filesystem::remove(projectData() / "ShiYongWenJian" / "WenJian1.txt");
    std::filesystem::create_symlink(disk.native() + "/WenJian1.txt", projectData() / "ShiYongWenJian" / "WenJian1.txt");
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    eval(L"(ITK_LSP)");
    // Still the old "1", neither "0" nor an empty file: a failed write must not cost the previous
    // content.
    EXPECT_EQ(readFile(disk.native() + "/WenJian1.txt"), "1");
    const std::wstring said = transcript();
    const size_t told = said.find(L"无法写入文件");
    ASSERT_NE(told, std::wstring::npos) << winWideToUtf8(said);
    // Searching from the failure message onward ties the file name to that message and not to
    // earlier output.
    EXPECT_NE(said.find(L"WenJian1.txt：", told), std::wstring::npos) << winWideToUtf8(said);
}

}  // namespace
