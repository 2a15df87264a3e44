// The registry of live entry chunks: one array of chunk start addresses, kept sorted.
#include "db/live_entry_chunks.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

#include "db/entry_chunk.h"

namespace {
struct LiveChunk {
    uintptr_t begin;
    const EntryChunk* chunk;
};

uintptr_t addressOf(const void* p) { return reinterpret_cast<uintptr_t>(p); }

// Never destroyed: databases that outlive static destruction still take their chunks out.
std::vector<LiveChunk>& liveChunks() {
    static auto* chunks = new std::vector<LiveChunk>;
    return *chunks;
}

// The chunk the last check found an entry's address in, if it is still registered. Checks
// run on several threads at once while a save writes entities on worker threads, so the
// chunk is one atomic pointer (read and written without ordering: any chunk it names is
// registered, and the chunks do not change while a save runs).
std::atomic<const EntryChunk*>& lastFound() {
    static std::atomic<const EntryChunk*> last{nullptr};
    return last;
}

// The first chunk that starts after address.
std::vector<LiveChunk>::iterator firstAfter(std::vector<LiveChunk>& chunks, uintptr_t address) {
    return std::upper_bound(chunks.begin(), chunks.end(), address,
                            [](uintptr_t a, const LiveChunk& c) { return a < c.begin; });
}
}  // namespace

void registerEntryChunk(const EntryChunk* chunk) {
    std::vector<LiveChunk>& chunks = liveChunks();
    const uintptr_t begin = addressOf(chunk->stubs);
    chunks.insert(firstAfter(chunks, begin), LiveChunk{begin, chunk});
}

void unregisterEntryChunk(const EntryChunk* chunk) {
    std::vector<LiveChunk>& chunks = liveChunks();
    auto it = firstAfter(chunks, addressOf(chunk->stubs));
    if (it != chunks.begin() && (--it)->chunk == chunk) chunks.erase(it);
    if (lastFound().load(std::memory_order_relaxed) == chunk) lastFound().store(nullptr, std::memory_order_relaxed);
}

bool isLiveEntry(const AcDbStub* stub) {
    if (!stub) return false;
    const uintptr_t address = addressOf(stub);
    // Most checks in a row name entries of the chunk the last one found (a drawing's
    // layers and linetypes sit in its first chunk).
    const EntryChunk* chunk = lastFound().load(std::memory_order_relaxed);
    if (!chunk || address - addressOf(chunk->stubs) >= chunk->capacity * sizeof(AcDbStub)) {
        std::vector<LiveChunk>& chunks = liveChunks();
        auto it = firstAfter(chunks, address);
        if (it == chunks.begin()) return false;
        chunk = (--it)->chunk;
        lastFound().store(chunk, std::memory_order_relaxed);
    }
    const uintptr_t offset = address - addressOf(chunk->stubs);
    return offset % sizeof(AcDbStub) == 0 && offset / sizeof(AcDbStub) < chunk->used;
}

bool anyLiveEntry(const std::function<bool(const AcDbStub&)>& visit) {
    for (const LiveChunk& live : liveChunks())
        for (uint32_t i = 0; i < live.chunk->used; ++i)
            if (visit(live.chunk->stubs[i])) return true;
    return false;
}
