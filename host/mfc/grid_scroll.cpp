// Scrolling of the grid control: its scroll bars as the content needs them, scrolling by
// the bars, the wheel and the keys, and a cell scrolled into view.
#include <algorithm>
#include <numeric>

#include "mfc/grid_ctrl.h"
#include "mfc/scroll_bars.h"
#include "mfc/window_system.h"

namespace {

// Keeps m_scrolled, the pixel offset of the cells that scroll, in step with the window's two
// scroll bars. The offset counts from the end of the fixed cells, so 0 puts the first scrolling
// cell right beside them. Bar messages and the wheel pass through Scroll, which turns a code into
// a position, and then ScrollTo, which lets the bar limit it and repaints; EnsureVisible goes to
// ScrollTo directly. A change of size or layout goes through ResetScrollBars, which may also pull
// the offset back.
constexpr int kWheelDelta = 120;
constexpr int kWheelLines = 3;  // rows a wheel notch scrolls

// Adds the sizes in the half-open range [from, to), which must lie within the vector: {20, 30, 40}
// from 1 to 3 gives 70.
int SumOf(const std::vector<int>& sizes, size_t from, size_t to) {
    return std::accumulate(sizes.begin() + static_cast<std::ptrdiff_t>(from), sizes.begin() + static_cast<std::ptrdiff_t>(to), 0);
}

// A window without a record counts as having no bar, so callers need no check of their own.
bool BarShown(HWND window, int bar) {
    const WindowRecord* w = findWindowRecord(window);
    return w != nullptr && w->scrollBars[bar].shown;
}

}  // namespace

int CGridCtrl::FixedWidth() const { return SumOf(m_columnWidths, 0, static_cast<size_t>(m_fixedColumns)); }

int CGridCtrl::FixedHeight() const { return RowTop(m_fixedRows); }

// The bars come first because resetting them can change m_scrolled, which the repaint then uses.
void CGridCtrl::LayoutChanged() {
    ResetScrollBars();
    Invalidate();
}

void CGridCtrl::OnSize(UINT, int, int) { ResetScrollBars(); }

void CGridCtrl::ResetScrollBars() {
    if (m_hWnd == nullptr || !::IsWindow(m_hWnd)) return;
    // The room the grid has without bars, and what its cells need.
    CRect client;
    GetClientRect(&client);
    // Adding back a bar that shows now makes the decision below independent of the present bars;
    // otherwise a bar could keep itself needed.
    const int width = client.Width() + (BarShown(m_hWnd, SB_VERT) ? kScrollBarSize : 0);
    const int height = client.Height() + (BarShown(m_hWnd, SB_HORZ) ? kScrollBarSize : 0);
    const int contentWidth = SumOf(m_columnWidths, 0, m_columnWidths.size());
    const int contentHeight = RowTop(GetRowCount());
    const bool mayScrollAcross = m_scrollBarMode != SB_VERT;
    bool vertical = contentHeight > height;
    // Each bar takes room from the other direction. With a height of 200, content of 195 and bars
    // of, say, 17 pixels, no vertical bar is needed until a horizontal one leaves 183. No third
    // pass is needed, since the vertical bar is only added late when the horizontal one is already
    // on.
    const bool horizontal = mayScrollAcross && contentWidth > width - (vertical ? kScrollBarSize : 0);
    if (horizontal && !vertical) vertical = contentHeight > height - kScrollBarSize;
    // Called only on a change: OnSize leads back to this method, so needless calls could repeat if
    // showing a bar resizes the client area.
    if (vertical != BarShown(m_hWnd, SB_VERT)) ::ShowScrollBar(m_hWnd, SB_VERT, vertical);
    if (horizontal != BarShown(m_hWnd, SB_HORZ)) ::ShowScrollBar(m_hWnd, SB_HORZ, horizontal);

    // Each bar ranges over the cells that scroll, a page being the part that shows.
    GetClientRect(&client);
    // The range is inclusive, hence the minus one: 500 pixels of scrolling cells with 200 showing
    // give a maximum of 499, a page of 200 and a last position of 300. The position the bar
    // accepts is written back to the offset, so shrunken content can't leave the grid scrolled
    // past its end.
    auto setBar = [this](int bar, bool shown, int scrolling, int showing, LONG& scrolled) {
        SCROLLINFO info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = shown ? std::max(scrolling - 1, 0) : 0;
        info.nPage = shown ? static_cast<UINT>(std::max(showing, 1)) : 0;
        info.nPos = shown ? scrolled : 0;
        scrolled = ::SetScrollInfo(m_hWnd, bar, &info, FALSE);
    };
    setBar(SB_VERT, vertical, contentHeight - FixedHeight(), client.Height() - FixedHeight(), m_scrolled.y);
    setBar(SB_HORZ, horizontal, contentWidth - FixedWidth(), client.Width() - FixedWidth(), m_scrolled.x);
}

void CGridCtrl::ScrollTo(int bar, int position) {
    if (m_hWnd == nullptr || !BarShown(m_hWnd, bar)) return;
    ::SetScrollPos(m_hWnd, bar, position, FALSE);
    // Reading the position back gives the one the bar accepted, so callers may pass positions
    // outside the range. An unchanged position ends neither the edit nor causes a repaint.
    const int now = ::GetScrollPos(m_hWnd, bar);
    LONG& scrolled = bar == SB_VERT ? m_scrolled.y : m_scrolled.x;
    if (now == scrolled) return;
    EndEditing();  // the editor would stay where the cell was
    scrolled = now;
    Invalidate();
}

