// Scrolling of list views: the rows that show under the header, a vertical scroll bar
// when the rows outgrow the view (none with LVS_NOSCROLL), scrolling by the bar and the
// wheel, and a row scrolled into view.
#include <algorithm>
#include <cstdlib>

#include "mfc/control_procs.h"
#include "mfc/cwnd.h"
#include "mfc/list_ctrl.h"
#include "mfc/row_scrolling.h"
#include "mfc/scroll_bars.h"
#include "mfc/window_system.h"

namespace {

int rowCount(const WindowRecord& w) { return static_cast<int>(w.rows.size()); }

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
    w.topIndex = std::clamp(w.topIndex, 0, lastTopRow(rowCount(w), listViewRowsShown(w)));
    if (needed) SetScrollPos(w.handle, SB_VERT, w.topIndex, FALSE);
}

void listViewEnsureVisible(WindowRecord& w, int index) {
    if (w.kind == WindowKind::ListView) scrollRowIntoView(w, index, rowCount(w), listViewRowsShown(w));
}

bool listViewScrollProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM) {
    return w.kind == WindowKind::ListView && scrollRowsByMessage(w, message, wParam, rowCount(w), listViewRowsShown(w));
}
