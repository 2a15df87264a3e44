// The grid control's rows, columns, cells, focus cell and in-place editing.
#include "mfc/grid_ctrl.h"

#include <algorithm>
#include <numeric>

#include "mfc/window_system.h"

namespace {
// Rows added by SetRowCount or InsertRow start at this height; rows already there keep their own.
constexpr int kDefaultRowHeight = 20;
constexpr int kDefaultColumnWidth = 64;
}  // namespace

// The two ON_NOTIFY entries match the child's id, so an in-place editor has to be created with
// IDC_INPLACE_CONTROL for its notifications to arrive here.
BEGIN_MESSAGE_MAP(CGridCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_INPLACE_CONTROL, &CGridCtrl::OnEndInPlaceEdit)
    ON_NOTIFY(GVN_EDITDBLCLK, IDC_INPLACE_CONTROL, &CGridCtrl::OnInPlaceEditDblClk)
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CGridCtrl::CGridCtrl(int rows, int columns, int fixedRows, int fixedColumns) {
    // Fixed counts larger than the plain counts win: with 2 rows and 3 fixed rows,
    // SetFixedRowCount grows the grid to 3 rows.
    SetRowCount(rows);
    SetColumnCount(columns);
    SetFixedRowCount(fixedRows);
    SetFixedColumnCount(fixedColumns);
}

CGridCtrl::~CGridCtrl() {
    if (m_hWnd) DestroyWindow();
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
    if (!CWnd::Create(GRIDCTRL_CLASSNAME, L"", style, rect, parent, id)) return FALSE;
    // The constructor has already laid out rows and columns by now, before there was a window to
    // show scroll bars on.
    ResetScrollBars();
    return TRUE;
}

BOOL CGridCtrl::SetRowCount(int rows) {
    if (rows < 0) return FALSE;
    // An open editor is closed while its row and column still name the same cell, because
    // OnEndInPlaceEdit stores the text by those numbers.
    EndEditing();
    // Tops up to the smaller of the two counts still hold. Going from 10 rows to 4 keeps the tops
    // of rows 0 to 3, and entry 4 as the new total height.
    RowsChangedFrom(std::min(rows, GetRowCount()));
    m_rowHeights.resize(static_cast<size_t>(rows), kDefaultRowHeight);
    // Only added rows take the empty row given here. It is as long as m_columnWidths, which keeps
    // the rule that each row has one cell per column.
    m_cells.resize(static_cast<size_t>(rows), std::vector<CGridCell>(m_columnWidths.size()));
    m_fixedRows = std::min(m_fixedRows, rows);
    // The focus is dropped without GVN_SELCHANGED; the parent hears of focus changes only through
    // SetFocusCell.
    if (m_focus.row >= rows) m_focus = CCellID();
    LayoutChanged();
    return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int columns) {
    if (columns < 0) return FALSE;
    EndEditing();
    m_columnWidths.resize(static_cast<size_t>(columns), kDefaultColumnWidth);
    // Cells beyond the new count are lost, and added ones are default cells, so the rows stay as
    // long as m_columnWidths.
    for (auto& row : m_cells) row.resize(static_cast<size_t>(columns));
    m_fixedColumns = std::min(m_fixedColumns, columns);
    if (m_focus.col >= columns) m_focus = CCellID();
    LayoutChanged();
    return TRUE;
}

BOOL CGridCtrl::SetFixedRowCount(int fixedRows) {
    if (fixedRows < 0) return FALSE;
    // The grid grows rather than refusing, so the fixed rows never outnumber the rows. Asking for
    // 3 fixed rows in a 1-row grid adds two.
    if (fixedRows > GetRowCount()) SetRowCount(fixedRows);
    m_fixedRows = fixedRows;
    LayoutChanged();
    return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int fixedColumns) {
    if (fixedColumns < 0) return FALSE;
    if (fixedColumns > GetColumnCount()) SetColumnCount(fixedColumns);
    m_fixedColumns = fixedColumns;
    LayoutChanged();
    return TRUE;
}

