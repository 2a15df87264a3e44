// The phrase files: names that reach outside the phrase folder, reading and writing the
// ANSI text lines, the listing without UseWord and the search for the file of a text.
#include "partlist/dialogs/phrase_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "ed/transcript.h"
#include "win/code_pages.h"
#include "win/full_disk_folder.h"
#include "win/test_folder.h"

namespace {

// Checks the phrase files against a real temporary folder, preparing and inspecting them byte by
// byte with the standard library rather than with the functions under test. The fixture gives each
// test its own folder with a "phrase" subfolder, and its helpers take titles without folder or
// extension. The tests cover refused names, what reading and writing do to blanks, a save that
// runs out of disk space, and the special place of UseWord.
class PhraseFilesTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder.native() + "/phrase"); }
    // Binary mode keeps the line ends exactly as the test gives them.
    void Write(const std::string& title, const std::wstring& text) {
        std::ofstream(folder.native() + "/phrase/" + title + ".txt", std::ios::binary) << winWideToAnsi(text);
    }
    // Returns the raw bytes, so that line ends and the encoding can be compared too.
    std::string Bytes(const std::string& title) {
        std::ifstream in(folder.native() + "/phrase/" + title + ".txt", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    bool Exists(const std::string& title) { return std::filesystem::exists(folder.native() + "/phrase/" + title + ".txt"); }
    CString Folder() const { return folder.path().c_str(); }

    TestFolder folder;
};

// Turns the array into a vector, which gtest can compare and print as a whole.
std::vector<std::wstring> Items(const CStringArray& array) {
    std::vector<std::wstring> items;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) items.push_back(array[i].GetString());
    return items;
}

}  // namespace

TEST(PhraseFileNames, NamesThatLeaveThePhraseFolderAreRefused) {
    // A single dot and the empty name are allowed; only two dots in a row are refused, as "x..y"
    // below shows.
    for (const wchar_t* name : {L"词组1", L"a.b", L"", L"常用 词"}) EXPECT_TRUE(IsPhraseFileName(name)) << winWideToUtf8(name);
    for (const wchar_t* name : {L"..\\x", L"a/b", L"C:x", L"..", L"x..y", L"sub\\词组"})
        EXPECT_FALSE(IsPhraseFileName(name)) << winWideToUtf8(name);
    EXPECT_EQ(PhraseFilePath(L"D:\\base\\2008\\UsefulPart\\Wzbz", L"词组1"), CString(L"D:\\base\\2008\\UsefulPart\\Wzbz\\phrase\\词组1.txt"));
}

TEST_F(PhraseFilesTest, ReadingKeepsLinesAndWritingTrimsThem) {
    // Holds an empty line, a line with blanks around its text and a last line without a line end,
    // so one read covers all three.
    Write("词组1", L"Q235-A\r\n\r\n  调质处理 \r\n45");
    CStringArray phrases;
    ASSERT_EQ(LoadPhraseFile(Folder(), L"词组1", phrases), 1);
    EXPECT_EQ(Items(phrases), (std::vector<std::wstring>{L"Q235-A", L"  调质处理 ", L"45"})) << "blanks kept, empty lines skipped";

    CStringArray items;
    // Two of the four items are empty once trimmed, so only two lines may reach the file.
    for (const wchar_t* item : {L" 外购 ", L"", L"   ", L"HT200"}) items.Add(item);
    ASSERT_TRUE(SavePhraseFile(Folder(), L"词组2", items));
    // The lines are joined with a bare line feed when saved and must arrive on disk with carriage
    // return and line feed.
    EXPECT_EQ(Bytes("词组2"), winWideToAnsi(L"外购\r\nHT200\r\n"));
    EXPECT_EQ(items[0], CString(L"外购")) << "trimmed in place";

    // A missing file is created empty; an empty name creates nothing.
    ASSERT_EQ(LoadPhraseFile(Folder(), L"新词组", phrases), 1);
    EXPECT_EQ(phrases.GetSize(), 0);
    EXPECT_TRUE(Exists("新词组"));
    EXPECT_EQ(LoadPhraseFile(Folder(), L"", phrases), 1);
    // With an empty title this looks for a file named just ".txt".
    EXPECT_FALSE(Exists(""));
    EXPECT_FALSE(SavePhraseFile(Folder(), L"  ", items));

    // A name reaching outside the phrase folder: nothing read, created or written.
    std::ofstream(folder.native() + "/outside.txt") << "secret";
    // The file lies one level above the phrase folder and does exist, so an empty list shows that
    // the name was refused, not that the file was missing.
    ASSERT_EQ(LoadPhraseFile(Folder(), L"..\\outside", phrases), 1);
    EXPECT_EQ(phrases.GetSize(), 0);
    EXPECT_FALSE(SavePhraseFile(Folder(), L"..\\outside", items));
    // Here the target does not exist, which checks that a refused name creates no new file either.
    EXPECT_FALSE(SavePhraseFile(Folder(), L"..\\made", items));
    EXPECT_FALSE(std::filesystem::exists(folder.native() + "/made.txt"));
    // The content is read again to prove that the refused save did not overwrite it.
    std::ifstream outside(folder.native() + "/outside.txt");
    std::string kept;
    outside >> kept;
    EXPECT_EQ(kept, "secret");
}

