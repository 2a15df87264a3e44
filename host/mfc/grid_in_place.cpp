// The grid's in-place editors: an edit box and a drop-down list over a cell, which report
// their text to the grid (GVN_ENDLABELEDIT) when editing ends and then close.
#include "mfc/grid_ctrl.h"

namespace {

// Tells the parent grid how the edit of a cell ended.
void ReportEnd(CWnd* editor, int row, int column, const CString& text) {
    CWnd* grid = editor->GetParent();
    if (grid == nullptr) return;
    GV_DISPINFO info;
    info.hdr.hwndFrom = editor->m_hWnd;
    info.hdr.idFrom = static_cast<UINT_PTR>(editor->GetDlgCtrlID());
    info.hdr.code = GVN_ENDLABELEDIT;
    info.item.row = row;
    info.item.col = column;
    info.item.mask = GVIF_TEXT;
    info.item.strText = text;
    grid->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

// Ends an editor once: reports its text, then closes it (the window goes when the
// posted close is delivered).
void EndOnce(CWnd* editor, int row, int column, bool& ended) {
    if (ended) return;
    ended = true;
    CString text;
    editor->GetWindowText(text);
    ReportEnd(editor, row, column, text);
    editor->PostMessage(WM_CLOSE);
}

// Enter and Tab end the edit, Escape ends it with the text it started with; other keys go
// on to the control. True when the edit ended.
bool EndsOnKey(CWnd* editor, UINT key, const CString& initialText) {
    if (key == VK_ESCAPE) editor->SetWindowText(initialText);
    return key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB;
}

// The text an editor starts with: the cell's, or the character that started the edit.
CString StartText(const CString& initialText, UINT startChar) {
    if (startChar >= 0x20 && startChar != 0x7F) return CString(static_cast<wchar_t>(startChar));
    return initialText;
}

}  // namespace

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CInPlaceEdit::CInPlaceEdit(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, CString initialText,
                           UINT startChar)
    : m_row(row), m_column(column), m_initialText(initialText) {
    Create(style | WS_CHILD | WS_VISIBLE, rect, parent, id);
    SetFont(parent->GetFont());
    SetWindowText(StartText(initialText, startChar));
}

void CInPlaceEdit::EndEdit() { EndOnce(this, m_row, m_column, m_ended); }

void CInPlaceEdit::OnKillFocus(CWnd*) { EndEdit(); }

void CInPlaceEdit::OnKeyDown(UINT key, UINT, UINT) {
    if (EndsOnKey(this, key, m_initialText)) EndEdit();
    else Default();
}

void CInPlaceEdit::OnLButtonDblClk(UINT, CPoint) {
    CWnd* grid = GetParent();
    if (grid == nullptr) return;
    NMHDR header{};
    header.hwndFrom = m_hWnd;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    header.code = GVN_EDITDBLCLK;
    grid->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

BEGIN_MESSAGE_MAP(CInPlaceList, CComboBox)
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CInPlaceList::CInPlaceList(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int column, CStringArray& items,
                           CString initialText, UINT startChar)
    : m_row(row), m_column(column), m_initialText(initialText) {
    // The list drops below the cell: the window is given room for it.
    CRect dropped = rect;
    dropped.bottom = rect.bottom + 200;
    Create(style | WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_AUTOHSCROLL, dropped, parent, id);
    SetFont(parent->GetFont());
    for (INT_PTR i = 0; i < items.GetSize(); ++i) AddString(items[i]);
    CString start = StartText(initialText, startChar);
    int found = FindStringExact(-1, start);
    if (found >= 0) SetCurSel(found);
    else if ((style & 0x3) == CBS_DROPDOWN) SetWindowText(start);
}

void CInPlaceList::EndEdit() { EndOnce(this, m_row, m_column, m_ended); }

void CInPlaceList::OnKillFocus(CWnd*) { EndEdit(); }

void CInPlaceList::OnKeyDown(UINT key, UINT, UINT) {
    if (EndsOnKey(this, key, m_initialText)) EndEdit();
    else Default();
}
