// The room of a writer that formats in place: the string's growth or the parts' draining.
#include "db/filers/output_room.h"

#include <algorithm>

namespace {
// Text mode grows the string by at least this much: a short text costs little.
constexpr size_t kFirstGrowth = 256;
}  // namespace

OutputRoom::OutputRoom(std::string& text, size_t largestGrowth)
    : m_buffer(text), m_largestGrowth(std::max(largestGrowth, kFirstGrowth)) {}

OutputRoom::OutputRoom(std::string& buffer, Drain drain, size_t partSize)
    : m_buffer(buffer), m_drain(std::move(drain)) {
    buffer.resize(std::max<size_t>(partSize, 1));
    useUpTo(0, buffer.size());
}

void OutputRoom::useUpTo(size_t used, size_t size) {
    m_at = m_buffer.data() + used;
    m_end = m_buffer.data() + size;
}

size_t OutputRoom::used() const { return m_at ? static_cast<size_t>(m_at - m_buffer.data()) : m_buffer.size(); }

char* OutputRoom::makeRoom(size_t bytes) {
    size_t used = this->used();
    if (m_drain) {
        if (used) m_drain(std::string_view(m_buffer.data(), used));
        used = 0;
        if (m_buffer.size() < bytes) m_buffer.resize(bytes);
    } else {
        const size_t growth = std::clamp(m_buffer.size() - used + used / 2, kFirstGrowth, m_largestGrowth);
        m_buffer.resize(used + std::max(bytes, growth));
    }
    useUpTo(used, m_buffer.size());
    return m_at;
}

void OutputRoom::reserve(size_t bytes) {
    if (m_drain) return;
    const size_t used = this->used();
    m_buffer.reserve(used + bytes);
    if (m_at) useUpTo(used, m_buffer.size());
}

void OutputRoom::clear() {
    if (m_drain) return;
    if (m_at) useUpTo(0, m_buffer.size());
    else m_buffer.clear();
}

void OutputRoom::finish() {
    if (!m_at) return;
    const size_t used = this->used();
    if (m_drain) {
        if (used) m_drain(std::string_view(m_buffer.data(), used));
        useUpTo(0, m_buffer.size());
    } else {
        // The string holds the bytes alone again; nothing here points into it.
        m_buffer.resize(used);
        m_at = m_end = nullptr;
    }
}
