// The calling thread's last-error code (GetLastError/SetLastError) and the error codes
// that the OS stand-in reports.
#pragma once

#include <string>

#include "base/platform_types.h"

#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_NO_MORE_FILES 18L
#define ERROR_DISK_FULL 112L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_INVALID_NAME 123L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_DIR_NOT_EMPTY 145L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_FILE_TOO_LARGE 223L
#define ERROR_MORE_DATA 234L
#define ERROR_NO_UNICODE_TRANSLATION 1113L

HOST_API DWORD GetLastError();
HOST_API void SetLastError(DWORD code);

// The last-error code that matches a C library errno value.
HOST_API DWORD winErrorFromErrno(int err);

// A failed file call of the host notes the system's errno here as well as the
// last-error code, so that a message can give the system's own reason.
HOST_API void winNoteSystemError(int err);
// The same with the host's own reason for a failure the system has no words for ("not a
// regular file"); err gives the last-error code.
HOST_API void winNoteSystemError(int err, std::wstring reason);
// The system's reason for the last file failure noted on this thread ("No space left on
// device"); "" when none was noted since winClearSystemError.
HOST_API std::wstring winLastSystemErrorText();
HOST_API void winClearSystemError();
