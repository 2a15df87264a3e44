// The platform's window calls over the headless window system.
#include <algorithm>

#include "mfc/control_procs.h"
#include "mfc/cwnd.h"
#include "mfc/window_painter.h"
#include "mfc/window_system.h"

namespace {
// Carries out the platform's window calls on window records, with no real screen behind them. Most
// calls look the handle up with findWindowRecord, return FALSE, 0 or null when it is unknown, then
// read or change the record and report changes through deliverWindowMessage. Message handlers run
// inside these calls and may destroy windows, so a record pointer must be looked up again after a
// delivery. Focus, timers, painting and the message queue are left to the window system; only the
// active and the capturing window are kept here, as plain handles that may outlive their windows
// and are checked with IsWindow when read.
HWND g_active = nullptr;
HWND g_capture = nullptr;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return deliverWindowMessage(window, message, wParam, lParam);
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The handle is checked before queueing, so FALSE means that nothing was posted.
    if (findWindowRecord(window) == nullptr) return FALSE;
    postWindowMessage(window, message, wParam, lParam);
    return TRUE;
}

BOOL IsWindow(HWND window) { return findWindowRecord(window) != nullptr; }

BOOL IsWindowVisible(HWND window) {
    WindowRecord* r = findWindowRecord(window);
    if (r == nullptr) return FALSE;
    // Climbs through the parents until one has no record, so a child with WS_VISIBLE inside a
    // hidden parent counts as hidden. Owners are not consulted.
    for (; r != nullptr; r = findWindowRecord(r->parent)) {
        if (!(r->style & WS_VISIBLE)) return FALSE;
    }
    return TRUE;
}

BOOL IsWindowEnabled(HWND window) {
    WindowRecord* r = findWindowRecord(window);
    return r != nullptr && !(r->style & WS_DISABLED);
}

// Returns whether the window was disabled before the call, not whether the call succeeded; an
// unknown handle also gives FALSE.
BOOL EnableWindow(HWND window, BOOL enable) {
    WindowRecord* r = findWindowRecord(window);
    if (r == nullptr) return FALSE;
    BOOL wasDisabled = (r->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable) r->style &= ~static_cast<DWORD>(WS_DISABLED);
    else r->style |= WS_DISABLED;
    // Equal values mean a real change: disabling an enabled window compares 0 with 0 and sends
    // WM_ENABLE, while disabling it again compares 1 with 0 and stays silent.
    if (wasDisabled == (enable ? TRUE : FALSE)) deliverWindowMessage(window, WM_ENABLE, enable, 0);
    return wasDisabled;
}

BOOL ShowWindow(HWND window, int command) {
    WindowRecord* r = findWindowRecord(window);
    if (r == nullptr) return FALSE;
    BOOL wasVisible = (r->style & WS_VISIBLE) ? TRUE : FALSE;
    bool show = command != SW_HIDE;
    if (show) r->style |= WS_VISIBLE;
    else r->style &= ~static_cast<DWORD>(WS_VISIBLE);
    // The style bit is already updated here, so a handler that asks IsWindowVisible sees the new
    // state. Repeating the same state sends nothing.
    if ((wasVisible != 0) != show) deliverWindowMessage(window, WM_SHOWWINDOW, show, 0);
    // A window that has been hidden must not keep the keyboard focus. Only the window itself is
    // compared, not its children.
    if (!show && focusedWindow() == window) moveFocus(nullptr);
    return wasVisible;
}

BOOL DestroyWindow(HWND window) {
    if (findWindowRecord(window) == nullptr) return FALSE;
    destroyWindowTree(window);
    return TRUE;
}

HWND GetParent(HWND window) {
    WindowRecord* r = findWindowRecord(window);
    if (r == nullptr) return nullptr;
    // A window without a parent reports its owner, so a null result means that it has neither.
    return r->parent ? r->parent : r->owner;
}

