// Files opened as handles for their size and times, and the conversions of file times.
#include "win/file_handles.h"

#include <sys/stat.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "win/kernel_objects.h"
#include "win/last_error.h"
#include "win/test_folder.h"

namespace {

void writeBytes(const std::string& path, size_t count) { std::ofstream(path, std::ios::binary) << std::string(count, 'x'); }


}  // namespace

TEST(FileHandles, SizeAndLocalWriteTimeOfAnOpenFile) {
    TestFolder dir;
    writeBytes(dir.native() + "/part.dwg", 1536);
    ASSERT_TRUE(setLocalWriteTime(dir.native() + "/part.dwg", 2024, 3, 5, 9, 7));

    HANDLE file = CreateFileW(dir.path(L"PART.DWG").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD high = 9;
    EXPECT_EQ(GetFileSize(file, &high), 1536u);
    EXPECT_EQ(high, 0u);
    FILETIME written{}, local{};
    ASSERT_TRUE(GetFileTime(file, nullptr, nullptr, &written));
    ASSERT_TRUE(FileTimeToLocalFileTime(&written, &local));
    SYSTEMTIME fields{};
    ASSERT_TRUE(FileTimeToSystemTime(&local, &fields));
    EXPECT_EQ(fields.wYear, 2024);
    EXPECT_EQ(fields.wMonth, 3);
    EXPECT_EQ(fields.wDay, 5);
    EXPECT_EQ(fields.wHour, 9);
    EXPECT_EQ(fields.wMinute, 7);
    EXPECT_EQ(fields.wDayOfWeek, 2) << "a Tuesday";
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_EQ(GetFileSize(file, nullptr), INVALID_FILE_SIZE) << "a closed handle";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(FileHandles, SystemTimeOfKnownFileTimes) {
    const FILETIME epoch = winFileTimeFromUnix(0);
    SYSTEMTIME fields{};
    ASSERT_TRUE(FileTimeToSystemTime(&epoch, &fields));
    EXPECT_EQ(fields.wYear, 1970);
    EXPECT_EQ(fields.wMonth, 1);
    EXPECT_EQ(fields.wDay, 1);
    EXPECT_EQ(fields.wDayOfWeek, 4);
    const FILETIME start{0, 0};
    ASSERT_TRUE(FileTimeToSystemTime(&start, &fields));
    EXPECT_EQ(fields.wYear, 1601);
    const FILETIME beyond{0, 0x80000000u};
    EXPECT_FALSE(FileTimeToSystemTime(&beyond, &fields));
}

TEST(FileHandles, OpeningFollowsTheDisposition) {
    TestFolder dir;
    writeBytes(dir.native() + "/old.txt", 10);
    writeBytes(dir.native() + "/locked.txt", 10);
    ::chmod((dir.native() + "/locked.txt").c_str(), 0444);
    struct Case {
        const wchar_t* name;
        DWORD disposition;
        bool opens;
        DWORD error;
        DWORD sizeAfter;
    };
    const Case cases[] = {
        {L"missing.txt", OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND, 0},
        {L"missing.txt", TRUNCATE_EXISTING, false, ERROR_FILE_NOT_FOUND, 0},
        {L"old.txt", CREATE_NEW, false, ERROR_FILE_EXISTS, 0},
        {L"old.txt", OPEN_EXISTING, true, 0, 10},
        {L"old.txt", OPEN_ALWAYS, true, 0, 10},
        {L"old.txt", CREATE_ALWAYS, true, 0, 0},
        {L"new.txt", CREATE_NEW, true, 0, 0},
        {L"", OPEN_EXISTING, false, ERROR_ACCESS_DENIED, 0},  // the folder itself
        {L"nofolder\\x.txt", CREATE_ALWAYS, false, ERROR_PATH_NOT_FOUND, 0},
        {L"locked.txt", CREATE_ALWAYS, false, ERROR_ACCESS_DENIED, 0},  // read-only: not to be written
        {L"locked.txt", OPEN_EXISTING, false, ERROR_ACCESS_DENIED, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.disposition) << " " << std::string(c.name, c.name + wcslen(c.name)));
        std::wstring path = *c.name ? dir.path(c.name) : dir.path();
        HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, c.disposition, 0, nullptr);
        EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens);
        if (file == INVALID_HANDLE_VALUE) {
            EXPECT_EQ(GetLastError(), c.error);
            continue;
        }
        EXPECT_EQ(GetFileSize(file, nullptr), c.sizeAfter);
        CloseHandle(file);
    }
    HANDLE reader = CreateFileW(dir.path(L"locked.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(reader, INVALID_HANDLE_VALUE) << "a read-only file opens to be read";
    if (reader != INVALID_HANDLE_VALUE) {
        EXPECT_EQ(GetFileSize(reader, nullptr), 10u);
    }
    CloseHandle(reader);
    EXPECT_EQ(CreateFileW(L"Q:\\x.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE)
        << "a drive not in the drive table";
}
