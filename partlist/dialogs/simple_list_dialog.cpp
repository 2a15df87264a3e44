// The simple parts-list dialog and its row dialog: templates, the grid filled from the
// structure file and the drawing, appending, adding and removing rows, moving a row.
#include "partlist/dialogs/simple_list_dialog.h"

#include <algorithm>

#include "ads/conversions.h"
#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/lists/simple_list_data.h"
#include "widgets/grid_options.h"
#include "widgets/image_button_setup.h"
#include "win/system_metrics.h"

namespace {

// Runs a parts list in a resizable dialog whose grid has a title row and a number column. FillGrid
// loads the columns and rows; afterwards rows are appended, inserted, deleted or swapped directly
// in the grid, which is the only place this code keeps them. Column 0 shows the row's position,
// not data, so NumberRows must follow each insertion or deletion. A second dialog only collects a
// start, a count and an action in its members; OnRowOperations applies them to the grid after it
// closes with IDOK.
constexpr DWORD kImageButton = BS_OWNERDRAW | WS_TABSTOP;
// CBS_DROPDOWN lets the user type a number that is not listed. There is no CBS_SORT, so entries
// stay in the order added, which the fixed positions below and the preselection in the row dialog
// rely on.
constexpr DWORD kEditableList = CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP;
constexpr int kLastRowItem = 0;  // "最后一行" in the start list
constexpr int kAllItem = 0;      // "全部" in the count list

// The "Static" text only reserves the grid's rectangle; OnInitDialog puts the grid there and
// destroys it. The sizes here hold for the first layout, and OnSize moves the grid, the exit
// button and the spin after that.
const DialogTemplate kSimpleListDialog = {
    L"明细表", 494, 298, L"宋体", 9, WS_THICKFRAME | WS_MAXIMIZEBOX,
    {
        {IDC_SIMLIST_OPEN, DialogControlKind::PushButton, L"打开", 2, 2, 37, 17, kImageButton},
        {IDC_SIMLIST_SAVE, DialogControlKind::PushButton, L"保存", 40, 2, 37, 17, kImageButton},
        {IDC_SIMLIST_EXPORT, DialogControlKind::PushButton, L"输出", 78, 2, 37, 17, kImageButton},
        {IDC_SIMLIST_CLEAR, DialogControlKind::PushButton, L"清空", 116, 2, 37, 17, kImageButton},
        {IDC_SIMLIST_APPEND, DialogControlKind::PushButton, L"添加行", 154, 2, 45, 17, kImageButton},
        {IDC_SIMLIST_ROWS, DialogControlKind::PushButton, L"行操作", 200, 2, 45, 17, kImageButton},
        {IDC_SIMLIST_STANDARD, DialogControlKind::PushButton, L"标准件", 246, 2, 45, 17, kImageButton},
        {IDC_SIMLIST_WEIGHT, DialogControlKind::PushButton, L"计算", 292, 2, 37, 17, kImageButton},
        {IDC_SIMLIST_DRAWING, DialogControlKind::PushButton, L"图形", 330, 2, 37, 17, kImageButton},
        {IDOK, DialogControlKind::PushButton, L"确定", 367, 2, 37, 17, kImageButton},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 455, 2, 37, 17, kImageButton},
        {IDC_SIMLIST_GRID_PLACE, DialogControlKind::LText, L"Static", 2, 23, 480, 273},
        {IDC_SIMLIST_SPIN, DialogControlKind::Spin, L"Spin1", 481, 149, 11, 17, UDS_ARROWKEYS},
    }};
DialogTemplateRegistration registerSimpleListDialog(IDD_DLG_SIM_XH_TABLE, kSimpleListDialog);

