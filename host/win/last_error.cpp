// The per-thread last-error code.
#include "win/last_error.h"

#include <cerrno>
#include <cstring>

#include "win/code_pages.h"

namespace {
thread_local DWORD t_lastError = ERROR_SUCCESS;
thread_local int t_systemError = 0;
thread_local std::wstring t_systemReason;  // the host's own reason; "" for the system's
}

DWORD GetLastError() { return t_lastError; }

void SetLastError(DWORD code) { t_lastError = code; }

DWORD winErrorFromErrno(int err) {
    switch (err) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENAMETOOLONG: return ERROR_INVALID_NAME;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case ENOSPC: return ERROR_DISK_FULL;
    case EFBIG: return ERROR_FILE_TOO_LARGE;
    default: return ERROR_ACCESS_DENIED;
    }
}

void winNoteSystemError(int err) {
    t_systemError = err;
    t_systemReason.clear();
    SetLastError(winErrorFromErrno(err));
}

void winNoteSystemError(int err, std::wstring reason) {
    winNoteSystemError(err);
    t_systemReason = std::move(reason);
}

std::wstring winLastSystemErrorText() {
    if (t_systemError == 0) return L"";
    if (!t_systemReason.empty()) return t_systemReason;
    char buffer[256];
    // The GNU form returns the text, which may or may not be in the buffer.
    const char* text = strerror_r(t_systemError, buffer, sizeof buffer);
    return winUtf8ToWide(text ? text : "");
}

void winClearSystemError() {
    t_systemError = 0;
    t_systemReason.clear();
}
