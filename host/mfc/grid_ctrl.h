// The grid control kit: CGridCtrl, a grid of text cells (CGridCell) with fixed header
// rows and columns, column widths and row heights, a focus cell, per-cell formats and
// colours, painted through the GDI stand-in; cells are edited in place by a CInPlaceEdit
// (or, from a subclass's CreateInPlaceEditControl, a CInPlaceList drop-down), whose end
// stores the text through SetItemText and tells the grid's parent (GVN_ENDLABELEDIT).
// A click on another cell moves the focus cell (GVN_SELCHANGED to the parent); a
// double-click on a cell tells the parent (NM_DBLCLK with the cell) and then edits it; a
// right click moves the focus to a cell that is not fixed and tells the parent (NM_RCLICK
// with the cell, -1 -1 outside the cells).
//
// AutoSizeColumns fits each column to the widest text of its cells in the grid's font.
//
// Geometry (client pixels): column c starts at the sum of the widths of the columns
// before it, row r at the sum of the heights of the rows above it; new rows are 20 pixels
// high and new columns 64 pixels wide. The cells that are not fixed scroll under the
// fixed rows and columns: when they do not fit, the grid shows a vertical and a
// horizontal scroll bar as its mode allows (mfc/scroll_bars.h), whose positions are the
// pixels scrolled over. The bars scroll by a row or column (the arrows), by the part of
// the grid that shows (the track) or to the thumb; the wheel scrolls three rows a notch;
// the arrow, page, Home and End keys move the focus cell; the focus cell is scrolled
// into view wherever it is set.
//
// Dialog actions (mfc/dialog_actions.h) on a grid, the cell given as "row,column":
//   focus  grid r,c          move the focus cell there (and the keyboard focus to the grid)
//   click  grid r,c          a left click in the middle of the cell (scrolled into view)
//   shiftclick grid r,c      the same click with Shift held down (GetKeyState, MK_SHIFT)
//   set    grid "r,c text"   edit the cell and type the text (all of it; nothing after
//                            the cell clears it), then end the edit as Enter does
//   select grid "r,c text"   edit a cell whose editor is a drop-down list and choose the
//                            item of exactly that text, then end the edit
// A fixed or read-only cell, an unknown cell or a missing item is noted and nothing is
// changed.
#pragma once

#include <vector>

#include "mfc/cdc.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/image_list.h"
#include "mfc/message_map.h"

// Fields of a cell set or read through GV_ITEM.
#define GVIF_TEXT 0x0001
#define GVIF_IMAGE 0x0002
#define GVIF_PARAM 0x0004
#define GVIF_STATE 0x0008
#define GVIF_BKCLR 0x0010
#define GVIF_FGCLR 0x0020
#define GVIF_FORMAT 0x0040
#define GVIF_FONT 0x0080

// Cell states.
#define GVIS_FOCUSED 0x0001
#define GVIS_SELECTED 0x0002
#define GVIS_READONLY 0x0008
#define GVIS_FIXED 0x0010

// The colour that stands for the grid's default.
#define CLR_DEFAULT 0xFF000000

// Notifications to the grid's parent (WM_NOTIFY with NM_GRIDVIEW), and from an in-place
// editor to the grid (GV_DISPINFO).
#define GVN_BEGINLABELEDIT LVN_BEGINLABELEDIT
#define GVN_ENDLABELEDIT LVN_ENDLABELEDIT
#define GVN_SELCHANGED LVN_ITEMCHANGED
// A double-click inside the in-place edit box, passed on to the grid's parent.
#define GVN_EDITDBLCLK (0U - 323)
// The control id of the in-place editor.
#define IDC_INPLACE_CONTROL 8
// The grid's window class.
#define GRIDCTRL_CLASSNAME L"MFCGridCtrl"

struct HOST_API CCellID {
    int row = -1;
    int col = -1;
    CCellID() = default;
    CCellID(int r, int c) : row(r), col(c) {}
    BOOL IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID& other) const { return row == other.row && col == other.col; }
};

// The cell-item record: which fields (mask) of a cell to set or read.
struct GV_ITEM {
    int row = 0;
    int col = 0;
    UINT mask = 0;
    UINT nState = 0;
    UINT nFormat = 0;
    CString strText;
    int iImage = -1;
    COLORREF crBkClr = CLR_DEFAULT;
    COLORREF crFgClr = CLR_DEFAULT;
    LPARAM lParam = 0;
    LOGFONTW lfFont{};
};

struct NM_GRIDVIEW {
    NMHDR hdr;
    int iRow = -1;
    int iColumn = -1;
};
struct GV_DISPINFO {
    NMHDR hdr;
    GV_ITEM item;
};

class HOST_API CGridCell {
public:
    CString text;
    UINT state = 0;
    UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    int image = -1;
    COLORREF bkColour = CLR_DEFAULT;
    COLORREF fgColour = CLR_DEFAULT;
    LPARAM data = 0;
    bool hasFont = false;
    LOGFONTW font{};
};

