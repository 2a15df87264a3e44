// Numbers in the parts-list editors: renumbering from a start number, a stable sort of
// the numbered lines by the integer part of their numbers, and changing the number of a
// line without balloon. Only the grid changes; generation carries it into the drawing.
#include <utility>
#include <vector>

#include "draftlib/number_text.h"
#include "partlist/dialogs/renumber_dialog.h"
#include "partlist/tables/parts_list_editor.h"
#include "widgets/input_dialog.h"

namespace {

bool LineNumber(CGridCtrl* grid, int row, int& number) {
    double value = 0;
    const CString text = grid->GetItemText(row, 0);
    if (text.IsEmpty() || !TextToDouble(text, value)) return false;
    number = static_cast<int>(value);
    return true;
}

}  // namespace

void CDLGXHTableDetail::OnRenumber() {
    CDLGXHTableSort options(this);
    if (options.DoModal() != IDOK) return;
    std::vector<EditorRowMark> marks;
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r)
        marks.push_back({m_pGrid->GetItemText(r, 0), LineColour(r, 0), IsChecked(r)});
    RenumberEditorRows(marks, options, clrNormal);
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) m_pGrid->SetItemText(r, 0, marks[static_cast<size_t>(r - 1)].number);
    m_pGrid->Invalidate();
    iModified = 1;
}

void CDLGXHTableDetail::OnSortByNumber() { SortByNumber(); }

void CDLGXHTableDetail::SortByNumber() {
    const int rows = m_pGrid->GetRowCount();
    bool moved = false, exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int r = 1; r < rows - 1 && !exchanged; ++r) {
            int a = 0, b = 0;
            if (!LineNumber(m_pGrid, r, a)) continue;
            int s = r + 1;
            while (s < rows && !LineNumber(m_pGrid, s, b)) ++s;
            if (s >= rows || a <= b) continue;
            SwapRowContents(r, s, false);
            const CString text = m_pGrid->GetItemText(r, 0);
            const COLORREF colour = LineColour(r, 0);
            m_pGrid->SetItemText(r, 0, m_pGrid->GetItemText(s, 0));
            m_pGrid->SetItemFgColour(r, 0, LineColour(s, 0));
            m_pGrid->SetItemText(s, 0, text);
            m_pGrid->SetItemFgColour(s, 0, colour);
            // Each line place keeps its position while the contents change places.
            if (r <= rowEntry.GetSize() && s <= rowEntry.GetSize()) {
                const int er = static_cast<int>(rowEntry[r - 1]), es = static_cast<int>(rowEntry[s - 1]);
                if (er < entryPos.length() && es < entryPos.length()) std::swap(entryPos[er], entryPos[es]);
            }
            moved = exchanged = true;
        }
    }
    if (!moved) return;
    m_pGrid->Invalidate();
    iModified = 1;
    MessageBox(L"明细表已经重排，请点取[生成明细表]按钮更新图纸。", L"明细表排序", MB_OK | MB_ICONINFORMATION);
}

void CDLGXHTableDetail::OnChangeNumber() {
    const int r = m_pGrid->GetFocusCell().row;
    if (r < 1 || r >= m_pGrid->GetRowCount()) {
        MessageBox(L"请指定要修改的序号。", L"修改序号 ", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (LineColour(r, 0) != clrNoBalloon) return;
    CDLGInput input(this);
    input.m_strTitle = L"请输入序号";
    input.m_strText = m_pGrid->GetItemText(r, 0);
    if (input.DoModal() != IDOK) return;
    CString number = input.m_strText;
    number.Trim();
    if (!number.IsEmpty()) {
        for (int i = 1; i < m_pGrid->GetRowCount(); ++i) {
            if (m_pGrid->GetItemText(i, 0).CompareNoCase(number) != 0 || LineColour(i, 0) == clrNoBalloon) continue;
            MessageBox(L"序号" + number + L"已经存在,请将修改为其它的序号。", L"修改序号", MB_YESNO | MB_ICONWARNING);
            return;
        }
    }
    m_pGrid->SetItemText(r, 0, number);
    m_pGrid->Invalidate();
    iModified = 1;
    MessageBox(L"修改序号仅更改当前选中的序号，其余序号请通过[序号重排]或[排序]等明细表功能更新\n请点取[生成明细表]按钮更新图纸。",
               L"更改序号", MB_OK | MB_ICONINFORMATION);
}