// The add button shares its id with the main dialog's append button. Each dialog has its own
// message map, so the same id leads to OnAdd here and to OnAppendRow there. There is no IDOK
// button: OnAdd and OnDelete end the dialog with IDOK themselves.
const DialogTemplate kSimpleListRowDialog = {
    L"增加或删除多行", 135, 61, L"宋体", 9, 0,
    {
        {IDC_SIMLIST_APPEND, DialogControlKind::PushButton, L"添加", 4, 40, 37, 17, kImageButton},
        {IDC_SIMROW_DELETE, DialogControlKind::PushButton, L"删除", 49, 40, 37, 17, kImageButton},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 94, 40, 37, 17, kImageButton},
        {-1, DialogControlKind::LText, L"序号起始值:", 4, 7, 46, 10},
        {-1, DialogControlKind::LText, L"数      量:", 4, 24, 46, 10},
        {IDC_SIMROW_START, DialogControlKind::ComboBox, L"", 51, 4, 79, 93, kEditableList},
        {IDC_SIMROW_COUNT, DialogControlKind::ComboBox, L"", 52, 21, 79, 93, kEditableList},
    }};
DialogTemplateRegistration registerSimpleListRowDialog(IDD_DLG_SIM_XH_TABLE_ROW, kSimpleListRowDialog);

// Ties a toolbar button's control id to its icon and tooltip.
struct ToolButton {
    UINT id;
    UINT icon;
    const wchar_t* tooltip;
};
// The position in this table is also the index into m_buttons: the constructor, DoDataExchange and
// OnInitDialog all walk both together. A new button needs an entry here, a place in the template,
// room in m_buttons and the count 11 changed in all three loops.
const ToolButton kToolButtons[11] = {
    {IDC_SIMLIST_OPEN, 256, L"打开明细表数据文件"},
    {IDC_SIMLIST_SAVE, 228, L"保存明细表数据文件"},
    {IDC_SIMLIST_EXPORT, 257, L"将明细表输出为Excel或Access格式文件"},
    {IDC_SIMLIST_CLEAR, 258, L"清空明细表"},
    {IDC_SIMLIST_APPEND, 238, L"添加一行"},
    {IDC_SIMLIST_ROWS, 259, L"增加或删除多行"},
    {IDC_SIMLIST_STANDARD, 247, L"读取标准件信息"},
    {IDC_SIMLIST_WEIGHT, 248, L"计算重量"},
    {IDC_SIMLIST_DRAWING, 261, L"查看图形"},
    {IDOK, IDI_PARTLIST_OK, L"确定"},
    {IDCANCEL, IDI_PARTLIST_CANCEL_RING, L"退出"},
};

}  // namespace

int RunSimplePartsListDialog() {
    // Has to come before the dialog, whose constructor loads icons through AfxGetResourceHandle,
    // and is destroyed after it.
    PartlistResourceScope resources;
    CDLGSimXHTable dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.DoModal();
    return 5100;
}

// ---- CDLGSimXHTable

BEGIN_MESSAGE_MAP(CDLGSimXHTable, CDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_SIMLIST_APPEND, &CDLGSimXHTable::OnAppendRow)
    ON_BN_CLICKED(IDC_SIMLIST_ROWS, &CDLGSimXHTable::OnRowOperations)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SIMLIST_SPIN, &CDLGSimXHTable::OnMoveRow)
    ON_NOTIFY(NM_RCLICK, IDC_SIMLIST_GRID, &CDLGSimXHTable::OnGridRightClick)
END_MESSAGE_MAP()

CDLGSimXHTable::CDLGSimXHTable(CWnd* parent) : CDialog(IDD_DLG_SIM_XH_TABLE, parent) {
    m_hSmallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    for (int i = 0; i < 11; ++i) SetUpImageButton(m_buttons[i], kToolButtons[i].icon);
}

CDLGSimXHTable::~CDLGSimXHTable() {
    // Null after OnDestroy, so the grid is not deleted twice; this frees it when that handler did
    // not run.
    delete m_pGrid;
    if (m_hSmallIcon) DestroyIcon(m_hSmallIcon);
}

void CDLGSimXHTable::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    for (int i = 0; i < 11; ++i) DDX_Control(dx, static_cast<int>(kToolButtons[i].id), m_buttons[i]);
}

