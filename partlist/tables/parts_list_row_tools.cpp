// The parts-list editor's tools on the texts of rows: copying and pasting a row's
// content, a whole row from the phrase library, find and replace over the grid, and a
// look at the drawing while the editor waits.
#include <array>

#include "ads/prompts.h"
#include "draftlib/string_split.h"
#include "partlist/dialogs/find_replace_dialog.h"
#include "partlist/dialogs/phrase_library_dialog.h"
#include "partlist/layout/segment_markers.h"
#include "partlist/tables/cell_replace.h"
#include "partlist/tables/parts_list_editor.h"

// Moves the texts of a row's cells as one bar-separated string: RowContent joins them,
// PasteRowContent splits them back, and copy, paste and the phrase library all go through this
// pair. sCopiedRow carries the copied content from one command to the other. Row 0 holds the
// column titles, so the row commands first ask HasCurrentDataRow whether the focus is on row 1 or
// below. Find and replace needs no focused row and walks the data rows itself.
bool CDLGXHTableDetail::HasCurrentDataRow() const {
    const int row = m_pGrid->GetFocusCell().row;
    return row >= 1 && row < m_pGrid->GetRowCount();
}

CString CDLGXHTableDetail::RowContent(int row) const {
    CString content;
    // Columns 0 and 1 stay out of the content. Cells A, empty, C in columns 2 to 4 give "A||C", so
    // an empty cell keeps its place.
    for (int c = 2; c < m_pGrid->GetColumnCount(); ++c) {
        if (c > 2) content += L"|";
        content += m_pGrid->GetItemText(row, c);
    }
    return content;
}

// A content without "|" gives no pieces, so it writes nothing.
void CDLGXHTableDetail::PasteRowContent(int row, const CString& content) {
    CStringArray pieces;
    SplitString(content, L'|', pieces);
    // Stops at whichever ends first: two pieces write columns 2 and 3, and column 4 keeps its
    // text.
    for (int i = 0; i < pieces.GetSize() && 2 + i < m_pGrid->GetColumnCount(); ++i)
        m_pGrid->SetItemText(row, 2 + i, pieces[i]);
    m_pGrid->Invalidate();
}

void CDLGXHTableDetail::OnCopyRow() {
    if (HasCurrentDataRow()) sCopiedRow = RowContent(m_pGrid->GetFocusCell().row);
}

void CDLGXHTableDetail::OnPasteRow() {
    if (HasCurrentDataRow() && !sCopiedRow.IsEmpty()) PasteRowContent(m_pGrid->GetFocusCell().row, sCopiedRow);
}

void CDLGXHTableDetail::OnRowFromPhrases() {
    if (!HasCurrentDataRow()) return;
    const int row = m_pGrid->GetFocusCell().row;
    CString phrase = RowContent(row);
    // The row's present content goes in and the chosen phrase comes back in the same string.
    if (ChoosePhrase(this, phrase) != RTNORM || phrase.IsEmpty()) return;
    PasteRowContent(row, phrase);
}

void CDLGXHTableDetail::OnFindReplace() {
    const int focusColumn = m_pGrid->GetFocusCell().col;
    CDLGFindReplace dialog(this);
    if (focusColumn >= 2 && focusColumn < m_pGrid->GetColumnCount())
        dialog.m_strColumn = m_pGrid->GetItemText(0, focusColumn);
    if (dialog.DoModal() != IDOK) return;
    int first = 2, last = m_pGrid->GetColumnCount() - 1;
    // Scope 1 narrows the range to the column focused before the dialog opened; without a column
    // name it stays 2 to the last.
    if (dialog.m_nScope == 1 && !dialog.m_strColumn.IsEmpty()) first = last = focusColumn;
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r)
        for (int c = first; c <= last; ++c)
            m_pGrid->SetItemText(r, c,
                                 ReplaceInCell(m_pGrid->GetItemText(r, c), dialog.m_strFind, dialog.m_strReplace,
                                               dialog.m_bMatchCase != 0, dialog.m_bWholeCell != 0));
    iModified = 1;
    m_pGrid->Invalidate();
}

void CDLGXHTableDetail::OnViewDrawing() {
    {
        DrawingPickScope aside(this);
        // Answer and status are both dropped, since the prompt only holds the command until the
        // user replies.
        std::array<ACHAR, 512> answer{};
        acedGetKword(L"\n按任意键返回明细表...", answer.data(), answer.size());
    }
    UpdateData(FALSE);
    SetupToolTips();
}
