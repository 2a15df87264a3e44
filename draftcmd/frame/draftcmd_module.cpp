// The module folder and the extension-module start and end.
#include "draftcmd/frame/draftcmd_module.h"

#include <cwchar>
#include <memory>

#include "mfc/extension_module.h"
#include "win/modules.h"

namespace {

struct ExtensionModuleState {
    AFX_EXTENSION_MODULE module;
    std::unique_ptr<CDynLinkLibrary> library;  // the module's place in the resource chain
};

ExtensionModuleState& State() {
    static ExtensionModuleState state;
    return state;
}

HINSTANCE DraftInstance() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&DraftInstance), &module);
    return static_cast<HINSTANCE>(module);
}

}  // namespace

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
    ExtensionModuleState& state = State();
    if (state.library) return;
    if (!AfxInitExtensionModule(state.module, DraftInstance())) return;
    state.library = std::make_unique<CDynLinkLibrary>(state.module);
    InitAcUiDLL();
}

void EndDraftExtensionModule() {
    ExtensionModuleState& state = State();
    state.library.reset();
    AfxTermExtensionModule(state.module);
}
