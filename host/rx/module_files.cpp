// Finding module files by path or by name, without regard to letter case.
#include "rx/module_files.h"

#include <algorithm>
#include <iterator>

#include "win/case_fold.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/path_parts.h"

std::wstring moduleBaseName(const std::wstring& path) { return winFileNamePart(path); }

std::wstring withModuleExtension(const std::wstring& name) { return winWithDefaultExtension(name, L"arx"); }

std::wstring resolveModuleFile(const std::wstring& nameOrPath, const std::wstring& searchFolder) {
    if (nameOrPath.empty()) return {};
    std::wstring name = withModuleExtension(nameOrPath);
    bool hasFolder = name.find_first_of(L"\\/") != std::wstring::npos;
    if (!hasFolder) {
        if (searchFolder.empty()) return {};
        name = searchFolder + L"/" + name;
    }
    if (!winIsFile(name)) return {};
    return winUtf8ToWide(winNativePath(name));
}

std::vector<std::wstring> listModuleFiles(const std::wstring& folder) {
    std::vector<std::wstring> files;
    std::wstring native = winUtf8ToWide(winNativePath(folder));
    if (native.empty()) return files;
    for (const auto& entry : winListDirectory(folder, L"*.arx")) {
        if (!entry.isDirectory) files.push_back(native + L"/" + entry.name);
    }
    return files;
}

namespace {

// The modules loaded before all others, in this order; a name's rank is its place here.
constexpr const wchar_t* kModulesLoadedFirst[] = {L"ZRV_Corelink27.arx", L"ZRV_Corelink24.arx", L"ZRV_Corelink21.arx",
                                                  L"annocore.arx", L"partlist.arx"};

size_t loadRank(const std::wstring& path) {
    std::wstring name = moduleBaseName(path);
    for (size_t i = 0; i < std::size(kModulesLoadedFirst); ++i)
        if (winEqualNoCase(name, kModulesLoadedFirst[i])) return i;
    return std::size(kModulesLoadedFirst);
}

}  // namespace

std::vector<std::wstring> orderModulesForLoading(const std::vector<std::wstring>& paths) {
    std::vector<std::wstring> ordered = paths;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const std::wstring& a, const std::wstring& b) { return loadRank(a) < loadRank(b); });
    return ordered;
}
