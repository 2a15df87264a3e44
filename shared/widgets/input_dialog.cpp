// The number-entry dialog: its template, the caption and text put in at start, the text
// selected when shown, and OK's number check through the host's distance conversion.
#include "widgets/input_dialog.h"

#include "ads/conversions.h"
#include "ads/resbuf.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"

namespace {

const DialogTemplate kInputDialog = {
    L"输入", 168, 45, L"宋体", 9, 0,
    {
        {IDC_INPUT_TEXT, DialogControlKind::Edit, L"", 4, 4, 160, 13, ES_AUTOHSCROLL},
        {IDOK, DialogControlKind::PushButton, L"确定", 24, 24, 50, 17, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 94, 24, 50, 17, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerInputDialog(IDD_DLG_INPUT, kInputDialog);

constexpr int kDecimalUnits = 2;
constexpr const wchar_t* kNotANumber = L"请输入数字。";

}  // namespace

BEGIN_MESSAGE_MAP(CDLGInput, CDialog)
    ON_WM_ACTIVATE()
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CDLGInput::CDLGInput(CWnd* parent) : CDialog(IDD_DLG_INPUT, parent) {
    SetUpImageButton(m_btnOK, IDI_PARTLIST_OK);
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL);
}

CDLGInput::~CDLGInput() {
    if (m_smallIcon) DestroyIcon(m_smallIcon);
}

void CDLGInput::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Text(dx, IDC_INPUT_TEXT, m_strText);
}

BOOL CDLGInput::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_smallIcon == nullptr) m_smallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetIcon(m_smallIcon, FALSE);
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    else GetWindowText(m_strTitle);
    SetDlgItemText(IDC_INPUT_TEXT, m_strText);
    return TRUE;
}

void CDLGInput::OnActivate(UINT state, CWnd* other, BOOL minimized) { CDialog::OnActivate(state, other, minimized); }

void CDLGInput::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    CWnd* edit = GetDlgItem(IDC_INPUT_TEXT);
    if (edit == nullptr) return;
    edit->SetFocus();
    if (!m_strText.IsEmpty()) {
        edit->SendMessage(EM_SETSEL, 0, m_strText.GetLength());
        edit->SendMessage(EM_SCROLLCARET);
    }
}

void CDLGInput::OnOK() {
    GetDlgItemText(IDC_INPUT_TEXT, m_strText);
    ads_real value = 0;
    if (m_bNumberOnly && acdbDisToF(m_strText, kDecimalUnits, &value) != RTNORM) {
        ::MessageBoxW(m_hWnd, kNotANumber, m_strTitle, MB_ICONWARNING);
        return;
    }
    CDialog::OnOK();
}