class HOST_API CGridCtrl : public CWnd {
public:
    CGridCtrl(int rows = 0, int columns = 0, int fixedRows = 0, int fixedColumns = 0);
    ~CGridCtrl() override;

    BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);

    // Rows and columns. Counts include the fixed ones; fixed counts never exceed them.
    BOOL SetRowCount(int rows);
    BOOL SetColumnCount(int columns);
    BOOL SetFixedRowCount(int fixedRows);
    BOOL SetFixedColumnCount(int fixedColumns);
    int GetRowCount() const { return static_cast<int>(m_rowHeights.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columnWidths.size()); }
    int GetFixedRowCount() const { return m_fixedRows; }
    int GetFixedColumnCount() const { return m_fixedColumns; }
    // Inserts a column (at the end for -1) whose cell in row 0 holds the heading (a grid
    // without rows gets one first); the index.
    int InsertColumn(LPCTSTR heading, UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE, int column = -1);
    // Inserts a row (at the end for -1) whose cell in column 0 holds the heading.
    int InsertRow(LPCTSTR heading, int row = -1);
    BOOL DeleteRow(int row);
    BOOL DeleteColumn(int column);
    BOOL DeleteNonFixedRows();
    BOOL DeleteAllItems();

    BOOL SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    BOOL SetRowHeight(int row, int height);
    int GetRowHeight(int row) const;
    // Whether the user may select ranges of cells (kept; a click still moves the focus cell).
    void EnableSelection(BOOL enable = TRUE) { m_selectionEnabled = enable; }
    BOOL IsSelectable() const { return m_selectionEnabled; }
    void SetRowResize(BOOL allow) { m_rowResize = allow; }
    BOOL GetRowResize() const { return m_rowResize; }
    void SetColumnResize(BOOL allow) { m_columnResize = allow; }
    BOOL GetColumnResize() const { return m_columnResize; }
    void SetEditable(BOOL editable = TRUE) { m_editable = editable; }
    BOOL IsEditable() const { return m_editable; }

    // Cells.
    BOOL IsValid(int row, int column) const;
    BOOL IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
    BOOL IsCellFixed(int row, int column) const { return row < m_fixedRows || column < m_fixedColumns; }
    BOOL IsCellEditable(int row, int column) const;
    CGridCell* GetCell(int row, int column) const;
    // The kit's item setter: copies the fields of the mask into the cell; FALSE for a
    // cell that does not exist.
    virtual BOOL SetItem(const GV_ITEM* item);
    virtual BOOL GetItem(GV_ITEM* item) const;
    // The kit's cell-text setter.
    virtual BOOL SetItemText(int row, int column, LPCTSTR text);
    CString GetItemText(int row, int column) const;
    BOOL SetItemFgColour(int row, int column, COLORREF colour = CLR_DEFAULT);
    COLORREF GetItemFgColour(int row, int column) const;
    BOOL SetItemBkColour(int row, int column, COLORREF colour = CLR_DEFAULT);
    COLORREF GetItemBkColour(int row, int column) const;
    BOOL SetItemFormat(int row, int column, UINT format);
    UINT GetItemFormat(int row, int column) const;
    BOOL SetItemState(int row, int column, UINT state);
    UINT GetItemState(int row, int column) const;
    BOOL SetItemData(int row, int column, LPARAM data);
    LPARAM GetItemData(int row, int column) const;
    // A cell's image: an index into the grid's image list (-1: none), drawn before its
    // text, centred in the cell when the cell has no text.
    BOOL SetItemImage(int row, int column, int image);
    int GetItemImage(int row, int column) const;
    void SetImageList(CImageList* images) { m_images = images; }
    CImageList* GetImageList() const { return m_images; }

    // The focus cell ((-1,-1): none). Moving it ends an edit and tells the parent
    // GVN_SELCHANGED.
    CCellID SetFocusCell(int row, int column);
    CCellID SetFocusCell(CCellID cell) { return SetFocusCell(cell.row, cell.col); }
    CCellID GetFocusCell() const { return m_focus; }

    BOOL GetCellRect(int row, int column, LPRECT rect) const;
    // The cell under a client point ((-1,-1) outside the cells).
    CCellID GetCellFromPt(CPoint point) const;
    void Refresh() { Invalidate(); }
    BOOL AutoSizeRows() { return TRUE; }
    // Each column as wide as its widest cell text with the margins (a column without
    // text keeps the margins only).
    void AutoSizeColumns();
    BOOL AutoSizeColumn(int column);
    // Marks the cells of the range selected and every other cell not selected.
    void SetSelectedRange(int minRow, int minColumn, int maxRow, int maxColumn, BOOL forceRepaint = FALSE);

    // Which scroll bars the grid may show as its content needs: SB_VERT the vertical one
    // only, any other mode (0, SB_BOTH) both.
    void SetScrollBarMode(int mode) {
        m_scrollBarMode = mode;
        ResetScrollBars();
    }
    int GetScrollBarMode() const { return m_scrollBarMode; }
    // Shows the scroll bars the content needs now, with their ranges and pages, and keeps
    // the scrolled position within them.
    void ResetScrollBars();
    // Scrolls so that the cell shows whole (as much of it as fits).
    BOOL EnsureVisible(int row, int column);
    BOOL EnsureVisible(CCellID cell) { return EnsureVisible(cell.row, cell.col); }
    // The first cell that is not fixed and shows at the top left.
    CCellID GetTopleftNonFixedCell() const;

    // Editing: starts the in-place editor of an editable cell (the parent may refuse
    // with a non-zero answer to GVN_BEGINLABELEDIT); ends the one open, if any.
    void EditCell(int row, int column, UINT startChar = 0);
    void EndEditing();
    BOOL IsEditing() const;
    // The editor window while a cell is edited, else null.
    CWnd* GetInPlaceEditor() const;

