// Owner-only files through the file-system boundary.
#include "win/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "win/file_system.h"
#include "win/last_error.h"

bool winWriteOwnerOnlyFile(std::wstring_view path, std::string_view bytes) {
    std::string native = winNativePath(path);
    if (native.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        SetLastError(winErrorFromErrno(errno));
        return false;
    }
    bool ok = ::fchmod(fd, 0600) == 0;
    for (size_t done = 0; ok && done < bytes.size();) {
        ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        ok = wrote > 0;
        if (ok) done += static_cast<size_t>(wrote);
    }
    if (!ok) SetLastError(winErrorFromErrno(errno));
    if (::close(fd) != 0 && ok) {
        SetLastError(winErrorFromErrno(errno));
        ok = false;
    }
    return ok;
}
