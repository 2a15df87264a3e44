// The file-system boundary: separators, case-blind resolution and the file operations.
#include "win/file_system.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "win/last_error.h"
#include "win/test_folder.h"

namespace {

void writeNative(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST(FileSystem, ResolvesEachComponentWithoutRegardToCase) {
    TestFolder dir;
    std::filesystem::create_directories(dir.native() + "/Support/Data");
    writeNative(dir.native() + "/Support/Data/Player.dat", "x");

    struct Case {
        std::wstring relative;
        std::string expected;  // relative to the folder
    };
    const Case cases[] = {
        {L"Support\\Data\\Player.dat", "/Support/Data/Player.dat"},
        {L"support\\data\\player.dat", "/Support/Data/Player.dat"},
        {L"SUPPORT\\DATA\\PLAYER.DAT", "/Support/Data/Player.dat"},
        {L"support/Data\\player.DAT", "/Support/Data/Player.dat"},
        {L"support\\data\\", "/Support/Data"},
        // A missing tail keeps the names asked for, under the matched folders.
        {L"support\\data\\New.ini", "/Support/Data/New.ini"},
        {L"support\\NewDir\\a.txt", "/Support/NewDir/a.txt"},
        // Dot components fold by text, even through folders that do not exist.
        {L"support\\.\\missing\\..\\data\\player.dat", "/Support/Data/Player.dat"},
        {L"support\\data\\..\\..\\Support\\", "/Support"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(winNativePath(dir.path(c.relative)), dir.native() + c.expected) << std::string(c.relative.begin(), c.relative.end());
    }
    EXPECT_TRUE(winIsFile(dir.path(L"SUPPORT\\data\\player.dat")));
    EXPECT_TRUE(winIsDirectory(dir.path(L"support\\DATA")));
    EXPECT_FALSE(winIsFile(dir.path(L"support\\DATA")));
}

TEST(FileSystem, PrefersTheExactNameWhenSeveralDifferOnlyInCase) {
    TestFolder dir;
    writeNative(dir.native() + "/abc.txt", "lower");
    writeNative(dir.native() + "/ABC.txt", "upper");
    EXPECT_EQ(winNativePath(dir.path(L"abc.txt")), dir.native() + "/abc.txt");
    EXPECT_EQ(winNativePath(dir.path(L"ABC.txt")), dir.native() + "/ABC.txt");
    // No exact match: the first in byte order, the same every time.
    EXPECT_EQ(winNativePath(dir.path(L"Abc.TXT")), dir.native() + "/ABC.txt");
}

TEST(FileSystem, ChineseNamesResolveAndRoundTrip) {
    TestFolder dir;
    std::filesystem::create_directories(dir.native() + "/图库");
    writeNative(dir.native() + "/图库/Fuhao.CFG", "x");
    EXPECT_EQ(winNativePath(dir.path(L"图库\\fuhao.cfg")), dir.native() + "/图库/Fuhao.CFG");
    EXPECT_EQ(winPathFromNative(dir.native() + "/图库"), dir.path(L"图库"));
}

TEST(FileSystem, PathsOnDrivesNotInTheTableAndNetworkPathsAreMissing) {
    for (const wchar_t* path : {L"Q:\\Windows\\win.ini", L"q:/tmp", L"\\\\server\\share\\a.txt"}) {
        EXPECT_EQ(winNativePath(path), "");
        EXPECT_FALSE(winPathExists(path));
        EXPECT_EQ(winOpenFile(path, "wb"), nullptr);
        EXPECT_FALSE(winCreateDirectory(path));
    }
    EXPECT_FALSE(winWriteFileBytes(L"D:\\out.txt", "x"));
}

TEST(FileSystem, CreateRenameCopyDeleteThroughCaseBlindPaths) {
    TestFolder dir;
    EXPECT_TRUE(winCreateDirectory(dir.path(L"Work")));
    EXPECT_FALSE(winCreateDirectory(dir.path(L"WORK")));  // exists already
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(winCreateDirectory(dir.path(L"missing\\child")));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_TRUE(winCreateDirectories(dir.path(L"work\\a\\b")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.native() + "/Work/a/b"));

    ASSERT_TRUE(winWriteFileBytes(dir.path(L"WORK\\one.txt"), "hello"));
    EXPECT_TRUE(std::filesystem::exists(dir.native() + "/Work/one.txt"));
    EXPECT_TRUE(winCopyFile(dir.path(L"work\\ONE.txt"), dir.path(L"work\\two.txt"), true));
    EXPECT_FALSE(winCopyFile(dir.path(L"work\\one.txt"), dir.path(L"work\\TWO.TXT"), true));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_FALSE(winRenameFile(dir.path(L"work\\one.txt"), dir.path(L"work\\Two.txt")));
    EXPECT_TRUE(winRenameFile(dir.path(L"work\\one.txt"), dir.path(L"work\\three.txt")));

    std::string bytes;
    ASSERT_TRUE(winReadFileBytes(dir.path(L"Work\\Three.TXT"), bytes));
    EXPECT_EQ(bytes, "hello");

    EXPECT_FALSE(winRemoveDirectory(dir.path(L"work")));  // not empty
    EXPECT_FALSE(winDeleteFile(dir.path(L"work\\a")));   // a folder
    EXPECT_TRUE(winDeleteFile(dir.path(L"WORK\\TWO.TXT")));
    EXPECT_FALSE(winDeleteFile(dir.path(L"work\\two.txt")));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_TRUE(winRemoveDirectory(dir.path(L"work\\A\\B")));
}

// A whole-file write puts a new file in the old one's place (never the old file emptied
// and written again), found without regard to case like every file call.
TEST(FileSystem, WritingAFileReplacesItWhole) {
    struct Case {
        const char* name;
        const char* before;  // NULL: no file yet
        std::string written;
    };
    const Case cases[] = {
        {"shorter", "[A]\r\nkey=long value\r\n", "[A]\r\nkey=1\r\n"},
        {"longer", "[A]\r\n", "[A]\r\nkey=longer\r\n"},
        {"same length", "abc", "xyz"},
        {"emptied", "abc", ""},
        {"with NULs", "abcdef", std::string("a\0b", 3)},
        {"new file", nullptr, "new"},
    };
    TestFolder dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string native = dir.native() + "/Settings.ini";
        std::remove(native.c_str());
        struct stat before {};
        if (c.before) {
            writeNative(native, c.before);
            ASSERT_EQ(::stat(native.c_str(), &before), 0);
        }
        // An existing file is found without regard to case; a new one takes the name given.
        ASSERT_TRUE(winWriteFileBytes(dir.path(c.before ? L"SETTINGS.INI" : L"Settings.ini"), c.written));
        std::string bytes;
        ASSERT_TRUE(winReadFileBytes(dir.path(L"Settings.ini"), bytes));
        EXPECT_EQ(bytes, c.written);
        struct stat after {};
        ASSERT_EQ(::stat(native.c_str(), &after), 0);
        if (c.before) {
            EXPECT_NE(after.st_ino, before.st_ino);  // a new file, not the old one written over
        }
        EXPECT_EQ(entriesIn(dir.native()), 1u);
    }
    EXPECT_FALSE(winWriteFileBytes(dir.path(L"missing\\x.ini"), "x"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST(FileSystem, ListsAFolderWithWildcards) {
    TestFolder dir;
    for (const char* name : {"a.TXT", "b.txt", "c.dat", "README"}) writeNative(dir.native() + "/" + name, "12");
    std::filesystem::create_directories(dir.native() + "/sub");

    auto names = [&](const std::wstring& pattern) {
        std::wstring joined;
        for (const auto& e : winListDirectory(dir.path(), pattern)) joined += e.name + (e.isDirectory ? L"/ " : L" ");
        return joined;
    };
    EXPECT_EQ(names(L"*.*"), L"a.TXT b.txt c.dat README sub/ ");
    EXPECT_EQ(names(L"*.txt"), L"a.TXT b.txt ");
    EXPECT_EQ(names(L"?.DAT"), L"c.dat ");
    EXPECT_EQ(names(L"read*"), L"README ");
    EXPECT_EQ(winListDirectory(dir.path(L"sub")).size(), 0u);
    EXPECT_EQ(winListDirectory(dir.path(), L"b.txt").at(0).size, 2u);
    EXPECT_TRUE(winListDirectory(dir.path(L"nope")).empty());
}

TEST(FileSystem, WildcardMatching) {
    struct Case {
        const wchar_t* pattern;
        const wchar_t* name;
        bool matches;
    };
    const Case cases[] = {
        {L"*", L"anything.x", true},     {L"*.*", L"noext", true},     {L"*.txt", L"A.TXT", true},
        {L"*.txt", L"a.txt.bak", false}, {L"a?c", L"abc", true},       {L"a?c", L"ac", false},
        {L"*a*b", L"xxaxxb", true},      {L"*a*b", L"xxaxxbx", false}, {L"H*.txt", L"hz.txt", true},
    };
    for (const auto& c : cases) EXPECT_EQ(winMatchWildcard(c.pattern, c.name), c.matches) << c.pattern << L" " << c.name;
}

}  // namespace
