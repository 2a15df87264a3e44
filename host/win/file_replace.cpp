// Whole-file writes through a new file in the target's folder and a rename.
#include "win/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include "win/fd_write.h"
#include "win/file_system.h"
#include "win/last_error.h"

namespace {

std::atomic<unsigned> g_serial{0};

// The file a path names once its symbolic links are followed, so far as they lead (the
// last may name a file still to be made): errno of the failure, 0 when found.
int linkTarget(const std::string& path, std::string& target) {
    target = path;
    for (int links = 0; links < 40; ++links) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        std::string next(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), next.data(), next.size());
        if (n < 0) return errno;
        if (static_cast<size_t>(n) >= next.size()) return ENAMETOOLONG;  // changed while read
        next.resize(static_cast<size_t>(n));
        // A relative target is relative to the link's folder.
        const size_t slash = target.find_last_of('/');
        if (next.empty() || next[0] != '/') next = (slash == std::string::npos ? "" : target.substr(0, slash + 1)) + next;
        target = std::move(next);
    }
    return ELOOP;
}

}  // namespace

WinFileReplacement::WinFileReplacement(const std::string& nativePath, WinFileFlush flush,
                                       WinFilePermissions permissions)
    : m_flush(flush), m_permissions(permissions) {
    open(nativePath);
    if (m_error) noteFailure();
}

WinFileReplacement::WinFileReplacement(std::wstring_view path, WinFileFlush flush, WinFilePermissions permissions)
    : m_flush(flush), m_permissions(permissions) {
    const std::string native = winNativePath(path);
    if (native.empty()) {
        fail(ENOENT);
        m_lastErrorCode = winIsForeignPath(path) ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND;
    } else {
        open(native);
    }
    if (m_error) noteFailure();
}

WinFileReplacement::~WinFileReplacement() {
    stopWriter();
    fail(m_error ? m_error : ECANCELED);
}

void WinFileReplacement::open(const std::string& path) {
    if (path.empty()) {
        fail(ENOENT);
        return;
    }
    const bool ownerOnly = m_permissions == WinFilePermissions::kOwnerOnly;
    struct stat link;
    if (ownerOnly && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        fail(ELOOP);
        return;
    }
    // A symbolic link stays and its target is replaced (the new file goes beside the target).
    std::string nativePath;
    if (const int err = linkTarget(path, nativePath)) {
        fail(err);
        return;
    }
    struct stat target;
    const bool exists = ::stat(nativePath.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) {
        fail(EISDIR);
        return;
    }
    // A device, pipe or socket is never replaced by a file, nor written to.
    if (exists && !S_ISREG(target.st_mode)) {
        m_reason = L"not a regular file";
        fail(EINVAL);
        return;
    }
    if (exists && !winMayWriteFile(target.st_mode, target.st_uid, target.st_gid)) {
        if (winIsReadOnlyMode(target.st_mode)) m_reason = kWinReadOnlyReason;
        fail(EACCES);
        return;
    }
    m_target = nativePath;
    const size_t slash = nativePath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : nativePath.substr(0, slash == 0 ? 1 : slash);
    // A short hidden name beside the target that no other writer picks: short, so that a
    // target whose name is as long as a name may be still has its new file.
    for (int attempt = 0; m_fd < 0 && attempt < 100; ++attempt) {
        m_temporary = (folder == "/" ? "" : folder) + "/.~" + std::to_string(::getpid()) + "." +
                      std::to_string(g_serial.fetch_add(1)) + ".tmp";
        m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
        if (m_fd < 0 && errno != EEXIST) {
            m_temporary.clear();
            // No folder to make the file in: the platform says the path is not found.
            if (errno == ENOENT) m_lastErrorCode = ERROR_PATH_NOT_FOUND;
            fail(errno);
            return;
        }
    }
    if (m_fd < 0) {
        m_temporary.clear();
        fail(EEXIST);
        return;
    }
    // A replaced file keeps its permissions (an owner-only one has those whatever the mask).
    if (ownerOnly ? ::fchmod(m_fd, 0600) != 0 : exists && ::fchmod(m_fd, target.st_mode & 07777) != 0) fail(errno);
}

