// Files opened as kernel objects (CreateFileW) for their size and times, and the
// conversions of file times to local time and to calendar fields. The handle is closed
// with CloseHandle (win/kernel_objects.h). Sharing modes are accepted and not enforced:
// nothing else on this machine locks files.
#pragma once

#include "base/platform_types.h"
#include "win/file_api.h"

#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u
#define FILE_SHARE_DELETE 0x00000004u
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5
#define INVALID_FILE_SIZE 0xFFFFFFFFu

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;  // 0 Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

// Opens a file (not a folder) for reading and/or writing by the disposition. Fails with
// INVALID_HANDLE_VALUE and the last-error code: ERROR_FILE_NOT_FOUND / ERROR_PATH_NOT_FOUND
// for a missing file, ERROR_FILE_EXISTS for CREATE_NEW on an existing one,
// ERROR_ACCESS_DENIED for a folder or a file the user may not open so.
HOST_API HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD shareMode, void* security, DWORD disposition,
                            DWORD flags, HANDLE templateFile);
// The size's low 32 bits (the high ones into `high` when given); INVALID_FILE_SIZE with
// ERROR_INVALID_HANDLE for a handle that is no open file.
HOST_API DWORD GetFileSize(HANDLE file, DWORD* high);
// The file's times as they are now; the creation time is the time of the last status
// change, which is what the native file systems keep. Null outputs are skipped.
HOST_API BOOL GetFileTime(HANDLE file, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite);
// UTC to the local time of the machine's time zone at that moment.
HOST_API BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local);
// The calendar fields of a file time; FALSE for a time beyond the year 30827.
HOST_API BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* fields);

#define CreateFile CreateFileW
