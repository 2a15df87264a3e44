// The pages of what an undo put back over: each at least twice the one before (up to a
// limit), the record begun moved along when one is full.
#include "db/undo/found_bytes.h"

#include <algorithm>

namespace {

constexpr size_t kFirstPage = 16 * 1024;
constexpr size_t kLargestPage = 1024 * 1024;

}  // namespace

void AcDbFoundBytes::nextPage(size_t count) {
    const size_t begun = m_used - m_begun;
    const size_t room = std::max({begun + count, m_room ? std::min(2 * m_room, kLargestPage) : kFirstPage});
    std::unique_ptr<char[]> page(new char[room]);
    if (begun) std::memcpy(page.get(), m_page + m_begun, begun);
    m_written += m_begun;
    m_pages.push_back(std::move(page));
    m_page = m_pages.back().get();
    m_room = room;
    m_taken += room;
    m_begun = 0;
    m_used = begun;
}
