// Whole-file writes through a new file in the target's folder and a rename.
#include "win/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "win/file_system.h"
#include "win/last_error.h"

namespace {

std::atomic<unsigned> g_serial{0};

// Notes err as the failure, removes the new file and closes it when open.
bool fail(int err, int fd, const std::string& temporary) {
    if (fd >= 0) ::close(fd);
    if (!temporary.empty()) ::unlink(temporary.c_str());
    winNoteSystemError(err);
    return false;
}

bool writeAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool winReplaceNativeFileBytes(const std::string& nativePath, std::string_view bytes) {
    winClearSystemError();
    if (nativePath.empty()) return fail(ENOENT, -1, "");
    struct stat target;
    const bool exists = ::stat(nativePath.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) return fail(EISDIR, -1, "");
    const size_t slash = nativePath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : nativePath.substr(0, slash == 0 ? 1 : slash);
    const std::string base = slash == std::string::npos ? nativePath : nativePath.substr(slash + 1);
    // A hidden name beside the target that no other writer picks.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = (folder == "/" ? "" : folder) + "/." + base + "." + std::to_string(::getpid()) + "." +
                    std::to_string(g_serial.fetch_add(1)) + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return fail(errno, -1, "");
    }
    if (fd < 0) return fail(EEXIST, -1, "");
    // A replaced file keeps its permissions.
    if (exists && ::fchmod(fd, target.st_mode & 07777) != 0) return fail(errno, fd, temporary);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) return fail(errno, fd, temporary);
    const int closed = ::close(fd);
    if (closed != 0) return fail(errno, -1, temporary);
    if (::rename(temporary.c_str(), nativePath.c_str()) != 0) return fail(errno, -1, temporary);
    return true;
}

bool winReplaceFileBytes(std::wstring_view path, std::string_view bytes) {
    const std::string native = winNativePath(path);
    if (native.empty()) {
        winClearSystemError();
        winNoteSystemError(ENOENT);
        SetLastError(winIsForeignPath(path) ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND);
        return false;
    }
    return winReplaceNativeFileBytes(native, bytes);
}
