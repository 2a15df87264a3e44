// Safe whole-file writes in parts: the target changes only at commit, a failure is kept
// and reported by commit with the system's reason, and no new file is left behind.
#include "win/file_replace.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "win/file_api.h"
#include "win/file_append.h"
#include "win/file_system.h"
#include "win/full_disk_folder.h"
#include "win/last_error.h"
#include "win/private_files.h"
#include "win/profile.h"
#include "win/test_folder.h"
#include "win/text_files.h"

namespace {

TEST(FileReplacement, PartsReplaceTheTargetOnlyAtCommitAndKeepItsPermissions) {
    TestFolder dir;
    const std::string target = dir.native() + "/drawing.dxf";
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0640);
    {
        WinFileReplacement file(target);
        EXPECT_TRUE(file.write("first part, "));
        EXPECT_TRUE(file.write(""));
        EXPECT_TRUE(file.write(std::string(100000, 'x')));
        EXPECT_EQ(bytesOf(target), "old") << "the target is untouched until commit";
        EXPECT_EQ(entriesIn(dir.native()), 2u) << "the new file beside the target";
        EXPECT_TRUE(file.commit());
    }
    EXPECT_EQ(bytesOf(target), "first part, " + std::string(100000, 'x'));
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entriesIn(dir.native()), 1u);
}

TEST(FileReplacement, AReplacementNeverCommittedLeavesTheTargetAndNoNewFile) {
    TestFolder dir;
    const std::string target = dir.native() + "/drawing.dxf";
    std::ofstream(target) << "old";
    {
        WinFileReplacement file(target);
        EXPECT_TRUE(file.write("half a drawing"));
        file.writeBehind(std::string(1 << 20, 'x'));
        file.writeBehind(std::string(1 << 20, 'y'));  // may still be being written when this goes
    }
    EXPECT_EQ(bytesOf(target), "old");
    EXPECT_EQ(entriesIn(dir.native()), 1u);
}

