// Appending to a file that keeps its old bytes on failure (see file_append.h).
#include "win/file_append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "win/fd_write.h"
#include "win/file_system.h"
#include "win/last_error.h"

namespace {

bool failWith(int err) {
    winNoteSystemError(err);
    return false;
}

}  // namespace

bool winAppendFileBytes(std::wstring_view path, std::string_view bytes) {
    const std::string native = winNativePath(path);
    if (native.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    // (Not blocking: a pipe with no reader is refused at once rather than waited on.)
    const int fd = ::open(native.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        if (errno == ENOENT) {
            SetLastError(ERROR_PATH_NOT_FOUND);
            return false;
        }
        return failWith(errno == ENXIO ? EINVAL : errno);
    }
    // A device, pipe or socket is never written to.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        winNoteSystemError(EINVAL, L"not a regular file");
        return false;
    }
    if (!winMayWriteFile(info.st_mode, info.st_uid, info.st_gid)) {
        ::close(fd);
        return winRefuseUnwritableFile(info.st_mode);
    }
    const off_t before = info.st_size;
    int err = winWriteAllToDescriptor(fd, bytes);
    // What a failed append wrote is cut off again.
    if (err != 0 && ::fstat(fd, &info) == 0 && info.st_size != before) (void)::ftruncate(fd, before);
    if (::close(fd) != 0 && err == 0) err = errno;
    return err == 0 || failWith(err);
}
