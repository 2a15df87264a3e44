// Scrolling of list boxes: the rows that show, a vertical scroll bar (WS_VSCROLL) when
// the items outgrow the box, scrolling by the bar, the wheel and the keys, and the
// selected item scrolled into view.
#include <algorithm>
#include <cstdlib>

#include "mfc/control_procs.h"
#include "mfc/cwnd.h"
#include "mfc/scroll_bars.h"
#include "mfc/window_system.h"
#include "mfc/win_styles.h"

namespace {

constexpr int kWheelDelta = 120;
constexpr int kWheelLines = 3;  // rows a wheel notch scrolls

int itemCount(const WindowRecord& w) { return static_cast<int>(w.items.size()); }

// The highest first row that still fills the box.
int lastTopIndex(const WindowRecord& w) { return std::max(0, itemCount(w) - listVisibleRows(w)); }

void scrollTo(WindowRecord& w, int top) {
    const int clamped = std::clamp(top, 0, lastTopIndex(w));
    if (clamped == w.topIndex) return;
    w.topIndex = clamped;
    if (w.scrollBars[SB_VERT].shown) SetScrollPos(w.handle, SB_VERT, w.topIndex, FALSE);
    InvalidateRect(w.handle, nullptr, TRUE);
}

bool isMultiSelect(const WindowRecord& w) { return w.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }

}  // namespace

int listVisibleRows(const WindowRecord& w) {
    const int rowHeight = std::max(w.itemHeight, kListRowMinimumHeight);
    return std::max(1, (w.rect.Height() - 2) / rowHeight);
}

void listScrollToFit(WindowRecord& w) {
    if (w.kind != WindowKind::ListBox) return;
    const int count = itemCount(w);
    const int rows = listVisibleRows(w);
    if (w.style & WS_VSCROLL) {
        const bool needed = count > rows;
        const bool shown = needed || (w.style & LBS_DISABLENOSCROLL);
        if (shown != w.scrollBars[SB_VERT].shown) ShowScrollBar(w.handle, SB_VERT, shown);
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMax = needed ? count - 1 : 0;
        info.nPage = needed ? static_cast<UINT>(rows) : 0;
        SetScrollInfo(w.handle, SB_VERT, &info, FALSE);
    }
    w.topIndex = std::clamp(w.topIndex, 0, lastTopIndex(w));
    if (w.scrollBars[SB_VERT].shown) SetScrollPos(w.handle, SB_VERT, w.topIndex, FALSE);
}

void listEnsureVisible(WindowRecord& w, int index) {
    if (w.kind != WindowKind::ListBox || index < 0 || index >= itemCount(w)) return;
    const int rows = listVisibleRows(w);
    if (index < w.topIndex) scrollTo(w, index);
    else if (index >= w.topIndex + rows) scrollTo(w, index - rows + 1);
}

bool listScrollProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (w.kind != WindowKind::ListBox) return false;
    const int rows = listVisibleRows(w);
    result = 0;
    switch (message) {
    case WM_VSCROLL: {
        const int code = LOWORD(wParam);
        const int thumb = static_cast<short>(HIWORD(wParam));
        switch (code) {
        case SB_LINEUP: scrollTo(w, w.topIndex - 1); break;
        case SB_LINEDOWN: scrollTo(w, w.topIndex + 1); break;
        case SB_PAGEUP: scrollTo(w, w.topIndex - rows); break;
        case SB_PAGEDOWN: scrollTo(w, w.topIndex + rows); break;
        case SB_TOP: scrollTo(w, 0); break;
        case SB_BOTTOM: scrollTo(w, lastTopIndex(w)); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: scrollTo(w, thumb); break;
        default: break;  // SB_ENDSCROLL
        }
        return true;
    }
    case WM_MOUSEWHEEL: {
        const int delta = static_cast<short>(HIWORD(wParam));
        const int notches = std::max(1, std::abs(delta) / kWheelDelta);
        scrollTo(w, w.topIndex + (delta > 0 ? -1 : 1) * notches * kWheelLines);
        return true;
    }
    case WM_KEYDOWN: {
        // The keys move the selection (the caret of a list of several selections) and
        // scroll it into view, as a click on the item would notify.
        const int count = itemCount(w);
        if (count == 0) return true;
        const int from = std::max(w.curSel, 0);
        int to = w.curSel;
        switch (wParam) {
        case VK_UP: to = w.curSel < 0 ? 0 : from - 1; break;
        case VK_DOWN: to = w.curSel < 0 ? 0 : from + 1; break;
        case VK_PRIOR: to = from - (rows - 1); break;
        case VK_NEXT: to = from + (rows - 1); break;
        case VK_HOME: to = 0; break;
        case VK_END: to = count - 1; break;
        default: return false;
        }
        to = std::clamp(to, 0, count - 1);
        if (to != w.curSel) {
            if (isMultiSelect(w)) {
                w.curSel = to;  // the caret moves; the marks stay
                InvalidateRect(w.handle, nullptr, TRUE);
            } else {
                userPickListItem(w, to);
            }
        }
        listEnsureVisible(w, to);
        return true;
    }
    default:
        return false;
    }
}