BOOL CDLGSimXHTable::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches m_buttons to their windows; the tooltips
    // are set after it.
    CDialog::OnInitDialog();
    SetIcon(m_hSmallIcon, FALSE);
    // A title set by the caller replaces the template's caption; otherwise the caption is read
    // into m_strTitle, so OnGridRightClick has a heading for its message either way.
    if (m_strTitle.IsEmpty()) GetWindowText(m_strTitle);
    else SetWindowText(m_strTitle);
    for (int i = 0; i < 11; ++i) m_buttons[i].SetTooltipText(kToolButtons[i].tooltip);
    CWnd* place = GetDlgItem(IDC_SIMLIST_GRID_PLACE);
    CRect rect;
    // The rectangle comes in screen coordinates and has to be taken before the placeholder is
    // destroyed; Create needs it relative to the dialog.
    place->GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_pGrid = new CGridCtrl;
    m_pGrid->Create(rect, this, IDC_SIMLIST_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    SetGridOptionAndRefresh(m_pGrid, 0);
    m_pGrid->SetFont(GetFont());
    m_pGrid->SetRowResize(FALSE);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetRowHeight(0, GetSystemMetrics(SM_CYCAPTION));
    place->DestroyWindow();
    m_pGrid->SetRedraw(TRUE);
    FillGrid();
    return TRUE;
}

// Clears the grid down to its title row, then builds the columns from the titles and the rows from
// a result-buffer list. Columns have to exist first, since InsertEmptyRow and the cell texts go by
// the column count.
void CDLGSimXHTable::FillGrid() {
    while (m_pGrid->GetColumnCount() > 0) m_pGrid->DeleteColumn(m_pGrid->GetColumnCount() - 1);
    while (m_pGrid->GetRowCount() > 1) m_pGrid->DeleteRow(m_pGrid->GetRowCount() - 1);
    CStringArray titles;
    ReadSimpleListColumns(titles);
    for (INT_PTR i = 0; i < titles.GetSize(); ++i)
        m_pGrid->InsertColumn(titles[i].GetString(), DT_SINGLELINE | DT_VCENTER);
    const int columns = m_pGrid->GetColumnCount();
    if (columns > 0) m_pGrid->SetColumnWidth(0, 50);

    resbuf* rows = ReadSimpleListRows();
    int cell = 0;
    // Each RTLB opens a new grid row and restarts the cell count; each RTSTR is one cell of it.
    // The first string of a row is counted but not shown, as column 0 belongs to the row number.
    // With three columns, the strings x, A, B, C put A in column 1 and B in column 2, and C is
    // dropped.
    for (const resbuf* rb = rows; rb; rb = rb->rbnext) {
        if (rb->restype == RTLB) {
            InsertEmptyRow(-1);
            cell = 0;
        } else if (rb->restype == RTSTR) {
            if (cell > 0 && cell < columns)
                m_pGrid->SetItemText(m_pGrid->GetRowCount() - 1, cell, rb->resval.rstring ? rb->resval.rstring : L"");
            ++cell;
        }
    }
    // The list read above is owned here and released once its texts are in the grid.
    acutRelRb(rows);
    // An empty list still leaves one blank row to type into.
    if (m_pGrid->GetRowCount() < 2) InsertEmptyRow(-1);
    m_pGrid->SetFixedColumnCount(columns > 0 ? 1 : 0);
    NumberRows();

    // Columns 1 and up share what column 0 leaves of the grid's width; a single column
    // takes it all.
    CRect client;
    m_pGrid->GetClientRect(&client);
    if (columns == 1) m_pGrid->SetColumnWidth(0, client.Width());
    // With a client width of 450 and five columns, each of the last four gets (450 - 50) / 4 =
    // 100. The 50 is the width given to column 0 above, so the two must change together.
    for (int c = 1; c < columns; ++c) m_pGrid->SetColumnWidth(c, (client.Width() - 50) / (columns - 1));
    m_pGrid->Invalidate();
}

