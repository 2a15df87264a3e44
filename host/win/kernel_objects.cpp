// Handle table: a counter hands out handle values, the map keeps the objects alive.
#include "win/kernel_objects.h"

#include <map>
#include <mutex>

#include "win/last_error.h"

namespace {
std::mutex g_mutex;
std::map<HANDLE, std::shared_ptr<WinKernelObject>> g_handles;
uintptr_t g_next = 0x1000;
}  // namespace

HANDLE winAddHandle(std::shared_ptr<WinKernelObject> object) {
    std::lock_guard lock(g_mutex);
    g_next += 4;
    auto handle = reinterpret_cast<HANDLE>(g_next);
    g_handles[handle] = std::move(object);
    return handle;
}

std::shared_ptr<WinKernelObject> winHandleObject(HANDLE handle) {
    std::lock_guard lock(g_mutex);
    auto found = g_handles.find(handle);
    return found == g_handles.end() ? nullptr : found->second;
}

BOOL CloseHandle(HANDLE handle) {
    std::shared_ptr<WinKernelObject> released;  // destroyed outside the lock
    {
        std::lock_guard lock(g_mutex);
        auto found = g_handles.find(handle);
        if (found == g_handles.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        released = std::move(found->second);
        g_handles.erase(found);
    }
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    auto object = winHandleObject(handle);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    return object->wait(milliseconds);
}
