// Module files of addresses and handles.
#include "mfc/resource_modules.h"

#include <dlfcn.h>

#include <filesystem>

#include "win/modules.h"

// Reduces paths to one canonical spelling, so that a module found by address and by handle
// compares equal. If that fails, the path is kept as given.
static std::string canonicalFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : p.string();
}

std::string moduleFileOfAddress(const void* address) {
    Dl_info info;
    // An address outside any loaded module counts as the host program's.
    if (address == nullptr || !dladdr(address, &info) || info.dli_fname == nullptr) return moduleFileOfHandle(nullptr);
    return canonicalFile(info.dli_fname);
}

std::string moduleFileOfHandle(HINSTANCE module) {
    if (module == nullptr) return canonicalFile("/proc/self/exe");
    std::string path = winModuleNativePath(module);
    // An unknown handle gives an empty string.
    return path.empty() ? std::string() : canonicalFile(path);
}