void CGridCtrl::Scroll(int bar, UINT code, int thumb) {
    if (m_hWnd == nullptr || !BarShown(m_hWnd, bar)) return;
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(m_hWnd, bar, &info);
    const std::vector<int>& sizes = bar == SB_VERT ? m_rowHeights : m_columnWidths;
    const size_t first = static_cast<size_t>(bar == SB_VERT ? m_fixedRows : m_fixedColumns);
    int position = info.nPos;
    switch (code) {
    // With rows of 20, 20 and 30, both position 20 and position 25 go to 40. If no edge lies
    // beyond, the position stays.
    case SB_LINEDOWN: {  // to the start of the next row (column)
        int edge = 0;
        for (size_t i = first; i < sizes.size(); ++i) {
            edge += sizes[i];
            if (edge > info.nPos) {
                position = edge;
                break;
            }
        }
        break;
    }
    // With the same rows, 40 goes to 20, and so does 25: a partly hidden row is first brought
    // fully into view.
    case SB_LINEUP: {  // to the start of the row (column) before
        int edge = 0;
        position = 0;
        for (size_t i = first; i < sizes.size() && edge < info.nPos; ++i) {
            position = edge;
            edge += sizes[i];
        }
        break;
    }
    // Paging may overshoot, and SB_BOTTOM's nMax lies beyond the last page's start; ScrollTo
    // settles both.
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = thumb; break;
    default: return;  // SB_ENDSCROLL
    }
    ScrollTo(bar, position);
}

void CGridCtrl::OnVScroll(UINT code, UINT position, CScrollBar*) { Scroll(SB_VERT, code, static_cast<int>(position)); }

void CGridCtrl::OnHScroll(UINT code, UINT position, CScrollBar*) { Scroll(SB_HORZ, code, static_cast<int>(position)); }

BOOL CGridCtrl::OnMouseWheel(UINT, short delta, CPoint) {
    // A delta below one notch still counts as one, and a remainder is dropped: 40 and 180 both
    // scroll three rows, -240 scrolls six down.
    const int notches = std::max(1, std::abs(delta) / kWheelDelta);
    for (int i = 0; i < notches * kWheelLines; ++i) Scroll(SB_VERT, delta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    return TRUE;
}

BOOL CGridCtrl::EnsureVisible(int row, int column) {
    if (!IsValid(row, column) || m_hWnd == nullptr) return FALSE;
    CRect client;
    GetClientRect(&client);
    // The cell's extent among the cells that scroll, and the part of them that shows.
    auto bring = [this](int bar, const std::vector<int>& sizes, int fixed, int index, int showing, int scrolled) {
        // A fixed cell doesn't scroll in this direction, so there is nothing to bring.
        if (index < fixed) return;
        const int start = SumOf(sizes, static_cast<size_t>(fixed), static_cast<size_t>(index));
        const int end = start + sizes[static_cast<size_t>(index)];
        int position = scrolled;
        // The start is tested last so that it wins for a cell larger than the view. With 100
        // showing from 0, a cell at 120 to 150 gives 50; one at 120 to 270 gives 170 first, then
        // 120.
        if (end > position + showing) position = end - showing;
        if (start < position) position = start;
        ScrollTo(bar, position);
    };
    bring(SB_VERT, m_rowHeights, m_fixedRows, row, client.Height() - FixedHeight(), m_scrolled.y);
    bring(SB_HORZ, m_columnWidths, m_fixedColumns, column, client.Width() - FixedWidth(), m_scrolled.x);
    return TRUE;
}

CCellID CGridCtrl::GetTopleftNonFixedCell() const {
    CCellID cell(m_fixedRows, m_fixedColumns);
    // Skips rows scrolled out entirely; a partly hidden row still counts. With rows of 20 and an
    // offset of 30, the second scrolling row is the answer.
    for (int edge = 0; cell.row < GetRowCount() - 1 && edge + GetRowHeight(cell.row) <= m_scrolled.y; ++cell.row)
        edge += GetRowHeight(cell.row);
    for (int edge = 0; cell.col < GetColumnCount() - 1 && edge + GetColumnWidth(cell.col) <= m_scrolled.x; ++cell.col)
        edge += GetColumnWidth(cell.col);
    return IsValid(cell) ? cell : CCellID();
}

// The arrow keys move the focus cell by one, Page Up and Page Down by the rows that show,
// Home and End to the first and last column; the cell is scrolled into view.
void CGridCtrl::OnKeyDown(UINT key, UINT, UINT) {
    const int firstRow = m_fixedRows, lastRow = GetRowCount() - 1;
    const int firstColumn = m_fixedColumns, lastColumn = GetColumnCount() - 1;
    if (firstRow > lastRow || firstColumn > lastColumn) return;
    CCellID cell = m_focus.IsValid() ? m_focus : CCellID(firstRow, firstColumn);
    CRect client;
    GetClientRect(&client);
    // The page is estimated from the current row's height; both minimums guard against a zero
    // height and a view smaller than one row.
    const int rowsShown = std::max(1, (client.Height() - FixedHeight()) / std::max(1, GetRowHeight(cell.row)));
    switch (key) {
    case VK_DOWN: ++cell.row; break;
    case VK_UP: --cell.row; break;
    case VK_RIGHT: ++cell.col; break;
    case VK_LEFT: --cell.col; break;
    case VK_NEXT: cell.row += rowsShown; break;
    case VK_PRIOR: cell.row -= rowsShown; break;
    case VK_HOME: cell.col = firstColumn; break;
    case VK_END: cell.col = lastColumn; break;
    default: Default(); return;
    }
    // Without a focus cell, the first navigation key only sets it on the first scrolling cell; the
    // move worked out above is dropped.
    if (!m_focus.IsValid()) cell = CCellID(firstRow, firstColumn);
    SetFocusCell(std::clamp(cell.row, firstRow, lastRow), std::clamp(cell.col, firstColumn, lastColumn));
}
