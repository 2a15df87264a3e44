// The handle index: adding and growing.
#include "db/handle_index.h"

namespace {
constexpr size_t kSmallest = 64;
}  // namespace

void HandleIndex::add(uint64_t handle, AcDbStub* stub) {
    // At most three quarters full.
    if ((m_count + 1) * 4 > (m_mask + 1) * 3 || !m_slots) grow();
    size_t i = slotOf(handle);
    while (m_slots[i].handle != 0) i = (i + 1) & m_mask;
    m_slots[i] = Slot{handle, stub};
    ++m_count;
}

void HandleIndex::grow() {
    const size_t size = m_slots ? (m_mask + 1) * 2 : kSmallest;
    std::unique_ptr<Slot[]> old = std::move(m_slots);
    const size_t oldSize = old ? m_mask + 1 : 0;
    m_slots = std::make_unique<Slot[]>(size);
    m_mask = size - 1;
    m_shift = 64 - static_cast<unsigned>(__builtin_ctzll(size));
    for (size_t k = 0; k < oldSize; ++k) {
        if (old[k].handle == 0) continue;
        size_t i = slotOf(old[k].handle);
        while (m_slots[i].handle != 0) i = (i + 1) & m_mask;
        m_slots[i] = old[k];
    }
}

void HandleIndex::clear() {
    m_slots.reset();
    m_mask = 0;
    m_shift = 63;
    m_count = 0;
}