// A failure found when the new file is made is kept: later parts are dropped and commit
// reports it with the system's reason and last-error code, after any other failure noted
// on the thread in between.
TEST(FileReplacement, AFailureIsReportedByCommitWithTheSystemsReason) {
    TestFolder dir;
    struct Case {
        std::string target;
        DWORD lastError;
        std::wstring reason;
    };
    const Case cases[] = {
        {dir.native() + "/missing/drawing.dxf", ERROR_PATH_NOT_FOUND, L"No such file or directory"},
        {dir.native(), ERROR_ACCESS_DENIED, L"Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        WinFileReplacement file(c.target);
        EXPECT_FALSE(file.write("a part"));
        winNoteSystemError(ENOSPC);  // another call's failure meanwhile
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(GetLastError(), c.lastError);
        EXPECT_EQ(winLastSystemErrorText(), c.reason);
    }
    EXPECT_EQ(entriesIn(dir.native()), 0u);
    // The whole-file form reports the same way, and clears an earlier failure on success.
    EXPECT_FALSE(winReplaceNativeFileBytes(dir.native() + "/missing/d.dxf", "bytes"));
    EXPECT_EQ(winLastSystemErrorText(), L"No such file or directory");
    EXPECT_TRUE(winReplaceNativeFileBytes(dir.native() + "/d.dxf", "bytes"));
    EXPECT_EQ(winLastSystemErrorText(), L"");
    EXPECT_EQ(bytesOf(dir.native() + "/d.dxf"), "bytes");
}

// Parts handed to the writing thread land in order, each once, among parts written at
// once; each call gives back the part handed over before.
TEST(FileReplacement, PartsWrittenBehindLandInOrderAsIfWrittenAtOnce) {
    TestFolder dir;
    const std::string target = dir.native() + "/drawing.dxf";
    WinFileReplacement file(target);
    std::string expected, buffer, handedBefore;
    for (int i = 0; i < 200; ++i) {
        std::string part(static_cast<size_t>(i * 997 % 70000), static_cast<char>('a' + i % 26));
        part += std::to_string(i) + "\n";
        expected += part;
        if (i % 50 == 49) {
            EXPECT_TRUE(file.write(part));
            continue;
        }
        buffer = file.writeBehind(part);
        EXPECT_EQ(buffer, handedBefore);
        handedBefore = part;
    }
    EXPECT_TRUE(file.commit());
    EXPECT_TRUE(bytesOf(target) == expected);
    EXPECT_EQ(entriesIn(dir.native()), 1u);
}

// Bytes written over earlier ones land in place, after every part handed over before
// (here the head of the file, written last as a count known only at the end); a range
// past what was written fails the commit and leaves the target as it was.
TEST(FileReplacement, BytesWrittenOverEarlierOnesLandInPlace) {
    TestFolder dir;
    const std::string target = dir.native() + "/drawing.dwg";
    {
        WinFileReplacement file(target);
        EXPECT_TRUE(file.write("head:????;"));
        file.writeBehind(std::string(1 << 20, 'x'));
        file.writeBehind("tail");
        EXPECT_TRUE(file.writeAt(5, "1234"));
        EXPECT_TRUE(file.writeAt(10 + (1 << 20), "TA"));
        EXPECT_TRUE(file.commit());
    }
    EXPECT_TRUE(bytesOf(target) == "head:1234;" + std::string(1 << 20, 'x') + "TAil");

    std::ofstream(target) << "old";
    {
        WinFileReplacement file(target);
        EXPECT_TRUE(file.write("short"));
        EXPECT_FALSE(file.writeAt(3, "past the end"));
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(bytesOf(target), "old");
    EXPECT_EQ(entriesIn(dir.native()), 1u);
}

// A part that cannot be written (here: past the largest file the process may make) fails
// the commit with the system's reason; the target is untouched and no new file is left.
TEST(FileReplacement, APartThatCannotBeWrittenBehindFailsTheCommit) {
    TestFolder dir;
    const std::string target = dir.native() + "/drawing.dxf";
    std::ofstream(target) << "old";
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 256 * 1024;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool committed = true;
    {
        WinFileReplacement file(target);
        for (int i = 0; i < 20; ++i) file.writeBehind(std::string(64 * 1024, 'x'));
        committed = file.commit();
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(committed);
    EXPECT_EQ(GetLastError(), ERROR_FILE_TOO_LARGE);
    EXPECT_EQ(winLastSystemErrorText(), L"File too large");
    EXPECT_EQ(bytesOf(target), "old");
    EXPECT_EQ(entriesIn(dir.native()), 1u);
}

// Every whole-file write and append of the host on a full disk fails, says why, and leaves
// the old file byte for byte and no new file beside it; a settings file of 400 sections
// among them.
TEST(FileReplacement, EveryWholeFileWriteOnAFullDiskKeepsTheOldFile) {
    FullDiskFolder disk;
    std::wstring settings;
    for (int s = 0; s < 400; ++s) settings += L"[节" + std::to_wstring(s) + L"]\r\nKey=" + std::wstring(20, L'值') + L"\r\n";
    const std::string old = winEncodeText(settings);
    const std::string target = disk.native() + "/ZRVKavel.ini";
    std::ofstream(target, std::ios::binary) << old;
    const std::wstring path = disk.path(L"ZRVKavel.ini");
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    const size_t entries = entriesIn(disk.native());
    const std::string longer = old + std::string(8192, 'x');
    const struct {
        const char* what;
        std::function<bool()> write;
    } writes[] = {
        {"bytes", [&] { return winWriteFileBytes(path, longer); }},
        {"text", [&] { return winWriteTextFile(path, settings + L"[新]\r\n"); }},
        {"settings", [&] { return WritePrivateProfileStringW(L"节3", L"Key", std::wstring(300, L'长').c_str(), path.c_str()) != FALSE; }},
        {"settings, a key removed", [&] { return WritePrivateProfileStringW(L"节3", L"Key", nullptr, path.c_str()) != FALSE; }},
        {"a replacement not waited for", [&] { return winReplaceFileBytes(path, longer, WinFileFlush::kToSystem); }},
        {"a copy", [&] { return winCopyFile(path, path, false); }},
        {"an append", [&] { return winAppendFileBytes(path, std::string(8192, 'x')); }},
        {"a text append", [&] { return winAppendTextFile(path, std::wstring(5000, L'长')); }},
        {"an owner-only file", [&] { return winWriteOwnerOnlyFile(path, longer); }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        winClearSystemError();
        EXPECT_FALSE(w.write());
        EXPECT_TRUE(GetLastError() == ERROR_DISK_FULL || GetLastError() == ERROR_FILE_TOO_LARGE) << GetLastError();
        EXPECT_NE(winLastSystemErrorText(), L"");
        EXPECT_TRUE(bytesOf(target) == old);
        EXPECT_EQ(entriesIn(disk.native()), entries);
    }
    wchar_t value[64];
    GetPrivateProfileStringW(L"节399", L"Key", L"", value, 64, path.c_str());
    EXPECT_EQ(std::wstring(value), std::wstring(20, L'值'));
}

// Whether a user may write a file, by its mode bits for that user, as the platform's open
// decides: the owner's, the group's (the user's own or a supplementary group) or the
// others' write bit; root writes anything but a read-only file.
TEST(FileReplacement, WhoMayWriteAFileFollowsItsModeBitsForThatUser) {
    const WinFileUser root{0, {0}}, owner{1000, {1000}}, member{1001, {1001, 50}}, other{1002, {1002}};
    const struct {
        unsigned mode;
        const WinFileUser& user;
        bool mayWrite;
    } cases[] = {
        {0644, root, true},     {0444, root, false},   {0644, owner, true},   {0444, owner, false},
        {0644, member, false},  {0664, member, true},  {0644, other, false},  {0666, other, true},
        {0466, other, false},   {0620, other, false},  {0602, member, false}, {0200, owner, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.mode << " for uid " << std::dec << c.user.uid);
        // The file is owned by uid 1000 and group 50.
        EXPECT_EQ(winUserMayWriteFile(c.user, c.mode, 1000, 50), c.mayWrite);
    }
    const WinFileUser running = winRunningFileUser();
    EXPECT_EQ(running.uid, static_cast<unsigned>(::geteuid()));
    EXPECT_NE(std::find(running.groups.begin(), running.groups.end(), static_cast<unsigned>(::getegid())),
              running.groups.end());
}

// A read-only file in a folder that takes new files is refused by every writer, also
// where the process could write it anyway (as root): it stays as it was, with its mode,
// and the reason names the read-only file. It is still read.
TEST(FileReplacement, EveryWriterRefusesAReadOnlyFile) {
    TestFolder dir;
    const std::string target = dir.native() + "/ZRVKavel.ini";
    const std::string old = "[A]\r\nKey=old\r\n";
    std::ofstream(target, std::ios::binary) << old;
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    const std::wstring path = dir.path(L"ZRVKavel.ini");
    const struct {
        const char* what;
        std::function<bool()> write;
    } writes[] = {
        {"bytes", [&] { return winWriteFileBytes(path, "new"); }},
        {"bytes by a native path", [&] { return winReplaceNativeFileBytes(target, "new"); }},
        {"parts", [&] {
             WinFileReplacement file(target);
             file.write("new");
             return file.commit();
         }},
        {"text", [&] { return winWriteTextFile(path, L"new"); }},
        {"settings", [&] { return WritePrivateProfileStringW(L"A", L"Key", L"new", path.c_str()) != FALSE; }},
        {"settings, a key removed", [&] { return WritePrivateProfileStringW(L"A", L"Key", nullptr, path.c_str()) != FALSE; }},
        {"a copy onto it", [&] { return winCopyFile(dir.path(L"other.txt"), path, false); }},
        {"an append", [&] { return winAppendFileBytes(path, "+"); }},
        {"a text append", [&] { return winAppendTextFile(path, L"+"); }},
        {"fopen to write", [&] { return winOpenFile(path, "wb") != nullptr; }},
        {"fopen to update", [&] { return winOpenFile(path, "r+b") != nullptr; }},
        {"fopen to append", [&] { return winOpenFile(path, "ab") != nullptr; }},
        {"an owner-only file", [&] { return winWriteOwnerOnlyFile(path, "new"); }},
        {"a move onto it", [&] {
             return MoveFileExW(dir.path(L"other.txt").c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
         }},
    };
    std::ofstream(dir.native() + "/other.txt") << "other";
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        winClearSystemError();
        EXPECT_FALSE(w.write());
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
        EXPECT_EQ(winLastSystemErrorText(), kWinReadOnlyReason);
        EXPECT_EQ(bytesOf(target), old);
        EXPECT_EQ(entriesIn(dir.native()), 2u) << "no new file beside it";
    }
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    wchar_t value[16];
    GetPrivateProfileStringW(L"A", L"Key", L"", value, 16, path.c_str());
    EXPECT_EQ(std::wstring(value), L"old");
    FILE* read = winOpenFile(path, "rb");
    EXPECT_NE(read, nullptr);
    if (read) std::fclose(read);
    // Given write permission again, it is written.
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    EXPECT_TRUE(winWriteFileBytes(path, "new"));
    EXPECT_EQ(bytesOf(target), "new");
}

// A move onto a file replaces it at once within a file system and, across file systems,
// through a copy that leaves the target as it was when it fails (here on a full disk);
// the source goes only once the target holds it.
TEST(FileReplacement, AMoveOntoAFileNeverLosesTheTarget) {
    TestFolder dir;
    std::ofstream(dir.native() + "/source.dat") << "moved";
    std::ofstream(dir.native() + "/target.dat") << "old";
    ASSERT_TRUE(MoveFileExW(dir.path(L"source.dat").c_str(), dir.path(L"target.dat").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(bytesOf(dir.native() + "/target.dat"), "moved");
    EXPECT_EQ(entriesIn(dir.native()), 1u);

    FullDiskFolder disk;
    const std::string target = disk.native() + "/target.dat";
    std::ofstream(target) << "old";
    struct stat here, there;
    ASSERT_EQ(::stat(dir.native().c_str(), &here), 0);
    ASSERT_EQ(::stat(disk.native().c_str(), &there), 0);
    const std::wstring source = dir.path(L"source.dat");
    std::ofstream(dir.native() + "/source.dat") << std::string(100000, 'm');
    const auto move = [&] {
        return MoveFileExW(source.c_str(), disk.path(L"target.dat").c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED);
    };
    if (here.st_dev == there.st_dev) GTEST_SKIP() << "no second file system here";
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    winClearSystemError();
    EXPECT_FALSE(move());
    EXPECT_TRUE(GetLastError() == ERROR_DISK_FULL || GetLastError() == ERROR_FILE_TOO_LARGE) << GetLastError();
    EXPECT_NE(winLastSystemErrorText(), L"");
    EXPECT_EQ(bytesOf(target), "old");
    EXPECT_EQ(bytesOf(dir.native() + "/source.dat"), std::string(100000, 'm')) << "the source stays";
    std::filesystem::remove(disk.native() + "/.filler");
    EXPECT_TRUE(move());
    EXPECT_EQ(bytesOf(target), std::string(100000, 'm'));
    EXPECT_FALSE(std::filesystem::exists(dir.native() + "/source.dat"));
}

// A target whose name is as long as a name may be is written (its new file's name is
// short); a link is followed to the file it names; a device and a folder are refused.
// Appends follow links too and refuse devices, pipes and folders.
TEST(FileReplacement, LongNamesLinksDevicesAndFolders) {
    TestFolder dir;
    const std::string longest = dir.native() + "/" + std::string(240, 'n') + ".dxf";
    EXPECT_TRUE(winReplaceNativeFileBytes(longest, "long"));
    EXPECT_EQ(bytesOf(longest), "long");
    std::ofstream(dir.native() + "/real.ini") << "old";
    std::filesystem::create_symlink("real.ini", dir.native() + "/link.ini");
    EXPECT_TRUE(winWriteFileBytes(dir.path(L"link.ini"), "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.native() + "/link.ini"));
    EXPECT_EQ(bytesOf(dir.native() + "/real.ini"), "new");
    EXPECT_FALSE(winWriteFileBytes(L"/dev/null", "x"));
    EXPECT_EQ(winLastSystemErrorText(), L"not a regular file");
    EXPECT_FALSE(winWriteFileBytes(dir.path(), "x"));
    EXPECT_EQ(entriesIn(dir.native()), 3u);
    EXPECT_TRUE(winAppendFileBytes(dir.path(L"link.ini"), "+"));
    EXPECT_EQ(bytesOf(dir.native() + "/real.ini"), "new+");
    EXPECT_FALSE(winAppendFileBytes(L"/dev/null", "x"));
    EXPECT_EQ(winLastSystemErrorText(), L"not a regular file");
    ASSERT_EQ(::mkfifo((dir.native() + "/pipe").c_str(), 0600), 0);
    EXPECT_FALSE(winAppendFileBytes(dir.path(L"pipe"), "x"));
    EXPECT_FALSE(winAppendFileBytes(dir.path(), "x"));
    EXPECT_FALSE(winAppendFileBytes(dir.path(L"none\\new.txt"), "x"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_TRUE(winAppendFileBytes(dir.path(L"new.txt"), "made"));
    EXPECT_EQ(bytesOf(dir.native() + "/new.txt"), "made");
}

}  // namespace
