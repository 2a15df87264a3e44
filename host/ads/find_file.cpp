// The file search over the document folder and the support path.
#include "ads/find_file.h"

#include <cstdlib>
#include <cwchar>
#include <filesystem>

#include "ads/resbuf.h"
#include "ed/document.h"
#include "win/file_system.h"
#include "win/path_parts.h"

namespace {

// The file a platform path names (letter case ignored), as a full path in the platform's
// shape; "" when there is no such file.
std::wstring existingFile(const std::wstring& path) {
    if (!winIsFile(path)) return L"";
    std::string native = winNativePath(path);
    // A relative path is completed with the process's current directory, so that callers get a
    // full path.
    if (!native.empty() && native.front() != '/') native = std::filesystem::current_path().string() + "/" + native;
    return winPathFromNative(native);
}

std::vector<std::wstring> defaultSupportPath() {
    std::vector<std::wstring> folders;
    // An empty variable counts as unset; otherwise it would add "/support" at the root of the file
    // system.
    if (const char* install = std::getenv("SUITE_INSTALL_DIR"); install && *install) {
        folders.push_back(winPathFromNative(std::string(install) + "/support"));
    }
    return folders;
}

std::vector<std::wstring>& supportPath() {
    // The environment is read once, on first use. Later changes come through the returned
    // reference, as in hostSetSupportPath.
    static std::vector<std::wstring> folders = defaultSupportPath();
    return folders;
}

bool hasFolderPart(const std::wstring& name) {
    // A colon in second place counts too, so C:part.dwg is checked as it stands and not looked for
    // in the folders.
    return name.find_first_of(L"\\/") != std::wstring::npos || (name.size() >= 2 && name[1] == L':');
}

std::wstring joinPath(const std::wstring& folder, const std::wstring& name) {
    if (folder.empty()) return name;
    wchar_t last = folder.back();
    return (last == L'\\' || last == L'/') ? folder + name : folder + L'\\' + name;
}

std::wstring documentFolder() {
    return winFolderPart(curDoc()->fileName());
}

}  // namespace

void hostSetSupportPath(const std::vector<std::wstring>& folders) { supportPath() = folders; }

std::vector<std::wstring> hostSupportPath() { return supportPath(); }

std::wstring hostFindFile(const std::wstring& name) {
    if (name.empty()) return L"";
    if (hasFolderPart(name)) {
        return existingFile(name);
    }
    std::vector<std::wstring> folders;
    // A document name without a folder adds nothing. An empty entry would make joinPath return the
    // bare name, which would then be checked against the process's current directory.
    if (std::wstring docFolder = documentFolder(); !docFolder.empty()) folders.push_back(docFolder);
    for (const auto& f : supportPath()) folders.push_back(f);
    for (const auto& folder : folders) {
        if (std::wstring found = existingFile(joinPath(folder, name)); !found.empty()) return found;
    }
    return L"";
}

int acedFindFile(const ACHAR* name, ACHAR* result, size_t resultLength) {
    if (!name || !result || resultLength == 0) return RTERROR;
    std::wstring found = hostFindFile(name);
    // The extra one is the terminator. A path that is too long fails before anything is written to
    // result.
    if (found.empty() || found.size() + 1 > resultLength) return RTERROR;
    std::wcscpy(result, found.c_str());
    return RTNORM;
}

int acedFindFile(const ACHAR* name, ACHAR* result) { return acedFindFile(name, result, MAX_PATH); }
