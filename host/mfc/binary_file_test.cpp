// The byte files and the archive: what is written is read back through every path
// (disk, memory, archive with a buffer smaller than the data), positions clamp at the
// start, and reads stop at the end.
#include "mfc/binary_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
