// CMultiColumnComboBox: an owner-drawn combo box whose items are table rows of several
// columns (comma-separated row texts, cells split by SplitColumnCells). The selection
// field shows the row's shown column; the drop-down list draws every column with
// separator lines. Needs a drop-down list, owner-draw fixed, has-strings template combo.
#pragma once

#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/cstring.h"
#include "mfc/gdi_objects.h"

class CMultiColumnComboBox : public CComboBox {
public:
    CMultiColumnComboBox();
    // Removes every item and every row.
    void ResetContent();
    // Stores both; empties widths, formats and rows (the items stay).
    void SetColumnCount(int count, int shownColumn);
    // "70,80": the drop-down width becomes the first width plus every positive width of
    // the other columns; the selection field's height that of a space less 1.
    void SetColumnWidths(const CString& widths);
    void SetColumnFormats(const CString& formats) { m_formats = formats; }
    // Appends the row and an item of its shown cell (none when the shown column is not
    // below the column count).
    void AddRow(const CString& row);
    const CStringArray& Rows() const { return m_rows; }

    void DrawItem(LPDRAWITEMSTRUCT item) override;

private:
    // The text-format value of a column (0 when there are no formats).
    UINT ColumnFormat(int column) const;

    int m_columnCount = 0;
    int m_shownColumn = 0;
    CPen m_separatorPen;
    CString m_widths;
    CString m_formats;
    CStringArray m_rows;
};