int CGridCtrl::InsertColumn(LPCTSTR heading, UINT format, int column) {
    EndEditing();
    // The heading goes into row 0, made when the grid has no row yet.
    if (GetRowCount() == 0) SetRowCount(1);
    int count = GetColumnCount();
    // An index out of range means append: with 3 columns, both -1 and 9 become 3. The caller has
    // to use the returned index, not the one it passed.
    if (column < 0 || column > count) column = count;
    m_columnWidths.insert(m_columnWidths.begin() + column, kDefaultColumnWidth);
    for (auto& row : m_cells) row.insert(row.begin() + column, CGridCell());
    CGridCell& head = m_cells[0][static_cast<size_t>(column)];
    head.text = heading ? heading : L"";
    head.format = format;
    // The focus stays on the same cell, not the same number: focus in column 2 moves to 3 when a
    // column goes in at 2. An unset focus is negative and so is never moved.
    if (m_focus.col >= column) ++m_focus.col;
    LayoutChanged();
    return column;
}

int CGridCtrl::InsertRow(LPCTSTR heading, int row) {
    EndEditing();
    int count = GetRowCount();
    if (row < 0 || row > count) row = count;
    // The new row takes over the top of the row it pushes down, so only the tops after it have to
    // be worked out again.
    RowsChangedFrom(row);
    m_rowHeights.insert(m_rowHeights.begin() + row, kDefaultRowHeight);
    // In a grid without columns the new row has no cells, and the heading is dropped.
    auto at = m_cells.insert(m_cells.begin() + row, std::vector<CGridCell>(m_columnWidths.size()));
    // The heading goes into column 0.
    if (!at->empty()) at->front().text = heading ? heading : L"";
    if (m_focus.row >= row) ++m_focus.row;
    LayoutChanged();
    return row;
}

BOOL CGridCtrl::DeleteRow(int row) {
    // A bad index is refused before EndEditing, so a failed call leaves an open editor alone.
    if (row < 0 || row >= GetRowCount()) return FALSE;
    EndEditing();
    RowsChangedFrom(row);
    m_rowHeights.erase(m_rowHeights.begin() + row);
    m_cells.erase(m_cells.begin() + row);
    // Removing a fixed row leaves one fixed row fewer; otherwise the first scrolling row would
    // become fixed in its place.
    if (row < m_fixedRows) --m_fixedRows;
    // Deleting the focus row leaves no focus cell. A focus further down follows its cell: with
    // focus in row 5, deleting row 2 makes it row 4.
    if (m_focus.row == row) m_focus = CCellID();
    else if (m_focus.row > row) --m_focus.row;
    LayoutChanged();
    return TRUE;
}

BOOL CGridCtrl::DeleteColumn(int column) {
    if (column < 0 || column >= GetColumnCount()) return FALSE;
    EndEditing();
    m_columnWidths.erase(m_columnWidths.begin() + column);
    // The rows themselves stay, even when their last column goes.
    for (auto& row : m_cells) row.erase(row.begin() + column);
    if (column < m_fixedColumns) --m_fixedColumns;
    if (m_focus.col == column) m_focus = CCellID();
    else if (m_focus.col > column) --m_focus.col;
    LayoutChanged();
    return TRUE;
}

// SetRowCount cuts from the end and the fixed rows come first, so exactly those remain, with their
// text and heights.
BOOL CGridCtrl::DeleteNonFixedRows() { return SetRowCount(m_fixedRows); }

BOOL CGridCtrl::DeleteAllItems() {
    // Columns go as well as rows, so a later InsertColumn finds no row and makes row 0 anew for
    // its heading.
    m_fixedRows = m_fixedColumns = 0;
    SetRowCount(0);
    return SetColumnCount(0);
}

BOOL CGridCtrl::SetColumnWidth(int column, int width) {
    // Width 0 is allowed and hides the column: its left and right edges coincide, so GetCellFromPt
    // cannot hit it.
    if (column < 0 || column >= GetColumnCount() || width < 0) return FALSE;
    m_columnWidths[static_cast<size_t>(column)] = width;
    LayoutChanged();
    return TRUE;
}

int CGridCtrl::GetColumnWidth(int column) const {
    return column >= 0 && column < GetColumnCount() ? m_columnWidths[static_cast<size_t>(column)] : 0;
}

BOOL CGridCtrl::SetRowHeight(int row, int height) {
    if (row < 0 || row >= GetRowCount() || height < 0) return FALSE;
    if (m_rowHeights[static_cast<size_t>(row)] == height) return TRUE;  // the layout stays
    RowsChangedFrom(row);
    m_rowHeights[static_cast<size_t>(row)] = height;
    LayoutChanged();
    return TRUE;
}

