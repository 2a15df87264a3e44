// Scrolling of list views: the rows that show under the header, a vertical scroll bar
// when the rows outgrow the view (none with LVS_NOSCROLL), scrolling by the bar and the
// wheel, and a row scrolled into view.
#include <algorithm>
#include <cstdlib>

#include "mfc/control_procs.h"
#include "mfc/cwnd.h"
#include "mfc/list_ctrl.h"
#include "mfc/scroll_bars.h"
#include "mfc/window_system.h"

namespace {

constexpr int kWheelDelta = 120;
constexpr int kWheelLines = 3;  // rows a wheel notch scrolls

int rowCount(const WindowRecord& w) { return static_cast<int>(w.rows.size()); }

int lastTopIndex(const WindowRecord& w) { return std::max(0, rowCount(w) - listViewRowsShown(w)); }

void scrollTo(WindowRecord& w, int top) {
    const int clamped = std::clamp(top, 0, lastTopIndex(w));
    if (clamped == w.topIndex) return;
    w.topIndex = clamped;
    if (w.scrollBars[SB_VERT].shown) SetScrollPos(w.handle, SB_VERT, w.topIndex, FALSE);
    InvalidateRect(w.handle, nullptr, TRUE);
}

}  // namespace

int listViewHeaderHeight(const WindowRecord& w) {
    return (w.style & LVS_TYPEMASK) == LVS_REPORT && !(w.style & LVS_NOCOLUMNHEADER) ? kListViewHeaderHeight : 0;
}

int listViewRowsShown(const WindowRecord& w) {
    return std::max(1, (clientRectOf(w).Height() - listViewHeaderHeight(w)) / kListViewRowHeight);
}

void listViewScrollToFit(WindowRecord& w) {
    if (w.kind != WindowKind::ListView) return;
    const bool needed = !(w.style & LVS_NOSCROLL) && rowCount(w) > listViewRowsShown(w);
    if (needed != w.scrollBars[SB_VERT].shown) ShowScrollBar(w.handle, SB_VERT, needed);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = needed ? rowCount(w) - 1 : 0;
    info.nPage = needed ? static_cast<UINT>(listViewRowsShown(w)) : 0;
    SetScrollInfo(w.handle, SB_VERT, &info, FALSE);
    w.topIndex = std::clamp(w.topIndex, 0, lastTopIndex(w));
    if (needed) SetScrollPos(w.handle, SB_VERT, w.topIndex, FALSE);
}

void listViewEnsureVisible(WindowRecord& w, int index) {
    if (w.kind != WindowKind::ListView || index < 0 || index >= rowCount(w)) return;
    const int rows = listViewRowsShown(w);
    if (index < w.topIndex) scrollTo(w, index);
    else if (index >= w.topIndex + rows) scrollTo(w, index - rows + 1);
}

bool listViewScrollProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM) {
    if (w.kind != WindowKind::ListView) return false;
    const int rows = listViewRowsShown(w);
    if (message == WM_VSCROLL) {
        const int thumb = static_cast<short>(HIWORD(wParam));
        switch (LOWORD(wParam)) {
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
    if (message == WM_MOUSEWHEEL) {
        const int delta = static_cast<short>(HIWORD(wParam));
        const int notches = std::max(1, std::abs(delta) / kWheelDelta);
        scrollTo(w, w.topIndex + (delta > 0 ? -1 : 1) * notches * kWheelLines);
        return true;
    }
    return false;
}
