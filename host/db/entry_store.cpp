// The entry store: making entries in chunks, the handle-order list and its steps.
#include "db/entry_store.h"

#include <algorithm>
#include <type_traits>

#include "db/db_stub.h"
#include "db/live_entry_chunks.h"

// Chunks free their room without running a destructor per entry.
static_assert(std::is_trivially_destructible_v<AcDbStub>);

namespace {
// The first chunk is small (most side databases hold a few dozen objects); each next one
// is twice as large, up to 16384 entries (512 KB).
constexpr uint32_t kFirstChunk = 64;
constexpr size_t kDoublings = 8;

uint64_t handleOf(const AcDbStub* stub) { return stub->handle().value(); }
bool byHandle(const AcDbStub* a, const AcDbStub* b) { return handleOf(a) < handleOf(b); }
}  // namespace

AcDbStub* EntryStore::findOrAdd(uint64_t handle) {
    if (AcDbStub* found = find(handle)) return found;
    if (m_chunks.empty() || m_chunks.back()->used == m_chunks.back()->capacity) addChunk();
    EntryChunk& chunk = *m_chunks.back();
    AcDbStub* stub = new (chunk.stubs + chunk.used) AcDbStub(m_db, AcDbHandle(handle));
    ++chunk.used;
    m_index.add(handle, stub);
    if (handle < m_highestHandle) m_sorted = false;
    else m_highestHandle = handle;
    m_order.push_back(stub);
    return stub;
}

void EntryStore::addChunk() {
    const uint32_t room = kFirstChunk << std::min(m_chunks.size(), kDoublings);
    m_chunks.push_back(std::make_unique<EntryChunk>(room));
    registerEntryChunk(m_chunks.back().get());
}

void EntryStore::clear() {
    for (const std::unique_ptr<EntryChunk>& chunk : m_chunks) unregisterEntryChunk(chunk.get());
    m_chunks.clear();
    m_index.clear();
    std::vector<AcDbStub*>().swap(m_order);
    m_sorted = true;
    m_cursor = 0;
    m_highestHandle = 0;
}

void EntryStore::sortByHandle() const {
    // Most entries came in rising order: they keep their places, and the few that came
    // late are sorted on their own and merged in.
    std::vector<AcDbStub*> late;
    size_t kept = 0;
    uint64_t lastKept = 0;
    for (AcDbStub* stub : m_order) {
        if (kept == 0 || handleOf(stub) > lastKept) {
            lastKept = handleOf(stub);
            m_order[kept++] = stub;
        } else {
            late.push_back(stub);
        }
    }
    std::sort(late.begin(), late.end(), byHandle);
    m_order.resize(kept);
    m_order.insert(m_order.end(), late.begin(), late.end());
    std::inplace_merge(m_order.begin(), m_order.begin() + static_cast<std::ptrdiff_t>(kept), m_order.end(), byHandle);
    m_sorted = true;
    m_cursor = 0;
}

bool EntryStore::cursorAt(uint64_t handle) const {
    return m_cursor < m_order.size() && handleOf(m_order[m_cursor]) == handle;
}

AcDbStub* EntryStore::after(uint64_t handle) const {
    if (!m_sorted) sortByHandle();
    const size_t at = cursorAt(handle)
                          ? m_cursor + 1
                          : static_cast<size_t>(std::upper_bound(m_order.begin(), m_order.end(), handle,
                                                                 [](uint64_t h, const AcDbStub* s) { return h < handleOf(s); }) -
                                                m_order.begin());
    if (at >= m_order.size()) return nullptr;
    m_cursor = at;
    return m_order[at];
}

AcDbStub* EntryStore::before(uint64_t handle) const {
    if (!m_sorted) sortByHandle();
    const size_t end = cursorAt(handle)
                           ? m_cursor
                           : static_cast<size_t>(std::lower_bound(m_order.begin(), m_order.end(), handle,
                                                                  [](const AcDbStub* s, uint64_t h) { return handleOf(s) < h; }) -
                                                 m_order.begin());
    if (end == 0) return nullptr;
    m_cursor = end - 1;
    return m_order[m_cursor];
}