// A `before` of -1 appends; any other value is the index the new row takes, pushing the rows from
// there on down. The number cell is left blank, so the caller runs NumberRows when it has finished
// inserting.
void CDLGSimXHTable::InsertEmptyRow(int before) {
    const int row = m_pGrid->InsertRow(L"", before);
    m_pGrid->SetRowHeight(row, m_pGrid->GetRowHeight(0));
    for (int c = 1; c < m_pGrid->GetColumnCount(); ++c) m_pGrid->SetItemFgColour(row, c, GetSysColor(COLOR_WINDOWTEXT));
}

// Rewrites column 0 as 1, 2, 3 and so on from the rows' present positions, and gives every data
// row the height of the title row. Without columns there is no cell to write to, so it returns at
// once.
void CDLGSimXHTable::NumberRows() {
    if (m_pGrid->GetColumnCount() < 1) return;
    for (int row = 1; row < m_pGrid->GetRowCount(); ++row) {
        CString number;
        number.Format(L"%d", row);
        m_pGrid->SetItemText(row, 0, number);
        m_pGrid->SetRowHeight(row, m_pGrid->GetRowHeight(0));
    }
}

void CDLGSimXHTable::OnAppendRow() {
    InsertEmptyRow(-1);
    NumberRows();
    m_pGrid->Invalidate();
}

void CDLGSimXHTable::OnRowOperations() {
    CDLGSimXHTableRow rows(this);
    // The focused row is offered as the start; the same member brings back the user's choice.
    rows.m_nStart = m_pGrid->GetFocusCell().row;
    if (rows.DoModal() != IDOK) return;
    // Taken before any change: the index of the last data row, or 0 when only the title row is
    // there.
    const int last = m_pGrid->GetRowCount() - 1;
    if (rows.m_nAction == 0) {
        // A start of -1 stands for the last row. A start at or beyond the last row has nothing
        // below it to insert before, so it appends too.
        const bool append = rows.m_nStart == -1 || rows.m_nStart >= last;
        // New rows go directly below the start row. With start 2 and count 3 they become rows 3 to
        // 5, and the old row 3 becomes row 6. Inserting at the same index each time is fine
        // because the new rows are all blank.
        for (int i = 0; i < rows.m_nCount; ++i) {
            if (append) InsertEmptyRow(-1);
            else InsertEmptyRow(rows.m_nStart + 1);
        }
    } else if (rows.m_nAction == 1) {
        // All data rows for "全部"; otherwise count rows from the start, as far as there are.
        const int first = rows.m_nCount == -1 ? 1 : rows.m_nStart;
        // With six data rows, start 4 and count 5, the end is min(6, 8) = 6, so rows 6, 5 and 4
        // go. A start beyond the last row gives an end below it and deletes nothing.
        const int end = rows.m_nCount == -1 ? last : std::min(last, rows.m_nStart + rows.m_nCount - 1);
        // Going from the bottom up keeps the indices of the rows still to be deleted valid; the
        // test against 1 protects the title row.
        for (int row = end; row >= first && row >= 1; --row) m_pGrid->DeleteRow(row);
    }
    NumberRows();
    m_pGrid->Invalidate();
}

// Swaps the focused row with its neighbour: a delta of -1 moves it up, 1 moves it down. At either
// end, or with the focus on the title row or nowhere, the target stays -1 and nothing changes.
void CDLGSimXHTable::OnMoveRow(NMHDR* header, LRESULT* result) {
    const NMUPDOWN* updown = reinterpret_cast<const NMUPDOWN*>(header);
    *result = 0;
    const int row = m_pGrid->GetFocusCell().row;
    const int last = m_pGrid->GetRowCount() - 1;
    int target = -1;
    if (updown->iDelta == -1 && row > 1) target = row - 1;
    if (updown->iDelta == 1 && row >= 1 && row < last) target = row + 1;
    if (target < 0) return;
    const int columns = m_pGrid->GetColumnCount();
    // Starts at column 1, because the numbers in column 0 belong to the positions and stay where
    // they are. That is also why no NumberRows is needed.
    for (int c = 1; c < columns; ++c) {
        const CString moving = m_pGrid->GetItemText(row, c);
        m_pGrid->SetItemText(row, c, m_pGrid->GetItemText(target, c));
        m_pGrid->SetItemText(target, c, moving);
    }
    m_pGrid->Invalidate();
    m_pGrid->SetSelectedRange(target, 1, target, columns - 1);
    // The focus follows the moved row, so pressing the arrow again carries the same row further.
    m_pGrid->SetFocusCell(target, 1);
}

