// Joining and leaving the framework's resource chain.
#include "draftlib/extension_module_record.h"

#include "win/modules.h"

ExtensionModuleRecord& ThisModulesRecord() {
    static ExtensionModuleRecord record;
    return record;
}

HINSTANCE InstanceHoldingAddress(const void* address) {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(address), &module);
    return static_cast<HINSTANCE>(module);
}

void JoinResourceChain(ExtensionModuleRecord& record, HINSTANCE instance) {
    if (record.library) return;
    if (!AfxInitExtensionModule(record.module, instance)) return;
    record.library = new CDynLinkLibrary(record.module);
    InitAcUiDLL();
}

void LeaveResourceChain(ExtensionModuleRecord& record) {
    delete record.library;
    record.library = nullptr;
    AfxTermExtensionModule(record.module);
}
