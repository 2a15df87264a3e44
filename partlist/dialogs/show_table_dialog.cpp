// The table-data dialog: its template, the grid filled in the chosen order, the linked
// title options and the cells handed back.
#include "partlist/dialogs/show_table_dialog.h"

#include "draftlib/string_split.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/extraction/grid_in_placeholder.h"
#include "widgets/image_button_setup.h"
#include "win/system_metrics.h"

namespace {

// Shows table rows in a grid and hands the result back as flat arrays. The caller fills m_rows and
// the flags before DoModal. FillGrid rebuilds the whole grid from m_rows through PutRow when the
// dialog opens and again when the order or the title-row check changes, so texts edited in the
// grid last only until the next rebuild. OnOK copies the grid into m_titles, m_cells and the two
// counts, because the grid dies with the window; GetTitles and GetCells read those copies
// afterwards.
const DialogTemplate kShowTableDialog = {
    L"表格数据", 360, 230, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::GroupBox, L"排列方式", 6, 4, 110, 40},
        {IDC_ST_FORWARD, DialogControlKind::CheckBox, L"正序", 12, 16, 90, 10, WS_TABSTOP},
        {IDC_ST_TITLE_ROW, DialogControlKind::CheckBox, L"第一行是标题", 12, 29, 90, 10, WS_TABSTOP},
        {-1, DialogControlKind::GroupBox, L"导入方式", 122, 4, 232, 40},
        {IDC_ST_REPLACE, DialogControlKind::RadioButton, L"按序号替换明细内容", 128, 16, 100, 10, WS_GROUP | WS_TABSTOP},
        {IDC_ST_APPEND, DialogControlKind::RadioButton, L"追加到结尾", 128, 29, 100, 10, WS_GROUP | WS_TABSTOP},
        {IDC_ST_BY_TITLES, DialogControlKind::CheckBox, L"按首行标题对应", 240, 16, 100, 10, WS_TABSTOP},
        {IDC_ST_GRID_PLACE, DialogControlKind::LText, L"Static", 6, 50, 348, 152},
        {IDC_ST_ERASE, DialogControlKind::CheckBox, L"删除原有的实体", 6, 212, 90, 10, WS_TABSTOP},
        {IDOK, DialogControlKind::PushButton, L"确定", 240, 208, 54, 16, BS_OWNERDRAW | WS_TABSTOP},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 300, 208, 54, 16, BS_OWNERDRAW | WS_TABSTOP},
    }};
DialogTemplateRegistration registerShowTableDialog(IDD_DLG_SHOW_TABLE, kShowTableDialog);

}  // namespace

BEGIN_MESSAGE_MAP(CDLGShowTable, CDialog)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_ST_FORWARD, &CDLGShowTable::OnForward)
    ON_BN_CLICKED(IDC_ST_TITLE_ROW, &CDLGShowTable::OnTitleRow)
    ON_BN_CLICKED(IDC_ST_REPLACE, &CDLGShowTable::OnReplace)
    ON_BN_CLICKED(IDC_ST_APPEND, &CDLGShowTable::OnAppend)
END_MESSAGE_MAP()

CDLGShowTable::CDLGShowTable(CWnd* parent) : CDialog(IDD_DLG_SHOW_TABLE, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL_RING);
    m_smallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    m_rowHeight = GetSystemMetrics(SM_CYCAPTION);
}

CDLGShowTable::~CDLGShowTable() {
    // Already null once OnDestroy has run; this covers a dialog whose window never got that far.
    delete m_pGrid;
    if (m_smallIcon) DestroyIcon(m_smallIcon);
}

void CDLGShowTable::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Check(dx, IDC_ST_ERASE, m_bErase);
    DDX_Check(dx, IDC_ST_FORWARD, m_bForward);
    DDX_Check(dx, IDC_ST_TITLE_ROW, m_bTitleRow);
    DDX_Check(dx, IDC_ST_BY_TITLES, m_bByTitles);
    // Each of the two radios starts its own WS_GROUP, so each transfers separately: 0 when chosen,
    // -1 when not. Windows does not make them exclude each other; OnReplace and OnAppend do.
    DDX_Radio(dx, IDC_ST_REPLACE, m_nReplace);
    DDX_Radio(dx, IDC_ST_APPEND, m_nAppend);
}

BOOL CDLGShowTable::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_smallIcon, FALSE);
    m_pGrid = CreateGridInPlaceholder(*this, IDC_ST_GRID_PLACE, IDC_ST_GRID);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->EnableSelection(FALSE);
    m_pGrid->SetRedraw(TRUE);
    FillGrid();
    // Matching by titles needs a title row, so a caller's m_bByTitles is dropped without one,
    // before UpdateData shows it.
    if (!m_bTitleRow) m_bByTitles = 0;
    UpdateData(FALSE);
    EnableByTitles();
    return TRUE;
}

