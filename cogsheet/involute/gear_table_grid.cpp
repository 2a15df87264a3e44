// The annotation grid of the involute gear table dialog: its set-up, the table model to
// and from its cells, result rows taken into it, and its row menu and row spin.
#include "cogsheet/controls/show_max_dialog.h"
#include "cogsheet/frame/cogsheet_module.h"
#include "cogsheet/involute/gear_table_dialog.h"
#include "cogsheet/involute/table_state.h"
#include "mfc/cdc.h"
#include "mfc/menu.h"
#include "mfc/win_styles.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

// The result list the parameter table's rules work on: the dialog's list and tabs.
class DialogResults : public ResultList {
public:
    explicit DialogResults(CDlgJkxcl& dialog) : m_dialog(dialog) {}
    int currentTab() const override { return m_dialog.m_tab.GetCurSel(); }
    // Setting the tab from code sends no selection-change notification, so the list has to be
    // refilled here. Without that, the tab would show one group of results and the list still
    // another.
    void switchTo(int tab) override {
        m_dialog.m_tab.SetCurSel(tab);
        m_dialog.FillResultList();
    }
    const std::vector<ResultRow>& rows() const override { return m_dialog.ResultRows(); }
    int selection() const override { return m_dialog.m_listResult.GetSelectionMark(); }
    void select(int row) override { m_dialog.m_listResult.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED); }

private:
    // Held by reference: the adapter lives on a handler's stack and must not outlast the dialog.
    CDlgJkxcl& m_dialog;
};

class DialogPrompts : public TablePrompts {
public:
    explicit DialogPrompts(HWND owner) : m_owner(owner) {}
    void recordExists() override { ::MessageBoxW(m_owner, L"此记录已存在。", L"提示", MB_OK); }
    // Yes overwrites the record already in the table, No adds a further one. A Yes/No box has no
    // cancel button and its close box is disabled, so the user must choose one of the two.
    bool askReplace() override {
        return ::MessageBoxW(m_owner, L"确定要修改此记录,\"是\"：修改此记录;\"否\"：添加记录", L"提示",
                             MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
    }

private:
    HWND m_owner;
};


}  // namespace