int CGridCtrl::GetRowHeight(int row) const {
    return row >= 0 && row < GetRowCount() ? m_rowHeights[static_cast<size_t>(row)] : 0;
}

// Row tops are running sums, worked out only as far as asked and kept for later calls. Heights 20,
// 30, 20 give 0, 20, 50, 70; the entry after the last row is the total height. A row number out of
// range is brought to the nearest end.
int CGridCtrl::RowTop(int row) const {
    const size_t wanted = static_cast<size_t>(std::clamp(row, 0, GetRowCount()));
    // The array only grows. After rows are deleted it may hold old values at its end, but
    // m_rowTopsKnown keeps them from being read before they are overwritten.
    if (m_rowTops.size() < m_rowHeights.size() + 1) m_rowTops.resize(m_rowHeights.size() + 1);
    if (m_rowTopsKnown == 0) {
        m_rowTops[0] = 0;
        m_rowTopsKnown = 1;
    }
    // Work goes on from the last known top, so walking down the rows costs one addition per row
    // instead of a fresh sum each time.
    for (; m_rowTopsKnown <= wanted; ++m_rowTopsKnown)
        m_rowTops[m_rowTopsKnown] = m_rowTops[m_rowTopsKnown - 1] + m_rowHeights[m_rowTopsKnown - 1];
    return m_rowTops[wanted];
}

// Has to be called for each change of the row heights or their number, or RowTop returns old
// positions. With 6 tops known, a change at row 2 leaves 3 known: those of rows 0, 1 and 2.
void CGridCtrl::RowsChangedFrom(int row) {
    // The top of the row itself still holds: only the rows above it make it.
    m_rowTopsKnown = std::min(m_rowTopsKnown, static_cast<size_t>(std::max(row, 0)) + 1);
}

BOOL CGridCtrl::IsValid(int row, int column) const {
    return row >= 0 && row < GetRowCount() && column >= 0 && column < GetColumnCount();
}

BOOL CGridCtrl::IsCellEditable(int row, int column) const {
    // GetCell gives null for a cell outside the grid, so callers may pass unchecked numbers. The
    // grid's own switch, the fixed area and the cell's GVIS_READONLY can each forbid editing.
    CGridCell* cell = GetCell(row, column);
    return m_editable && cell && !IsCellFixed(row, column) && !(cell->state & GVIS_READONLY);
}

// The pointer leads into the vectors: inserting, deleting or resizing rows or columns can leave it
// dangling, so it must not be kept across such calls. It is writable even from a const grid, and
// the setters rely on that.
CGridCell* CGridCtrl::GetCell(int row, int column) const {
    if (!IsValid(row, column)) return nullptr;
    return const_cast<CGridCell*>(&m_cells[static_cast<size_t>(row)][static_cast<size_t>(column)]);
}

BOOL CGridCtrl::SetItem(const GV_ITEM* item) {
    if (item == nullptr) return FALSE;
    CGridCell* cell = GetCell(item->row, item->col);
    if (cell == nullptr) return FALSE;
    // Only fields named in the mask are written. State and format are replaced whole, not merged,
    // so a caller adding one flag has to pass the old ones too.
    if (item->mask & GVIF_TEXT) cell->text = item->strText;
    if (item->mask & GVIF_PARAM) cell->data = item->lParam;
    if (item->mask & GVIF_IMAGE) cell->image = item->iImage;
    if (item->mask & GVIF_STATE) cell->state = item->nState;
    if (item->mask & GVIF_FORMAT) cell->format = item->nFormat;
    if (item->mask & GVIF_BKCLR) cell->bkColour = item->crBkClr;
    if (item->mask & GVIF_FGCLR) cell->fgColour = item->crFgClr;
    if (item->mask & GVIF_FONT) {
        cell->font = item->lfFont;
        // Marks the font as the cell's own, since lfFont alone does not show whether it was ever
        // set.
        cell->hasFont = true;
    }
    Invalidate();
    return TRUE;
}

