// The module whose resources (dialog templates, bitmaps, menus) are looked up, the
// application name used as the default message-box caption, and AfxMessageBox.
// CAcModuleResourceOverride switches the resource module for a scope (it restores the
// previous one when it ends).
#pragma once

#include "base/platform_types.h"

HOST_API HINSTANCE AfxGetResourceHandle();
HOST_API void AfxSetResourceHandle(HINSTANCE module);
HOST_API HINSTANCE AfxGetInstanceHandle();
HOST_API LPCWSTR AfxGetAppName();
// The message box of the application: caption AfxGetAppName(); answered as MessageBoxW.
HOST_API int AfxMessageBox(LPCWSTR text, UINT type = 0, UINT helpId = 0);

class HOST_API CAcModuleResourceOverride {
public:
    CAcModuleResourceOverride();
    explicit CAcModuleResourceOverride(HINSTANCE module);
    ~CAcModuleResourceOverride();
    CAcModuleResourceOverride(const CAcModuleResourceOverride&) = delete;
    CAcModuleResourceOverride& operator=(const CAcModuleResourceOverride&) = delete;

private:
    HINSTANCE m_previous;
};
