// File handles over native descriptors, and file-time conversions.
#include "win/file_handles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <memory>

#include "win/file_system.h"
#include "win/kernel_objects.h"
#include "win/last_error.h"

namespace {

constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kUnixEpochSeconds = 11644473600;  // 1601-01-01 to 1970-01-01

class OpenFile : public WinKernelObject {
public:
    explicit OpenFile(int descriptor) : m_descriptor(descriptor) {}
    ~OpenFile() override { ::close(m_descriptor); }
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};

OpenFile* openFileOf(HANDLE handle) {
    std::shared_ptr<WinKernelObject> object = winHandleObject(handle);
    auto* file = dynamic_cast<OpenFile*>(object.get());
    if (file == nullptr) SetLastError(ERROR_INVALID_HANDLE);
    return file;
}

FILETIME fileTimeOf(const struct timespec& time) {
    const uint64_t ticks = static_cast<uint64_t>((time.tv_sec + kUnixEpochSeconds) * kTicksPerSecond + time.tv_nsec / 100);
    return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

int64_t ticksOf(const FILETIME& time) {
    return static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

}  // namespace

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
    if (path == nullptr || disposition < CREATE_NEW || disposition > TRUNCATE_EXISTING) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::string native = winNativePath(path);
    if (native.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    struct stat st {};
    const bool exists = ::stat(native.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    if (exists && (access & GENERIC_WRITE) && S_ISREG(st.st_mode) &&
        !winMayWriteFile(st.st_mode, st.st_uid, st.st_gid)) {
        winRefuseUnwritableFile(st.st_mode);
        return INVALID_HANDLE_VALUE;
    }
    if (disposition == CREATE_NEW && exists) {
        SetLastError(ERROR_FILE_EXISTS);
        return INVALID_HANDLE_VALUE;
    }
    if ((disposition == OPEN_EXISTING || disposition == TRUNCATE_EXISTING) && !exists) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    int flags = (access & GENERIC_WRITE) ? ((access & GENERIC_READ) ? O_RDWR : O_WRONLY) : O_RDONLY;
    if (disposition != OPEN_EXISTING && disposition != TRUNCATE_EXISTING) flags |= O_CREAT;
    if (disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING) flags |= O_TRUNC;
    const int descriptor = ::open(native.c_str(), flags | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        if (errno == ENOENT) SetLastError(ERROR_PATH_NOT_FOUND);
        else winNoteSystemError(errno);
        return INVALID_HANDLE_VALUE;
    }
    return winAddHandle(std::make_shared<OpenFile>(descriptor));
}

DWORD GetFileSize(HANDLE file, DWORD* high) {
    OpenFile* open = openFileOf(file);
    struct stat st {};
    if (open == nullptr || ::fstat(open->descriptor(), &st) != 0) return INVALID_FILE_SIZE;
    const auto size = static_cast<uint64_t>(st.st_size);
    if (high) *high = static_cast<DWORD>(size >> 32);
    return static_cast<DWORD>(size & 0xFFFFFFFFu);
}

BOOL GetFileTime(HANDLE file, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite) {
    OpenFile* open = openFileOf(file);
    struct stat st {};
    if (open == nullptr || ::fstat(open->descriptor(), &st) != 0) return FALSE;
    if (creation) *creation = fileTimeOf(st.st_ctim);
    if (lastAccess) *lastAccess = fileTimeOf(st.st_atim);
    if (lastWrite) *lastWrite = fileTimeOf(st.st_mtim);
    return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local) {
    if (utc == nullptr || local == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int64_t ticks = ticksOf(*utc);
    const time_t seconds = static_cast<time_t>(ticks / kTicksPerSecond - kUnixEpochSeconds);
    struct tm fields {};
    if (::localtime_r(&seconds, &fields) == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const uint64_t shifted = static_cast<uint64_t>(ticks + static_cast<int64_t>(fields.tm_gmtoff) * kTicksPerSecond);
    *local = FILETIME{static_cast<DWORD>(shifted & 0xFFFFFFFFu), static_cast<DWORD>(shifted >> 32)};
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* out) {
    if (time == nullptr || out == nullptr || (time->dwHighDateTime & 0x80000000u)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const int64_t ticks = ticksOf(*time);
    const time_t seconds = static_cast<time_t>(ticks / kTicksPerSecond - kUnixEpochSeconds);
    struct tm fields {};
    if (::gmtime_r(&seconds, &fields) == nullptr || fields.tm_year + 1900 > 30827) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    out->wYear = static_cast<WORD>(fields.tm_year + 1900);
    out->wMonth = static_cast<WORD>(fields.tm_mon + 1);
    out->wDayOfWeek = static_cast<WORD>(fields.tm_wday);
    out->wDay = static_cast<WORD>(fields.tm_mday);
    out->wHour = static_cast<WORD>(fields.tm_hour);
    out->wMinute = static_cast<WORD>(fields.tm_min);
    out->wSecond = static_cast<WORD>(fields.tm_sec);
    out->wMilliseconds = static_cast<WORD>((ticks % kTicksPerSecond) / 10000);
    return TRUE;
}
