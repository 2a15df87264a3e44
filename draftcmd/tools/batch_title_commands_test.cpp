// The batch title-block commands through the loaded module on a folder of three small
// drawings under <root>\base\图框: c:PLBCBTL changes the drawing-number prefix and the
// persons from the project file, c:RNDN renames the files after their title data (the
// last one too), c:PLTK puts a border template in place of an old frame and fills it from
// the old title attributes. Each leaves SDI as it found it; the current drawing
// afterwards is the folder's last one.
#include "draftcmd/tools/batch_title_commands.h"

#include "ads/sysvars.h"
#include "draftcmd/tools/border_fill_fixture.h"
#include "win/code_pages.h"
#include "win/full_disk_folder.h"

namespace {

class BatchTitleTest : public BorderFillTest {
protected:
    // The folder by its UTF-8 bytes (the tests run without a locale that converts them)
    // and as the host's wide path.
    std::string folderBytes() const { return installCopy.string() + reinterpret_cast<const char*>(u8"/base/图框"); }
    std::wstring folder() const { return installCopy.wstring() + L"/base/图框/"; }
    // Three drawings d1..d3, each a border filled with a drawing code and name.
    void makeDrawings(const std::vector<std::pair<std::wstring, std::wstring>>& titles) {
        std::filesystem::create_directories(folderBytes());
        int n = 0;
        for (const auto& [code, name] : titles) {
            eraseEverything();
            lisp(L"(setq border (mkborder 1.0 \"0\" 0.0) edits '((\"图样代号\" . \"" + code + L"\") (\"图样名称\" . \"" +
                 name + L"\")))");
            lisp(L"(c:ZRVbtl)");
            const std::wstring path = folder() + L"d" + std::to_wstring(++n) + L".dwg";
            ASSERT_EQ(acedCommandS(RTSTR, L"SAVEAS", RTSTR, L"", RTSTR, path.c_str(), RTNONE), RTNORM);
        }
    }
    // The title lines stored in a drawing file, read by opening it.
    // (In single-document mode, so that the drawing opens in the current document.)
    std::vector<std::wstring> titleOf(const std::wstring& file) {
        hostSetVarInt(L"SDI", 1);
        EXPECT_EQ(acedCommandS(RTSTR, L"OPEN", RTSTR, file.c_str(), RTNONE), RTNORM);

        lisp(L"(setq border (ssname (ssget \"X\" '((-3 (\"qdn_title_table_data\")))) 0))");
        return fieldData();
    }
    static bool holds(const std::vector<std::wstring>& lines, const std::wstring& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(BatchTitleTest, PrefixAndPersonsChangeInEveryDrawing) {
    makeDrawings({{L"A-001", L"轴"}, {L"A-002", L"套"}, {L"C-003", L"盖"}});
    std::filesystem::create_directories(installCopy / "base" / "2017" / "MEVAPLBCBTL");
    ASSERT_TRUE(winWriteTextFile((installCopy / "base" / "2017" / "MEVAPLBCBTL" / "MEVAPLBCBTL.prj").wstring(),
                                 L"[1#]\r\nJTYDH=A-\r\nXTYDH=B-\r\nSH=王五\r\nSJ=赵六\r\nSDXM=钱七\r\n"));
    hostSetVarInt(L"SDI", 0);
    lisp(L"(c:PLBCBTL)");
    EXPECT_EQ(hostGetVarInt(L"SDI"), 0) << "SDI as it was";
    EXPECT_EQ(hostGetVarString(L"DWGNAME"), L"d3.dwg");
    for (const auto& [file, code] : std::vector<std::pair<const wchar_t*, const wchar_t*>>{
             {L"d1.dwg", L"B-001"}, {L"d2.dwg", L"B-002"}, {L"d3.dwg", L"C-003"}}) {
        const std::vector<std::wstring> title = titleOf(folder() + file);
        EXPECT_TRUE(holds(title, std::wstring(L"图样代号 ") + code)) << file;
        EXPECT_TRUE(holds(title, L"审核 王五")) << file;
        EXPECT_TRUE(holds(title, L"设计 赵六")) << file;
        EXPECT_TRUE(holds(title, L"审定姓名 钱七")) << file;
    }
}

TEST_F(BatchTitleTest, FilesAreRenamedAfterTheirTitleDataTheLastOneToo) {
    makeDrawings({{L"A-001", L"轴"}, {L"A-002", L"轴/套"}, {L"A-003", L"盖"}});
    hostSetVarInt(L"SDI", 1);
    lisp(L"(c:RNDN)");
    EXPECT_EQ(hostGetVarInt(L"SDI"), 1);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folderBytes()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    const auto utf8 = [](const char8_t* name) { return std::string(reinterpret_cast<const char*>(name)); };
    EXPECT_EQ(names, (std::vector<std::string>{utf8(u8"A-001轴A3.dwg"), utf8(u8"A-002轴_套A3.dwg"), utf8(u8"A-003盖A3.dwg")}));
    EXPECT_EQ(hostGetVarString(L"DWGNAME"), L"A-003盖A3.dwg");
    EXPECT_EQ(FileNamePart(L"a\\b/c:d*e?f\"g<h>i|j"), L"a_b_c_d_e_f_g_h_i_j");
}

// c:RNDN loses no drawing: two drawings whose title data give one name keep their files
// (the second and the last one alike) and the user is told which; so does a drawing
// whose new name another file has; a drawing that cannot be opened keeps its file, and
// the drawing before it, still open, is saved under its new name, its old file removed
// only once the copy reads back.
TEST_F(BatchTitleTest, RenamesNeverPutOneDrawingOverAnotherNorLoseOne) {
    const auto utf8 = [](const std::wstring& text) { return winWideToUtf8(text); };
    std::wstring at = folder();  // as the command names it, with the platform's separators
    std::replace(at.begin(), at.end(), L'/', L'\\');
    const struct {
        const char* what;
        std::vector<std::pair<std::wstring, std::wstring>> titles;
        std::wstring spoiled;  // a file of the folder that holds no drawing
        std::vector<std::wstring> files;
        std::vector<std::wstring> told;
    } cases[] = {
        {"one name for all three",
         {{L"A-001", L"轴"}, {L"A-001", L"轴"}, {L"A-001", L"轴"}},
         L"",
         {L"A-001轴A3.dwg", L"d2.dwg", L"d3.dwg"},
         {at + L"d1.dwg与" + at + L"d2.dwg的标题数据给出同一个文件名" + at + L"A-001轴A3.dwg：" + at + L"d2.dwg未改名。",
          at + L"d1.dwg与" + at + L"d3.dwg的标题数据给出同一个文件名" + at + L"A-001轴A3.dwg：" + at + L"d3.dwg未改名。"}},
        {"the new name of another file",
         {{L"A-001", L"轴"}, {L"A-002", L"套"}, {L"A-003", L"盖"}},
         L"A-002套A3.dwg",
         {L"A-001轴A3.dwg", L"A-002套A3.dwg", L"A-003盖A3.dwg", L"d2.dwg"},
         {L"图形" + at + L"d2.dwg的新文件名" + at + L"A-002套A3.dwg已有文件：" + at + L"d2.dwg未改名。"}},
        {"the last drawing cannot be opened",
         {{L"A-001", L"轴"}, {L"A-002", L"套"}, {L"A-003", L"盖"}},
         L"d3.dwg",
         {L"A-001轴A3.dwg", L"A-002套A3.dwg", L"d3.dwg"},
         {L"无法打开图形" + at + L"d3.dwg：未改名。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folderBytes());
        makeDrawings(c.titles);
        const std::filesystem::path spoiled = std::filesystem::path(folderBytes()) / utf8(c.spoiled);
        if (!c.spoiled.empty()) writeFile(spoiled, "not a drawing\n");
        hostSetVarInt(L"SDI", 1);
        currentTranscript().clear();
        lisp(L"(c:RNDN)");
        const std::wstring said = transcript();
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folderBytes()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected;
        for (const std::wstring& file : c.files) expected.push_back(utf8(file));
        EXPECT_EQ(names, expected);
        for (const std::wstring& line : c.told)
            EXPECT_NE(said.find(line), std::wstring::npos) << utf8(line) << "\n" << utf8(said);
        EXPECT_EQ(said.find(L"Do you want to replace it?"), std::wstring::npos) << "SAVEAS never asks to replace";
        if (!c.spoiled.empty()) {
            EXPECT_EQ(readFile(spoiled), "not a drawing\n") << "kept as it was";
        }
    }
}

// The last drawing's copy under its new name cannot be written (a full disk): its old
// file stays, and the user is told; the drawings before it are renamed.
TEST_F(BatchTitleTest, TheLastDrawingKeepsItsFileWhenItsNewCopyCannotBeWritten) {
    FullDiskFolder disk;
    std::filesystem::create_directories(std::filesystem::path(folderBytes()).parent_path());
    std::filesystem::create_directory_symlink(disk.native(), folderBytes());
    makeDrawings({{L"A-001", L"轴"}, {L"A-002", L"套"}});
    const std::string last = readFile(std::filesystem::path(folderBytes()) / "d2.dwg");
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    hostSetVarInt(L"SDI", 1);
    currentTranscript().clear();
    lisp(L"(c:RNDN)");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folderBytes()))
        if (entry.path().filename().string()[0] != '.') names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{winWideToUtf8(L"A-001轴A3.dwg"), "d2.dwg"}));
    EXPECT_TRUE(readFile(std::filesystem::path(folderBytes()) / "d2.dwg") == last) << "the old file as it was";
    EXPECT_NE(transcript().find(L"d2.dwg未能另存为"), std::wstring::npos) << winWideToUtf8(transcript());
}

// A batch folder that is missing, or holds no drawing, is said once and nothing opens.
TEST_F(BatchTitleTest, AFolderWithoutDrawingsIsSaidOnce) {
    const std::wstring message = L"中没有图形文件。";
    for (bool made : {false, true}) {
        if (made) std::filesystem::create_directories(folderBytes());
        for (const wchar_t* call : {L"(c:RNDN)", L"(c:PLBCBTL)", L"(c:PLTK)"}) {
            currentTranscript().clear();
            if (std::wstring(call) == L"(c:PLTK)") answer({InputEntry::makeNumber(2)});
            lisp(call);
            const std::wstring said = transcript();
            const size_t at = said.find(message);
            EXPECT_NE(at, std::wstring::npos) << call << said;
            EXPECT_EQ(said.find(message, at + 1), std::wstring::npos) << call << " once";
            EXPECT_EQ(said.find(L"OPEN"), std::wstring::npos) << call;
        }
    }
}

TEST_F(BatchTitleTest, AnOldFrameGivesWayToATemplateFilledFromItsAttributes) {
    std::filesystem::create_directories(folderBytes());
    lisp(L"(entmake '((0 . \"BLOCK\") (2 . \"OLDFRAME\") (10 0.0 0.0 0.0) (70 . 0)))"
         L"(entmake '((0 . \"LINE\") (10 0.0 0.0 0.0) (11 420.0 297.0 0.0)))"
         L"(entmake '((0 . \"ENDBLK\")))"
         L"(entmake '((0 . \"BLOCK\") (2 . \"VU_BTL_BLK\") (10 0.0 0.0 0.0) (70 . 2)))"
         L"(entmake '((0 . \"ENDBLK\")))"
         L"(entmake '((0 . \"INSERT\") (2 . \"OLDFRAME\") (8 . \"图框层\") (10 0.0 0.0 0.0)))"
         L"(entmake '((0 . \"INSERT\") (2 . \"VU_BTL_BLK\") (8 . \"图框层\") (66 . 1) (10 300.0 10.0 0.0)))"
         L"(entmake '((0 . \"ATTRIB\") (8 . \"图框层\") (10 300.0 10.0 0.0) (40 . 3.5) (1 . \"泵体\") (2 . \"图名\") (70 . 0)))"
         L"(entmake '((0 . \"ATTRIB\") (8 . \"图框层\") (10 300.0 20.0 0.0) (40 . 3.5) (1 . \"BT-1\") (2 . \"图 号\") (70 . 0)))"
         L"(entmake '((0 . \"ATTRIB\") (8 . \"图框层\") (10 300.0 30.0 0.0) (40 . 3.5) (1 . \"HT200\") (2 . \"材料\") (70 . 0)))"
         L"(entmake '((0 . \"SEQEND\") (8 . \"图框层\")))");
    const std::wstring path = folder() + L"old.dwg";
    ASSERT_EQ(acedCommandS(RTSTR, L"SAVEAS", RTSTR, L"", RTSTR, path.c_str(), RTNONE), RTNORM);
    answer({InputEntry::makeNumber(2)});
    lisp(L"(c:PLTK)");
    const std::vector<std::wstring> title = titleOf(folder() + L"old.dwg");
    for (const wchar_t* line : {L"图样名称 泵体", L"图样代号 BT-1", L"比例 1:1", L"图幅 A3", L"材料 HT200"})
        EXPECT_TRUE(holds(title, line)) << winEncodeText(line, WinTextEncoding::kUtf8Bom);
    EXPECT_FALSE(LispHolds(L"(ssget \"X\" '((2 . \"OLDFRAME\")))")) << "the old frame is gone";
    EXPECT_FALSE(LispHolds(L"(ssget \"X\" '((2 . \"VU_BTL_BLK\")))"));

    // Any drawing type but 1 and 2 ends the command with an alert.
    answer({InputEntry::makeNumber(3)});
    lisp(L"(c:PLTK)");
    EXPECT_NE(transcript().find(L"图纸类型指定错误，请重新执行此命令！"), std::wstring::npos);
}

}  // namespace
