// The enlarged result list: template, columns, rows, picking and resizing.
#include "cogsheet/controls/show_max_dialog.h"

#include "cogsheet/controls/show_jpg_dialog.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"

// The rows are copied into the list once, in OnInitDialog, so the array must be filled before
// Create or DoModal; later changes do not reach an open dialog.
CStringArray g_arrZoomRows;

namespace {

// WS_THICKFRAME gives the window a sizing border; OnSize then keeps the list as large as the
// client area.
const DialogTemplate kShowMaxDialog = {
    L"放大显示", 320, 315, L"宋体", 9, WS_THICKFRAME,
    {
        {IDC_SHOW_MAX_LIST, DialogControlKind::ListView, L"", 0, 0, 320, 315, LVS_REPORT | LVS_SHOWSELALWAYS},
    }};
DialogTemplateRegistration registerShowMaxDialog(IDD_DLG_SHOW_MAX, kShowMaxDialog);

// This is both the number of list columns and the step through g_arrZoomRows, so the column table
// and the callers' row format must change together with it.
constexpr int kColumnsPerRow = 5;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgShowMax, CDialog)
    ON_NOTIFY(NM_DBLCLK, IDC_SHOW_MAX_LIST, &CDlgShowMax::OnListDblClk)
    ON_NOTIFY(NM_RCLICK, IDC_SHOW_MAX_LIST, &CDlgShowMax::OnListRClick)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CDlgShowMax::~CDlgShowMax() {
    if (m_icon) DestroyIcon(m_icon);
}

void CDlgShowMax::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SHOW_MAX_LIST, m_list);
}

BOOL CDlgShowMax::PreTranslateMessage(MSG* msg) {
    // Messages can arrive before OnInitDialog has created the tip window, hence the check. The tip
    // sees the message first, since the base class may consume it.
    if (m_toolTip.m_hWnd) m_toolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

BOOL CDlgShowMax::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_icon == nullptr) m_icon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_COGSHEET_SMALL));
    SetIcon(m_icon, FALSE);
    const struct {
        const wchar_t* title;
        int width;
    } columns[kColumnsPerRow] = {{L"名称", 150}, {L"代号", 80}, {L"结果", 80}, {L"单位", 60}, {L"备注", 50}};
    for (int c = 0; c < kColumnsPerRow; ++c) m_list.InsertColumn(c, columns[c].title, LVCFMT_LEFT, columns[c].width);
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_FLATSB);
    // Only complete rows are shown. With 12 texts, rows start at 0 and 5; the next would need
    // texts 10 to 14, so the last two are left out.
    for (INT_PTR first = 0; first + kColumnsPerRow <= g_arrZoomRows.GetSize(); first += kColumnsPerRow) {
        // Inserting at the current count appends the row and sets its first column; the returned
        // index then addresses the other four.
        const int row = m_list.InsertItem(m_list.GetItemCount(), g_arrZoomRows[first]);
        for (int c = 1; c < kColumnsPerRow; ++c) m_list.SetItemText(row, c, g_arrZoomRows[first + c]);
    }
    m_toolTip.Create(this);
    m_toolTip.Activate(TRUE);
    m_toolTip.AddTool(&m_list, L"鼠标左键双击进行选择,右键单击退出");
    return TRUE;
}

void CDlgShowMax::OnListDblClk(NMHDR*, LRESULT* result) {
    *result = 0;
    // The mark is a row number counted from 0, or -1 when the list has none. Row 2 begins at text
    // 10 of g_arrZoomRows.
    m_nSelected = m_list.GetSelectionMark();
    EndDialog(IDOK);
}

void CDlgShowMax::OnListRClick(NMHDR*, LRESULT* result) {
    *result = 0;
    EndDialog(IDCANCEL);
}

void CDlgShowMax::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // WM_SIZE already arrives while the dialog is being created, before DoDataExchange has
    // attached the list.
    if (!m_list.m_hWnd) return;
    m_list.MoveWindow(0, 0, cx, cy);
    m_list.Invalidate();
}
