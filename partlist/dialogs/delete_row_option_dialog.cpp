// The delete-row option dialog: its template and the rule that deleting balloons keeps
// the table update on.
#include "partlist/dialogs/delete_row_option_dialog.h"

#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"

namespace {

const DialogTemplate kDelRowOptionDialog = {
    L"删除行", 221, 75, L"宋体", 9, 0,
    {
        {IDC_DRO_DELETE_BALLOONS, DialogControlKind::CheckBox, L"如果明细表已经生成,删除明细表时同时删除对应的序号", 8, 8,
         205, 10, WS_TABSTOP},
        {IDC_DRO_UPDATE_TABLE, DialogControlKind::CheckBox, L"如果明细表已经生成,更新明细表中的内容", 8, 21, 205, 10,
         WS_TABSTOP},
        {IDC_DRO_MESSAGE, DialogControlKind::LText,
         L"选择的序号中，尚未生存明细表，如果确实要删除此序号标注，请回到图面中删除，或生成明细表之后再进行调整。", 8, 23,
         205, 26},
        {IDOK, DialogControlKind::PushButton, L"确定", 58, 54, 50, 15, BS_OWNERDRAW | WS_TABSTOP},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 114, 54, 50, 15, BS_OWNERDRAW | WS_TABSTOP},
    }};
DialogTemplateRegistration registerDelRowOptionDialog(IDD_DLG_DEL_ROW_OPTION, kDelRowOptionDialog);

}  // namespace

BEGIN_MESSAGE_MAP(CDLGDelRowOption, CDialog)
    ON_BN_CLICKED(IDC_DRO_DELETE_BALLOONS, &CDLGDelRowOption::OnDelDoRev)
    ON_BN_CLICKED(IDC_DRO_UPDATE_TABLE, &CDLGDelRowOption::OnUpdateTable)
END_MESSAGE_MAP()

CDLGDelRowOption::CDLGDelRowOption(CWnd* parent) : CDialog(IDD_DLG_DEL_ROW_OPTION, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
    m_smallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
}

CDLGDelRowOption::~CDLGDelRowOption() {
    if (m_smallIcon) DestroyIcon(m_smallIcon);
}

void CDLGDelRowOption::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Check(dx, IDC_DRO_DELETE_BALLOONS, m_bDelDoRev);
    DDX_Check(dx, IDC_DRO_UPDATE_TABLE, m_bUpdateTable);
}

BOOL CDLGDelRowOption::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_smallIcon, FALSE);
    // The template's check 303 is never shown.
    GetDlgItem(IDC_DRO_UPDATE_TABLE)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDC_DRO_MESSAGE, m_strMessage);
    ApplyDeleteRule();
    return TRUE;
}

void CDLGDelRowOption::ApplyDeleteRule() {
    if (m_bDelDoRev == 1) m_bUpdateTable = 1;
    UpdateData(FALSE);
    GetDlgItem(IDC_DRO_UPDATE_TABLE)->EnableWindow(m_bDelDoRev == 0);
}

void CDLGDelRowOption::OnDelDoRev() {
    UpdateData(TRUE);
    ApplyDeleteRule();
}

void CDLGDelRowOption::OnUpdateTable() {
    UpdateData(TRUE);
    if (m_bDelDoRev == 1) {
        m_bUpdateTable = 1;
        UpdateData(FALSE);
    }
}
