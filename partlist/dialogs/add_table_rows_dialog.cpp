// The insert-rows dialog: its template, the place list, the paired radios and the count
// that follows every keystroke.
#include "partlist/dialogs/add_table_rows_dialog.h"

#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/frame/partlist_module.h"
#include "widgets/image_button_setup.h"

namespace {

// Asks where and how many rows to insert, and hands the answer back through the run record.
// RunAddTableRowsDialog sets the labels and the preselected place before DoModal, OnInitDialog
// puts them into the combo box, and OnOK takes the selection out again. Count and radios travel
// through DoDataExchange, while m_ready and m_showing keep the edit's change notices from reading
// controls that are still being filled.
const DialogTemplate kAddTableRowsDialog = {
    L"插入行", 128, 91, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::LText, L"插入位置:", 8, 10, 38, 9},
        {IDC_ATR_PLACE, DialogControlKind::ComboBox, L"", 48, 8, 72, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {-1, DialogControlKind::LText, L"插入行数:", 8, 27, 38, 9},
        {IDC_ATR_COUNT, DialogControlKind::Edit, L"", 48, 25, 72, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {IDC_ATR_RENUMBER, DialogControlKind::RadioButton, L"重新编排序号", 8, 43, 110, 10, WS_GROUP | WS_TABSTOP},
        {IDC_ATR_KEEP_NUMBERS, DialogControlKind::RadioButton, L"保持现有序号,插入空行", 8, 56, 110, 10,
         WS_GROUP | WS_TABSTOP},
        {IDOK, DialogControlKind::PushButton, L"确定", 14, 71, 48, 15, BS_OWNERDRAW | WS_TABSTOP},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 66, 71, 48, 15, BS_OWNERDRAW | WS_TABSTOP},
    }};
DialogTemplateRegistration registerAddTableRowsDialog(IDD_DLG_ADD_TABLE_ROWS, kAddTableRowsDialog);

}  // namespace

BEGIN_MESSAGE_MAP(CDLGAddTableRows, CDialog)
    ON_BN_CLICKED(IDC_ATR_RENUMBER, &CDLGAddTableRows::OnRenumber)
    ON_BN_CLICKED(IDC_ATR_KEEP_NUMBERS, &CDLGAddTableRows::OnKeepNumbers)
    ON_EN_CHANGE(IDC_ATR_COUNT, &CDLGAddTableRows::OnChangeRowCount)
END_MESSAGE_MAP()

CDLGAddTableRows::CDLGAddTableRows(CWnd* parent) : CDialog(IDD_DLG_ADD_TABLE_ROWS, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
    m_smallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
}

CDLGAddTableRows::~CDLGAddTableRows() {
    if (m_smallIcon) DestroyIcon(m_smallIcon);
}

void CDLGAddTableRows::SetRowList(const CStringArray& rows) {
    // Emptied first, so a second call replaces the labels instead of adding to them.
    m_rows.RemoveAll();
    m_rows.Append(rows);
}

void CDLGAddTableRows::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_ATR_PLACE, m_placeList);
    DDX_Text(dx, IDC_ATR_COUNT, m_nRowCount);
    // Both radios carry WS_GROUP, so each is a group of one and has its own member: 0 when
    // checked, -1 when not.
    DDX_Radio(dx, IDC_ATR_RENUMBER, m_nRenumber);
    DDX_Radio(dx, IDC_ATR_KEEP_NUMBERS, m_nKeepNumbers);
}

BOOL CDLGAddTableRows::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_smallIcon, FALSE);
    // Has to go in first: the combo box has no CBS_SORT, so an entry's index is its order of
    // insertion, and m_rows[1] ends up at index 2.
    m_placeList.AddString(L"表格末尾");
    for (INT_PTR i = 0; i < m_rows.GetSize(); ++i) m_placeList.AddString(m_rows[i]);
    // A position outside the list selects nothing; unless the user then picks an entry, OnOK
    // stores -1.
    if (m_nInsertPos >= 0 && m_nInsertPos < m_placeList.GetCount()) m_placeList.SetCurSel(m_nInsertPos);
    ShowMembers();
    // Set only after the first fill, so change notices sent while the dialog is being set up are
    // ignored.
    m_ready = true;
    return TRUE;
}

void CDLGAddTableRows::OnRenumber() {
    // Reads what the user has entered before ShowMembers writes all members back. Both radio
    // members are then set by hand, because Windows does not clear a button that belongs to
    // another group.
    UpdateData(TRUE);
    m_nKeepNumbers = -1;
    m_nRenumber = 0;
    ShowMembers();
}

void CDLGAddTableRows::OnKeepNumbers() {
    UpdateData(TRUE);
    m_nRenumber = -1;
    m_nKeepNumbers = 0;
    ShowMembers();
}

// Filling the edit while the members are shown sends a change too; reading the controls
// then would take radios not yet shown.
void CDLGAddTableRows::OnChangeRowCount() {
    if (m_ready && !m_showing) UpdateData(TRUE);
}

void CDLGAddTableRows::ShowMembers() {
    m_showing = true;
    UpdateData(FALSE);
    m_showing = false;
}

void CDLGAddTableRows::OnOK() {
    // The selection has no entry in DoDataExchange, so it is fetched here while the combo box
    // still exists; the base class then reads the other controls and closes the dialog.
    m_nInsertPos = m_placeList.GetCurSel();
    CDialog::OnOK();
}

int RunAddTableRowsDialog(AddTableRowsRun& run) {
    PartlistResourceScope resources;
    CDLGAddTableRows dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.SetRowList(run.places);
    dialog.m_nInsertPos = run.place;
    const INT_PTR answer = dialog.DoModal();
    // Any answer but IDOK leaves the caller's record as it was.
    if (answer != IDOK) return static_cast<int>(answer);
    run.place = dialog.m_nInsertPos;
    run.count = dialog.m_nRowCount;
    // 0 means the radio is chosen, so 0 gives true and -1 gives false.
    run.renumber = dialog.m_nRenumber == 0;
    return IDOK;
}