bool WinFileReplacement::fail(int err) {
    if (!m_error) m_error = err;
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
    m_temporary.clear();
    return false;
}

int WinFileReplacement::writeNow(std::string_view bytes) {
    if (const int err = winWriteAllToDescriptor(m_fd, bytes)) return err;
    // The disk starts taking this part now, so that the flush at commit has little left
    // to wait for; a system that cannot say so leaves it all to the flush, which reports.
    if (m_flush == WinFileFlush::kToDisk)
        ::sync_file_range(m_fd, static_cast<off_t>(m_written), static_cast<off_t>(bytes.size()), SYNC_FILE_RANGE_WRITE);
    m_written += bytes.size();
    return 0;
}

bool WinFileReplacement::write(std::string_view bytes) {
    if (!waitForWriter()) return false;
    const int err = writeNow(bytes);
    return err ? fail(err) : true;
}

std::string WinFileReplacement::writeBehind(std::string part) {
    if (!waitForWriter()) return part;  // dropped: the failure is already kept
    if (!m_writer.joinable()) {
        try {
            m_writer = std::thread(&WinFileReplacement::writeHandedParts, this);
        } catch (const std::system_error&) {
            write(part);  // no thread to be had: written here instead
            return part;
        }
    }
    {
        const std::lock_guard lock(m_mutex);
        std::swap(part, m_handed);
        m_partWaiting = true;
    }
    m_changed.notify_all();
    return part;
}

bool WinFileReplacement::writeAt(size_t offset, std::string_view bytes) {
    if (!waitForWriter()) return false;
    if (offset > m_written || bytes.size() > m_written - offset) return fail(EINVAL);
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::pwrite(m_fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(n < 0 ? errno : EIO);
        done += static_cast<size_t>(n);
    }
    return true;
}

void WinFileReplacement::writeHandedParts() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_partWaiting || m_stopping; });
        if (!m_partWaiting) return;
        // The caller touches neither the part nor the file until m_partWaiting is cleared.
        lock.unlock();
        const int err = writeNow(m_handed);
        lock.lock();
        m_writerError = err;
        m_partWaiting = false;
        m_changed.notify_all();
    }
}

bool WinFileReplacement::waitForWriter() {
    int err = 0;
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_partWaiting; });
        err = std::exchange(m_writerError, 0);
    }
    return err ? fail(err) : !m_error;
}

void WinFileReplacement::stopWriter() {
    if (!m_writer.joinable()) return;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_writer.join();
    m_stopping = false;
    if (m_writerError) fail(std::exchange(m_writerError, 0));
}

bool WinFileReplacement::commit() {
    stopWriter();
    if (!m_error) {
        if (m_flush == WinFileFlush::kToDisk && ::fsync(m_fd) != 0) {
            fail(errno);
        } else {
            const int closed = ::close(m_fd);
            m_fd = -1;
            if (closed != 0) fail(errno);
            else if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) fail(errno);
            else m_temporary.clear();  // in place: nothing to remove
        }
    }
    winClearSystemError();
    if (!m_error) return true;
    noteFailure();
    return false;
}

void WinFileReplacement::noteFailure() const {
    if (m_reason.empty()) winNoteSystemError(m_error);
    else winNoteSystemError(m_error, m_reason);
    if (m_lastErrorCode) SetLastError(m_lastErrorCode);
}

bool winReplaceNativeFileBytes(const std::string& nativePath, std::string_view bytes, WinFileFlush flush) {
    WinFileReplacement file(nativePath, flush);
    file.write(bytes);
    return file.commit();
}

bool winReplaceFileBytes(std::wstring_view path, std::string_view bytes, WinFileFlush flush) {
    WinFileReplacement file(path, flush);
    file.write(bytes);
    return file.commit();
}
