// Whole files read side by side in parts into memory mapped for them.
#include "db/files/file_bytes_read.h"

#include "base/side_by_side.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

constexpr size_t kPartBytes = size_t(4) << 20;  // smaller files are read on one thread
constexpr unsigned kMostParts = 4;

// Reads size bytes at offset; false at an error or an early end.
bool readPart(int fd, char* to, size_t offset, size_t size) {
    for (size_t done = 0; done < size;) {
        const ssize_t n = ::pread(fd, to + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FileBytes::~FileBytes() { release(); }

void FileBytes::release() {
    if (m_bytes) ::munmap(m_bytes, m_mapped);
    m_bytes = nullptr;
    m_size = m_mapped = 0;
}

bool FileBytes::read(const std::string& nativePath) {
    release();
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    const size_t size = ok ? static_cast<size_t>(info.st_size) : 0;
    void* room = ok ? ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) : MAP_FAILED;
    ok = room != MAP_FAILED;
    if (ok) {
        m_bytes = static_cast<char*>(room);
        m_mapped = size;
        const unsigned parts = static_cast<unsigned>(std::min<size_t>(kMostParts, std::max<size_t>(size / kPartBytes, 1)));
        const size_t part = (size + parts - 1) / parts;
        std::vector<char> partOk(parts, 0);
        auto readOne = [&](unsigned k) {
            const size_t from = std::min(size, part * k), to = std::min(size, from + part);
            partOk[k] = readPart(fd, m_bytes + from, from, to - from);
        };
        hostRunSideBySide(parts, [&](size_t k) { readOne(static_cast<unsigned>(k)); });
        ok = std::all_of(partOk.begin(), partOk.end(), [](char b) { return b != 0; });
        // A file that grew meanwhile is read the plain way, whole.
        char beyond;
        ok = ok && ::pread(fd, &beyond, 1, static_cast<off_t>(size)) == 0;
    }
    ::close(fd);
    if (!ok) {
        release();
        return false;
    }
    m_size = size;
    return true;
}
