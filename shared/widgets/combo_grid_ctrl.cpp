// The grid with drop-down columns: its column lists, the checked item setter and the
// drop-down editor of list columns.
#include "widgets/combo_grid_ctrl.h"

BEGIN_MESSAGE_MAP(CComboGridCtrl, CGridCtrl)
END_MESSAGE_MAP()

CComboGridCtrl::CComboGridCtrl() : CGridCtrl(0, 0, 0, 0) {}

CComboGridCtrl::~CComboGridCtrl() { ClearColumnLists(); }

BOOL CComboGridCtrl::SetColumnList(int column, const CStringArray& items) {
    if (column < GetFixedColumnCount()) return FALSE;
    _combocol entry;
    entry.column = column;
    entry.list = new CStringArray();
    entry.list->Copy(items);
    m_columnLists.Add(entry);
    return TRUE;
}

int CComboGridCtrl::FindColumnList(int column) const {
    for (INT_PTR i = 0; i < m_columnLists.GetSize(); ++i)
        if (m_columnLists[i].column == column) return static_cast<int>(i);
    return -1;
}

BOOL CComboGridCtrl::SetCellTextFromList(int row, int column, int index) {
    int at = FindColumnList(column);
    if (at < 0) return FALSE;
    const CStringArray& list = *m_columnLists[at].list;
    if (index < 0 || index >= list.GetSize()) return FALSE;
    return SetItemText(row, column, list[index]);
}

BOOL CComboGridCtrl::RemoveColumnList(int column) {
    if (column < GetFixedColumnCount()) return FALSE;
    CArray<_combocol, _combocol&> kept;
    for (INT_PTR i = 0; i < m_columnLists.GetSize(); ++i) {
        _combocol& entry = m_columnLists[i];
        if (entry.column == column) {
            delete entry.list;
        } else {
            kept.Add(entry);
        }
    }
    m_columnLists.RemoveAll();
    for (INT_PTR i = 0; i < kept.GetSize(); ++i) m_columnLists.Add(kept[i]);
    return TRUE;
}

void CComboGridCtrl::ClearColumnLists() {
    for (INT_PTR i = 0; i < m_columnLists.GetSize(); ++i) delete m_columnLists[i].list;
    m_columnLists.RemoveAll();
}

BOOL CComboGridCtrl::SetCellText(int row, int column, LPCTSTR text) { return SetItemText(row, column, text); }

BOOL CComboGridCtrl::SetCellItem(const GV_ITEM* item) {
    if (item == nullptr || GetCell(item->row, item->col) == nullptr) return FALSE;
    int at = FindColumnList(item->col);
    if ((item->mask & GVIF_TEXT) && at >= 0 && item->row >= GetFixedRowCount()) {
        const CStringArray& list = *m_columnLists[at].list;
        bool listed = false;
        for (INT_PTR i = 0; i < list.GetSize() && !listed; ++i) listed = list[i] == item->strText;
        if (!listed) return FALSE;
    }
    return SetItem(item);
}

void CComboGridCtrl::CreateInPlaceEditControl(CRect& rect, DWORD style, UINT id, int row, int column, LPCTSTR text,
                                              int startChar) {
    int at = FindColumnList(column);
    if (at < 0) return CGridCtrl::CreateInPlaceEditControl(rect, style, id, row, column, text, startChar);
    new CInPlaceList(this, rect, m_comboStyle, id, row, column, *m_columnLists[at].list, text,
                     static_cast<UINT>(startChar));
}
