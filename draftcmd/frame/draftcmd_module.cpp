// The module folder and the extension-module start and end.
#include "draftcmd/frame/draftcmd_module.h"

#include <cwchar>

#include "draftlib/extension_module_record.h"
#include "win/modules.h"

CString GetModuleFolder() {
    HMODULE module = GetModuleHandleW(kDraftModuleFileName);
    if (!module) return CString();
    wchar_t path[2048] = {};
    const DWORD length = GetModuleFileNameW(module, path, 2048);
    const size_t cut = std::wcslen(kDraftModuleFileName) + 1;
    if (length < cut) return CString();
    path[length - cut] = L'\0';
    return CString(path);
}

void StartDraftExtensionModule() {
    JoinResourceChain(ThisModulesRecord(), InstanceHoldingAddress(reinterpret_cast<const void*>(&StartDraftExtensionModule)));
}

void EndDraftExtensionModule() { LeaveResourceChain(ThisModulesRecord()); }
