// FileBytes: a drawing file's bytes read whole into memory of their own, without the
// memory being filled first, a large file in parts side by side on a few threads. The
// memory goes with the object; pages of it may be given back to the system before.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class FileBytes {
public:
    FileBytes() = default;
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // Reads the regular file at nativePath; false (nothing read) when it cannot be opened,
    // is no regular file or empty, changes size or fails to read: the caller then reads
    // it the plain way, which names the reason.
    bool read(const std::string& nativePath);
    std::string_view view() const { return {m_bytes, m_size}; }

private:
    void release();

    char* m_bytes = nullptr;
    size_t m_size = 0;
    size_t m_mapped = 0;
};
