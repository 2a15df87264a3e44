// OrdinalTable: where each entity of model space stands in an index's stored order, found
// by its id. The ids are kept in one open-addressed table of ids and ordinals (probed
// in turn from the id's place), with no node of its own per id: an index of a drawing of
// many entities holds one entry per entity, and each module keeps indexes of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "db/db.h"

class OrdinalTable {
public:
    static constexpr size_t kNone = SIZE_MAX;

    void clear() {
        m_ids.clear();
        m_ordinals.clear();
        m_count = 0;
    }
    // The ordinal of the id, kNone when the table does not hold it.
    size_t find(const AcDbObjectId& id) const {
        if (m_count == 0 || id.isNull()) return kNone;
        for (size_t at = home(id);; at = next(at)) {
            if (m_ids[at].isNull()) return kNone;
            if (m_ids[at] == id) return m_ordinals[at];
        }
    }
    bool contains(const AcDbObjectId& id) const { return find(id) != kNone; }
    // The id stands at the ordinal (a null id is not held).
    void set(const AcDbObjectId& id, size_t ordinal) {
        if (id.isNull()) return;
        if ((m_count + 1) * 4 > m_ids.size() * 3) grow();
        size_t at = home(id);
        while (!m_ids[at].isNull() && m_ids[at] != id) at = next(at);
        if (m_ids[at].isNull()) ++m_count;
        m_ids[at] = id;
        m_ordinals[at] = static_cast<uint32_t>(ordinal);
    }
    void erase(const AcDbObjectId& id) {
        if (m_count == 0 || id.isNull()) return;
        size_t at = home(id);
        while (m_ids[at] != id) {
            if (m_ids[at].isNull()) return;
            at = next(at);
        }
        // The entries after it that probed past it move back into the gap.
        size_t gap = at;
        for (size_t later = next(gap); !m_ids[later].isNull(); later = next(later)) {
            const size_t wanted = home(m_ids[later]);
            const bool reachesGap = gap <= later ? (wanted <= gap || wanted > later) : (wanted <= gap && wanted > later);
            if (!reachesGap) continue;
            m_ids[gap] = m_ids[later];
            m_ordinals[gap] = m_ordinals[later];
            gap = later;
        }
        m_ids[gap] = AcDbObjectId::kNull;
        --m_count;
    }

private:
    size_t home(const AcDbObjectId& id) const {
        const uint64_t bits = reinterpret_cast<uintptr_t>(id.stub()) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(bits >> m_shift);
    }
    size_t next(size_t at) const { return (at + 1) & (m_ids.size() - 1); }
    void grow() {
        std::vector<AcDbObjectId> ids;
        std::vector<uint32_t> ordinals;
        ids.swap(m_ids);
        ordinals.swap(m_ordinals);
        const size_t size = ids.empty() ? 64 : ids.size() * 2;
        m_ids.assign(size, AcDbObjectId::kNull);
        m_ordinals.assign(size, 0);
        m_shift = 64;
        for (size_t s = size; s > 1; s >>= 1) --m_shift;
        m_count = 0;
        for (size_t i = 0; i < ids.size(); ++i)
            if (!ids[i].isNull()) set(ids[i], ordinals[i]);
    }

    std::vector<AcDbObjectId> m_ids;  // a power of two of places, null where free
    std::vector<uint32_t> m_ordinals;
    size_t m_count = 0;
    unsigned m_shift = 64;
};
