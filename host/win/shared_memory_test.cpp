// Named paging-file sections shared through the process-wide table.
#include "win/shared_memory.h"

#include <cstring>

#include <gtest/gtest.h>

#include "win/file_api.h"
#include "win/last_error.h"

TEST(SharedMemory, ASectionWrittenUnderANameIsReadThroughAnotherHandle) {
    HANDLE writer = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 1024, L"TestBook");
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    auto* out = static_cast<char*>(MapViewOfFile(writer, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    ASSERT_NE(out, nullptr);
    std::strcpy(out, "GB/T 4458");

    HANDLE again = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 1024, L"TestBook");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    HANDLE reader = OpenFileMappingW(FILE_MAP_READ, FALSE, L"TestBook");
    ASSERT_NE(reader, nullptr);
    auto* in = static_cast<const char*>(MapViewOfFile(reader, FILE_MAP_READ, 0, 0, 0));
    EXPECT_STREQ(in, "GB/T 4458");
    EXPECT_EQ(OpenFileMappingW(FILE_MAP_READ, FALSE, L"testbook"), nullptr);  // names are exact

    EXPECT_TRUE(UnmapViewOfFile(in));
    EXPECT_TRUE(UnmapViewOfFile(out));
    EXPECT_FALSE(UnmapViewOfFile(out));
    EXPECT_TRUE(CloseHandle(reader));
    EXPECT_TRUE(CloseHandle(again));
    EXPECT_TRUE(CloseHandle(writer));
    EXPECT_FALSE(CloseHandle(writer));
}

TEST(SharedMemory, TheSectionGoesWithItsLastHandleOrView) {
    HANDLE h = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, L"TestGone");
    auto* view = static_cast<char*>(MapViewOfFile(h, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    view[0] = 'x';
    CloseHandle(h);
    HANDLE still = OpenFileMappingW(FILE_MAP_READ, FALSE, L"TestGone");  // the view keeps it
    ASSERT_NE(still, nullptr);
    CloseHandle(still);
    UnmapViewOfFile(view);
    EXPECT_EQ(OpenFileMappingW(FILE_MAP_READ, FALSE, L"TestGone"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(SharedMemory, RefusesFileBackedSectionsAndViewsPastTheEnd) {
    EXPECT_EQ(CreateFileMappingW(nullptr, nullptr, PAGE_READWRITE, 0, 16, L"TestFile"), nullptr);
    EXPECT_EQ(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 0, L"TestEmpty"), nullptr);
    HANDLE h = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(MapViewOfFile(h, FILE_MAP_READ, 0, 8, 16), nullptr);
    EXPECT_EQ(MapViewOfFile(nullptr, FILE_MAP_READ, 0, 0, 0), nullptr);
    CloseHandle(h);
}