// Needs the dialog's controls to exist, since the frame's rectangle and the dialog's font are
// taken from them. Until it has run, m_pParamGrid is null, which TableFromGrid and TableToGrid
// check for.
void CDlgJkxcl::InitParamGrid() {
    CRect frame;
    GetDlgItem(IDC_JK_GRID_FRAME)->GetWindowRect(&frame);
    // GetWindowRect answers in screen coordinates, while a child window is placed in its parent's
    // client coordinates. The larger inset at the top leaves the group box's caption visible.
    ScreenToClient(&frame);
    frame.left += 5, frame.top += 15, frame.right -= 5, frame.bottom -= 5;
    m_pParamGrid = new CGridCtrl();
    m_pParamGrid->Create(frame, this, IDC_JK_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    {
        // The inner block gives the device context back as soon as the height is taken. The height
        // is kept globally because TableToGrid needs it again for each row it writes.
        CClientDC dc(this);
        g_nGridRowHeight = dc.GetTextExtent(L" ").cy;
    }
    const wchar_t* columns[] = {L"编号", L"名称", L"代号", L"结果", L"备注"};
    const int widths[] = {60, 100, 50, 70, 50};
    m_pParamGrid->SetColumnCount(5);
    m_pParamGrid->SetRowCount(1);
    // Row 0 holds the headings and column 0 the running numbers, so parameter data starts at cell
    // (1, 1).
    m_pParamGrid->SetFixedRowCount(1);
    m_pParamGrid->SetFixedColumnCount(1);
    for (int c = 0; c < 5; ++c) {
        m_pParamGrid->SetItemText(0, c, columns[c]);
        m_pParamGrid->SetColumnWidth(c, widths[c]);
        m_pParamGrid->SetItemFormat(0, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    m_pParamGrid->SetRowHeight(0, g_nGridRowHeight);
    m_pParamGrid->SetFont(GetFont());
    m_pParamGrid->SetEditable(TRUE);
}

// Takes a snapshot that the handlers change and hand back to TableToGrid. Column 0 is left out
// because the running numbers are made afresh on writing. Without a grid the result is a default
// table.
ParameterTable CDlgJkxcl::TableFromGrid() const {
    ParameterTable table;
    if (!m_pParamGrid) return table;
    for (int r = 1; r < m_pParamGrid->GetRowCount(); ++r)
        table.rows.push_back({m_pParamGrid->GetItemText(r, 1), m_pParamGrid->GetItemText(r, 2),
                              m_pParamGrid->GetItemText(r, 3), m_pParamGrid->GetItemText(r, 4)});
    // The focus is kept as a grid position, header included: with the cursor on the second
    // parameter focusRow is 2, though that row is table.rows[1].
    const CCellID focus = m_pParamGrid->GetFocusCell();
    table.focusRow = focus.row;
    table.focusColumn = focus.col;
    return table;
}

// Rewrites the whole grid from the table. Two parameters give a row count of 3, numbered 1 and 2
// below the header; rows beyond the new count disappear, so no separate deletion is needed.
void CDlgJkxcl::TableToGrid(const ParameterTable& table) {
    if (!m_pParamGrid) return;
    m_pParamGrid->SetRowCount(static_cast<int>(table.rows.size()) + 1);
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const TableRow& row = table.rows[i];
        CString number;
        number.Format(L"%d", r);
        const CString cells[] = {number, row.name, row.code, row.value, row.remark};
        // Rows gained by raising the row count come with the grid's own default height, so it is
        // set on each pass.
        m_pParamGrid->SetRowHeight(r, g_nGridRowHeight);
        for (int c = 0; c < 5; ++c) {
            m_pParamGrid->SetItemText(r, c, cells[c]);
            m_pParamGrid->SetItemFgColour(r, c, GetSysColor(COLOR_WINDOWTEXT));
            m_pParamGrid->SetItemFormat(r, c, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
    }
    // Comes after the resizing and filling, because the focus may lie on a row that did not exist
    // before.
    m_pParamGrid->SetFocusCell(table.focusRow, table.focusColumn);
    m_pParamGrid->Refresh();
}

void CDlgJkxcl::RefreshGridFromResults() {
    ParameterTable table = TableFromGrid();
    DialogResults results(*this);
    RefreshTableFromResults(table, results);
    TableToGrid(table);
}

// OnRClickResultList also calls this, with a null header, so the header must stay unread. Both
// questions to the user are asked while only the snapshot is being changed; the grid changes with
// the final TableToGrid.
void CDlgJkxcl::OnDblClkResultList(NMHDR*, LRESULT* result) {
    *result = 0;
    ParameterTable table = TableFromGrid();
    DialogResults results(*this);
    DialogPrompts prompts(m_hWnd);
    AddResultToTable(table, results, prompts);
    TableToGrid(table);
}

// The result rows enlarged; a row picked there is taken as a double-click would take it.
void CDlgJkxcl::OnRClickResultList(NMHDR*, LRESULT* result) {
    *result = 0;
    // The array is global and would otherwise still hold the rows of the previous call. Each
    // result adds five texts in a fixed order, so the texts of result 2 (counted from 0) stand at
    // 10 to 14.
    g_arrZoomRows.RemoveAll();
    for (const ResultRow& row : m_rows)
        for (const CString* text : {&row.name, &row.symbol, &row.value, &row.unit, &row.remark}) g_arrZoomRows.Add(*text);
    CDlgShowMax zoom(this);
    // OK without a picked row leaves the table as it was, just as cancelling does.
    if (zoom.DoModal() != IDOK || zoom.m_nSelected < 0) return;
    m_listResult.SetItemState(zoom.m_nSelected, LVIS_SELECTED, LVIS_SELECTED);
    LRESULT ignored = 0;
    OnDblClkResultList(nullptr, &ignored);
}

void CDlgJkxcl::OnRClickParamTable(NMHDR*, LRESULT* result) {
    *result = 0;
    // The static's initializer runs once per process, so later right-clicks reuse the registered
    // template.
    static const bool registered = [] {
        registerMenuTemplate(CogsheetInstance(), IDR_JK_ROW_MENU,
                             {{0,
                               L"删除选项",
                               {{ID_JK_ADD_ROW, L"添加新行"}, {0, L""}, {ID_JK_DELETE_ROW, L"删除该行"},
                                {ID_JK_CLEAR_ROWS, L"清空参数"}}}});
        return true;
    }();
    (void)registered;
    CMenu menu;
    if (!menu.LoadMenu(IDR_JK_ROW_MENU)) return;
    // The loaded menu is a bar, which cannot be tracked itself; its first submenu is the popup to
    // show.
    CMenu* popup = menu.GetSubMenu(0);
    CPoint at;
    GetCursorPos(&at);
    // The cursor position is already in screen coordinates, as TrackPopupMenu expects. The dialog
    // is passed as owner and so receives the chosen command.
    if (popup) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, this);
}

void CDlgJkxcl::OnAddRow() {
    ParameterTable table = TableFromGrid();
    InsertRowAtFocus(table);
    TableToGrid(table);
}

void CDlgJkxcl::OnDeleteRow() {
    ParameterTable table = TableFromGrid();
    // Only a missing focus is caught here. The header, row 0, passes on to DeleteRowWithPartner,
    // and when that returns false the grid is left untouched.
    if (table.focusRow < 0) {
        ::MessageBoxW(m_hWnd, L"请选择一条记录", L"提示", MB_OK);
        return;
    }
    if (::MessageBoxW(m_hWnd, L"确定要删除该行?", L"提示", MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    if (DeleteRowWithPartner(table, table.focusRow)) {
        // After a deletion the rows below have moved up: with row 2 gone, the former row 3 is now
        // row 2. Dropping the focus keeps a second delete from hitting a row the user never chose.
        table.focusRow = table.focusColumn = -1;
        TableToGrid(table);
    }
}

void CDlgJkxcl::OnClearRows() {
    if (::MessageBoxW(m_hWnd, L"确定要清除参数?", L"提示", MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    ClearParamGrid();
}

// Asks nothing, so the confirmation belongs to OnClearRows. An empty table sets the row count to
// 1, which leaves just the header.
void CDlgJkxcl::ClearParamGrid() { TableToGrid(ParameterTable()); }

void CDlgJkxcl::OnDeltaposMoveRow(NMHDR* header, LRESULT* result) {
    *result = 0;
    ParameterTable table = TableFromGrid();
    if (table.focusRow == -1) {
        ::MessageBoxW(m_hWnd, L"请选择一条记录。", L"提示", MB_OK);
        return;
    }
    // Only the sign of the delta counts: -1 and -3 both move the row one step towards the header.
    // When MoveFocusRow refuses, the grid is not rewritten.
    if (!MoveFocusRow(table, reinterpret_cast<NMUPDOWN*>(header)->iDelta < 0 ? -1 : 1)) return;
    TableToGrid(table);
    // TableToGrid restores just the focus cell, so the row is selected again over columns 0 to 4.
    // It stays marked, and the next click on the spin finds it by its focus.
    m_pParamGrid->SetSelectedRange(table.focusRow, 0, table.focusRow, 4, TRUE);
}
