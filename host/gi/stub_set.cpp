// The flat set of entries (see stub_set.h).
#include "gi/stub_set.h"

namespace gi {

size_t StubSet::find(const AcDbStub* stub) const {
    const size_t mask = m_slots.size() - 1;
    size_t slot = slotOf(stub);
    while (m_slots[slot] != nullptr && m_slots[slot] != stub) slot = (slot + 1) & mask;
    return slot;
}

bool StubSet::contains(const AcDbStub* stub) const {
    return m_count != 0 && stub != nullptr && m_slots[find(stub)] == stub;
}

void StubSet::insert(AcDbStub* stub) {
    if (stub == nullptr) return;
    // At most three quarters full, so that runs stay short.
    if ((m_count + 1) * 4 > m_slots.size() * 3) grow();
    const size_t slot = find(stub);
    if (m_slots[slot] == stub) return;
    m_slots[slot] = stub;
    ++m_count;
}

// The entries after the freed slot move back into it when their home slot does not lie
// between the freed slot and where they sit, so that every entry stays reachable from its
// home slot without a gap.
bool StubSet::erase(const AcDbStub* stub) {
    if (!contains(stub)) return false;
    const size_t mask = m_slots.size() - 1;
    size_t freed = find(stub);
    for (size_t next = (freed + 1) & mask; m_slots[next] != nullptr; next = (next + 1) & mask) {
        const size_t home = slotOf(m_slots[next]);
        const bool homeBetween = freed <= next ? (freed < home && home <= next) : (freed < home || home <= next);
        if (homeBetween) continue;
        m_slots[freed] = m_slots[next];
        freed = next;
    }
    m_slots[freed] = nullptr;
    --m_count;
    return true;
}

void StubSet::clear() {
    m_slots.clear();
    m_count = 0;
    m_shift = 64;
}

void StubSet::grow() {
    std::vector<AcDbStub*> old;
    old.swap(m_slots);
    const size_t size = old.empty() ? 64 : old.size() * 2;
    m_slots.assign(size, nullptr);
    m_shift = 64;
    for (size_t s = size; s > 1; s >>= 1) --m_shift;
    m_count = 0;
    for (AcDbStub* stub : old)
        if (stub != nullptr) insert(stub);
}

}  // namespace gi
