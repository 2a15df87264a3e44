// A set of a drawing's entries kept flat (open addressing, linear probing, deletion by
// shifting the run back): the display notes thousands of entries owed a draw at a
// command step's end and takes each back as it is opened for write, where a node per
// entry cost more than the rest of the bookkeeping.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/platform_types.h"

class AcDbStub;

namespace gi {

class HOST_API StubSet {
public:
    bool empty() const { return m_count == 0; }
    size_t size() const { return m_count; }
    bool contains(const AcDbStub* stub) const;
    // Adds the entry (not null); nothing when it is there.
    void insert(AcDbStub* stub);
    // Takes the entry out; false when it was not there.
    bool erase(const AcDbStub* stub);
    // Takes out every entry the test holds for, in no particular order.
    template <class Test>
    void eraseIf(Test test) {
        std::vector<AcDbStub*> kept;
        for (AcDbStub* stub : m_slots)
            if (stub != nullptr && !test(stub)) kept.push_back(stub);
        clear();
        for (AcDbStub* stub : kept) insert(stub);
    }
    void clear();

private:
    // Fibonacci hashing of the address: entries allocated one after another spread.
    size_t slotOf(const AcDbStub* stub) const {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(stub) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    size_t find(const AcDbStub* stub) const;  // its slot, or the free slot where it would go
    void grow();

    std::vector<AcDbStub*> m_slots;  // null: free
    size_t m_count = 0;
    unsigned m_shift = 64;
};

}  // namespace gi
