// AcDbFoundBytes: the one buffer an undo notes in, for a redo, what each record it puts
// back puts back over (AcDbFiledState::putBackNotingFound). The states write their bytes
// in place, the buffer growing by doubling, and the whole buffer goes in one free when
// the redo is forgotten.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "base/platform_types.h"

class HOST_API AcDbFoundBytes {
public:
    size_t size() const { return m_size; }
    // Room for at least `bytes` in all without growing.
    void reserve(size_t bytes);
    // The place of `count` bytes more at the end, to be written.
    char* extend(size_t count) {
        if (m_capacity - m_size < count) grow(m_size + count);
        char* at = m_bytes.get() + m_size;
        m_size += count;
        return at;
    }
    template <class T>
    void append(const T& value) {
        std::memcpy(extend(sizeof value), &value, sizeof value);
    }
    // Drops the bytes past the first `size`.
    void truncate(size_t size) {
        if (size < m_size) m_size = size;
    }
    std::string_view view(size_t at, size_t count) const { return {m_bytes.get() + at, count}; }
    size_t byteSize() const { return sizeof(*this) + m_capacity; }

private:
    void grow(size_t needed);

    std::unique_ptr<char[]> m_bytes;
    size_t m_size = 0;
    size_t m_capacity = 0;
};
