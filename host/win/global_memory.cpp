// Global memory blocks: a table of live blocks so that a stale handle is refused.
#include "win/global_memory.h"

#include <map>
#include <memory>
#include <vector>

namespace {
struct Block {
    std::vector<unsigned char> bytes;
    int locks = 0;
};
std::map<HGLOBAL, std::unique_ptr<Block>>& blocks() {
    static std::map<HGLOBAL, std::unique_ptr<Block>> table;
    return table;
}
Block* findBlock(HGLOBAL h) {
    auto it = blocks().find(h);
    return it == blocks().end() ? nullptr : it->second.get();
}
}  // namespace

HGLOBAL GlobalAlloc(UINT, size_t bytes) {
    if (bytes > (size_t(256) << 20)) return nullptr;
    auto block = std::make_unique<Block>();
    block->bytes.assign(bytes == 0 ? 1 : bytes, 0);
    block->bytes.resize(bytes == 0 ? 1 : bytes);
    HGLOBAL handle = block.get();
    blocks()[handle] = std::move(block);
    return handle;
}

LPVOID GlobalLock(HGLOBAL h) {
    Block* b = findBlock(h);
    if (b == nullptr) return nullptr;
    ++b->locks;
    return b->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL h) {
    Block* b = findBlock(h);
    if (b == nullptr || b->locks == 0) return FALSE;
    return --b->locks > 0;
}

HGLOBAL GlobalFree(HGLOBAL h) {
    auto it = blocks().find(h);
    if (it == blocks().end()) return h;
    blocks().erase(it);
    return nullptr;
}

size_t GlobalSize(HGLOBAL h) {
    Block* b = findBlock(h);
    return b ? b->bytes.size() : 0;
}
