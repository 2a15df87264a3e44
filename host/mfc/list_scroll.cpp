// Scrolling of list boxes: the rows that show, a vertical scroll bar (WS_VSCROLL) when
// the items outgrow the box, scrolling by the bar, the wheel and the keys, and the
// selected item scrolled into view.
#include <algorithm>
#include <cstdlib>

#include "mfc/control_procs.h"
#include "mfc/cwnd.h"
#include "mfc/row_scrolling.h"
#include "mfc/scroll_bars.h"
#include "mfc/window_system.h"
#include "mfc/win_styles.h"

namespace {

int itemCount(const WindowRecord& w) { return static_cast<int>(w.items.size()); }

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
    w.topIndex = std::clamp(w.topIndex, 0, lastTopRow(itemCount(w), listVisibleRows(w)));
    if (w.scrollBars[SB_VERT].shown) SetScrollPos(w.handle, SB_VERT, w.topIndex, FALSE);
}

void listEnsureVisible(WindowRecord& w, int index) {
    if (w.kind == WindowKind::ListBox) scrollRowIntoView(w, index, itemCount(w), listVisibleRows(w));
}

bool listScrollProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (w.kind != WindowKind::ListBox) return false;
    const int rows = listVisibleRows(w);
    result = 0;
    switch (message) {
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
        return scrollRowsByMessage(w, message, wParam, itemCount(w), rows);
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
