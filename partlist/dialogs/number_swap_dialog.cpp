// The balloon number swap dialog: template and its one choice.
#include "partlist/dialogs/number_swap_dialog.h"

#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"

namespace {

// Asks what else should move when two balloon numbers are exchanged, and hands the answer back in
// two int members. The caller may preset them before the dialog opens, since the data exchange
// shows them in the check boxes, and reads them after OK.
const DialogTemplate kNumberSwapDialog = {
    L"交换序号", 111, 41, L"宋体", 9, 0,
    {
        {IDC_NUM_EXCHANGE_DETAILS, DialogControlKind::CheckBox, L"同时交换明细内容", 4, 5, 100, 10},
        {IDC_NUM_EXCHANGE_SAME_NAMES, DialogControlKind::CheckBox, L"同时修改同名序号", 4, 5, 100, 10},
        {IDOK, DialogControlKind::PushButton, L"确定", 4, 21, 50, 16, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 57, 21, 50, 16, BS_OWNERDRAW},
    }};
// Takes the template defined above, so it must stay after it to be constructed later.
DialogTemplateRegistration registerNumberSwapDialog(IDD_DLG_NUM_EXCHANGE, kNumberSwapDialog);

}  // namespace

BEGIN_MESSAGE_MAP(CDLGXHNumExchange, CDialog)
END_MESSAGE_MAP()

CDLGXHNumExchange::CDLGXHNumExchange(CWnd* parent) : CDialog(IDD_DLG_NUM_EXCHANGE, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL_RING);
}

void CDLGXHNumExchange::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Check(dx, IDC_NUM_EXCHANGE_DETAILS, m_swapDetails);
    DDX_Check(dx, IDC_NUM_EXCHANGE_SAME_NAMES, m_sameNames);
}

BOOL CDLGXHNumExchange::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    // Hidden because it lies on the same spot (4, 5) as the details box. It still takes part in
    // the data exchange, so m_sameNames comes back as it was set, 1 by default.
    GetDlgItem(IDC_NUM_EXCHANGE_SAME_NAMES)->ShowWindow(SW_HIDE);
    return TRUE;
}

// The boxes are read into the members only here; on cancel the members keep the values they had on
// opening.
void CDLGXHNumExchange::OnOK() {
    UpdateData(TRUE);
    CDialog::OnOK();
}
