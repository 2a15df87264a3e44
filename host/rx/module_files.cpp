// Finding module files by path or by name, without regard to letter case.
#include "rx/module_files.h"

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
