// Text-file lines and folder trees on a real temporary folder.
#include <gtest/gtest.h>

#include "draftlib/folder_tree.h"
#include "draftlib/text_file_lines.h"
#include "win/file_system.h"
#include "win/test_folder.h"

namespace {

CString at(const TestFolder& folder, const wchar_t* relative) { return folder.path(relative).c_str(); }

}  // namespace

// Three items go out and two come back, since the reader drops the empty one that the writer
// stored as a bare line end.
TEST(TextFileLines, WrittenLinesReadBackWithoutEmptyOnes) {
    TestFolder folder;
    CStringArray lines;
    lines.Add(L"粗实线层 0 7 continuous");
    lines.Add(L"");
    lines.Add(L"second");
    ASSERT_EQ(WriteTextFileLines(at(folder, L"out.txt"), lines), 1);
    std::string bytes;
    ASSERT_TRUE(winReadFileBytes(folder.path(L"out.txt"), bytes));
    // Eight bytes are the six letters of "second" plus CR LF, which shows that the last item gets
    // a line end too.
    EXPECT_EQ(bytes.substr(bytes.size() - 8), "second\r\n");
    EXPECT_EQ(bytes.substr(0, 2), "\xB4\xD6");  // GBK, not UTF-8

    CStringArray read;
    // The leftover item must be gone after the read; otherwise the size below would be 3.
    read.Add(L"stale");
    ReadTextFileLines(at(folder, L"out.txt"), read);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[0], L"粗实线层 0 7 continuous");
    EXPECT_EQ(read[1], L"second");

    ReadTextFileLines(at(folder, L"missing.txt"), read);
    EXPECT_EQ(read.GetSize(), 0);
    // The parent folder does not exist, so the write fails and the result is 0.
    EXPECT_EQ(WriteTextFileLines(at(folder, L"no\\such\\folder\\x.txt"), lines), 0);
}

TEST(TextFileLines, LongLinesArriveInPieces) {
    TestFolder folder;
    // Five bytes above the piece limit: the line must split into 10238 and 5 bytes, and the short
    // line after it must start an item of its own.
    std::string line(10238 + 5, 'x');
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"long.txt"), line + "\nend"));
    CStringArray read;
    ReadTextFileLines(at(folder, L"long.txt"), read);
    ASSERT_EQ(read.GetSize(), 3);
    EXPECT_EQ(read[0].GetLength(), 10238);
    EXPECT_EQ(read[1], L"xxxxx");
    EXPECT_EQ(read[2], L"end");
}

TEST(FolderTree, CreateAndDeleteATree) {
    TestFolder folder;
    CString deep = at(folder, L"a\\b\\c");
    CreateFolderPath(deep);
    EXPECT_TRUE(winIsDirectory(deep.GetString()));
    // Files are placed at the top level and at the deepest one, so the deletion has to empty
    // nested folders before it can remove them.
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"a\\b\\c\\f.txt"), "x"));
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"a\\top.txt"), "x"));
    EXPECT_NE(DeleteFolderTree(at(folder, L"a")), 0);
    EXPECT_FALSE(winPathExists(folder.path(L"a")));
}

// The companion of "page.htm" is the folder "page.files" beside it, that is, the file's name with
// its extension exchanged.
TEST(FolderTree, FileWithItsCompanionFolder) {
    TestFolder folder;
    CreateFolderPath(at(folder, L"src\\page.files\\sub"));
    CreateFolderPath(at(folder, L"dst"));
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"src\\page.htm"), "<html/>"));
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"src\\page.files\\p.png"), "png"));

    // The companion follows the new name: "page.files" must arrive as "copy.files", not under its
    // old name.
    CopyFileWithFolder(at(folder, L"src\\page.htm"), at(folder, L"dst\\copy.htm"));
    EXPECT_TRUE(winIsFile(folder.path(L"dst\\copy.htm")));
    EXPECT_TRUE(winIsFile(folder.path(L"dst\\copy.files\\p.png")));
    EXPECT_FALSE(winPathExists(folder.path(L"dst\\copy.files\\sub")));  // sub-folders are not copied

    DeleteFileWithFolder(at(folder, L"dst\\copy.htm"));
    EXPECT_FALSE(winPathExists(folder.path(L"dst\\copy.htm")));
    EXPECT_FALSE(winPathExists(folder.path(L"dst\\copy.files")));
    // Deleting the copy must leave the companion of the source alone.
    EXPECT_TRUE(winIsFile(folder.path(L"src\\page.files\\p.png")));
}

TEST(FolderTree, APointInAFolderNameNamesNoCompanion) {
    // "my.docs\page" has no extension: the tree "my.files" beside it is not its
    // companion and must survive.
    TestFolder folder;
    CreateFolderPath(at(folder, L"my.docs"));
    CreateFolderPath(at(folder, L"my.files"));
    // Searching the whole path for its last point would cut it to "my" and so arrive at
    // "my.files". The point has to be looked for after the last backslash, and this file is the
    // witness.
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"my.files\\keep.txt"), "data"));
    ASSERT_TRUE(winWriteFileBytes(folder.path(L"my.docs\\page"), "x"));
    DeleteFileWithFolder(at(folder, L"my.docs\\page"));
    EXPECT_FALSE(winPathExists(folder.path(L"my.docs\\page")));
    EXPECT_TRUE(winIsFile(folder.path(L"my.files\\keep.txt")));
}
