// Window classes registered by modules (RegisterClassW, AfxRegisterWndClass), the
// window calls that create windows of any class (CreateWindowExW) and the default
// window procedure. A window of a registered class whose procedure is not
// DefWindowProcW gets its messages through that procedure when no object is attached.
#pragma once

#include <string>

#include "mfc/cwnd.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_GLOBALCLASS 0x4000

struct WNDCLASSW {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    LPCWSTR lpszMenuName = nullptr;
    LPCWSTR lpszClassName = nullptr;
};
using WNDCLASS = WNDCLASSW;

HOST_API LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
HOST_API LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Registers a class by name (without regard to case); 0 if the name is taken.
HOST_API WORD RegisterClassW(const WNDCLASSW* windowClass);
HOST_API BOOL UnregisterClassW(LPCWSTR className, HINSTANCE module);
HOST_API BOOL GetClassInfoW(HINSTANCE module, LPCWSTR className, WNDCLASSW* windowClass);
HOST_API BOOL AfxRegisterClass(WNDCLASSW* windowClass);
// A class name made for the given style, cursor, background and icon ("Afx:..."), kept
// for the session.
HOST_API LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                     HICON icon = nullptr);
HOST_API HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                              int width, int height, HWND parent, HMENU menuOrId, HINSTANCE module, LPVOID param);
// The procedure of a registered class (nullptr for unknown classes and DefWindowProcW).
HOST_API WNDPROC registeredClassProcedure(const std::wstring& className);

// Cursors: handles only (nothing is shown headless); SetCursor remembers the current one.
#define IDC_ARROW (reinterpret_cast<LPCWSTR>(32512))
#define IDC_IBEAM (reinterpret_cast<LPCWSTR>(32513))
#define IDC_WAIT (reinterpret_cast<LPCWSTR>(32514))
#define IDC_CROSS (reinterpret_cast<LPCWSTR>(32515))
#define IDC_SIZEWE (reinterpret_cast<LPCWSTR>(32644))
#define IDC_SIZENS (reinterpret_cast<LPCWSTR>(32645))
#define IDC_SIZEALL (reinterpret_cast<LPCWSTR>(32646))
#define IDC_HAND (reinterpret_cast<LPCWSTR>(32649))
HOST_API HCURSOR LoadCursorW(HINSTANCE module, LPCWSTR name);
// The framework's own cursors: the splitter bars' arrows left and right (30980) and up
// and down (30981), in the framework's resources.
#define AFX_IDC_VSPLITBAR 30980
#define AFX_IDC_HSPLITBAR 30981
#define RT_CURSOR (reinterpret_cast<LPCWSTR>(1))
#define RT_GROUP_CURSOR (reinterpret_cast<LPCWSTR>(12))
#define RT_GROUP_ICON (reinterpret_cast<LPCWSTR>(14))
// The module whose resources hold the named resource: the framework's module for its own
// cursors, otherwise the current resource module (AfxGetResourceHandle).
HOST_API HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type);
HOST_API HINSTANCE afxFrameworkResources();
HOST_API HCURSOR SetCursor(HCURSOR cursor);
HOST_API HCURSOR GetCursor();
HOST_API BOOL DestroyCursor(HCURSOR cursor);

// Mouse tracking: the request is kept; WM_MOUSELEAVE comes when the runner moves the
// cursor off the window (not simulated otherwise).
#define TME_HOVER 0x00000001
#define TME_LEAVE 0x00000002
#define TME_CANCEL 0x80000000
struct TRACKMOUSEEVENT {
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    DWORD dwHoverTime = 0;
};
HOST_API BOOL TrackMouseEvent(TRACKMOUSEEVENT* request);
#define _TrackMouseEvent TrackMouseEvent
