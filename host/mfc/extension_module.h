// The framework's module start-up for extension modules and the application object:
// AfxInitExtensionModule / CDynLinkLibrary put a module's resources in the search
// chain (templates and bitmaps are looked up by module anyway, see resource_modules.h),
// AfxGetApp gives the host's application object, AfxExtractSubString splits texts.
#pragma once

#include <vector>

#include "mfc/cstring.h"
#include "mfc/cwnd.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

HOST_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
HOST_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);
// The modules whose resources are in the chain, in the order they joined.
HOST_API std::vector<HMODULE> afxResourceChain();

class HOST_API CDynLinkLibrary : public CCmdTarget {
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    ~CDynLinkLibrary() override;
    HMODULE m_hModule;
    HMODULE m_hResource;
};

// The host's user-interface library start-up; nothing to do headless.
inline void InitAcUiDLL() {}

class HOST_API CWinApp : public CCmdTarget {
public:
    LPCWSTR m_pszAppName = L"cadhost";
    HICON LoadIcon(UINT id) const;
    HICON LoadStandardIcon(LPCWSTR name) const;
    HCURSOR LoadCursor(UINT id) const;
    HCURSOR LoadStandardCursor(LPCWSTR name) const;
    CWnd* GetMainWnd();
    virtual int DoMessageBox(LPCWSTR text, UINT type, UINT helpId);
};
HOST_API CWinApp* AfxGetApp();

// The n-th field of a text split at a separator; FALSE (and an empty result) past the
// last field.
HOST_API BOOL AfxExtractSubString(CString& result, LPCWSTR fullText, int index, WCHAR separator = L'\n');
