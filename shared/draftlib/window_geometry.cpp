// Client sizes and relative positions of windows and dialog items.
#include "draftlib/window_geometry.h"

#include "mfc/win_geometry.h"

namespace {

CWnd* itemOf(CWnd* dialog, int itemId) {
    if (!dialog || !dialog->GetSafeHwnd()) return nullptr;
    CWnd* item = dialog->GetDlgItem(itemId);
    return item && item->GetSafeHwnd() ? item : nullptr;
}

CRect clientRect(CWnd* window) {
    CRect rect;
    if (window && window->GetSafeHwnd()) window->GetClientRect(&rect);
    return rect;
}

CRect windowRect(CWnd* window) {
    CRect rect;
    if (window && window->GetSafeHwnd()) window->GetWindowRect(&rect);
    return rect;
}

// The window's top-left corner in its parent's client coordinates.
CPoint cornerInParent(CWnd* window) {
    CRect rect = windowRect(window);
    CPoint corner(rect.left, rect.top);
    CWnd* parent = window && window->GetSafeHwnd() ? window->GetParent() : nullptr;
    if (parent && parent->GetSafeHwnd()) parent->ScreenToClient(&corner);
    return corner;
}

}  // namespace

int GetItemClientWidth(CWnd* dialog, int itemId) { return clientRect(itemOf(dialog, itemId)).Width(); }

int GetItemClientHeight(CWnd* dialog, int itemId) { return clientRect(itemOf(dialog, itemId)).Height(); }

int GetItemLeftInWindow(CWnd* dialog, int itemId) {
    CWnd* item = itemOf(dialog, itemId);
    return item ? windowRect(item).left - windowRect(dialog).left : 0;
}

int GetItemTopInWindow(CWnd* dialog, int itemId) {
    CWnd* item = itemOf(dialog, itemId);
    return item ? windowRect(item).top - windowRect(dialog).top : 0;
}

int GetClientWidth(CWnd* window) { return clientRect(window).Width(); }

int GetClientHeight(CWnd* window) { return clientRect(window).Height(); }

int GetLeftInParent(CWnd* window) { return cornerInParent(window).x; }

int GetTopInParent(CWnd* window) { return cornerInParent(window).y; }

void EnableWindowIfAny(HWND window) {
    if (window) ::EnableWindow(window, TRUE);
}