// The caller fills in row, col and mask first; fields outside the mask keep what the caller had in
// them.
BOOL CGridCtrl::GetItem(GV_ITEM* item) const {
    if (item == nullptr) return FALSE;
    CGridCell* cell = GetCell(item->row, item->col);
    if (cell == nullptr) return FALSE;
    if (item->mask & GVIF_TEXT) item->strText = cell->text;
    if (item->mask & GVIF_PARAM) item->lParam = cell->data;
    if (item->mask & GVIF_IMAGE) item->iImage = cell->image;
    if (item->mask & GVIF_STATE) item->nState = cell->state;
    if (item->mask & GVIF_FORMAT) item->nFormat = cell->format;
    if (item->mask & GVIF_BKCLR) item->crBkClr = cell->bkColour;
    if (item->mask & GVIF_FGCLR) item->crFgClr = cell->fgColour;
    if (item->mask & GVIF_FONT) item->lfFont = cell->font;
    return TRUE;
}

BOOL CGridCtrl::SetItemText(int row, int column, LPCTSTR text) {
    CGridCell* cell = GetCell(row, column);
    if (cell == nullptr) return FALSE;
    const wchar_t* wanted = text ? text : L"";
    if (cell->text == wanted) return TRUE;  // nothing to paint again
    cell->text = wanted;
    Invalidate();
    return TRUE;
}

CString CGridCtrl::GetItemText(int row, int column) const {
    CGridCell* cell = GetCell(row, column);
    // A cell outside the grid reads as empty text, just like an empty cell.
    return cell ? cell->text : CString();
}

// Makes one setter and getter pair per field. The setter returns FALSE only for a cell outside the
// grid, and TRUE also when the value was already there. The getter answers with the fallback
// outside the grid, so GetItemImage(-1, 0) is -1.
#define GRID_CELL_FIELD_ACCESSORS(Setter, Getter, Type, field, fallback) \
    BOOL CGridCtrl::Setter(int row, int column, Type value) {            \
        CGridCell* cell = GetCell(row, column);                          \
        if (cell == nullptr) return FALSE;                               \
        if (cell->field == value) return TRUE; /* nothing to paint */    \
        cell->field = value;                                             \
        Invalidate();                                                    \
        return TRUE;                                                     \
    }                                                                    \
    Type CGridCtrl::Getter(int row, int column) const {                  \
        CGridCell* cell = GetCell(row, column);                          \
        return cell ? cell->field : fallback;                            \
    }
GRID_CELL_FIELD_ACCESSORS(SetItemFgColour, GetItemFgColour, COLORREF, fgColour, CLR_DEFAULT)
GRID_CELL_FIELD_ACCESSORS(SetItemBkColour, GetItemBkColour, COLORREF, bkColour, CLR_DEFAULT)
GRID_CELL_FIELD_ACCESSORS(SetItemFormat, GetItemFormat, UINT, format, 0)
GRID_CELL_FIELD_ACCESSORS(SetItemState, GetItemState, UINT, state, 0)
GRID_CELL_FIELD_ACCESSORS(SetItemData, GetItemData, LPARAM, data, 0)
GRID_CELL_FIELD_ACCESSORS(SetItemImage, GetItemImage, int, image, -1)
#undef GRID_CELL_FIELD_ACCESSORS

CCellID CGridCtrl::SetFocusCell(int row, int column) {
    CCellID previous = m_focus;
    // A cell outside the grid clears the focus instead of failing.
    CCellID wanted = IsValid(row, column) ? CCellID(row, column) : CCellID();
    // Setting the focus cell again only scrolls it into view: an open editor stays open and the
    // parent gets no GVN_SELCHANGED.
    if (wanted == m_focus) {
        EnsureVisible(wanted);
        return previous;
    }
    EndEditing();
    m_focus = wanted;
    EnsureVisible(wanted);
    Invalidate();
    // Sent after m_focus has changed, so a parent that asks the grid from its handler sees the new
    // cell.
    NotifyParent(GVN_SELCHANGED, m_focus.row, m_focus.col);
    return previous;
}

BOOL CGridCtrl::GetCellRect(int row, int column, LPRECT rect) const {
    if (rect == nullptr || !IsValid(row, column)) return FALSE;
    // With columns 64 wide, one of them fixed, and a horizontal scroll of 64, column 2 starts at
    // 128 - 64 = 64, right beside the fixed column, while column 1 starts at 0, beneath it.
    int left = std::accumulate(m_columnWidths.begin(), m_columnWidths.begin() + column, 0);
    int top = RowTop(row);
    // Cells that are not fixed lie where the scroll bars have moved them.
    if (column >= m_fixedColumns) left -= m_scrolled.x;
    if (row >= m_fixedRows) top -= m_scrolled.y;
    *rect = CRect(left, top, left + GetColumnWidth(column), top + GetRowHeight(row));
    return TRUE;
}

