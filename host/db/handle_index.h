// HandleIndex: a drawing's entries by handle, in one array (open addressing with linear
// probing): a lookup is a hash and mostly one cache line, and adding allocates nothing
// until the array grows. Handle 0 (the null handle) is never indexed: it marks a free slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/platform_types.h"

class AcDbStub;

class HOST_API HandleIndex {
public:
    AcDbStub* find(uint64_t handle) const {
        if (m_count == 0) return nullptr;
        for (size_t i = slotOf(handle);; i = (i + 1) & m_mask) {
            const Slot& slot = m_slots[i];
            if (slot.handle == handle) return slot.stub;
            if (slot.handle == 0) return nullptr;
        }
    }
    // handle must not be indexed already.
    void add(uint64_t handle, AcDbStub* stub);
    size_t size() const { return m_count; }
    void clear();

private:
    struct Slot {
        uint64_t handle;
        AcDbStub* stub;
    };
    // Fibonacci hashing: handles that follow one another spread over the whole array.
    size_t slotOf(uint64_t handle) const { return static_cast<size_t>((handle * 0x9E3779B97F4A7C15ull) >> m_shift); }
    void grow();

    std::unique_ptr<Slot[]> m_slots;
    size_t m_mask = 0;
    unsigned m_shift = 63;
    size_t m_count = 0;
};
