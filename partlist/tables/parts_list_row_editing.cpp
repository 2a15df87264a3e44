// Line operations of the parts-list editors: checks, moving and swapping contents,
// deleting (contents of balloon-linked lines close up, balloon-only lines leave the grid,
// rows without balloon are erased), appending and inserting lines, and line numbers.
#include <algorithm>

#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "draftlib/number_text.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/frame/upkeep_flags.h"
#include "partlist/model/row_entities.h"
#include "partlist/tables/parts_list_editor.h"
#include "widgets/input_dialog.h"

namespace {

// Keeps the fraction, and the value means something only when the result is true. Empty text does
// not count as a number.
bool NumericText(const CString& text, double& value) { return !text.IsEmpty() && TextToDouble(text, value); }

}  // namespace

// Image 1 in column 1 is the check mark. The rows come back in ascending order, and the move and
// delete methods rely on that when they test whether lines follow one another.
int CDLGXHTableDetail::GetCheckedRows(CUIntArray& rows) const {
    rows.RemoveAll();
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r)
        if (m_pGrid->GetItemImage(r, 1) == 1) rows.Add(static_cast<UINT>(r));
    return static_cast<int>(rows.GetSize());
}

void CDLGXHTableDetail::OnClearChecks() {
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) SetCheck(r, false);
    m_pGrid->Invalidate();
}

// Exchanges text and colour from column 2 on, together with the check mark; the number in column 0
// stays with its line. With keepEntries the contents move over to the other line's drawing object,
// without it the entry indices and shared marks move along and the caller has to deal with column
// 0 itself.
void CDLGXHTableDetail::SwapRowContents(int a, int b, bool keepEntries) {
    for (int c = 2; c < m_pGrid->GetColumnCount(); ++c) {
        const CString text = m_pGrid->GetItemText(a, c);
        const COLORREF colour = m_pGrid->GetItemFgColour(a, c);
        m_pGrid->SetItemText(a, c, m_pGrid->GetItemText(b, c));
        m_pGrid->SetItemFgColour(a, c, m_pGrid->GetItemFgColour(b, c));
        m_pGrid->SetItemText(b, c, text);
        m_pGrid->SetItemFgColour(b, c, colour);
    }
    const int image = m_pGrid->GetItemImage(a, 1);
    m_pGrid->SetItemImage(a, 1, m_pGrid->GetItemImage(b, 1));
    m_pGrid->SetItemImage(b, 1, image);
    // rowEntry and rowShared count from 0 while grid lines count from 1, so the heading line has
    // no element there. Both arrays must change together to stay in step.
    if (!keepEntries && a >= 1 && b >= 1 && a <= rowEntry.GetSize() && b <= rowEntry.GetSize()) {
        std::swap(rowEntry[a - 1], rowEntry[b - 1]);
        std::swap(rowShared[a - 1], rowShared[b - 1]);
    }
    iModified = 1;
}

