// CComboGridCtrl: the grid of dialogs whose columns may take their values from a list.
// A column with a list is edited with a drop-down (the kit's CInPlaceList, in which a
// value outside the list can still be typed); SetCellItem refuses a text that is not one
// of the column's strings, while SetCellText and the end of an in-place edit store any
// text. Fixed columns take no list.
#pragma once

#include "mfc/collections.h"
#include "mfc/grid_ctrl.h"

// One column's list: the grid column (counted with the fixed columns) and a copy of the
// strings, owned by the grid.
struct _combocol {
    int column = 0;
    CStringArray* list = nullptr;
};

class CComboGridCtrl : public CGridCtrl {
public:
    CComboGridCtrl();
    ~CComboGridCtrl() override;

    // Gives a non-fixed column a copy of the strings; FALSE for a fixed column. A column
    // that has a list already gets a second one, which lookups never reach.
    BOOL SetColumnList(int column, const CStringArray& items);
    // The position of the column's first list in the column lists, -1 when none.
    int FindColumnList(int column) const;
    // Sets the cell's text to the string at that index of its column's list.
    BOOL SetCellTextFromList(int row, int column, int index);
    // The column loses its list; the other columns keep theirs in their order. FALSE for
    // a fixed column.
    BOOL RemoveColumnList(int column);
    void ClearColumnLists();
    // The combo style of the drop-down list that edits a list column's cell:
    // CBS_DROPDOWN (2, the default: a text may be typed too) or CBS_DROPDOWNLIST (3:
    // picked from the list only).
    void SetListStyle(DWORD style) { m_comboStyle = style; }

    // The kit's cell-text setter, without a list check.
    virtual BOOL SetCellText(int row, int column, LPCTSTR text);
    // The kit's item setter with a list check: a text for a non-fixed row of a list
    // column must equal one of its strings exactly, else nothing of the record is set.
    virtual BOOL SetCellItem(const GV_ITEM* item);

protected:
    void CreateInPlaceEditControl(CRect& rect, DWORD style, UINT id, int row, int column, LPCTSTR text,
                                  int startChar) override;
    DECLARE_MESSAGE_MAP()

private:
    CArray<_combocol, _combocol&> m_columnLists;
    DWORD m_comboStyle = CBS_DROPDOWN;
};