// A save on a full disk answers false, keeps the old phrases and tells the user why.
TEST(PhraseFileSaves, ASaveOnAFullDiskKeepsTheOldPhrasesAndSaysWhy) {
    FullDiskFolder disk;
    std::filesystem::create_directories(disk.native() + "/phrase");
    // The old content must be written before the disk is filled, or there would be nothing to
    // keep.
    std::ofstream(disk.native() + "/phrase/p.txt", std::ios::binary) << "old\r\n";
    // Skips rather than fails where the full disk cannot be arranged.
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    // Cleared so that the message found at the end can only come from this save.
    currentTranscript().clear();
    CStringArray items;
    // Far longer than the old text, so the new content needs space that the full disk does not
    // have.
    items.Add(CString(std::wstring(5000, L'词').c_str()));
    EXPECT_FALSE(SavePhraseFile(disk.path().c_str(), L"p", items));
    EXPECT_TRUE(bytesOf(disk.native() + "/phrase/p.txt") == "old\r\n");
    EXPECT_NE(currentTranscript().text().find(L"无法写入文件"), std::wstring::npos);
}

TEST_F(PhraseFilesTest, ListingAndSearchingLeaveUseWordForLast) {
    // The files are arranged so that 外购 stands in both UseWord and Z备注, while 成对使用 stands in
    // UseWord alone.
    Write("A材料", L"Q235-A\r\n45\r\n");
    Write("UseWord", L"外购\r\n 成对使用 \r\n");
    Write("Z备注", L"调质处理\r\n外购\r\n");
    // A folder whose name fits the pattern; neither the listing nor the search may take it for a
    // phrase file.
    std::filesystem::create_directories(folder.native() + "/phrase/folder.txt");
    CStringArray titles;
    ListPhraseFileTitles(Folder(), titles);
    EXPECT_EQ(Items(titles), (std::vector<std::wstring>{L"A材料", L"Z备注"}));

    // In order: a match that ignores case, a phrase where the other file wins over UseWord, one
    // that only UseWord holds (result 0, but with a title), and one found nowhere.
    struct Case {
        const wchar_t* text;
        int result;
        const wchar_t* title;
    } cases[] = {
        {L"q235-a", 1, L"A材料"},
        {L"外购", 1, L"Z备注"},
        {L"成对使用", 0, L"UseWord"},
        {L"无此词", 0, L""},
    };
    for (const Case& k : cases) {
        // Starts with a wrong title to prove that a failed search empties it.
        CString title = L"stale";
        EXPECT_EQ(FindPhraseFileOf(Folder(), k.text, title), k.result) << winWideToUtf8(k.text);
        EXPECT_EQ(title, CString(k.title)) << winWideToUtf8(k.text);
    }
}
