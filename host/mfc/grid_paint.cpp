// Painting of the grid control: fixed cells in the button face colour with a raised
// edge, other cells in the window colour, grey grid lines, each cell's text in its
// format and colour with a two-pixel margin, and the focus cell framed; cells scrolled
// under the fixed ones are covered by them.
#include "mfc/grid_ctrl.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "mfc/gdi_api.h"
#include "win/system_metrics.h"

namespace {
constexpr COLORREF kGridLineColour = RGB(192, 192, 192);
constexpr int kTextMargin = 2;

COLORREF OrDefault(COLORREF colour, COLORREF fallback) { return colour == CLR_DEFAULT ? fallback : colour; }
}  // namespace

BOOL CGridCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CGridCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    CFont* oldFont = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
    // The scrolled cells first, then the fixed rows and columns over them, the cells fixed
    // both ways last.
    // Only the rows that show are looked at: the fixed ones and the scrolled ones from the
    // first whose bottom lies below the fixed rows to the last whose top lies in the window.
    const int rows = GetRowCount();
    int firstScrolled = m_fixedRows;
    {
        int low = m_fixedRows, high = rows;  // the first row whose bottom shows
        const int shownFrom = m_scrolled.y + FixedHeight();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (RowTop(middle + 1) <= shownFrom) low = middle + 1;
            else high = middle;
        }
        firstScrolled = low;
    }
    for (int fixedWays = 0; fixedWays < 3; ++fixedWays) {
        for (int r = 0; r < rows; ++r) {
            if (r >= m_fixedRows && r < firstScrolled) r = firstScrolled;
            if (r >= m_fixedRows && RowTop(r) - m_scrolled.y >= client.bottom) break;
            for (int c = 0; c < GetColumnCount(); ++c) {
                if ((r < m_fixedRows) + (c < m_fixedColumns) != fixedWays) continue;
                CRect rect;
                GetCellRect(r, c, &rect);
                if (rect.right <= 0 || rect.bottom <= 0 || rect.left >= client.right || rect.top >= client.bottom) continue;
                PaintCell(dc, r, c, rect);
            }
        }
    }
    if (oldFont) dc.SelectObject(oldFont);
}

void CGridCtrl::PaintCell(CDC& dc, int row, int column, const CRect& rect) const {
    const CGridCell* cell = GetCell(row, column);
    bool fixed = IsCellFixed(row, column);
    dc.FillSolidRect(&rect, OrDefault(cell->bkColour, GetSysColor(fixed ? COLOR_BTNFACE : COLOR_WINDOW)));
    if (fixed) {
        dc.Draw3dRect(&rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    } else {
        CPen line(PS_SOLID, 1, kGridLineColour);
        CPen* oldPen = dc.SelectObject(&line);
        dc.MoveTo(rect.left, rect.bottom - 1);
        dc.LineTo(rect.right - 1, rect.bottom - 1);
        dc.LineTo(rect.right - 1, rect.top - 1);
        dc.SelectObject(oldPen);
    }
    CFont cellFont;
    CFont* oldFont = nullptr;
    if (cell->hasFont && cellFont.CreateFontIndirect(&cell->font)) oldFont = dc.SelectObject(&cellFont);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(OrDefault(cell->fgColour, GetSysColor(COLOR_WINDOWTEXT)));
    CRect textRect = rect;
    textRect.DeflateRect(kTextMargin, 0);
    int imageWidth = 0, imageHeight = 0;
    if (m_images && cell->image >= 0 && cell->image < m_images->GetImageCount()) {
        m_images->GetIconSize(&imageWidth, &imageHeight);
        const int x = cell->text.IsEmpty() ? rect.CenterPoint().x - imageWidth / 2 : textRect.left;
        m_images->Draw(&dc, cell->image, CPoint(x, rect.CenterPoint().y - imageHeight / 2), ILD_TRANSPARENT);
        textRect.left += imageWidth + kTextMargin;
    }
    dc.DrawText(cell->text, &textRect, cell->format);
    if (oldFont) dc.SelectObject(oldFont);
    if (CCellID(row, column) == m_focus) {
        CPen frame(PS_SOLID, 2, GetSysColor(COLOR_WINDOWTEXT));
        CPen* oldPen = dc.SelectObject(&frame);
        CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(rect.left + 1, rect.top + 1, rect.right, rect.bottom);
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
    }
}

BOOL CGridCtrl::AutoSizeColumn(int column) {
    if (column < 0 || column >= GetColumnCount()) return FALSE;
    CClientDC dc(this);
    CFont* oldFont = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
    // Each text is measured once: a column repeats many (a quantity, a material).
    int widest = 0;
    std::unordered_set<std::wstring_view> measured;
    for (int r = 0; r < GetRowCount(); ++r) {
        const CString& text = GetCell(r, column)->text;
        if (text.IsEmpty() ||
            !measured.emplace(text.GetString(), static_cast<size_t>(text.GetLength())).second)
            continue;
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(text).cx));
    }
    if (oldFont) dc.SelectObject(oldFont);
    SetColumnWidth(column, widest + 4 * kTextMargin);
    return TRUE;
}

void CGridCtrl::AutoSizeColumns() {
    for (int c = 0; c < GetColumnCount(); ++c) AutoSizeColumn(c);
}
