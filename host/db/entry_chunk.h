// EntryChunk: room for many database entries (AcDbStub) in one allocation. Entries are
// made in place one after another and never move, since ids hold their addresses; the
// first `used` places hold entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "db/db_stub.h"

struct EntryChunk {
    explicit EntryChunk(uint32_t room)
        : stubs(static_cast<AcDbStub*>(::operator new(room * sizeof(AcDbStub), kAlignment))), capacity(room) {}
    ~EntryChunk() { ::operator delete(stubs, kAlignment); }
    EntryChunk(const EntryChunk&) = delete;
    EntryChunk& operator=(const EntryChunk&) = delete;

    // Aligned to a cache line, so that no entry straddles two.
    static constexpr std::align_val_t kAlignment{64};

    AcDbStub* stubs;
    uint32_t capacity;
    uint32_t used = 0;
};
