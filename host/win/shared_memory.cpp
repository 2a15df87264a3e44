// Named blocks: the name table holds weak references, handles and views strong ones.
#include "win/shared_memory.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "win/file_api.h"
#include "win/last_error.h"

namespace {

struct Block {
    std::vector<char> bytes;
};

class Mapping : public WinKernelObject {
public:
    explicit Mapping(std::shared_ptr<Block> b) : block(std::move(b)) {}
    std::shared_ptr<Block> block;
};

std::mutex g_mutex;
std::map<std::wstring, std::weak_ptr<Block>> g_named;
std::multimap<const void*, std::shared_ptr<Block>> g_views;

std::shared_ptr<Block> namedBlock(const std::wstring& name) {
    auto found = g_named.find(name);
    if (found == g_named.end()) return nullptr;
    auto block = found->second.lock();
    if (!block) g_named.erase(found);
    return block;
}

}  // namespace

HANDLE CreateFileMappingW(HANDLE file, void*, DWORD, DWORD sizeHigh, DWORD sizeLow, LPCWSTR name) {
    uint64_t size = (static_cast<uint64_t>(sizeHigh) << 32) | sizeLow;
    if (file != INVALID_HANDLE_VALUE || size == 0 || size > (uint64_t(1) << 31)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::shared_ptr<Block> block;
    bool existed = false;
    {
        std::lock_guard lock(g_mutex);
        if (name && *name) block = namedBlock(name);
        existed = block != nullptr;
        if (!block) {
            block = std::make_shared<Block>();
            block->bytes.assign(static_cast<size_t>(size), '\0');
            if (name && *name) g_named[name] = block;
        }
    }
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return winAddHandle(std::make_shared<Mapping>(std::move(block)));
}

HANDLE OpenFileMappingW(DWORD, BOOL, LPCWSTR name) {
    std::shared_ptr<Block> block;
    {
        std::lock_guard lock(g_mutex);
        if (name) block = namedBlock(name);
    }
    if (!block) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return winAddHandle(std::make_shared<Mapping>(std::move(block)));
}

LPVOID MapViewOfFile(HANDLE mapping, DWORD, DWORD offsetHigh, DWORD offsetLow, size_t bytes) {
    auto object = std::dynamic_pointer_cast<Mapping>(winHandleObject(mapping));
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    uint64_t offset = (static_cast<uint64_t>(offsetHigh) << 32) | offsetLow;
    size_t size = object->block->bytes.size();
    if (offset >= size || bytes > size - offset) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    void* view = object->block->bytes.data() + offset;
    std::lock_guard lock(g_mutex);
    g_views.emplace(view, object->block);
    return view;
}

BOOL UnmapViewOfFile(const void* view) {
    std::shared_ptr<Block> released;
    std::lock_guard lock(g_mutex);
    auto found = g_views.find(view);
    if (found == g_views.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    released = std::move(found->second);
    g_views.erase(found);
    return TRUE;
}
