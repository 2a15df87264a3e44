// The buffer of what an undo put back over: grown by doubling, its bytes copied once.
#include "db/undo/found_bytes.h"

#include <algorithm>

void AcDbFoundBytes::reserve(size_t bytes) {
    if (bytes > m_capacity) grow(bytes);
}

void AcDbFoundBytes::grow(size_t needed) {
    const size_t capacity = std::max({needed, 2 * m_capacity, size_t{4096}});
    std::unique_ptr<char[]> bytes(new char[capacity]);
    if (m_size) std::memcpy(bytes.get(), m_bytes.get(), m_size);
    m_bytes = std::move(bytes);
    m_capacity = capacity;
}
