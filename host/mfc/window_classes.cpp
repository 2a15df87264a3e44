// Registered window classes, window creation by class name, cursors.
#include "mfc/window_classes.h"

#include <map>
#include <utility>
#include <memory>

#include "mfc/control_procs.h"
#include "mfc/resource_handle.h"
#include "mfc/window_system.h"
#include "win/case_fold.h"

namespace {
// Keeps a table of window classes by name, ignoring case, and creates windows and cursor handles
// on request. Registration copies the class record and its name into the table; later lookups hand
// out pointers into the entry, which stay good until that class is unregistered. CreateWindowExW
// makes the window record first and then sends WM_CREATE, whose result decides whether the window
// survives. Messages that reach the default procedure go on to the handling for the window's own
// control kind.
struct ClassKey {
    std::wstring name;
    bool operator<(const ClassKey& o) const { return winCompareNoCase(name, o.name) < 0; }
};
struct RegisteredClass {
    WNDCLASSW info;
    std::wstring name;
};
std::map<ClassKey, RegisteredClass>& classes() {
    // Never destroyed: windows may close and modules unload from an exit handler.
    static auto* table = new std::map<ClassKey, RegisteredClass>;
    return *table;
}
HCURSOR g_cursor = nullptr;
}  // namespace

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* w = findWindowRecord(window);
    return w ? controlWindowProcFor(*w, message, wParam, lParam) : 0;
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null procedure falls back to default handling instead of being called.
    return procedure ? procedure(window, message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

WORD RegisterClassW(const WNDCLASSW* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr) return 0;
    ClassKey key{windowClass->lpszClassName};
    if (classes().count(key)) return 0;
    // Copies the name into the entry, because the caller's string may be a local buffer, as in
    // AfxRegisterWndClass.
    RegisteredClass entry{*windowClass, windowClass->lpszClassName};
    entry.info.lpszClassName = nullptr;  // the name is kept in `name`
    classes()[key] = entry;
    // The first class gives 0xC001; 0 is kept for failure.
    return static_cast<WORD>(0xC000 + classes().size());
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) { return className && classes().erase(ClassKey{className}) ? TRUE : FALSE; }

BOOL GetClassInfoW(HINSTANCE, LPCWSTR className, WNDCLASSW* windowClass) {
    if (className == nullptr) return FALSE;
    auto it = classes().find(ClassKey{className});
    if (it == classes().end()) return FALSE;
    if (windowClass) {
        *windowClass = it->second.info;
        // Points at the table's own copy of the name, which the caller must not free or use after
        // UnregisterClassW removes the class.
        windowClass->lpszClassName = it->second.name.c_str();
    }
    return TRUE;
}

BOOL AfxRegisterClass(WNDCLASSW* windowClass) {
    WNDCLASSW existing;
    // An existing class of that name counts as success, and its settings are not compared with the
    // new ones.
    if (windowClass && GetClassInfoW(windowClass->hInstance, windowClass->lpszClassName, &existing)) return TRUE;
    return RegisterClassW(windowClass) != 0;
}

LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    wchar_t name[96];
    // The four arguments make up the name, so equal arguments find the same class again: style 3
    // with null handles gives "Afx:3:0:0:0". The longest result with 64-bit handles is 63
    // characters, which fits the buffer.
    swprintf(name, 96, L"Afx:%x:%llx:%llx:%llx", classStyle, static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(cursor)),
             static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(background)),
             static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(icon)));
    auto it = classes().find(ClassKey{name});
    if (it == classes().end()) {
        WNDCLASSW wc;
        wc.style = classStyle;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hCursor = cursor;
        wc.hbrBackground = background;
        wc.hIcon = icon;
        wc.lpszClassName = name;
        RegisterClassW(&wc);
        it = classes().find(ClassKey{name});
    }
    // Returns the table's string, not the local buffer, which ends with this call.
    return it->second.name.c_str();
}

WNDPROC registeredClassProcedure(const std::wstring& className) {
    auto it = classes().find(ClassKey{className});
    if (it == classes().end() || it->second.info.lpfnWndProc == DefWindowProcW) return nullptr;
    return it->second.info.lpfnWndProc;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menuOrId, HINSTANCE, LPVOID param) {
    // The menu argument is a control id only for child windows; other windows get id 0.
    UINT id = (style & WS_CHILD) ? static_cast<UINT>(reinterpret_cast<UINT_PTR>(menuOrId)) : 0;
    HWND h = createWindowRecord(className ? className : L"", windowName ? windowName : L"", style, exStyle,
                                CRect(x, y, x + width, y + height), parent, id);
    // A child takes over its parent's font before WM_CREATE, so its handler already sees it.
    if (WindowRecord* p = findWindowRecord(parent); p && (style & WS_CHILD)) findWindowRecord(h)->font = p->font;
    CREATESTRUCTW cs;
    cs.lpCreateParams = param;
    cs.hwndParent = parent;
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.style = static_cast<LONG>(style);
    cs.dwExStyle = exStyle;
    cs.lpszName = windowName;
    cs.lpszClass = className;
    // The window record already exists, so a handler can use the handle and create children. If it
    // answers -1, destroyWindowTree takes the window down again.
    if (deliverWindowMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        destroyWindowTree(h);
        return nullptr;
    }
    return h;
}

// Loads nothing: the low 24 bits of the name pointer are added to a base, so IDC_ARROW, 32512 or
// 0x7F00, gives 0x7F007F00.
HCURSOR LoadCursorW(HINSTANCE, LPCWSTR name) {
    // A distinct handle for each standard cursor or resource name.
    return reinterpret_cast<HCURSOR>(0x7F000000u + (reinterpret_cast<uintptr_t>(name) & 0xFFFFFF));
}
HINSTANCE afxFrameworkResources() { return reinterpret_cast<HINSTANCE>(0x4AF0); }

HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type) {
    const auto id = reinterpret_cast<uintptr_t>(name);
    // Name and type are compared as numbers and never read as strings, so integer resource ids
    // work here.
    if ((type == RT_GROUP_CURSOR || type == RT_CURSOR) && (id == AFX_IDC_VSPLITBAR || id == AFX_IDC_HSPLITBAR))
        return afxFrameworkResources();
    return AfxGetResourceHandle();
}

// Returns the previous cursor so that the caller can restore it.
HCURSOR SetCursor(HCURSOR cursor) { return std::exchange(g_cursor, cursor); }
HCURSOR GetCursor() { return g_cursor; }
BOOL DestroyCursor(HCURSOR) { return TRUE; }

// Reports success for a non-null request and starts no tracking here.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* request) { return request != nullptr; }
