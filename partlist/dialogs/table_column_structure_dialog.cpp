// The column-structure dialog: its template, the settings read and written, the paired
// radios and the rows' up-down.
#include "partlist/dialogs/table_column_structure_dialog.h"

#include "draftlib/profile_settings.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/frame/partlist_folders.h"
#include "widgets/image_button_setup.h"

namespace {

constexpr const wchar_t* kSection = L"XHTableColumn";
constexpr int kSideEntries = 3;

const DialogTemplate kColumnStructureDialog = {
    L"设置明细表栏结构", 147, 79, L"宋体", 9, 0,
    {
        {IDC_XTC_SPLIT, DialogControlKind::RadioButton, L"明细表分栏生成", 8, 6, 70, 10, WS_GROUP | WS_TABSTOP},
        {IDC_XTC_NO_SPLIT, DialogControlKind::RadioButton, L"明细表不分栏", 80, 6, 62, 10, WS_GROUP | WS_TABSTOP},
        {IDC_XTC_ROWS_LABEL, DialogControlKind::LText, L"每栏行数:", 8, 24, 44, 9},
        {IDC_XTC_ROWS, DialogControlKind::Edit, L"", 54, 22, 70, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {IDC_XTC_SPIN, DialogControlKind::Spin, L"", 124, 22, 10, 12, UDS_ARROWKEYS},
        {IDC_XTC_SIDE_LABEL, DialogControlKind::LText, L"栏排列方式:", 8, 42, 44, 9},
        {IDC_XTC_SIDE, DialogControlKind::ComboBox, L"", 54, 40, 80, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {IDOK, DialogControlKind::PushButton, L"确定", 22, 58, 48, 15, BS_OWNERDRAW | WS_TABSTOP},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 78, 58, 48, 15, BS_OWNERDRAW | WS_TABSTOP},
    }};
DialogTemplateRegistration registerColumnStructureDialog(IDD_DLG_XH_TABLE_COLUMN, kColumnStructureDialog);

}  // namespace

BEGIN_MESSAGE_MAP(CDLGXHTableColumn, CDialog)
    ON_BN_CLICKED(IDC_XTC_SPLIT, &CDLGXHTableColumn::OnSplit)
    ON_BN_CLICKED(IDC_XTC_NO_SPLIT, &CDLGXHTableColumn::OnNoSplit)
    ON_NOTIFY(UDN_DELTAPOS, IDC_XTC_SPIN, &CDLGXHTableColumn::OnRowsSpin)
END_MESSAGE_MAP()

CDLGXHTableColumn::CDLGXHTableColumn(CWnd* parent) : CDialog(IDD_DLG_XH_TABLE_COLUMN, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_exitButton, IDI_PARTLIST_CANCEL_RING);
    m_smallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
}

CDLGXHTableColumn::~CDLGXHTableColumn() {
    if (m_smallIcon) DestroyIcon(m_smallIcon);
}

void CDLGXHTableColumn::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_exitButton);
    DDX_Control(dx, IDC_XTC_SIDE, m_sideList);
    DDX_Text(dx, IDC_XTC_ROWS, m_iRows);
    DDX_Radio(dx, IDC_XTC_SPLIT, m_iSplit);
    DDX_Radio(dx, IDC_XTC_NO_SPLIT, m_iNoSplit);
}

BOOL CDLGXHTableColumn::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_smallIcon, FALSE);
    m_sIniFile = GetSupportFolderPart() + L"\\ZRVKavel.ini";
    int value = 0;
    if (ReadProfileInt(m_sIniFile, kSection, L"Column", value) == 0 && value == 0) {
        m_iSplit = 0;
        m_iNoSplit = -1;
    }
    if (ReadProfileInt(m_sIniFile, kSection, L"Rows", value) == 0 && value > 0) m_iRows = value;
    for (const wchar_t* side : {L"向左", L"向右", L"自定义"}) m_sideList.AddString(side);
    if (ReadProfileInt(m_sIniFile, kSection, L"Side", value) == 0 && value >= 0 && value < kSideEntries) m_iSide = value;
    m_sideList.SetCurSel(m_iSide);
    UpdateData(FALSE);
    EnableSplitControls();
    return TRUE;
}

void CDLGXHTableColumn::EnableSplitControls() {
    for (UINT id : {IDC_XTC_ROWS, IDC_XTC_SIDE, IDC_XTC_SPIN, IDC_XTC_ROWS_LABEL, IDC_XTC_SIDE_LABEL})
        GetDlgItem(id)->EnableWindow(m_iSplit == 0);
}

void CDLGXHTableColumn::OnSplit() {
    UpdateData(TRUE);
    m_iSplit = 0;
    m_iNoSplit = -1;
    EnableSplitControls();
    UpdateData(FALSE);
}

void CDLGXHTableColumn::OnNoSplit() {
    UpdateData(TRUE);
    m_iSplit = -1;
    m_iNoSplit = 0;
    EnableSplitControls();
    UpdateData(FALSE);
}

void CDLGXHTableColumn::OnRowsSpin(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (!UpdateData(TRUE)) return;
    const auto* upDown = reinterpret_cast<const NMUPDOWN*>(header);
    if (upDown->iDelta == -1) ++m_iRows;
    else if (upDown->iDelta == 1 && m_iRows > 1) --m_iRows;
    UpdateData(FALSE);
}

void CDLGXHTableColumn::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_iSide = m_sideList.GetCurSel();
    WriteProfileInt(m_sIniFile, kSection, L"Column", m_iSplit);
    WriteProfileInt(m_sIniFile, kSection, L"Rows", m_iRows);
    WriteProfileInt(m_sIniFile, kSection, L"Side", m_iSide);
    EndDialog(IDOK);
}