// Reports the focused cell, such as R2C3, with row and column counted from 0 and including the
// title row and number column. The focus need not be the cell under the pointer.
void CDLGSimXHTable::OnGridRightClick(NMHDR*, LRESULT* result) {
    const CCellID focus = m_pGrid->GetFocusCell();
    CString text;
    text.Format(L"R%dC%d", focus.row, focus.col);
    MessageBox(text, m_strTitle, MB_OK);
    *result = 0;
}

void CDLGSimXHTable::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    CWnd* exit = GetDlgItem(IDCANCEL);
    CWnd* spin = GetDlgItem(IDC_SIMLIST_SPIN);
    // Size messages can arrive before OnInitDialog has created the grid, and the pointer is null
    // again after OnDestroy.
    if (exit == nullptr || m_pGrid == nullptr || spin == nullptr) return;
    CRect client, grid, button, arrows;
    GetClientRect(&client);
    m_pGrid->GetWindowRect(&grid);
    ScreenToClient(&grid);
    exit->GetWindowRect(&button);
    ScreenToClient(&button);
    spin->GetWindowRect(&arrows);
    ScreenToClient(&arrows);
    // The grid's left offset serves as the margin on every side, so it survives each resize
    // unchanged.
    const int left = grid.left;
    // In a client area of 600 x 400 with margin 4 and a spin 16 wide, the grid ends at x = 580 and
    // y = 396. The spin takes 580 to 596, which leaves the same margin of 4 on its right.
    CRect newGrid(left, button.bottom + left, client.Width() - left - arrows.Width(), client.Height() - left);
    m_pGrid->MoveWindow(&newGrid);
    exit->MoveWindow(client.Width() - left - button.Width(), button.top, button.Width(), button.Height());
    const int spinTop = newGrid.top + (newGrid.Height() - arrows.Height()) / 2;
    spin->MoveWindow(newGrid.right, spinTop, arrows.Width(), arrows.Height());
}

void CDLGSimXHTable::OnDestroy() {
    CDialog::OnDestroy();
    // Cleared as well as deleted, since both OnSize and the destructor look at this pointer.
    delete m_pGrid;
    m_pGrid = nullptr;
}

// ---- CDLGSimXHTableRow

BEGIN_MESSAGE_MAP(CDLGSimXHTableRow, CDialog)
    ON_BN_CLICKED(IDC_SIMLIST_APPEND, &CDLGSimXHTableRow::OnAdd)
    ON_BN_CLICKED(IDC_SIMROW_DELETE, &CDLGSimXHTableRow::OnDelete)
END_MESSAGE_MAP()

CDLGSimXHTableRow::CDLGSimXHTableRow(CWnd* parent) : CDialog(IDD_DLG_SIM_XH_TABLE_ROW, parent) {
    m_hSmallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetUpImageButton(m_btnAdd, 238);
    SetUpImageButton(m_btnDelete, 239);
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL_RING);
}

CDLGSimXHTableRow::~CDLGSimXHTableRow() {
    if (m_hSmallIcon) DestroyIcon(m_hSmallIcon);
}

