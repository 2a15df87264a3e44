// The registry of loaded modules behind LoadLibraryW and the module-name calls.
#include "win/modules.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "win/case_fold.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/last_error.h"
#include "win/path_parts.h"

#define ERROR_BAD_EXE_FORMAT 193L

namespace {

struct ModuleRecord {
    HMODULE handle = nullptr;
    std::string nativePath;     // as loaded or registered, made absolute
    std::string canonicalPath;  // symbolic links resolved, for comparisons
    std::wstring baseName;
    bool heldByLoader = false;
    int libraryReferences = 0;  // LoadLibraryW calls not yet freed
};

struct ModuleRegistry {
    std::mutex mutex;
    std::vector<ModuleRecord> records;
    std::vector<std::wstring> searchFolders;
    std::vector<void (*)(HMODULE)> unloadHandlers;
};

ModuleRegistry& registry() {
    // Never destroyed: windows may close and modules unload from an exit handler.
    static auto* instance = new ModuleRegistry;
    return *instance;
}

std::string canonical(const std::string& native) {
    char buffer[PATH_MAX];
    if (!native.empty() && ::realpath(native.c_str(), buffer)) return buffer;
    return native;
}

std::string absolute(const std::string& native) {
    if (native.empty() || native.front() == '/') return native;
    char buffer[PATH_MAX];
    if (!::getcwd(buffer, sizeof(buffer))) return native;
    return winNativePath(winPathFromNative(std::string(buffer) + "/" + native));
}

std::wstring baseNameOf(const std::string& native) {
    size_t slash = native.find_last_of('/');
    return winUtf8ToWide(slash == std::string::npos ? native : native.substr(slash + 1));
}

std::string programPath() {
    char buffer[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0) return {};
    return std::string(buffer, static_cast<size_t>(n));
}

std::string folderOf(const std::string& native) {
    size_t slash = native.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : native.substr(0, slash);
}

bool hasFolder(std::wstring_view name) { return name.find_first_of(L"\\/") != std::wstring_view::npos; }

// The platform's default extension rule for module names.
std::wstring withDefaultExtension(std::wstring name) {
    if (!name.empty() && name.back() == L'.') {
        name.pop_back();
        return name;
    }
    return winWithDefaultExtension(name, L"dll");
}

ModuleRecord* findByHandle(ModuleRegistry& reg, HMODULE handle) {
    for (auto& record : reg.records) {
        if (record.handle == handle) return &record;
    }
    return nullptr;
}

ModuleRecord* findByName(ModuleRegistry& reg, const std::wstring& name) {
    if (hasFolder(name)) {
        std::string wanted = canonical(winNativePath(name));
        for (auto& record : reg.records) {
            if (record.canonicalPath == wanted) return &record;
        }
        return nullptr;
    }
    for (auto& record : reg.records) {
        if (winEqualNoCase(record.baseName, name)) return &record;
    }
    return nullptr;
}

// Where a bare module name is found, or "".
std::string searchModuleFile(ModuleRegistry& reg, const std::wstring& name) {
    std::vector<std::string> folders;
    std::string program = programPath();
    if (!program.empty()) folders.push_back(folderOf(program));
    for (const auto& folder : reg.searchFolders) folders.push_back(winNativePath(folder));
    for (const auto& record : reg.records) folders.push_back(folderOf(record.nativePath));
    folders.push_back(".");
    for (const auto& folder : folders) {
        if (folder.empty()) continue;
        std::wstring candidate = winPathFromNative(folder) + L"\\" + name;
        if (winIsFile(candidate)) return winNativePath(candidate);
    }
    return {};
}

}  // namespace