// A cell scrolled under the fixed rows or columns is not there to be hit.
CCellID CGridCtrl::GetCellFromPt(CPoint point) const {
    // The loops below measure rows by column 0 and columns by row 0, so both have to exist for
    // GetCellRect to fill the rectangle.
    if (GetRowCount() == 0 || GetColumnCount() == 0) return CCellID();
    CCellID cell;
    const int fixedWidth = FixedWidth(), fixedHeight = FixedHeight();
    for (int r = 0; r < GetRowCount() && cell.row < 0; ++r) {
        CRect rect;
        GetCellRect(r, 0, &rect);
        const bool underFixed = r >= m_fixedRows && point.y < fixedHeight;
        // The bottom edge belongs to the next row: in an unscrolled grid of 20-high rows, y = 20
        // is row 1.
        if (!underFixed && point.y >= rect.top && point.y < rect.bottom) cell.row = r;
    }
    for (int c = 0; c < GetColumnCount() && cell.col < 0; ++c) {
        CRect rect;
        GetCellRect(0, c, &rect);
        const bool underFixed = c >= m_fixedColumns && point.x < fixedWidth;
        if (!underFixed && point.x >= rect.left && point.x < rect.right) cell.col = c;
    }
    // A point to the right of the last column may have found a row, but the answer is still no
    // cell rather than half of one.
    return cell.IsValid() ? cell : CCellID();
}

