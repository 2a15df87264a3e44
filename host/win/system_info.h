// The OS stand-in's answers about the system: a fixed Windows version, the user's
// log-on name, the temporary folder and the user's shell folders, all in the
// platform's path shape ('\' separators, see win/file_system.h).
//
// The version is fixed at NT 6.1, build 7601 (the NT line: GetVersion's high bit is clear).
// The shell folders live under one profile folder, by default "<temp>/zrvhost-<user>"
// (the host's temporary folder, so that nothing is written into the real home):
//   CSIDL_PROFILE        the profile folder itself
//   CSIDL_PERSONAL       <profile>\Documents
//   CSIDL_APPDATA        <profile>\AppData\Roaming
//   CSIDL_LOCAL_APPDATA  <profile>\AppData\Local
//   CSIDL_WINDOWS        <profile>\Windows (also GetWindowsDirectoryW)
// CSIDL_FLAG_CREATE (or fCreate) creates the folder when it is missing.
#pragma once

#include <string>

#include "base/platform_types.h"

#define CSIDL_PERSONAL 0x0005
#define CSIDL_APPDATA 0x001a
#define CSIDL_LOCAL_APPDATA 0x001c
#define CSIDL_WINDOWS 0x0024
#define CSIDL_PROFILE 0x0028
#define CSIDL_FLAG_CREATE 0x8000
#define SHGFP_TYPE_CURRENT 0

#define S_OK 0L
#define E_FAIL static_cast<LONG>(0x80004005L)
#define E_INVALIDARG static_cast<LONG>(0x80070057L)

#define UNLEN 256

struct OSVERSIONINFOW {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    WCHAR szCSDVersion[128];
};
using LPOSVERSIONINFOW = OSVERSIONINFOW*;
using OSVERSIONINFO = OSVERSIONINFOW;
#define VER_PLATFORM_WIN32_WINDOWS 1
#define VER_PLATFORM_WIN32_NT 2

constexpr DWORD kWinMajorVersion = 6;
constexpr DWORD kWinMinorVersion = 1;
constexpr DWORD kWinBuildNumber = 7601;

// Major version in the low byte, minor in the next, build in the high word (high bit
// clear: the NT line).
HOST_API DWORD GetVersion();
// Fills the structure when dwOSVersionInfoSize is at least its size; FALSE otherwise.
HOST_API BOOL GetVersionExW(LPOSVERSIONINFOW info);

// The temporary folder with a trailing '\'; the length without the NUL, or the size
// needed (NUL included) when the buffer is too small.
HOST_API DWORD GetTempPathW(DWORD size, LPWSTR buffer);
// *size holds the buffer size; on return the length with the NUL. A too small buffer
// fails with ERROR_INSUFFICIENT_BUFFER and *size the size needed.
HOST_API BOOL GetUserNameW(LPWSTR buffer, DWORD* size);
// As GetTempPathW but without a trailing '\'.
HOST_API UINT GetWindowsDirectoryW(LPWSTR buffer, UINT size);

// folder receives MAX_PATH characters. S_OK, or E_INVALIDARG for an unknown folder, or
// E_FAIL when a folder to be created cannot be.
HOST_API LONG SHGetFolderPathW(HWND owner, int folder, HANDLE token, DWORD flags, LPWSTR path);
HOST_API BOOL SHGetSpecialFolderPathW(HWND owner, LPWSTR path, int folder, BOOL create);

// The native profile folder under which the shell folders lie; an empty text restores
// the default. For tests.
HOST_API void winSetProfileFolder(const std::string& nativeFolder);

#define GetVersionEx GetVersionExW
#define GetTempPath GetTempPathW
#define GetUserName GetUserNameW
#define GetWindowsDirectory GetWindowsDirectoryW
#define SHGetFolderPath SHGetFolderPathW
#define SHGetSpecialFolderPath SHGetSpecialFolderPathW