HMODULE LoadLibraryW(LPCWSTR fileName) {
    if (!fileName || !*fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::wstring name = withDefaultExtension(fileName);
    ModuleRegistry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    if (ModuleRecord* loaded = findByName(reg, name)) {
        // Another dlopen of the same file returns the same handle and keeps it loaded.
        if (!::dlopen(loaded->nativePath.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return nullptr;
        }
        ++loaded->libraryReferences;
        return loaded->handle;
    }
    std::string native = hasFolder(name) ? winNativePath(name) : searchModuleFile(reg, name);
    if (native.empty() || !winIsFile(winPathFromNative(native))) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    native = absolute(native);
    void* handle = ::dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        SetLastError(ERROR_BAD_EXE_FORMAT);
        return nullptr;
    }
    if (ModuleRecord* same = findByHandle(reg, handle)) {
        ++same->libraryReferences;
        return handle;
    }
    ModuleRecord record;
    record.handle = handle;
    record.nativePath = native;
    record.canonicalPath = canonical(native);
    record.baseName = baseNameOf(native);
    record.libraryReferences = 1;
    reg.records.push_back(std::move(record));
    return handle;
}

namespace {
// Tells the unload handlers that the module goes (outside the registry's lock: a handler
// may ask about modules).
void announceUnload(HMODULE module) {
    std::vector<void (*)(HMODULE)> handlers;
    {
        ModuleRegistry& reg = registry();
        std::lock_guard<std::mutex> lock(reg.mutex);
        handlers = reg.unloadHandlers;
    }
    for (auto handler : handlers) handler(module);
}
}  // namespace

BOOL FreeLibrary(HMODULE module) {
    bool last = false;
    {
        ModuleRegistry& reg = registry();
        std::lock_guard<std::mutex> lock(reg.mutex);
        ModuleRecord* record = module ? findByHandle(reg, module) : nullptr;
        if (!record) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // A module the host loaded itself stays loaded until the host unloads it.
        if (record->libraryReferences == 0) return TRUE;
        --record->libraryReferences;
        last = record->libraryReferences == 0 && !record->heldByLoader;
        if (last) reg.records.erase(reg.records.begin() + (record - reg.records.data()));
    }
    if (last) announceUnload(module);
    ::dlclose(module);
    return TRUE;
}

void winAddModuleUnloadHandler(void (*handler)(HMODULE module)) {
    ModuleRegistry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    if (std::find(reg.unloadHandlers.begin(), reg.unloadHandlers.end(), handler) == reg.unloadHandlers.end())
        reg.unloadHandlers.push_back(handler);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
    if (!module) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // Lookup by ordinal (a small integer in place of the name) is not supported.
    if (!procName || reinterpret_cast<uintptr_t>(procName) < 0x10000) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    void* symbol = ::dlsym(module, procName);
    if (!symbol) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(symbol);
}

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
    if (!moduleName) {
        static void* program = ::dlopen(nullptr, RTLD_LAZY);
        return program;
    }
    ModuleRegistry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    if (ModuleRecord* record = findByName(reg, withDefaultExtension(moduleName))) return record->handle;
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

BOOL GetModuleHandleExW(DWORD flags, LPCWSTR moduleName, HMODULE* module) {
    if (!module) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *module = nullptr;
    if (!(flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS)) {
        *module = GetModuleHandleW(moduleName);
        return *module ? TRUE : FALSE;
    }
    Dl_info info;
    if (!::dladdr(reinterpret_cast<const void*>(moduleName), &info) || !info.dli_fname) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return FALSE;
    }
    std::string native = canonical(info.dli_fname);
    if (native == canonical(programPath())) {
        *module = GetModuleHandleW(nullptr);
        return TRUE;
    }
    ModuleRegistry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    for (auto& record : reg.records) {
        if (record.canonicalPath == native) {
            *module = record.handle;
            return TRUE;
        }
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return FALSE;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
    std::string native;
    if (!module || module == GetModuleHandleW(nullptr)) {
        native = programPath();
    } else {
        native = winModuleNativePath(module);
        if (native.empty()) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return 0;
        }
    }
    if (!fileName || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::wstring path = winPathFromNative(native);
    if (path.size() >= size) {
        std::wmemcpy(fileName, path.data(), size - 1);
        fileName[size - 1] = L'\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::wmemcpy(fileName, path.c_str(), path.size() + 1);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(path.size());
}

void winRegisterModule(HMODULE module, const std::wstring& path) {
    if (!module) return;
    ModuleRegistry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    if (ModuleRecord* record = findByHandle(reg, module)) {
        record->heldByLoader = true;
        return;
    }
    ModuleRecord record;
    record.handle = module;
    record.nativePath = absolute(winNativePath(path));
    record.canonicalPath = canonical(record.nativePath);
    record.baseName = baseNameOf(record.nativePath);
    record.heldByLoader = true;
    reg.records.push_back(std::move(record));
}

void winUnregisterModule(HMODULE module) {
    bool gone = false;
    {
        ModuleRegistry& reg = registry();
        std::lock_guard<std::mutex> lock(reg.mutex);
        ModuleRecord* record = findByHandle(reg, module);
        if (!record) return;
        record->heldByLoader = false;
        gone = record->libraryReferences == 0;
        if (gone) reg.records.erase(reg.records.begin() + (record - reg.records.data()));
    }
    if (gone) announceUnload(module);
}

void winAddModuleSearchFolder(const std::wstring& folder) {
    ModuleRegistry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    for (const auto& known : reg.searchFolders) {
        if (known == folder) return;
    }
    reg.searchFolders.push_back(folder);
}

std::string winModuleNativePath(HMODULE module) {
    ModuleRegistry& reg = registry();
    std::lock_guard<std::mutex> lock(reg.mutex);
    ModuleRecord* record = findByHandle(reg, module);
    return record ? record->nativePath : std::string();
}
