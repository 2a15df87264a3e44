// The parts-list module's extension-module start and end and its resource handle.
#include "partlist/frame/partlist_module.h"

#include <algorithm>
#include <memory>

#include "ed/document.h"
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

}  // namespace

HINSTANCE PartlistInstance() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&PartlistInstance), &module);
    return static_cast<HINSTANCE>(module);
}

void StartPartlistExtensionModule() {
    ExtensionModuleState& state = State();
    if (state.library) return;
    if (!AfxInitExtensionModule(state.module, PartlistInstance())) return;
    state.library = std::make_unique<CDynLinkLibrary>(state.module);
    InitAcUiDLL();
}

void EndPartlistExtensionModule() {
    ExtensionModuleState& state = State();
    state.library.reset();
    AfxTermExtensionModule(state.module);
}

bool IsPartlistInResourceChain() {
    const std::vector<HMODULE> chain = afxResourceChain();
    return std::find(chain.begin(), chain.end(), PartlistInstance()) != chain.end();
}

void PushPartlistResourceHandle() { acDocManager->pushResourceHandle(PartlistInstance()); }

void PopResourceHandle() { acDocManager->popResourceHandle(); }
