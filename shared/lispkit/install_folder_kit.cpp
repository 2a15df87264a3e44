// The install folder from the tool module's path, and load-once for sibling modules.
#include "lispkit/install_folder_kit.h"

#include <cwchar>
#include <string>

#include "ads/find_file.h"
#include "ads/print.h"
#include "ads/resbuf.h"
#include "base/format.h"
#include "base/tchar_runtime.h"
#include "lispkit/text_paths_kit.h"
#include "rx/dynamic_linker.h"
#include "win/modules.h"

namespace {

// The tool module's file in the builds for each host line, this build's first.
constexpr const ACHAR* kToolModules[] = {L"ZRV_Corelink27.arx", L"ZRV_Corelink24.arx", L"ZRV_Corelink21.arx"};

// Name patterns of the builds of a module; any of them loaded means the module is there.
constexpr const ACHAR* kBuildNames[] = {L"%s.arx", L"%s15.arx", L"%s16.arx", L"%s21.arx", L"%s24.arx", L"%s27.arx"};
// The build this kit belongs to.
constexpr const ACHAR* kOwnBuildName = L"%s27.arx";

HMODULE LoadedToolModule() {
    for (const ACHAR* name : kToolModules)
        if (HMODULE module = GetModuleHandleW(name)) return module;
    return nullptr;
}

bool EndsInArx(const std::wstring& path) {
    if (path.size() <= 3) return false;
    std::wstring tail = path.substr(path.size() - 3);
    return _wcsicmp(tail.c_str(), L"arx") == 0;
}

bool AnyBuildLoaded(const ACHAR* baseName) {
    resbuf* loaded = acedArxLoaded();
    bool found = false;
    for (const resbuf* rb = loaded; rb && !found; rb = rb->rbnext) {
        if (rb->restype != RTSTR || !rb->resval.rstring) continue;
        for (const ACHAR* pattern : kBuildNames)
            if (_wcsicmp(rb->resval.rstring, hostFormat(pattern, baseName).c_str()) == 0) found = true;
    }
    if (loaded) acutRelRb(loaded);
    return found;
}

// Loads the file by that name when the search path has it.
bool LoadWhenFound(const std::wstring& name) {
    ACHAR found[kKitPathSize];
    if (acedFindFile(name.c_str(), found, kKitPathSize) != RTNORM) return false;
    acedArxLoad(name.c_str());
    return true;
}

}  // namespace

int GetInstallRootKit(ACHAR* root) {
    ACHAR path[kKitPathSize];
    DWORD length = GetModuleFileNameW(LoadedToolModule(), path, kKitPathSize);
    if (length == 0 || !path[0]) {
        acutPrintf(L"\n1.没有找到zrv_corelink.arx文件。");
        return 0;
    }
    std::wstring modulePath = path;
    if (!EndsInArx(modulePath)) {
        acutPrintf(L"\n%s", modulePath);
        acutPrintf(L"\n3.没有找到zrv_corelink.arx文件。");
        return 0;
    }
    if (modulePath.size() > 27) {
        ACHAR folder[kKitPathSize];
        GetPathFolderKit(path, folder);
        size_t folderLength = std::wcslen(folder);
        if (folderLength > 9) {
            // Drop the "\Support" part.
            folder[folderLength - 8] = L'\0';
            std::wcscpy(root, folder);
            return 1;
        }
    }
    acutPrintf(L"\n4.没有找到zrv_corelink.arx文件。");
    return 0;
}

void LoadArxOnce(const ACHAR* baseName) {
    if (!baseName || !*baseName) return;
    if (AnyBuildLoaded(baseName)) return;
    if (LoadWhenFound(hostFormat(L"%s.arx", baseName))) return;
    LoadWhenFound(hostFormat(kOwnBuildName, baseName));
}
