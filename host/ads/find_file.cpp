// The file search over the document folder and the support path.
#include "ads/find_file.h"

#include <cstdlib>
#include <cwchar>
#include <optional>

#include "ads/resbuf.h"
#include "ads/find_file_fs.h"
#include "ed/document.h"

namespace {

std::vector<std::wstring> defaultSupportPath() {
    std::vector<std::wstring> folders;
    if (const char* install = std::getenv("SUITE_INSTALL_DIR"); install && *install) {
        folders.push_back(platformPathFromNative(std::string(install) + "/support"));
    }
    return folders;
}

std::vector<std::wstring>& supportPath() {
    static std::vector<std::wstring> folders = defaultSupportPath();
    return folders;
}

bool hasFolderPart(const std::wstring& name) {
    return name.find_first_of(L"\\/") != std::wstring::npos || (name.size() >= 2 && name[1] == L':');
}

std::wstring joinPath(const std::wstring& folder, const std::wstring& name) {
    if (folder.empty()) return name;
    wchar_t last = folder.back();
    return (last == L'\\' || last == L'/') ? folder + name : folder + L'\\' + name;
}

std::wstring documentFolder() {
    std::wstring file = curDoc()->fileName();
    auto slash = file.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : file.substr(0, slash);
}

}  // namespace

void hostSetSupportPath(const std::vector<std::wstring>& folders) { supportPath() = folders; }

std::vector<std::wstring> hostSupportPath() { return supportPath(); }

std::wstring hostFindFile(const std::wstring& name) {
    if (name.empty()) return L"";
    if (hasFolderPart(name)) {
        auto found = findExistingFileNoCase(name);
        return found ? *found : L"";
    }
    std::vector<std::wstring> folders;
    if (std::wstring docFolder = documentFolder(); !docFolder.empty()) folders.push_back(docFolder);
    for (const auto& f : supportPath()) folders.push_back(f);
    for (const auto& folder : folders) {
        if (auto found = findExistingFileNoCase(joinPath(folder, name))) return *found;
    }
    return L"";
}

int acedFindFile(const ACHAR* name, ACHAR* result, size_t resultLength) {
    if (!name || !result || resultLength == 0) return RTERROR;
    std::wstring found = hostFindFile(name);
    if (found.empty() || found.size() + 1 > resultLength) return RTERROR;
    std::wcscpy(result, found.c_str());
    return RTNORM;
}

int acedFindFile(const ACHAR* name, ACHAR* result) { return acedFindFile(name, result, MAX_PATH); }
