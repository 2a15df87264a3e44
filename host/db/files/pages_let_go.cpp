// Letting a file's pages go (see pages_let_go.h).
#include "db/files/pages_let_go.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
constexpr uintptr_t kAtLeast = uintptr_t(1) << 20;
}  // namespace

PagesLetGo::PagesLetGo(const char* begin, bool enabled)
    : m_enabled(enabled), m_page(static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE))),
      m_from(reinterpret_cast<uintptr_t>(begin)) {}

void PagesLetGo::readUpTo(const char* p) {
    const uintptr_t end = reinterpret_cast<uintptr_t>(p);
    if (!m_enabled || end < m_from + kAtLeast) return;
    // The whole pages from the first byte not let go (rounded up) to before end.
    const uintptr_t first = (m_from + m_page - 1) / m_page * m_page;
    const uintptr_t last = end / m_page * m_page;
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    m_from = end;
}

void GiveFreeHeapBack() { ::malloc_trim(0); }
