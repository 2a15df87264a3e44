// The multi-column combo: rows, sizes and owner drawing.
#include "cogsheet/controls/multi_column_combo.h"

#include "cogsheet/controls/column_cells.h"
#include "mfc/cdc.h"
#include "mfc/win_messages.h"
#include "win/system_metrics.h"

namespace {

// The base combo holds one shown cell per item while m_rows holds the whole row, and DrawItem
// looks the row up by item index, so both must keep the same order and length. SetColumnCount
// comes first, because it empties the widths, formats and rows; widths and formats follow, then
// the rows. The texts are split again whenever cells are needed, so no split result has to be kept
// up to date.
constexpr UINT kCellFlags = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_NOPREFIX;

}  // namespace

CMultiColumnComboBox::CMultiColumnComboBox() { m_separatorPen.CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DLIGHT)); }

void CMultiColumnComboBox::ResetContent() {
    CComboBox::ResetContent();
    m_rows.RemoveAll();
}

void CMultiColumnComboBox::SetColumnCount(int count, int shownColumn) {
    m_columnCount = count;
    m_shownColumn = shownColumn;
    m_widths.Empty();
    m_formats.Empty();
    m_rows.RemoveAll();
}

void CMultiColumnComboBox::SetColumnWidths(const CString& widths) {
    m_widths = widths;
    CStringArray cells;
    SplitColumnCells(widths, cells);
    // With "70,80,0" and three columns this gives 70 + 80 = 150; the 0 adds nothing.
    int dropWidth = cells.GetSize() > 0 ? LeadingCellNumber(cells[0]) : 0;
    for (int c = 1; c < m_columnCount && c < cells.GetSize(); ++c)
        if (LeadingCellNumber(cells[c]) > 0) dropWidth += LeadingCellNumber(cells[c]);
    SetDroppedWidth(static_cast<UINT>(dropWidth));
    CClientDC dc(this);
    // Index -1 addresses the selection field, not the items of the list.
    SetItemHeight(-1, static_cast<UINT>(dc.GetTextExtent(CString(L" ")).cy - 1));
}

void CMultiColumnComboBox::AddRow(const CString& row) {
    m_rows.Add(row);
    if (m_shownColumn >= m_columnCount) return;
    CStringArray cells;
    SplitColumnCells(row, cells);
    // A row too short for the shown column still adds an item, an empty one, which keeps item and
    // row indexes equal.
    AddString(m_shownColumn < cells.GetSize() ? cells[m_shownColumn] : CString());
}

// A format is a decimal number joined to the draw flags; a name in its place reads as 0, which
// means left-aligned text.
UINT CMultiColumnComboBox::ColumnFormat(int column) const {
    if (m_formats.IsEmpty()) return 0;
    CStringArray cells;
    SplitColumnCells(m_formats, cells);
    return column < cells.GetSize() ? static_cast<UINT>(LeadingCellNumber(cells[column])) : 0;
}

void CMultiColumnComboBox::DrawItem(LPDRAWITEMSTRUCT item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    const bool highlighted = (item->itemState & ODS_SELECTED) || item->itemAction == ODA_FOCUS;
    const bool enabled = IsWindowEnabled();
    dc->SetTextColor(GetSysColor(highlighted && enabled ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const COLORREF background =
        !enabled ? GetSysColor(COLOR_BTNFACE) : GetSysColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    CRect rect(item->rcItem);
    dc->FillSolidRect(&rect, background);
    dc->SetBkMode(TRANSPARENT);
    if (highlighted) dc->DrawFocusRect(&rect);
    // Without an item itemID is -1 stored unsigned, which the cast makes negative again;
    // background and focus frame are drawn by then, and no row is looked up.
    if (static_cast<int>(item->itemID) < 0 || static_cast<INT_PTR>(item->itemID) >= m_rows.GetSize()) return;
    CStringArray cells;
    SplitColumnCells(m_rows[item->itemID], cells);
    // The selection field gets one cell across its whole rectangle; without the return below every
    // column would be drawn into it.
    if (item->itemState & ODS_COMBOBOXEDIT) {
        const CString shown = m_shownColumn < cells.GetSize() ? cells[m_shownColumn] : CString();
        dc->DrawText(shown, -1, &rect, kCellFlags | ColumnFormat(m_shownColumn));
        return;
    }
    // The previous pen goes back at the end, since the context is the caller's and must not keep a
    // pen owned by this object.
    CPen* previous = dc->SelectObject(&m_separatorPen);
    if (!highlighted) {
        dc->MoveTo(rect.left, rect.bottom - 1);
        dc->LineTo(rect.right, rect.bottom - 1);
    }
    CStringArray widths;
    SplitColumnCells(m_widths, widths);
    int x = rect.left + 2;
    for (int c = 0; c < m_columnCount && c < cells.GetSize(); ++c) {
        const int width = c < widths.GetSize() ? LeadingCellNumber(widths[c]) : 0;
        if (!highlighted && (c >= 2 || (c == 1 && !cells[0].IsEmpty()))) {
            // With widths 70 and 80 and rect.left 0, x is 2 for column 0 and 72 for column 1: the
            // line stands at 67 and the text runs from 73 to 152.
            dc->MoveTo(x - 5, rect.top);
            dc->LineTo(x - 5, rect.bottom);
        }
        CRect cell(x + 1, rect.top, x + width, rect.bottom);
        dc->DrawText(cells[c], -1, &cell, kCellFlags | ColumnFormat(c));
        x += width;
    }
    dc->SelectObject(previous);
}