void CDLGSimXHTableRow::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SIMROW_START, m_comboStart);
    DDX_Control(dx, IDC_SIMROW_COUNT, m_comboCount);
    DDX_Control(dx, IDC_SIMLIST_APPEND, m_btnAdd);
    DDX_Control(dx, IDC_SIMROW_DELETE, m_btnDelete);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDLGSimXHTableRow::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_hSmallIcon, FALSE);
    // "最后一行" and "全部" must be added first: they have to sit at index 0 for kLastRowItem and
    // kAllItem, and they make the index of each number equal to the number itself.
    m_comboStart.AddString(L"最后一行");
    m_comboCount.AddString(L"全部");
    for (int i = 1; i <= 20; ++i) {
        CString item;
        item.Format(L"%d", i);
        m_comboStart.AddString(item);
        m_comboCount.AddString(item);
    }
    // The list holds 21 entries, so start 5 selects index 5, which reads "5", and 0 selects
    // "最后一行". A start of 25 is outside the list, so it is added as a new entry and selected.
    if (m_nStart >= 0 && m_nStart < m_comboStart.GetCount()) {
        m_comboStart.SetCurSel(m_nStart);
    } else {
        CString item;
        item.Format(L"%d", m_nStart);
        m_comboStart.SetCurSel(m_comboStart.AddString(item));
    }
    return TRUE;
}

void CDLGSimXHTableRow::Tell(const wchar_t* message) { MessageBox(message, L"提示", MB_OK); }

// Reads the visible text, so typed and listed numbers are treated alike. The text is parsed as a
// decimal real (mode 2) and cut to a whole number: "3.7" gives 3. On failure the user is told,
// `value` is left alone and the caller must stop without closing the dialog.
bool CDLGSimXHTableRow::ComboNumber(CComboBox& combo, const wchar_t* notANumber, int& value) {
    CString text;
    combo.GetWindowText(text);
    ads_real real = 0.0;
    if (acdbDisToF(text.GetString(), 2, &real) != RTNORM) {
        Tell(notANumber);
        return false;
    }
    value = static_cast<int>(real);
    return true;
}

void CDLGSimXHTableRow::OnAdd() {
    // Stays -1 for "最后一行", which OnRowOperations takes as appending. Typed text has no selected
    // index and goes through ComboNumber.
    int start = -1;
    if (m_comboStart.GetCurSel() != kLastRowItem) {
        if (!ComboNumber(m_comboStart, L"请选择或输入数字!", start)) return;
        if (start < 1) return Tell(L"起始值不能小于1 !");
    }
    CString countText;
    m_comboCount.GetWindowText(countText);
    // Checks the text as well as the index, because "全部" can also be typed, in which case no entry
    // is selected.
    if (m_comboCount.GetCurSel() == kAllItem || countText == L"全部") return Tell(L"增加不能选择全部!");
    int count = 0;
    if (!ComboNumber(m_comboCount, L"请选择或输入数字!", count)) return;
    if (count < 1 || count > 10000) return Tell(L"数量不能小于1大于10000!");
    // The members are written only after every check has passed, so a refused input leaves them as
    // they were and the dialog open.
    m_nStart = start;
    m_nCount = count;
    m_nAction = 0;
    EndDialog(IDOK);
}

void CDLGSimXHTableRow::OnDelete() {
    if (MessageBox(L"请确认是否要删除明细表内容?", L"提示", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // Deleting counts downwards from a numbered row, so a start is needed even with "全部", although
    // OnRowOperations then ignores it and begins at row 1.
    if (m_comboStart.GetCurSel() == kLastRowItem) return Tell(L"起始值不能是最后一行!");
    int start = 0;
    if (!ComboNumber(m_comboStart, L"请选择或输入数字!", start)) return;
    if (start < 1) return Tell(L"起始值不能小于1 !");
    // Kept at -1 when "全部" is selected, the value OnRowOperations tests for to delete all data
    // rows.
    int count = -1;
    if (m_comboCount.GetCurSel() != kAllItem) {
        if (!ComboNumber(m_comboCount, L"请选择或输入数字 !", count)) return;
        if (count < 1 || count > 10000) return Tell(L"数量不能小于 1 大于 10000!");
    }
    m_nStart = start;
    m_nCount = count;
    m_nAction = 1;
    EndDialog(IDOK);
}
