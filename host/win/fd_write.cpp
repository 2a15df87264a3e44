// Writing all of a buffer to an open file descriptor (see fd_write.h).
#include "win/fd_write.h"

#include <unistd.h>

#include <cerrno>

int winWriteAllToDescriptor(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (wrote == 0) return ENOSPC;
        bytes.remove_prefix(static_cast<size_t>(wrote));
    }
    return 0;
}
