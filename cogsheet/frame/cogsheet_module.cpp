// The module's instance, folder, resource chain and resource scope.
#include "cogsheet/frame/cogsheet_module.h"

#include "draftlib/extension_module_record.h"
#include "ed/document.h"
#include "win/modules.h"

// Finds the file that holds this code by the address of a function in it, so that a build under
// another name still works. The folder, the resource chain and the dialogs' resource scope all
// start from this handle.
HINSTANCE CogsheetInstance() { return InstanceHoldingAddress(reinterpret_cast<const void*>(&CogsheetInstance)); }

CString GetModuleFolder() {
    HINSTANCE module = CogsheetInstance();
    if (!module) return CString();
    wchar_t path[520] = {};
    const DWORD length = GetModuleFileNameW(module, path, 520);
    // A length of 520 means that the path filled the buffer and was cut, so it is refused like a
    // failure.
    if (length == 0 || length >= 520) return CString();
    CString folder(path);
    const int slash = folder.ReverseFind(L'\\');
    return slash < 0 ? CString() : folder.Left(slash);
}

void StartCogsheetExtensionModule() { JoinResourceChain(ThisModulesRecord(), CogsheetInstance()); }

void EndCogsheetExtensionModule() { LeaveResourceChain(ThisModulesRecord()); }

CogsheetResourceScope::CogsheetResourceScope() { acDocManager->pushResourceHandle(CogsheetInstance()); }

CogsheetResourceScope::~CogsheetResourceScope() { acDocManager->popResourceHandle(); }