protected:
    // Creates the in-place editor of a cell; the kit makes a CInPlaceEdit.
    virtual void CreateInPlaceEditControl(CRect& rect, DWORD style, UINT id, int row, int column, LPCTSTR text,
                                          int startChar);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg void OnEndInPlaceEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnInPlaceEditDblClk(NMHDR* header, LRESULT* result);
    afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnSize(UINT type, int width, int height);
    DECLARE_MESSAGE_MAP()

private:
    void PaintCell(CDC& dc, int row, int column, const CRect& rect) const;
    LRESULT NotifyParent(UINT code, int row, int column);
    // After a change of rows, columns or their sizes: the scroll bars anew and a repaint.
    void LayoutChanged();
    // The width of the fixed columns and the height of the fixed rows.
    int FixedWidth() const;
    int FixedHeight() const;
    // The top of the row from the grid's top (the row count: the bottom of the last row),
    // from the tops kept for the rows above the first row changed since.
    int RowTop(int row) const;
    // Rows from this one on were inserted, removed or resized: their tops are taken anew.
    void RowsChangedFrom(int row);
    // Scrolls one axis (SB_VERT or SB_HORZ) as the bar's code asks.
    void Scroll(int bar, UINT code, int thumb);
    void ScrollTo(int bar, int position);

    std::vector<std::vector<CGridCell>> m_cells;  // [row][column]
    std::vector<int> m_rowHeights;
    mutable std::vector<int> m_rowTops;  // the first m_rowTopsKnown of them hold
    mutable size_t m_rowTopsKnown = 0;
    std::vector<int> m_columnWidths;
    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    CCellID m_focus;
    CCellID m_editing;
    BOOL m_editable = TRUE;
    BOOL m_rowResize = TRUE;
    BOOL m_selectionEnabled = TRUE;
    BOOL m_columnResize = TRUE;
    int m_scrollBarMode = 0;
    CPoint m_scrolled{0, 0};  // the pixels the cells that are not fixed are scrolled over
    CImageList* m_images = nullptr;  // not owned
};

// The in-place edit box of a cell: created over the cell with its text (or the starting
// character), it ends on Enter, Escape (text unchanged) or the loss of focus: it sends
// GVN_ENDLABELEDIT with the row, column and text to its parent and closes itself
// (it deletes itself when its window goes).
class HOST_API CInPlaceEdit : public CEdit {
public:
    CInPlaceEdit(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, CString initialText,
                 UINT startChar);
    void EndEdit();
    int Row() const { return m_row; }
    int Column() const { return m_column; }

protected:
    void PostNcDestroy() override { delete this; }
    afx_msg void OnKillFocus(CWnd* newWindow);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    // Tells the grid (GVN_EDITDBLCLK), which tells its parent.
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    int m_row;
    int m_column;
    CString m_initialText;
    bool m_ended = false;
};

// The kit's tip window that shows a cut cell text in full: nothing is shown here.
class HOST_API CTitleTip : public CWnd {
public:
    BOOL Create(CWnd*) { return TRUE; }
    void Show(CRect, LPCTSTR, int = 0, LPRECT = nullptr, const LOGFONTW* = nullptr) {}
    void Hide() {}
};

// The in-place drop-down list of a cell: a combo box over the cell holding the strings,
// the current text selected (and, for a CBS_DROPDOWN style, editable). It ends as the
// edit box does, reporting the field's text.
class HOST_API CInPlaceList : public CComboBox {
public:
    CInPlaceList(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, CStringArray& items,
                 CString initialText, UINT startChar);
    void EndEdit();
    int Row() const { return m_row; }
    int Column() const { return m_column; }

protected:
    void PostNcDestroy() override { delete this; }
    afx_msg void OnKillFocus(CWnd* newWindow);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()

private:
    int m_row;
    int m_column;
    CString m_initialText;
    bool m_ended = false;
};
