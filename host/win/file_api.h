// The platform's file calls (find, attributes, create/remove folder, delete, copy,
// move), thin over the file-system boundary of win/file_system.h, so that every path
// is mapped the same way. Failures set the last-error code.
#pragma once

#include <string_view>

#include "base/platform_types.h"

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)))
#define INVALID_FILE_ATTRIBUTES (static_cast<DWORD>(-1))
#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define MOVEFILE_REPLACE_EXISTING 0x00000001
#define MOVEFILE_COPY_ALLOWED 0x00000002

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    WCHAR cFileName[MAX_PATH];
    WCHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;
using WIN32_FIND_DATA = WIN32_FIND_DATAW;
using LPWIN32_FIND_DATA = WIN32_FIND_DATAW*;

// The hidden attribute: the native file systems have none, so a name that begins with "."
// (".." and "." excepted) counts as hidden, as such names are hidden in native listings.
// Found entries and GetFileAttributesW carry FILE_ATTRIBUTE_HIDDEN for them.
HOST_API bool winIsHiddenName(std::wstring_view name);

// A pattern is "folder\\name" where the name may hold '*' and '?'. Matches come sorted by
// name; "*" and "*.*" also give "." and ".." first, as the platform does.
HOST_API HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* found);
HOST_API BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* found);
HOST_API BOOL FindClose(HANDLE find);

HOST_API DWORD GetFileAttributesW(LPCWSTR path);
HOST_API BOOL CreateDirectoryW(LPCWSTR path, void* securityAttributes);
HOST_API BOOL RemoveDirectoryW(LPCWSTR path);
HOST_API BOOL DeleteFileW(LPCWSTR path);
HOST_API BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists);
HOST_API BOOL MoveFileW(LPCWSTR from, LPCWSTR to);
HOST_API BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags);
HOST_API BOOL PathFileExistsW(LPCWSTR path);
// FILE_ATTRIBUTE_DIRECTORY for a folder, otherwise FALSE.
HOST_API BOOL PathIsDirectoryW(LPCWSTR path);

// Seconds since 1970 as the platform's 100-nanosecond ticks since 1601.
HOST_API FILETIME winFileTimeFromUnix(int64_t seconds);

#define FindFirstFile FindFirstFileW
#define FindNextFile FindNextFileW
#define GetFileAttributes GetFileAttributesW
#define CreateDirectory CreateDirectoryW
#define RemoveDirectory RemoveDirectoryW
#define DeleteFile DeleteFileW
#define CopyFile CopyFileW
#define MoveFile MoveFileW
#define MoveFileEx MoveFileExW
#define PathFileExists PathFileExistsW
#define PathIsDirectory PathIsDirectoryW
