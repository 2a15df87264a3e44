// Vertical scrolling by whole rows.
#include "mfc/row_scrolling.h"

#include <algorithm>
#include <cstdlib>

#include "mfc/cwnd.h"
#include "mfc/scroll_bars.h"

namespace {

// Keeps a window's first visible row (topIndex) within its list. Bar codes, wheel turns and
// requests to show a row each work out a wanted top row and pass it to scrollRowsTo, which clamps
// it, so the callers may overshoot either end.
constexpr int kWheelDelta = 120;
constexpr int kWheelLines = 3;  // rows a wheel notch scrolls

}  // namespace

// With 20 rows and 5 shown the answer is 15; when all rows fit it is 0.
int lastTopRow(int rows, int shown) { return std::max(0, rows - shown); }

void scrollRowsTo(WindowRecord& w, int top, int rows, int shown) {
    const int clamped = std::clamp(top, 0, lastTopRow(rows, shown));
    // An unchanged top row costs no repaint.
    if (clamped == w.topIndex) return;
    w.topIndex = clamped;
    // No redraw is asked of the bar, as the whole window is invalidated next.
    if (w.scrollBars[SB_VERT].shown) SetScrollPos(w.handle, SB_VERT, w.topIndex, FALSE);
    InvalidateRect(w.handle, nullptr, TRUE);
}

bool scrollRowsByMessage(WindowRecord& w, UINT message, WPARAM wParam, int rows, int shown) {
    const auto to = [&](int top) { scrollRowsTo(w, top, rows, shown); };
    if (message == WM_VSCROLL) {
        const int thumb = static_cast<short>(HIWORD(wParam));
        switch (LOWORD(wParam)) {
        case SB_LINEUP: to(w.topIndex - 1); break;
        case SB_LINEDOWN: to(w.topIndex + 1); break;
        case SB_PAGEUP: to(w.topIndex - shown); break;
        case SB_PAGEDOWN: to(w.topIndex + shown); break;
        case SB_TOP: to(0); break;
        case SB_BOTTOM: to(lastTopRow(rows, shown)); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: to(thumb); break;
        default: break;  // SB_ENDSCROLL
        }
        return true;
    }
    if (message == WM_MOUSEWHEEL) {
        const int delta = static_cast<short>(HIWORD(wParam));
        // A turn smaller than a notch still counts as one: 60 scrolls 3 rows, 240 scrolls 6.
        const int notches = std::max(1, std::abs(delta) / kWheelDelta);
        to(w.topIndex + (delta > 0 ? -1 : 1) * notches * kWheelLines);
        return true;
    }
    return false;
}

void scrollRowIntoView(WindowRecord& w, int index, int rows, int shown) {
    if (index < 0 || index >= rows) return;
    // A row above the view becomes the first, one below it the last: row 12 with 5 shown gives top
    // row 8.
    if (index < w.topIndex) scrollRowsTo(w, index, rows, shown);
    else if (index >= w.topIndex + shown) scrollRowsTo(w, index - shown + 1, rows, shown);
}
