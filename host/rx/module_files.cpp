// Finding module files by path or by name, without regard to letter case.
#include "rx/module_files.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
std::wstring withSlashes(std::wstring path) {
    std::replace(path.begin(), path.end(), L'\\', L'/');
    return path;
}

// The entry of folder whose name equals name without regard to case, or "".
fs::path findInFolder(const fs::path& folder, const std::wstring& name) {
    std::error_code ec;
    fs::path exact = folder / name;
    if (fs::is_regular_file(exact, ec)) return exact;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (sameTextIgnoringCase(it->path().filename().wstring(), name) && it->is_regular_file(ec)) return it->path();
    }
    return {};
}
}  // namespace

bool sameTextIgnoringCase(const std::wstring& a, const std::wstring& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(x) == std::towlower(y);
           });
}

std::wstring moduleBaseName(const std::wstring& path) {
    std::wstring p = withSlashes(path);
    auto slash = p.find_last_of(L'/');
    return slash == std::wstring::npos ? p : p.substr(slash + 1);
}

std::string modulePathToNative(const std::wstring& path) {
    std::string out;
    for (wchar_t ch : withSlashes(path)) {
        auto c = static_cast<uint32_t>(ch);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::wstring resolveModuleFile(const std::wstring& nameOrPath, const std::wstring& searchFolder) {
    if (nameOrPath.empty()) return {};
    std::wstring name = withSlashes(nameOrPath);
    std::wstring base = moduleBaseName(name);
    if (base.find(L'.') == std::wstring::npos) name += L".arx";
    base = moduleBaseName(name);
    bool hasFolder = name.find(L'/') != std::wstring::npos;
    fs::path found;
    if (hasFolder) {
        fs::path asGiven(modulePathToNative(name));
        found = findInFolder(asGiven.parent_path().empty() ? fs::path("/") : asGiven.parent_path(),
                             asGiven.filename().wstring());
    } else if (!searchFolder.empty()) {
        found = findInFolder(fs::path(modulePathToNative(searchFolder)), base);
    }
    if (found.empty()) return {};
    std::error_code ec;
    fs::path absolute = fs::absolute(found, ec);
    return (ec ? found : absolute).lexically_normal().wstring();
}

std::vector<std::wstring> listModuleFiles(const std::wstring& folder) {
    std::vector<std::wstring> files;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(modulePathToNative(folder)), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::wstring name = it->path().filename().wstring();
        if (name.size() > 4 && sameTextIgnoringCase(name.substr(name.size() - 4), L".arx") &&
            it->is_regular_file(ec)) {
            files.push_back(fs::absolute(it->path(), ec).lexically_normal().wstring());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}
