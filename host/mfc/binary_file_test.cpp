// The byte files and the archive: what is written is read back through every path
// (disk, memory, archive with a buffer smaller than the data), positions clamp at the
// start, and reads stop at the end; a file made anew replaces the old one only when it
// is whole, and a failure on the way says why.
#include "mfc/binary_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "mfc/stdio_file.h"
#include "win/full_disk_folder.h"
#include "win/last_error.h"
#include "win/test_folder.h"

namespace {

std::string Bytes(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
    return s;
}

std::string ReadAll(CArchive& archive) {
    std::string out;
    char chunk[7];
    for (UINT n; (n = archive.Read(chunk, sizeof(chunk))) > 0;) out.append(chunk, n);
    return out;
}

TEST(BinaryFile, WhatAnArchiveStoresReadsBackFromDiskAndMemory) {
    TestFolder dir;
    const std::string data = Bytes(1000);
    const CString path = (dir.path() + L"\\data.bin").c_str();
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    {
        CArchive archive(&file, CArchive::store, 128);
        for (size_t at = 0; at < data.size(); at += 300)
            archive.Write(data.data() + at, static_cast<UINT>(std::min<size_t>(300, data.size() - at)));
    }  // the end of the archive writes what is left in its buffer
    EXPECT_EQ(file.GetLength(), data.size());
    file.Close();

    ASSERT_TRUE(file.Open(path, CFile::modeRead | CFile::shareDenyWrite));
    CArchive reader(&file, CArchive::load, 128);
    EXPECT_EQ(ReadAll(reader), data);
    EXPECT_FALSE(CFile().Open((dir.path() + L"\\missing.bin").c_str(), CFile::modeRead));

    CMemFile memory;
    {
        CArchive archive(&memory, CArchive::store, 128);
        archive.Write(data.data(), static_cast<UINT>(data.size()));
        archive.Close();
    }
    EXPECT_EQ(memory.GetLength(), data.size());
    memory.SeekToBegin();
    CArchive memoryReader(&memory, CArchive::load, 128);
    EXPECT_EQ(ReadAll(memoryReader), data);
    const std::vector<BYTE> detached = memory.Detach();
    EXPECT_EQ(std::string(detached.begin(), detached.end()), data);
    EXPECT_EQ(memory.GetLength(), 0u);
}

// Until Close the old file stays and the new one is written beside it; Close puts the
// new one in its place with the old one's permissions; a read-only file is not opened.
TEST(BinaryFile, AFileMadeAnewReplacesTheOldOneAtClose) {
    TestFolder dir;
    const std::string target = dir.native() + "/rows.dat";
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0640);
    CFile file;
    ASSERT_TRUE(file.Open(dir.path(L"rows.dat").c_str(), CFile::modeCreate | CFile::modeReadWrite));
    file.Write("new bytes", 9);
    file.Seek(0, CFile::begin);
    char back[9];
    EXPECT_EQ(file.Read(back, 9), 9u);
    EXPECT_EQ(std::string(back, 9), "new bytes") << "read back from the new file";
    EXPECT_EQ(bytesOf(target), "old");
    EXPECT_EQ(entriesIn(dir.native()), 2u);
    file.Close();
    EXPECT_EQ(bytesOf(target), "new bytes");
    EXPECT_EQ(entriesIn(dir.native()), 1u);
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    ::chmod(target.c_str(), 0444);
    for (UINT flags : {CFile::modeCreate | CFile::modeWrite, UINT(CFile::modeWrite),
                       CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite}) {
        EXPECT_FALSE(file.Open(dir.path(L"rows.dat").c_str(), flags)) << flags;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    }
    EXPECT_TRUE(file.Open(dir.path(L"rows.dat").c_str(), CFile::modeRead));
    EXPECT_EQ(bytesOf(target), "new bytes");
}

// On a full disk every way of writing a file made anew fails with the system's reason and
// leaves the old file byte for byte and nothing beside it.
TEST(BinaryFile, WritesThatFailLeaveTheOldFileAndSayWhy) {
    FullDiskFolder disk;
    const std::string old = "old rows\r\n";
    const std::string target = disk.native() + "/rows.txt";
    std::ofstream(target, std::ios::binary) << old;
    const std::wstring path = disk.path(L"rows.txt");
    if (!disk.fill()) GTEST_SKIP() << "no way to fill a disk here";
    SCOPED_TRACE(disk.way());
    const size_t entries = entriesIn(disk.native());
    const std::string many = Bytes(100000);
    const struct {
        const char* what;
        std::function<void()> write;
    } writes[] = {
        {"CFile", [&] {
             CFile file;
             ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
             file.Write(many.data(), static_cast<UINT>(many.size()));
             file.Write("more", 4);
         }},
        {"a short write, found at the flush", [&] {
             CFile file;
             ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
             file.Write("x", 1);
             file.Close();
         }},
        {"CStdioFile", [&] {
             CStdioFile file;
             ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
             for (int i = 0; i < 2000; ++i) file.WriteString(L"调质处理 Q235-A 45\n");
             file.Close();
         }},
        {"CArchive", [&] {
             CFile file;
             ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
             CArchive archive(&file, CArchive::store, 128);
             archive.Write(many.data(), static_cast<UINT>(many.size()));
             archive.Close();
             file.Close();
         }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        winClearSystemError();
        w.write();
        EXPECT_TRUE(GetLastError() == ERROR_DISK_FULL || GetLastError() == ERROR_FILE_TOO_LARGE) << GetLastError();
        EXPECT_NE(winLastSystemErrorText(), L"");
        EXPECT_EQ(bytesOf(target), old);
        EXPECT_EQ(entriesIn(disk.native()), entries);
    }
}

TEST(BinaryFile, AMemoryFilePositionsWithinItsBytesAndCopiesABlockBeforeChangingIt) {
    std::vector<BYTE> block = {'0', '1', '2', '3', '4', '5'};
    CMemFile memory(block.data(), static_cast<UINT>(block.size()));
    struct Case {
        LONGLONG offset;
        UINT from;
        ULONGLONG position;
    };
    for (const Case& c : {Case{2, CFile::begin, 2}, Case{3, CFile::current, 5}, Case{-1, CFile::end, 5},
                          Case{-10, CFile::current, 5}, Case{-6, CFile::end, 0}, Case{20, CFile::begin, 20}})
        EXPECT_EQ(memory.Seek(c.offset, c.from), c.position) << c.offset << " from " << c.from;
    char out[8] = {};
    EXPECT_EQ(memory.Read(out, 8), 0u) << "beyond the end";
    memory.Seek(4, CFile::begin);
    EXPECT_EQ(memory.Read(out, 8), 2u);
    EXPECT_EQ(std::string(out, 2), "45");

    memory.Seek(1, CFile::begin);
    memory.Write("xy", 2);
    EXPECT_EQ(std::string(block.begin(), block.end()), "012345") << "the caller's block stays";
    const std::vector<BYTE> changed = memory.Detach();
    EXPECT_EQ(std::string(changed.begin(), changed.end()), "0xy345");
}

}  // namespace
