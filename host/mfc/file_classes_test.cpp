// The framework's file classes: CFileFind's walk and CStdioFile's text lines.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "mfc/file_find.h"
#include "mfc/stdio_file.h"
#include "win/code_pages.h"
#include "win/test_folder.h"

namespace {

std::string nativeBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

TEST(FileFind, WalksEveryEntryAndTellsItsKind) {
    TestFolder dir;
    std::filesystem::create_directories(dir.native() + "/Sub");
    std::filesystem::create_directories(dir.native() + "/.hidden");
    std::ofstream(dir.native() + "/B.dwg") << "12345";
    std::ofstream(dir.native() + "/a.dwg") << "";

    CFileFind find;
    std::wstring seen;
    BOOL more = find.FindFile(dir.path(L"*.*").c_str());
    ASSERT_TRUE(more);
    while (more) {
        more = find.FindNextFile();
        seen += find.GetFileName().GetString();
        if (find.IsDots()) seen += L"(dots)";
        else if (find.IsDirectory()) seen += L"(dir)";
        if (find.IsHidden()) seen += L"(hidden)";
        seen += L" ";
    }
    EXPECT_EQ(seen, L".(dots) ..(dots) .hidden(dir)(hidden) a.dwg B.dwg Sub(dir) ");

    ASSERT_TRUE(find.FindFile(dir.path(L"*.DWG").c_str()));
    EXPECT_TRUE(find.FindNextFile()) << "B.dwg follows";
    EXPECT_EQ(find.GetFilePath(), CString(dir.path(L"a.dwg").c_str()));
    EXPECT_EQ(find.GetFileTitle(), CString(L"a"));
    EXPECT_FALSE(find.FindNextFile()) << "the last entry";
    EXPECT_EQ(find.GetFileName(), CString(L"B.dwg"));
    EXPECT_EQ(find.GetLength(), 5u);
    FILETIME written{};
    EXPECT_TRUE(find.GetLastWriteTime(&written));
    EXPECT_FALSE(find.FindNextFile()) << "nothing after the end";

    EXPECT_FALSE(find.FindFile(dir.path(L"*.txt").c_str()));
    EXPECT_FALSE(find.FindFile(dir.path(L"missing\\*.*").c_str()));
}

TEST(StdioFile, TextModeWritesGbkWithCrLfAndReadsLinesBack) {
    TestFolder dir;
    const std::wstring path = dir.path(L"词组.txt");
    CStdioFile out;
    ASSERT_TRUE(out.Open(path.c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeText));
    out.WriteString(L"调质处理\n");
    out.WriteString(L"Q235-A\n\n");
    out.WriteString(L"last");
    out.Close();
    EXPECT_EQ(nativeBytes(dir.native() + "/词组.txt"), winWideToAnsi(L"调质处理\r\nQ235-A\r\n\r\nlast"));

    CStdioFile in;
    ASSERT_TRUE(in.Open(path.c_str(), CStdioFile::modeRead | CStdioFile::shareDenyWrite | CStdioFile::typeText));
    std::vector<std::wstring> lines;
    CString line;
    while (in.ReadString(line)) lines.push_back(line.GetString());
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"调质处理", L"Q235-A", L"", L"last"}));
    in.Close();

    std::ofstream(dir.native() + "/lf.txt", std::ios::binary) << "a\nb\r\n";
    ASSERT_TRUE(in.Open(dir.path(L"LF.TXT").c_str(), CStdioFile::modeRead));
    lines.clear();
    while (in.ReadString(line)) lines.push_back(line.GetString());
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"a", L"b"})) << "a bare LF ends a line too; no empty last line";
}

TEST(StdioFile, OpeningRules) {
    TestFolder dir;
    std::ofstream(dir.native() + "/old.txt", std::ios::binary) << "old\r\n";
    CStdioFile file;
    EXPECT_FALSE(file.Open(dir.path(L"missing.txt").c_str(), CStdioFile::modeRead));
    EXPECT_FALSE(file.Open(dir.path(L"missing.txt").c_str(), CStdioFile::modeWrite)) << "no modeCreate";
    EXPECT_FALSE(file.Open(dir.path(L"nofolder\\x.txt").c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite));
    ASSERT_TRUE(file.Open(dir.path(L"old.txt").c_str(), CStdioFile::modeCreate | CStdioFile::modeNoTruncate | CStdioFile::modeWrite));
    file.WriteString(L"new\n");
    file.Close();
    EXPECT_EQ(nativeBytes(dir.native() + "/old.txt"), "old\r\nnew\r\n") << "kept and appended to";
    ASSERT_TRUE(file.Open(dir.path(L"old.txt").c_str(), CStdioFile::modeCreate | CStdioFile::modeWrite));
    file.Close();
    EXPECT_EQ(nativeBytes(dir.native() + "/old.txt"), "") << "emptied";
}
