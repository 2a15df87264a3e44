// HandleIndex: a drawing's entries by handle. Handles are mostly dense (a drawing hands
// them out one after another, and files keep them), so those up to about twice the number
// of entries sit in an array indexed by the handle itself: a lookup is one load, and
// handles that follow one another sit next to each other. Handles beyond that range go
// to a hash table (open addressing, linear probing). Handle 0 (the null handle) is never
// indexed: it marks a free hash slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/platform_types.h"

class AcDbStub;

class HOST_API HandleIndex {
public:
    AcDbStub* find(uint64_t handle) const {
        if (handle < m_direct.size()) return m_direct[handle];
        return m_hashed == 0 ? nullptr : findHashed(handle);
    }
    // handle must not be indexed already.
    void add(uint64_t handle, AcDbStub* stub);
    void clear();

private:
    struct Slot {
        uint64_t handle;
        AcDbStub* stub;
    };
    // Fibonacci hashing: handles that follow one another spread over the whole table.
    size_t slotOf(uint64_t handle) const { return static_cast<size_t>((handle * 0x9E3779B97F4A7C15ull) >> m_shift); }
    AcDbStub* findHashed(uint64_t handle) const;
    void addHashed(uint64_t handle, AcDbStub* stub);
    void growDirect(size_t size);
    void rebuildHash(size_t size);

    std::vector<AcDbStub*> m_direct;
    std::unique_ptr<Slot[]> m_slots;
    size_t m_mask = 0;
    unsigned m_shift = 63;
    size_t m_hashed = 0;
    uint64_t m_lowestHashed = UINT64_MAX;
    size_t m_count = 0;
};