void CDLGXHTableDetail::OnMoveCheckedUp() {
    CUIntArray rows;
    if (GetCheckedRows(rows) == 0) {
        MessageBox(L"请先选择要移动的行。", L"移动明细表行", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The block has to be unbroken, because the moves below carry the one neighbouring line
    // through it step by step.
    for (INT_PTR i = 1; i < rows.GetSize(); ++i) {
        if (rows[i] != rows[i - 1] + 1) {
            MessageBox(L"选择要移动的多行没有连续。", L"移动明细表行", MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
    if (rows[0] > 1)
        for (INT_PTR i = 0; i < rows.GetSize(); ++i)
            SwapRowContents(static_cast<int>(rows[i]), static_cast<int>(rows[i]) - 1, true);
    m_pGrid->Invalidate();
}

void CDLGXHTableDetail::OnMoveCheckedDown() {
    CUIntArray rows;
    if (GetCheckedRows(rows) == 0) {
        MessageBox(L"请先选择要移动的行。", L"移动明细表行", MB_OK | MB_ICONINFORMATION);
        return;
    }
    for (INT_PTR i = 1; i < rows.GetSize(); ++i) {
        if (rows[i] != rows[i - 1] + 1) {
            MessageBox(L"选择要移动的多行没有连续。", L"移动明细表行", MB_OK | MB_ICONINFORMATION);
            return;
        }
    }
    if (static_cast<int>(rows[rows.GetSize() - 1]) < m_pGrid->GetRowCount() - 1)
        for (INT_PTR i = rows.GetSize() - 1; i >= 0; --i)
            SwapRowContents(static_cast<int>(rows[i]), static_cast<int>(rows[i]) + 1, true);
    m_pGrid->Invalidate();
}

void CDLGXHTableDetail::OnMoveRowUp() {
    const int r = m_pGrid->GetFocusCell().row;
    if (r <= 1 || r >= m_pGrid->GetRowCount()) return;
    SwapRowContents(r, r - 1, true);
    m_pGrid->Invalidate();
}

void CDLGXHTableDetail::OnMoveRowDown() {
    const int r = m_pGrid->GetFocusCell().row;
    if (r <= 0 || r >= m_pGrid->GetRowCount() - 1) return;
    SwapRowContents(r, r + 1, true);
    m_pGrid->Invalidate();
}

void CDLGXHTableDetail::OnSwapTwoRows() {
    CUIntArray rows;
    const int count = GetCheckedRows(rows);
    if (count != 2) {
        CString text;
        if (count == 0) text = L"请选取需要互换内容的两行。";
        else if (count == 1) text = L"当前只选择了一行，请再选取一行才能实现互换内容。";
        else text.Format(L"当前已经选择了%d行，只能互换两行内容，请重新选择要互换内容的行。", count);
        MessageBox(text, L"序号明细表", MB_OK | MB_ICONWARNING);
        return;
    }
    // Exchanges just the texts. Numbers, colours, check marks and entries stay, so running the
    // command again on the same two lines brings the old contents back.
    for (int c = 2; c < m_pGrid->GetColumnCount(); ++c) {
        const CString text = m_pGrid->GetItemText(static_cast<int>(rows[0]), c);
        m_pGrid->SetItemText(static_cast<int>(rows[0]), c, m_pGrid->GetItemText(static_cast<int>(rows[1]), c));
        m_pGrid->SetItemText(static_cast<int>(rows[1]), c, text);
    }
    m_pGrid->Invalidate();
    iModified = 1;
}

// ---- deleting

void CDLGXHTableDetail::OnDeleteCheckedRows() {
    CUIntArray rows;
    const int count = GetCheckedRows(rows);
    if (count == 0) {
        MessageBox(L"请选取需要删除的行。", L"序号明细表", MB_OK | MB_ICONWARNING);
        return;
    }
    CString question;
    question.Format(L"共选择%d行明细表，是否要删除?", count);
    if (MessageBox(question, L"序号明细表", MB_YESNO | MB_ICONQUESTION) == IDYES) DeleteRows(rows);
}

void CDLGXHTableDetail::OnDeleteCurrentRow() {
    const int current = m_pGrid->GetFocusCell().row;
    if (current < 1 || current >= m_pGrid->GetRowCount()) return;
    if (MessageBox(L"是否要删除当前明细表行?", L"序号明细表", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // DeleteRows goes by the check marks as well as by the list it is given, and its last pass
    // walks through all checked lines. Other checks are cleared first so that they are not deleted
    // along with the current line.
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) SetCheck(r, r == current);
    m_pGrid->Invalidate();
    CUIntArray rows;
    rows.Add(static_cast<UINT>(current));
    DeleteRows(rows);
}

// Removes a line from the grid and its entry from the entry arrays, and closes the gap in the
// indices. The drawing object is not touched; erasing it is up to the caller.
void CDLGXHTableDetail::RemoveRow(int row) {
    if (row < 1 || row > rowEntry.GetSize()) return;
    const UINT e = rowEntry[row - 1];
    for (INT_PTR i = 0; i < rowEntry.GetSize(); ++i)
        if (rowEntry[i] > e) rowEntry[i] -= 1;
    if (static_cast<int>(e) < entryIds.length()) {
        entryIds.removeAt(static_cast<int>(e));
        entryInfo.removeAt(static_cast<int>(e));
        entryPos.removeAt(static_cast<int>(e));
    }
    m_pGrid->DeleteRow(row);
    rowEntry.RemoveAt(row - 1);
    rowShared.RemoveAt(row - 1);
    // The lines that moved up read their position anew from the drawing. An entry whose object
    // can't be opened, such as the null id of a typed line, or that is not a table row keeps its
    // stored position.
    for (int r = row; r < m_pGrid->GetRowCount() && r <= rowEntry.GetSize(); ++r) {
        const int entry = static_cast<int>(rowEntry[r - 1]);
        if (entry >= entryIds.length()) continue;
        CZRVDimEntity* entity = nullptr;
        if (acdbOpenObject(entity, entryIds[entry], AcDb::kForRead) != Acad::eOk) continue;
        if (entity->GetKindName().CompareNoCase(L"_ZRV_REG_TABLEROW") == 0) entryPos[entry] = entity->GetPosition();
        entity->close();
    }
}

// Treats the checked lines by their colour. Lines with row and balloon keep their place and take
// over the contents from below, balloon-only lines leave the grid, and lines without balloon leave
// the grid and have their row erased. Nothing changes before the user has agreed to the question.
void CDLGXHTableDetail::DeleteRows(const CUIntArray& rows) {
    int linked = 0, balloonOnly = 0, noBalloon = 0, first = 0, last = 0;
    bool consecutive = true;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const int r = static_cast<int>(rows[i]);
        if (!IsChecked(r)) continue;
        const COLORREF colour = LineColour(r, 2);
        if (colour == clrNormal) {
            if (linked > 0 && r != last + 1) consecutive = false;
            if (linked == 0) first = r;
            last = r;
            ++linked;
        } else if (colour == clrBalloonOnly) {
            ++balloonOnly;
        } else if (colour == clrNoBalloon) {
            ++noBalloon;
        }
    }
    if (linked > 1 && !consecutive) {
        MessageBox(L"不能删除多行不连续且已经生成序号标注的明细行。", L"删除明细表行", MB_OK | MB_ICONWARNING);
        return;
    }
    CString question, line;
    auto addLine = [&](int count, const wchar_t* format) {
        if (count <= 0) return;
        line.Format(format, count);
        if (!question.IsEmpty()) question += L"\n";
        question += line;
    };
    addLine(linked, L"选择%d行已经生成序号标注的明细行，表中明细内容将被删除并用后面的明细内容代替");
    addLine(balloonOnly, L"选择%d行尚未生成明细行的序号标注，表中行将被直接删除，如果确实要删除此序号标注，请回到图面中删除");
    addLine(noBalloon, L"选择%d行没有序号标注的明细行，表中行及图面中已经生成的明细行将被直接删除");
    // Empty when no checked line has one of the three colours, so there is nothing to ask or
    // delete.
    if (question.IsEmpty()) return;
    question += L"\n是否继续?";
    if (MessageBox(question, sCaption, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES) return;

    const int count = m_pGrid->GetRowCount();
    const int columns = m_pGrid->GetColumnCount();
    if (linked > 0) {
        // The unchecked lines after the range supply the contents. Checked ones are left out,
        // because they are removed further down and their contents must not survive in another
        // line.
        std::vector<int> sources;
        for (int k = last + 1; k < count; ++k)
            if (!IsChecked(k)) sources.push_back(k);
        size_t m = 0;
        auto refill = [&](int k) {
            if (m < sources.size()) {
                for (int c = 2; c < columns; ++c) m_pGrid->SetItemText(k, c, m_pGrid->GetItemText(sources[m], c));
                ++m;
            } else {
                for (int c = 2; c < columns; ++c) m_pGrid->SetItemText(k, c, L"");
            }
        };
        for (int k = first; k < count; ++k) {
            if (k <= last) {
                refill(k);
                // The refilled line stays in the grid, so its check has to go before the removal
                // pass below looks for checked lines.
                SetCheck(k, false);
            } else if (!IsChecked(k)) {
                refill(k);
            }
        }
        m_pGrid->Invalidate();
    }

    // The flag is 0 while lines are removed and rows erased, and returns to 1 before the table is
    // generated. An early return added in between would leave it at 0.
    SetBalloonUpdateFlag(0);
    bool generate = false;
    // After RemoveRow the next line has moved up to index k, so k advances just for lines that
    // stay. The row count is read anew in each round because it shrinks.
    for (int k = 1; k < m_pGrid->GetRowCount();) {
        if (!IsChecked(k)) {
            ++k;
            continue;
        }
        const COLORREF colour = LineColour(k, 0);
        if (colour == clrBalloonOnly) {
            RemoveRow(k);
        } else if (colour == clrNoBalloon) {
            const int e = k - 1 < rowEntry.GetSize() ? static_cast<int>(rowEntry[k - 1]) : -1;
            // A typed line that has no row in the drawing yet skips this part: it simply leaves
            // the grid and asks for no generation.
            if (e >= 0 && e < entryIds.length() && IsTableRowEntity(entryIds[e]) == RTNORM) {
                AcDbEntity* entity = nullptr;
                if (acdbOpenObject(entity, entryIds[e], AcDb::kForWrite) == Acad::eOk) {
                    entity->erase();
                    entity->close();
                }
                generate = true;
                // The lines below take the places of the lines above them.
                AcGePoint3d previous = entryPos[e];
                for (int r = k + 1; r < m_pGrid->GetRowCount() && r <= rowEntry.GetSize(); ++r) {
                    const int below = static_cast<int>(rowEntry[r - 1]);
                    if (below >= entryPos.length()) continue;
                    const AcGePoint3d own = entryPos[below];
                    entryPos[below] = previous;
                    previous = own;
                }
            }
            RemoveRow(k);
        } else if (colour == clrNormal) {
            iModified = 1;
            generate = false;
            ++k;
        } else {
            ++k;
        }
    }
    m_pGrid->Invalidate();
    SetBalloonUpdateFlag(1);
    if (generate) GenerateKeepingTopRow();
}

// ---- new lines

int CDLGXHTableDetail::AddNewLine(int row, const AcGePoint3d& position) {
    const int line = m_pGrid->InsertRow(L"", row);
    m_pGrid->SetRowHeight(line, iCaptionHeight);
    SetLineColour(line, clrNoBalloon);
    if (m_pGrid->GetColumnCount() > 1) {
        m_pGrid->SetItemState(line, 1, m_pGrid->GetItemState(line, 1) | GVIS_READONLY);
        SetCheck(line, false);
    }
    // The null id with a y of 0 marks a typed line without a row, for which generation makes one.
    // The entry goes to the end of the arrays, so indices already held in rowEntry stay valid.
    entryIds.append(AcDbObjectId::kNull);
    entryInfo.append(AcGePoint3d(0, 0, 0));
    entryPos.append(position);
    const UINT entry = static_cast<UINT>(entryIds.length() - 1);
    if (line - 1 >= rowEntry.GetSize()) {
        rowEntry.Add(entry);
        rowShared.Add(0);
    } else {
        rowEntry.InsertAt(line - 1, entry);
        rowShared.InsertAt(line - 1, 0U);
    }
    return line;
}

// Gives line p the nearest number above it plus one, or p itself if there is none, and raises the
// numbers below by one. With 1, 2, new, 3, 4 the new line gets 3 and the others become 4 and 5.
// Lines without a number stay as they are, and a gap is kept.
void CDLGXHTableDetail::NumberNewLine(int p) {
    CString number;
    double value = 0;
    bool found = false;
    for (int r = p - 1; r >= 1 && !found; --r)
        if (NumericText(m_pGrid->GetItemText(r, 0), value)) found = true;
    if (found) number.Format(L"%.0f", value + 1);
    else number.Format(L"%d", p);
    m_pGrid->SetItemText(p, 0, number);
    for (int r = p + 1; r < m_pGrid->GetRowCount(); ++r) {
        if (!NumericText(m_pGrid->GetItemText(r, 0), value)) continue;
        CString next;
        next.Format(L"%.0f", value + 1);
        m_pGrid->SetItemText(r, 0, next);
    }
}

void CDLGXHTableDetail::OnAppendRow() {
    // The origin is a starting value: StackUpdatedEntries gives a line with a null id its place in
    // the stack, unless the frame has a layout of its own.
    const int p = AddNewLine(-1, AcGePoint3d::kOrigin);
    if (p > 1)
        for (int c = 2; c < m_pGrid->GetColumnCount(); ++c) m_pGrid->SetItemText(p, c, m_pGrid->GetItemText(p - 1, c));
    NumberNewLine(p);
    iModified = 1;
    GenerateTable(0);
    const int last = m_pGrid->GetRowCount() - 1;
    if (last >= 1) m_pGrid->EnsureVisible(last, 1);
}

void CDLGXHTableDetail::OnInsertRows() {
    AddTableRowsRun run;
    int empty = 0;
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) {
        const CString number = m_pGrid->GetItemText(r, 0);
        CString label;
        if (number.IsEmpty()) label.Format(L"<空行%d>", ++empty);
        else label = L"[" + number + L"]";
        run.places.Add(label);
    }
    const int current = m_pGrid->GetFocusCell().row;
    // Places count from 1 like the grid lines, and 0 stands for the end of the list.
    run.place = current >= 1 && current < m_pGrid->GetRowCount() ? current : 0;
    if (Seams().addTableRowsDialog(run) != IDOK) return;
    int j = run.place;
    for (int i = 0; i < run.count; ++i) {
        int p = 0;
        if (j != 0) {
            p = AddNewLine(j, AcGePoint3d::kOrigin);
            ++j;
        } else {
            p = AddNewLine(-1, AcGePoint3d::kOrigin);
        }
        // Numbering has to happen inside the loop, as the second new line takes its number from
        // the first.
        if (run.renumber) NumberNewLine(p);
    }
    m_pGrid->Invalidate();
    iModified = 1;
    GenerateTable(0);
}

void CDLGXHTableDetail::OnInsertEmptyRow() {
    const int r = m_pGrid->GetFocusCell().row;
    if (r < 1 || r >= m_pGrid->GetRowCount()) return;
    AddNewLine(r, ptFrameCorner1);
    m_pGrid->Invalidate();
    iModified = 1;
    GenerateKeepingTopRow();
}

void CDLGXHTableDetail::OnAppendEmptyRow() {
    const int r = m_pGrid->GetFocusCell().row;
    if (r < 1 || r >= m_pGrid->GetRowCount()) return;
    // When the focus is on the last line there is no following line to insert before, so -1
    // appends instead.
    AddNewLine(r == m_pGrid->GetRowCount() - 1 ? -1 : r + 1, ptFrameCorner1);
    m_pGrid->Invalidate();
    iModified = 1;
    GenerateKeepingTopRow();
}

// Accepts a line of any colour, allows an empty number and does not look for duplicates. Unlike
// OnChangeNumber it generates the table at once.
void CDLGXHTableDetail::OnChangeRowNumber() {
    const int r = m_pGrid->GetFocusCell().row;
    if (r < 1 || r >= m_pGrid->GetRowCount()) return;
    CDLGInput input(this);
    input.m_strTitle = L"请输入序号";
    input.m_strText = m_pGrid->GetItemText(r, 0);
    if (input.DoModal() != IDOK) return;
    CString text = input.m_strText;
    text.Trim();
    m_pGrid->SetItemText(r, 0, text);
    m_pGrid->Invalidate();
    GenerateTable(0);
}

// Limited to lines without balloon, and the change stays in the grid until a generation is run.
void CDLGXHTableDetail::OnChangeEmptyRowNumber() {
    const int r = m_pGrid->GetFocusCell().row;
    if (r < 1 || r >= m_pGrid->GetRowCount() || LineColour(r, 0) != clrNoBalloon) return;
    CDLGInput input(this);
    input.m_strTitle = L"输入空行行号";
    input.m_strText = m_pGrid->GetItemText(r, 0);
    if (input.DoModal() != IDOK) return;
    m_pGrid->SetItemText(r, 0, input.m_strText);
    m_pGrid->Invalidate();
}

// ---- keeping the view after a generation that stays open

int CDLGXHTableDetail::FirstVisibleRow() const {
    const CCellID topLeft = m_pGrid->GetTopleftNonFixedCell();
    return topLeft.row >= 1 && topLeft.row <= m_pGrid->GetRowCount() - 2 ? topLeft.row : 0;
}

void CDLGXHTableDetail::ScrollRowToTop(int row) {
    if (row < 1 || row >= m_pGrid->GetRowCount()) return;
    // Showing the last line first and then the wanted one leaves the wanted one on top.
    m_pGrid->EnsureVisible(m_pGrid->GetRowCount() - 1, 0);
    m_pGrid->EnsureVisible(row, 0);
}

void CDLGXHTableDetail::GenerateKeepingTopRow() {
    // Must be read before the generation, which may change the grid. ScrollRowToTop tests the row
    // against the new row count, so a list that became shorter is simply not scrolled.
    const int top = FirstVisibleRow();
    GenerateTable(0);
    if (top > 0) ScrollRowToTop(top);
}
