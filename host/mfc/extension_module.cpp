// Extension-module start-up, the application object, sub-string extraction.
#include "mfc/extension_module.h"

#include <algorithm>

#include "mfc/host_frame.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/window_classes.h"

namespace {
// Never destroyed: a module's static CDynLinkLibrary may leave the chain after the host's
// own statics are gone (a program that exits without unloading its modules).
std::vector<HMODULE>& chain() {
    static auto* modules = new std::vector<HMODULE>;
    return *modules;
}
}  // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL) {
    auto& c = chain();
    c.erase(std::remove(c.begin(), c.end(), state.hResource), c.end());
    state.bInitialized = FALSE;
}

std::vector<HMODULE> afxResourceChain() { return chain(); }

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL) : m_hModule(state.hModule), m_hResource(state.hResource) {
    chain().push_back(m_hResource);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    auto& c = chain();
    auto it = std::find(c.begin(), c.end(), m_hResource);
    if (it != c.end()) c.erase(it);
}

HICON CWinApp::LoadIcon(UINT id) const { return LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(id)); }
HICON CWinApp::LoadStandardIcon(LPCWSTR name) const { return LoadIconW(nullptr, name); }
HCURSOR CWinApp::LoadCursor(UINT id) const { return LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCE(id)); }
HCURSOR CWinApp::LoadStandardCursor(LPCWSTR name) const { return LoadCursorW(nullptr, name); }
CWnd* CWinApp::GetMainWnd() { return AfxGetMainWnd(); }
int CWinApp::DoMessageBox(LPCWSTR text, UINT type, UINT helpId) { return AfxMessageBox(text, type, helpId); }

CWinApp* AfxGetApp() {
    static CWinApp app;
    return &app;
}

BOOL AfxExtractSubString(CString& result, LPCWSTR fullText, int index, WCHAR separator) {
    result.Empty();
    if (fullText == nullptr || index < 0) return FALSE;
    const wchar_t* p = fullText;
    for (int i = 0; i < index; ++i) {
        const wchar_t* next = wcschr(p, separator);
        if (next == nullptr) return FALSE;
        p = next + 1;
    }
    const wchar_t* end = wcschr(p, separator);
    result = end ? CString(p, static_cast<int>(end - p)) : CString(p);
    return TRUE;
}