void CDLGShowTable::EnableByTitles() { GetDlgItem(IDC_ST_BY_TITLES)->EnableWindow(m_bTitleRow != 0); }

void CDLGShowTable::FillGrid() {
    // Shrinking to one row and one column discards the old contents, edits included. Cell (0, 0)
    // survives the shrink and is blanked below, or an old title would stay there once the title
    // row is switched off.
    m_pGrid->SetRowCount(1);
    m_pGrid->SetColumnCount(1);
    m_pGrid->SetRowHeight(0, m_rowHeight);
    for (int c = 0; c < m_pGrid->GetColumnCount(); ++c) m_pGrid->SetItemText(0, c, L"");
    const int n = static_cast<int>(m_rows.GetSize());
    if (m_bForward) {
        int from = n - 1;
        // The title comes from whichever end is read first. With three rows, row 2 goes into the
        // grid's header and rows 1 and 0 follow as data; in the other branch row 0 is the title
        // and rows 1 and 2 follow.
        if (m_bTitleRow && n > 0) PutRow(from--, 0);
        for (int i = from; i >= 0; --i) PutRow(i, -1);
    } else {
        int from = 0;
        if (m_bTitleRow && n > 0) PutRow(from++, 0);
        for (int i = from; i < n; ++i) PutRow(i, -1);
    }
    m_pGrid->AutoSizeColumns();
    m_pGrid->Invalidate();
}

void CDLGShowTable::PutRow(int row, int at) {
    CString text = m_rows[row];
    text.Trim();
    CStringArray cells;
    if (text.Find(L'|') < 0) cells.Add(text);
    else SplitString(text, L'|', cells);
    // Columns are only ever added here, so after all rows are placed the grid is as wide as the
    // longest one. The width set now is provisional until FillGrid sizes the columns.
    while (m_pGrid->GetColumnCount() < cells.GetSize()) {
        const int column = m_pGrid->InsertColumn(L"", DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        m_pGrid->SetColumnWidth(column, static_cast<int>(m_rowHeight * 1.5));
    }
    // A title arrives with 0 and reuses the existing header row; data rows arrive with -1 and are
    // appended.
    if (at < 0 || at >= m_pGrid->GetRowCount()) {
        at = m_pGrid->InsertRow(L"");
        m_pGrid->SetRowHeight(at, m_rowHeight);
    }
    for (INT_PTR c = 0; c < cells.GetSize(); ++c) {
        CString cell = cells[c];
        cell.Trim();
        m_pGrid->SetItemText(at, static_cast<int>(c), cell);
        m_pGrid->SetItemFgColour(at, static_cast<int>(c), GetSysColor(COLOR_WINDOWTEXT));
    }
}

void CDLGShowTable::OnForward() {
    UpdateData(TRUE);
    FillGrid();
}

void CDLGShowTable::OnTitleRow() {
    UpdateData(TRUE);
    FillGrid();
    // Only the switched-off case has to write back to the controls, to take the check off the
    // title matching before it is disabled.
    if (!m_bTitleRow) {
        m_bByTitles = 0;
        UpdateData(FALSE);
    }
    EnableByTitles();
}

void CDLGShowTable::OnReplace() {
    UpdateData(TRUE);
    // Reading the controls first keeps the check boxes as the user left them when both radios are
    // written back.
    m_nReplace = 0;
    m_nAppend = -1;
    UpdateData(FALSE);
}

void CDLGShowTable::OnAppend() {
    UpdateData(TRUE);
    m_nReplace = -1;
    m_nAppend = 0;
    UpdateData(FALSE);
}

void CDLGShowTable::OnOK() {
    UpdateData(TRUE);
    m_nColumns = m_pGrid->GetColumnCount();
    m_titles.RemoveAll();
    m_cells.RemoveAll();
    if (m_bByTitles)
        for (int c = 0; c < m_nColumns; ++c) m_titles.Add(m_pGrid->GetItemText(0, c));
    // Row 0 is the header and is not counted, even when it is blank. Cells are stored row by row,
    // so data row r (from 0), column c is at r * m_nColumns + c.
    m_nDataRows = m_pGrid->GetRowCount() - 1;
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r)
        for (int c = 0; c < m_nColumns; ++c) m_cells.Add(m_pGrid->GetItemText(r, c));
    CDialog::OnOK();
}

void CDLGShowTable::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pGrid;
    m_pGrid = nullptr;
}

void CDLGShowTable::GetTitles(CStringArray& titles) const {
    titles.RemoveAll();
    titles.Append(m_titles);
}

void CDLGShowTable::GetCells(CStringArray& cells) const {
    cells.RemoveAll();
    cells.Append(m_cells);
}
