// EntryStore: the entries (AcDbStub) of one database. Entries are made in large chunks
// and never move, since ids hold their addresses; they are found by handle through an
// index (handle_index.h), and walked in handle order through a list that is appended to while handles
// arrive rising (new objects, most files) and sorted when next asked for after one came
// out of order (a file's forward references). Entries are only dropped all together, when
// the database closes or is read anew; an erased object keeps its entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/platform_types.h"
#include "db/entry_chunk.h"
#include "db/handle_index.h"

class AcDbDatabase;
class AcDbStub;

class HOST_API EntryStore {
public:
    explicit EntryStore(AcDbDatabase* db) : m_db(db) {}
    ~EntryStore() { clear(); }
    EntryStore(const EntryStore&) = delete;
    EntryStore& operator=(const EntryStore&) = delete;

    // The entry of handle (not 0), made when there is none.
    AcDbStub* findOrAdd(uint64_t handle);
    AcDbStub* find(uint64_t handle) const { return handle > m_highestHandle ? nullptr : m_index.find(handle); }
    size_t size() const { return m_order.size(); }
    bool empty() const { return m_order.empty(); }

    // The entry at position i (< size()) in handle order.
    AcDbStub* inHandleOrder(size_t i) const {
        if (!m_sorted) sortByHandle();
        return m_order[i];
    }
    // The entry with the next higher (lower) handle, or null. A walk that passes the
    // handle of the entry it was given last takes one step, not a search.
    AcDbStub* after(uint64_t handle) const;
    AcDbStub* before(uint64_t handle) const;

    // Visits every entry in the order they were made. Entries made meanwhile are visited too.
    template <class Visit>
    void forEach(Visit visit) {
        for (size_t c = 0; c < m_chunks.size(); ++c)
            for (uint32_t i = 0; i < m_chunks[c]->used; ++i) visit(m_chunks[c]->stubs[i]);
    }

    // Drops every entry; pointers to them are no longer live.
    void clear();

private:
    void addChunk();
    void sortByHandle() const;
    // Whether the entry the last step (after, before) gave has handle.
    bool cursorAt(uint64_t handle) const;

    AcDbDatabase* m_db;
    std::vector<std::unique_ptr<EntryChunk>> m_chunks;
    HandleIndex m_index;
    mutable std::vector<AcDbStub*> m_order;  // handle order once sorted
    mutable bool m_sorted = true;
    mutable size_t m_cursor = 0;
    uint64_t m_highestHandle = 0;
};