LRESULT CGridCtrl::NotifyParent(UINT code, int row, int column) {
    CWnd* parent = GetParent();
    // Without a window or parent the answer is 0, which EditCell takes as consent.
    if (m_hWnd == nullptr || parent == nullptr) return 0;
    NM_GRIDVIEW nm;
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    nm.hdr.code = code;
    nm.iRow = row;
    nm.iColumn = column;
    // SendMessage returns only after the parent has handled the message, so nm may live on the
    // stack; the parent must not keep the pointer.
    return parent->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

void CGridCtrl::EditCell(int row, int column, UINT startChar) {
    if (m_hWnd == nullptr || !IsCellEditable(row, column)) return;
    EndEditing();
    // Scrolls the cell into view as well, so it has to come before GetCellRect, or the editor
    // would be placed where the cell was.
    SetFocusCell(row, column);
    // Any non-zero answer from the parent refuses the edit. m_editing is still unset then, so
    // GetInPlaceEditor returns null, which is how gridAction notices the refusal.
    if (NotifyParent(GVN_BEGINLABELEDIT, row, column) != 0) return;  // refused
    CRect rect;
    GetCellRect(row, column, &rect);
    // Set before the editor is created, because GetInPlaceEditor finds nothing while m_editing is
    // unset.
    m_editing = CCellID(row, column);
    CreateInPlaceEditControl(rect, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, IDC_INPLACE_CONTROL, row, column,
                             GetItemText(row, column), static_cast<int>(startChar));
    if (CWnd* editor = GetInPlaceEditor()) editor->SetFocus();
}

void CGridCtrl::CreateInPlaceEditControl(CRect& rect, DWORD style, UINT id, int row, int column, LPCTSTR text,
                                         int startChar) {
    // The pointer is not stored; GetInPlaceEditor later finds the editor among the grid's child
    // windows by its id.
    new CInPlaceEdit(this, rect, style, id, row, column, text, static_cast<UINT>(startChar));
}

CWnd* CGridCtrl::GetInPlaceEditor() const {
    if (m_hWnd == nullptr || !m_editing.IsValid()) return nullptr;
    WindowRecord* grid = findWindowRecord(m_hWnd);
    if (grid == nullptr) return nullptr;
    for (HWND child : grid->children) {
        WindowRecord* r = findWindowRecord(child);
        if (r && r->id == IDC_INPLACE_CONTROL && IsWindow(child)) return CWnd::FromHandle(child);
    }
    return nullptr;
}

BOOL CGridCtrl::IsEditing() const { return GetInPlaceEditor() != nullptr; }

// Also called when nothing is being edited, and then only clears m_editing. This lets the methods
// that change rows, columns or focus call it without checking first.
void CGridCtrl::EndEditing() {
    CWnd* editor = GetInPlaceEditor();
    if (editor == nullptr) {
        m_editing = CCellID();
        return;
    }
    if (auto* edit = dynamic_cast<CInPlaceEdit*>(editor)) edit->EndEdit();
    else if (auto* list = dynamic_cast<CInPlaceList*>(editor)) list->EndEdit();
    m_editing = CCellID();
    pumpPostedMessages();
}

void CGridCtrl::OnEndInPlaceEdit(NMHDR* header, LRESULT* result) {
    auto* info = reinterpret_cast<GV_DISPINFO*>(header);
    // Cleared before the parent is told, so IsEditing is already false in its GVN_ENDLABELEDIT
    // handler.
    m_editing = CCellID();
    // Without GVIF_TEXT the cell keeps its old text, yet the parent is still told that editing
    // ended. With it, the text is stored first, so the parent reads the new one; its answer is not
    // used.
    if (info->item.mask & GVIF_TEXT) SetItemText(info->item.row, info->item.col, info->item.strText);
    NotifyParent(GVN_ENDLABELEDIT, info->item.row, info->item.col);
    if (result) *result = 0;
}

void CGridCtrl::OnLButtonDown(UINT, CPoint point) {
    CCellID cell = GetCellFromPt(point);
    SetFocus();
    // A click on a fixed cell or beside the cells gives the grid the keyboard but leaves the focus
    // cell as it is.
    if (!cell.IsValid() || IsCellFixed(cell.row, cell.col)) return;
    // A click on the focus cell edits it, as a second click on a selected item does.
    if (cell == m_focus) EditCell(cell.row, cell.col);
    else SetFocusCell(cell);
}

void CGridCtrl::OnLButtonDblClk(UINT, CPoint point) {
    CCellID cell = GetCellFromPt(point);
    if (!cell.IsValid()) return;
    // The parent hears of the double-click on the cell first, as the grid tells it; when
    // its answer closes the grid's window nothing more happens.
    const HWND self = m_hWnd;
    // Double-clicks on fixed cells are reported too; EditCell then turns them down through
    // IsCellEditable.
    NotifyParent(NM_DBLCLK, cell.row, cell.col);
    // The parent's handler may have destroyed this object, so the saved handle is checked and this
    // is only compared as an address before any member is touched.
    if (::IsWindow(self) && CWnd::FromHandlePermanent(self) == this) EditCell(cell.row, cell.col);
}

void CGridCtrl::OnRButtonDown(UINT, CPoint point) {
    CCellID cell = GetCellFromPt(point);
    SetFocus();
    // Unlike the left button, a right click on the focus cell does not start editing.
    if (cell.IsValid() && !IsCellFixed(cell.row, cell.col) && !(cell == m_focus)) SetFocusCell(cell);
}

void CGridCtrl::OnRButtonUp(UINT, CPoint point) {
    CCellID cell = GetCellFromPt(point);
    // Sent even when the click hit no cell; the row and column are then those of an empty CCellID,
    // and the parent has to check for that.
    NotifyParent(NM_RCLICK, cell.row, cell.col);
}

void CGridCtrl::OnInPlaceEditDblClk(NMHDR*, LRESULT* result) {
    // The cell comes from m_editing, as the notification's own header is not read.
    NotifyParent(GVN_EDITDBLCLK, m_editing.row, m_editing.col);
    if (result) *result = 0;
}

void CGridCtrl::SetSelectedRange(int minRow, int minColumn, int maxRow, int maxColumn, BOOL forceRepaint) {
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < GetColumnCount(); ++c) {
            CGridCell* cell = GetCell(r, c);
            // Both ends are included: 1, 1, 2, 2 selects four cells. Cells outside lose the mark,
            // so each call replaces the earlier selection, and a maximum below its minimum clears
            // it.
            bool inside = r >= minRow && r <= maxRow && c >= minColumn && c <= maxColumn;
            // Only GVIS_SELECTED changes; other state bits such as GVIS_READONLY stay.
            cell->state = inside ? cell->state | GVIS_SELECTED : cell->state & ~GVIS_SELECTED;
        }
    Invalidate();
    // Paints at once instead of waiting for the next WM_PAINT from the message loop.
    if (forceRepaint) UpdateWindow();
}
