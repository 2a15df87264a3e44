// The handle index: adding, and growing the array of dense handles and the hash table.
#include "db/handle_index.h"

#include <algorithm>

namespace {
constexpr size_t kSmallestHash = 64;
// The array takes a handle while it would stay at least half full, with this much room
// for a small drawing's scattered handles.
constexpr size_t kDirectSlack = 1024;
}  // namespace

AcDbStub* HandleIndex::findHashed(uint64_t handle) const {
    for (size_t i = slotOf(handle);; i = (i + 1) & m_mask) {
        const Slot& slot = m_slots[i];
        if (slot.handle == handle) return slot.stub;
        if (slot.handle == 0) return nullptr;
    }
}

void HandleIndex::add(uint64_t handle, AcDbStub* stub) {
    ++m_count;
    const size_t denseLimit = 2 * m_count + kDirectSlack;
    if (handle >= m_direct.size() && handle < denseLimit)
        growDirect(std::max<size_t>(handle + 1, std::min(2 * m_direct.size(), denseLimit)));
    if (handle < m_direct.size()) m_direct[handle] = stub;
    else addHashed(handle, stub);
}

void HandleIndex::growDirect(size_t size) {
    m_direct.resize(size, nullptr);
    // Hashed handles the array now covers move into it.
    if (m_lowestHashed < size) rebuildHash(m_slots ? m_mask + 1 : 0);
}

void HandleIndex::addHashed(uint64_t handle, AcDbStub* stub) {
    // At most three quarters full.
    if (!m_slots || (m_hashed + 1) * 4 > (m_mask + 1) * 3) rebuildHash(m_slots ? (m_mask + 1) * 2 : kSmallestHash);
    size_t i = slotOf(handle);
    while (m_slots[i].handle != 0) i = (i + 1) & m_mask;
    m_slots[i] = Slot{handle, stub};
    ++m_hashed;
    m_lowestHashed = std::min(m_lowestHashed, handle);
}

// Places the hashed entries again in a table of size slots, or in the array where it
// covers them.
void HandleIndex::rebuildHash(size_t size) {
    std::unique_ptr<Slot[]> old = std::move(m_slots);
    const size_t oldSize = old ? m_mask + 1 : 0;
    m_slots = std::make_unique<Slot[]>(size);
    m_mask = size - 1;
    m_shift = 64 - static_cast<unsigned>(__builtin_ctzll(size));
    m_hashed = 0;
    m_lowestHashed = UINT64_MAX;
    for (size_t k = 0; k < oldSize; ++k) {
        const Slot& slot = old[k];
        if (slot.handle == 0) continue;
        if (slot.handle < m_direct.size()) {
            m_direct[slot.handle] = slot.stub;
            continue;
        }
        size_t i = slotOf(slot.handle);
        while (m_slots[i].handle != 0) i = (i + 1) & m_mask;
        m_slots[i] = slot;
        ++m_hashed;
        m_lowestHashed = std::min(m_lowestHashed, slot.handle);
    }
}

void HandleIndex::clear() {
    std::vector<AcDbStub*>().swap(m_direct);
    m_slots.reset();
    m_mask = 0;
    m_shift = 63;
    m_hashed = 0;
    m_lowestHashed = UINT64_MAX;
    m_count = 0;
}
