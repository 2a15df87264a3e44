// The current resource module and the application's message box.
#include "mfc/resource_handle.h"

#include "win/message_box.h"

namespace {
// One process-wide handle answers for both the resource module and the instance, and
// CAcModuleResourceOverride swaps it for a scope. Overrides must end in reverse order, since each
// puts back the value it found.
HINSTANCE g_resource = nullptr;
}

HINSTANCE AfxGetResourceHandle() { return g_resource; }
void AfxSetResourceHandle(HINSTANCE module) { g_resource = module; }
HINSTANCE AfxGetInstanceHandle() { return g_resource; }
LPCWSTR AfxGetAppName() { return L"cadhost"; }

int AfxMessageBox(LPCWSTR text, UINT type, UINT) { return MessageBoxW(nullptr, text, AfxGetAppName(), type); }

// Changes nothing yet, but undoes any AfxSetResourceHandle made within the scope.
CAcModuleResourceOverride::CAcModuleResourceOverride() : m_previous(g_resource) {}
CAcModuleResourceOverride::CAcModuleResourceOverride(HINSTANCE module) : m_previous(g_resource) { g_resource = module; }
CAcModuleResourceOverride::~CAcModuleResourceOverride() { g_resource = m_previous; }