HWND GetDlgItem(HWND dialog, int id) {
    WindowRecord* r = findWindowRecord(dialog);
    if (r == nullptr) return nullptr;
    // Searches direct children only, and the first match wins when ids repeat.
    for (HWND c : r->children) {
        WindowRecord* cr = findWindowRecord(c);
        if (cr && cr->id == static_cast<UINT>(id)) return c;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND window) {
    WindowRecord* r = findWindowRecord(window);
    return r ? static_cast<int>(r->id) : 0;
}

HWND SetFocus(HWND window) { return moveFocus(window); }
HWND GetFocus() { return focusedWindow(); }
HWND GetActiveWindow() { return IsWindow(g_active) ? g_active : nullptr; }
// A change of the active window tells the window losing it (WA_INACTIVE) and then the
// one gaining it (WA_ACTIVE), each with the other's handle.
HWND SetActiveWindow(HWND window) {
    HWND old = GetActiveWindow();
    // Stored before the messages go out, so handlers that call GetActiveWindow already see the new
    // window.
    g_active = window;
    if (old == window) return old;
    if (old) deliverWindowMessage(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(window));
    // Checked only now because window may be null, or the losing window's handler may have just
    // destroyed it.
    if (IsWindow(window)) deliverWindowMessage(window, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
    return old;
}
BOOL SetForegroundWindow(HWND window) {
    if (!IsWindow(window)) return FALSE;
    // A child handle activates its top-level window. This only stores the handle and sends no
    // WM_ACTIVATE, unlike SetActiveWindow.
    g_active = topLevelWindowOf(window);
    return TRUE;
}
HWND GetForegroundWindow() { return GetActiveWindow(); }
HWND SetCapture(HWND window) {
    HWND old = IsWindow(g_capture) ? g_capture : nullptr;
    g_capture = window;
    return old;
}
BOOL ReleaseCapture() {
    g_capture = nullptr;
    return TRUE;
}
HWND GetCapture() { return IsWindow(g_capture) ? g_capture : nullptr; }

BOOL GetWindowRect(HWND window, LPRECT rect) {
    WindowRecord* r = findWindowRecord(window);
    if (r == nullptr || rect == nullptr) return FALSE;
    CRect out = r->rect;
    // A child's stored rectangle is relative to its parent's client area: left, top 10, 20 in a
    // parent whose client origin is at 100, 50 becomes 110, 70 on screen. The shift is made on a
    // copy, so the record stays relative.
    if (r->parent) out.OffsetRect(clientOriginOnScreen(r->parent));
    *rect = out;
    return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect) {
    WindowRecord* r = findWindowRecord(window);
    if (r == nullptr || rect == nullptr) return FALSE;
    *rect = clientRectOf(*r);
    return TRUE;
}

BOOL ScreenToClient(HWND window, LPPOINT point) {
    if (!IsWindow(window) || point == nullptr) return FALSE;
    CPoint origin = clientOriginOnScreen(window);
    // With a client origin at 100, 50, the screen point 110, 70 becomes 10, 20; ClientToScreen
    // adds the same origin back.
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point) {
    if (!IsWindow(window) || point == nullptr) return FALSE;
    CPoint origin = clientOriginOnScreen(window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
    WindowRecord* r = findWindowRecord(window);
    if (r == nullptr) return FALSE;
    CRect old = r->rect;
    // The stored rectangle is what comboFieldRect returns, which need not be the requested one, so
    // the tests below compare the old rectangle with the stored one.
    r->rect = comboFieldRect(*r, CRect(x, y, x + width, y + height));
    ++r->invalidateCount;
    if (old.TopLeft() != r->rect.TopLeft()) {
        CRect client = clientRectOf(*r);
        (void)client;
        deliverWindowMessage(window, WM_MOVE, 0, MAKELPARAM(x, y));
    }
    // The record is looked up again because a WM_MOVE handler may have destroyed the window. The
    // test compares outer sizes, but WM_SIZE carries the client size.
    if (r = findWindowRecord(window); r && old.Size() != r->rect.Size()) {
        CRect client = clientRectOf(*r);
        deliverWindowMessage(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    }
    return TRUE;
}

BOOL SetWindowTextW(HWND window, LPCWSTR text) {
    if (!IsWindow(window)) return FALSE;
    // A null text is sent as an empty string, so WM_SETTEXT handlers get a readable pointer from
    // this call.
    return static_cast<BOOL>(deliverWindowMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")));
}

int GetWindowTextW(HWND window, LPWSTR buffer, int size) {
    return static_cast<int>(deliverWindowMessage(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND window) { return static_cast<int>(deliverWindowMessage(window, WM_GETTEXTLENGTH, 0, 0)); }

int GetClassNameW(HWND window, LPWSTR buffer, int size) {
    WindowRecord* r = findWindowRecord(window);
    return r ? copyTextToBuffer(r->className, buffer, size) : 0;
}

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
    WindowRecord* r = findWindowRecord(window);
    if (r == nullptr) return 0;
    switch (index) {
    // The cast through LONG keeps the sign: a style with the top bit set, such as WS_POPUP, comes
    // back negative even where LONG_PTR has 64 bits.
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(r->style));
    case GWL_EXSTYLE: return r->exStyle;
    case GWL_ID: return r->id;
    case GWLP_USERDATA: return r->userData;
    default: return 0;
    }
}

// Returns the previous value, so 0 can mean an unknown window, an unsupported index or an old
// value of 0.
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
    WindowRecord* r = findWindowRecord(window);
    if (r == nullptr) return 0;
    LONG_PTR old = GetWindowLongPtrW(window, index);
    switch (index) {
    // Writes the bits directly: changing WS_VISIBLE or WS_DISABLED this way sends none of the
    // messages that ShowWindow and EnableWindow send.
    case GWL_STYLE: r->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: r->exStyle = static_cast<DWORD>(value); break;
    case GWL_ID: r->id = static_cast<UINT>(value); break;
    case GWLP_USERDATA: r->userData = value; break;
    default: return 0;
    }
    return old;
}

BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
    WindowRecord* r = findWindowRecord(window);
    if (r == nullptr) return FALSE;
    // Invalidation is only counted; the rectangle and the erase flag have no effect.
    ++r->invalidateCount;
    return TRUE;
}

BOOL UpdateWindow(HWND window) {
    if (!IsWindow(window)) return FALSE;
    paintWindowTree(window);
    return TRUE;
}

BOOL RedrawWindow(HWND window, const RECT* rect, HRGN, UINT flags) {
    if (window == nullptr) return TRUE;  // the host's main window: nothing drawn headless
    if (!IsWindow(window)) return FALSE;
    // Invalidation comes before painting, so one call with both flags counts the request and then
    // paints.
    if (flags & (RDW_INVALIDATE | RDW_ERASE)) InvalidateRect(window, rect, TRUE);
    if (flags & RDW_UPDATENOW) paintWindowTree(window);
    return TRUE;
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, void (*proc)(HWND, UINT, UINT_PTR, DWORD)) {
    return setWindowTimer(window, id, elapse, proc);
}

BOOL KillTimer(HWND window, UINT_PTR id) { return killWindowTimer(window, id); }

UINT RegisterWindowMessageW(LPCWSTR name) { return name ? registerWindowMessageName(name) : 0; }

// The deepest visible window under a screen point; top-level windows are tried last
// created first.
static HWND childAt(HWND window, POINT screen) {
    WindowRecord* r = findWindowRecord(window);
    if (r == nullptr) return nullptr;
    // Goes through the children from last to first, so where siblings overlap the later one is
    // hit.
    for (auto it = r->children.rbegin(); it != r->children.rend(); ++it) {
        RECT rc;
        if (!IsWindowVisible(*it) || !GetWindowRect(*it, &rc) || !CRect(rc).PtInRect(screen)) continue;
        WindowRecord* c = findWindowRecord(*it);
        // A group box is a sibling of the controls it surrounds, so it is passed over to let the
        // point reach them.
        if (c && c->kind == WindowKind::Button && (c->style & BS_TYPEMASK) == BS_GROUPBOX) continue;
        return childAt(*it, screen);
    }
    return window;
}

HWND WindowFromPoint(POINT point) {
    std::vector<HWND> tops;
    // EnumWindows takes a plain function pointer, so the lambda captures nothing and gets the
    // vector's address through the LPARAM. Collecting first allows the backward walk below.
    EnumWindows([](HWND h, LPARAM p) {
        reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&tops));
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        RECT rc;
        if (IsWindowVisible(*it) && GetWindowRect(*it, &rc) && CRect(rc).PtInRect(point)) return childAt(*it, point);
    }
    return nullptr;
}

// FALSE tells the message loop that the message was not handled, so the loop translates and
// dispatches it itself.
BOOL IsDialogMessageW(HWND, LPMSG) { return FALSE; }
