// The pages of what an undo put back over: each at least twice the one before (up to a
// limit), the record begun moved along when one is full; emptied pages are written again
// in their order where they have the room.
#include "db/undo/found_bytes.h"

#include <algorithm>

namespace {

constexpr size_t kFirstPage = 16 * 1024;
constexpr size_t kLargestPage = 1024 * 1024;

}  // namespace

void AcDbFoundBytes::nextPage(size_t count) {
    const size_t begun = m_used - m_begun;
    const size_t wanted = std::max(begun + count, m_room ? std::min(2 * m_room, kLargestPage) : kFirstPage);
    const size_t next = m_page ? m_current + 1 : 0;
    // A kept page too small for the record is given up, with those after it.
    if (next < m_pages.size() && m_pages[next].room < begun + count) {
        for (size_t i = next; i < m_pages.size(); ++i) m_taken -= m_pages[i].room;
        m_pages.resize(next);
    }
    if (next == m_pages.size()) {
        m_pages.push_back({std::unique_ptr<char[]>(new char[wanted]), wanted});
        m_taken += wanted;
    }
    Page& page = m_pages[next];
    if (begun) std::memcpy(page.bytes.get(), m_page + m_begun, begun);
    m_written += m_begun;
    m_current = next;
    m_page = page.bytes.get();
    m_room = page.room;
    m_begun = 0;
    m_used = begun;
}

void AcDbFoundBytes::clear() {
    m_current = 0;
    m_page = m_pages.empty() ? nullptr : m_pages[0].bytes.get();
    m_room = m_pages.empty() ? 0 : m_pages[0].room;
    m_used = 0;
    m_begun = 0;
    m_written = 0;
}
