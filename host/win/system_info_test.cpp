// Fixed version, user name, temporary and shell folders.
#include "win/system_info.h"

#include <gtest/gtest.h>

#include "win/file_system.h"
#include "win/last_error.h"
#include "win/test_folder.h"

// Checks the system answers for consistency: the packed version against the structure, and the
// sizes reported by a too small buffer against those of a successful call. The shell folder test
// points the process-wide profile folder at a temporary one and resets it at its end, so that
// other tests see the default again.
TEST(SystemInfo, VersionIsAFixedNtRelease) {
    DWORD version = GetVersion();
    EXPECT_EQ(version & 0xFF, kWinMajorVersion);
    EXPECT_EQ((version >> 8) & 0xFF, kWinMinorVersion);
    EXPECT_EQ(version & 0x80000000u, 0u);  // the NT line
    OSVERSIONINFOW info{};
    EXPECT_FALSE(GetVersionExW(&info));  // size not set
    info.dwOSVersionInfoSize = sizeof(info);
    ASSERT_TRUE(GetVersionExW(&info));
    EXPECT_EQ(info.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
    EXPECT_EQ(info.dwBuildNumber, version >> 16);
}

TEST(SystemInfo, TempPathIsAnExistingFolderInPlatformShape) {
    wchar_t small[2];
    // Two characters are too few, so this returns the size with the NUL. The second call returns
    // the length without it, which explains the difference of one.
    DWORD needed = GetTempPathW(2, small);
    ASSERT_GT(needed, 2u);
    std::wstring buffer(needed, L'\0');
    DWORD length = GetTempPathW(needed, buffer.data());
    ASSERT_EQ(length + 1, needed);
    // Drops the NUL, so that back() below sees the final separator.
    buffer.resize(length);
    EXPECT_EQ(buffer.back(), L'\\');
    EXPECT_EQ(buffer.find(L'/'), std::wstring::npos);
    EXPECT_TRUE(winIsDirectory(buffer));
}

TEST(SystemInfo, UserNameReportsTheSizeNeeded) {
    DWORD size = 1;
    wchar_t tiny[1];
    EXPECT_FALSE(GetUserNameW(tiny, &size));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    // A log-on name has at least one character, so with its NUL it needs more than 1.
    ASSERT_GT(size, 1u);
    wchar_t name[UNLEN + 1];
    DWORD room = UNLEN + 1;
    ASSERT_TRUE(GetUserNameW(name, &room));
    // Unlike GetTempPathW, this function counts the NUL on success as well, so both calls report
    // the same number.
    EXPECT_EQ(room, size);
    EXPECT_EQ(std::wcslen(name) + 1, size);
}

TEST(SystemInfo, ShellFoldersLieUnderTheProfileAndAreCreatedOnRequest) {
    TestFolder dir;
    winSetProfileFolder(dir.native());
    struct Case {
        int folder;
        std::wstring relative;
    };
    for (const Case& c : {Case{CSIDL_PROFILE, L""}, Case{CSIDL_PERSONAL, L"Documents"},
                          Case{CSIDL_APPDATA, L"AppData\\Roaming"}, Case{CSIDL_LOCAL_APPDATA, L"AppData\\Local"}}) {
        wchar_t path[MAX_PATH] = L"";
        ASSERT_EQ(SHGetFolderPathW(nullptr, c.folder, nullptr, SHGFP_TYPE_CURRENT, path), S_OK) << c.folder;
        // The empty relative path of CSIDL_PROFILE stands for the test folder itself.
        EXPECT_EQ(std::wstring(path), dir.path(c.relative));
        // The call above only names the folder; this one passes TRUE, which makes it exist for the
        // check that follows.
        ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, path, c.folder, TRUE));
        EXPECT_TRUE(winIsDirectory(path)) << c.folder;
    }
    wchar_t windows[MAX_PATH];
    ASSERT_GT(GetWindowsDirectoryW(windows, MAX_PATH), 0u);
    EXPECT_EQ(std::wstring(windows), dir.path(L"Windows"));
    wchar_t unused[MAX_PATH];
    EXPECT_EQ(SHGetFolderPathW(nullptr, 0x7777, nullptr, 0, unused), E_INVALIDARG);
    winSetProfileFolder("");
}
