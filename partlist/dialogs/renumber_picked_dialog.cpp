// The renumber dialog: its template, the mode radios, the start number's checks on OK and
// the start field that takes the focus whenever the dialog is activated.
#include "partlist/dialogs/renumber_picked_dialog.h"

#include "mfc/controls.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"

namespace {

// Asks for the first number and the order mode of a renumbering run and hands both back in
// m_iStart and m_iMode. A radio click reads the start field, stores the mode and redraws the
// radios; OK reads the field again and compares a downward start with m_iCount before it closes.
// The caller sets m_iCount before DoModal, since the check reads it and nothing here fills it. The
// radios write m_iMode at once, so a cancelled dialog may still leave it changed.
constexpr DWORD kRadio = WS_GROUP | WS_TABSTOP;

const DialogTemplate kRenumberPickedDialog = {
    L"更新序号", 205, 79, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::LText, L"起始序号:", 8, 9, 40, 9},
        {IDC_XHNUM_START, DialogControlKind::Edit, L"", 50, 7, 60, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {IDC_XHNUM_MODE0, DialogControlKind::RadioButton, L"从下(左)到上(右)递增", 8, 26, 94, 10, kRadio},
        {IDC_XHNUM_MODE1, DialogControlKind::RadioButton, L"从上(右)到下(左)递增", 106, 26, 94, 10, kRadio},
        {IDC_XHNUM_MODE2, DialogControlKind::RadioButton, L"从下(左)到上(右)递减", 8, 40, 94, 10, kRadio},
        {IDC_XHNUM_MODE3, DialogControlKind::RadioButton, L"从上(右)到下(左)递减", 106, 40, 94, 10, kRadio},
        {IDOK, DialogControlKind::PushButton, L"确定", 58, 58, 60, 16, BS_OWNERDRAW | WS_TABSTOP},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 126, 58, 60, 16, BS_OWNERDRAW | WS_TABSTOP},
    }};
DialogTemplateRegistration registerRenumberPickedDialog(IDD_DLG_DIMXH_NUM, kRenumberPickedDialog);

}  // namespace

BEGIN_MESSAGE_MAP(CDLGDimXHNum, CDialog)
    ON_BN_CLICKED(IDC_XHNUM_MODE0, &CDLGDimXHNum::OnMode0)
    ON_BN_CLICKED(IDC_XHNUM_MODE1, &CDLGDimXHNum::OnMode1)
    ON_BN_CLICKED(IDC_XHNUM_MODE2, &CDLGDimXHNum::OnMode2)
    ON_BN_CLICKED(IDC_XHNUM_MODE3, &CDLGDimXHNum::OnMode3)
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CDLGDimXHNum::CDLGDimXHNum(CWnd* parent) : CDialog(IDD_DLG_DIMXH_NUM, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
}

CDLGDimXHNum::~CDLGDimXHNum() {
    if (m_hSmallIcon) DestroyIcon(m_hSmallIcon);
}

void CDLGDimXHNum::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Text(dx, IDC_XHNUM_START, m_iStart);
    // Has to follow the DDX_Text of the same field, whose control it reports on. By then m_iStart
    // already holds the typed number: 20000 is stored first and refused after, which is why
    // ChooseMode keeps a copy.
    DDV_MinMaxInt(dx, m_iStart, 1, 10000);
}

BOOL CDLGDimXHNum::OnInitDialog() {
    CDialog::OnInitDialog();
    m_hSmallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetIcon(m_hSmallIcon, FALSE);
    ShowMode();
    return TRUE;
}

void CDLGDimXHNum::ShowMode() {
    // Each radio carries WS_GROUP and so is a group of its own; Windows clears no neighbour, and
    // all four are set here. The ids must stay consecutive from IDC_XHNUM_MODE0.
    for (int mode = 0; mode < 4; ++mode) CheckDlgButton(IDC_XHNUM_MODE0 + mode, mode == m_iMode ? 1 : 0);
}

// A radio takes the start number first: an invalid one is reported and the field shows
// the last valid number again.
void CDLGDimXHNum::ChooseMode(int mode) {
    const int kept = m_iStart;
    if (!UpdateData(TRUE)) {
        m_iStart = kept;
        UpdateData(FALSE);
    }
    // The mode changes even when the number was refused.
    m_iMode = mode;
    ShowMode();
}

void CDLGDimXHNum::FocusStart() {
    CEdit* start = static_cast<CEdit*>(GetDlgItem(IDC_XHNUM_START));
    if (start == nullptr) return;
    start->SetSel(0, -1);
    start->SetFocus();
}

void CDLGDimXHNum::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CDialog::OnActivate(state, other, minimized);
    FocusStart();
}

void CDLGDimXHNum::OnOK() {
    if (!UpdateData(TRUE)) return;
    // Counting down over m_iCount numbers ends at start - m_iCount + 1: with 12 numbers, 12 ends
    // at 1 and 11 would end at 0, so 11 is refused and the dialog stays open.
    if ((m_iMode == 2 || m_iMode == 3) && m_iStart < m_iCount) {
        CString message;
        message.Format(L"起始序号不能低于%d。", m_iCount);
        ::MessageBoxW(m_hWnd, message, L"更新序号", MB_OK | MB_ICONWARNING);
        FocusStart();
        return;
    }
    CDialog::OnOK();
}
