// The balloon delete-options dialog: template, stored check boxes, choice.
#include "partlist/dialogs/balloon_delete_dialog.h"

#include "draftlib/profile_settings.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/frame/partlist_folders.h"
#include "widgets/image_button_setup.h"

namespace {

// Asks how balloons are to be deleted, starting from the check boxes kept in the settings file and
// storing them again on OK. OnInitDialog fills the list with the texts from SetNumberList, reads
// the stored values into the members and then shows them; OnOK goes the other way. The caller must
// set m_severalBalloons before the dialog opens, since both steps depend on it. Cancelling writes
// nothing to the file.
const DialogTemplate kDeleteDialog = {
    L"删除序号", 117, 73, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::LText, L"删除序号:", 4, 7, 39, 9},
        {IDC_DEL_NUMBERS, DialogControlKind::ComboBox, L"", 46, 4, 67, 100},
        {IDC_DEL_UPDATE_OTHERS, DialogControlKind::CheckBox, L"自动更新其它序号", 4, 22, 100, 10},
        {IDC_DEL_SAME, DialogControlKind::CheckBox, L"同时删除相同的序号标注", 4, 37, 109, 10},
        {IDC_DEL_ROWS, DialogControlKind::CheckBox, L"同时删除对应的序号明细表", 4, 37, 109, 10},
        {IDOK, DialogControlKind::PushButton, L"确定", 4, 53, 50, 16, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 63, 53, 50, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerDeleteDialog(IDD_DLG_DOREV_DEL, kDeleteDialog);

constexpr const wchar_t* kSection = L"DoRevDelOption";

// Only a stored 0 clears a check box.
void ReadCheck(const CString& file, const wchar_t* key, int& check) {
    // Starts at 1 so that a read which stores nothing cannot look like a stored 0. The check is
    // never raised here: a stored 1, or a nonzero return, leaves the member's earlier value.
    int value = 1;
    if (ReadProfileInt(file, kSection, key, value) == 0 && value == 0) check = 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDLGDoRevDelOption, CDialog)
END_MESSAGE_MAP()

CDLGDoRevDelOption::CDLGDoRevDelOption(CWnd* parent) : CDialog(IDD_DLG_DOREV_DEL, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
}

void CDLGDoRevDelOption::SetNumberList(const CStringArray& numbers) {
    m_numberTexts.RemoveAll();
    for (INT_PTR i = 0; i < numbers.GetSize(); ++i) m_numberTexts.Add(numbers[i]);
}

void CDLGDoRevDelOption::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DEL_NUMBERS, m_numbers);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Check(dx, IDC_DEL_SAME, m_deleteSame);
    DDX_Check(dx, IDC_DEL_ROWS, m_deleteRows);
    DDX_Check(dx, IDC_DEL_UPDATE_OTHERS, m_updateOthers);
}

BOOL CDLGDoRevDelOption::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    // Takes index 0, the entry preselected below, which pushes m_numberTexts[k - 1] to index k.
    m_numbers.AddString(L"整个序号");
    for (INT_PTR i = 0; i < m_numberTexts.GetSize(); ++i) m_numbers.AddString(m_numberTexts[i]);
    m_numbers.SetCurSel(0);
    m_settingsFile = GetUserDataFolderPart() + L"\\ZRVKavel.ini";
    ReadCheck(m_settingsFile, L"DelTableRow", m_deleteRows);
    ReadCheck(m_settingsFile, L"UpdateDoRev", m_updateOthers);
    // With several balloons the list is locked on its first entry, so m_chosen comes back as 0,
    // and the same-number option is off for this run without its stored value being read.
    if (m_severalBalloons) {
        m_numbers.EnableWindow(FALSE);
        GetDlgItem(IDC_DEL_SAME)->EnableWindow(FALSE);
        m_deleteSame = 0;
    } else {
        ReadCheck(m_settingsFile, L"DelSameDoRev", m_deleteSame);
        GetDlgItem(IDC_DEL_SAME)->EnableWindow(TRUE);
    }
    // The hidden box lies exactly where the same-number box is. It still takes part in the data
    // exchange, so a stored 0 is read, shown to nobody and written back as 0.
    GetDlgItem(IDC_DEL_ROWS)->ShowWindow(SW_HIDE);
    // The base class has already sent the members' defaults to the controls, so the values read
    // since then need this second pass.
    UpdateData(FALSE);
    return TRUE;
}

void CDLGDoRevDelOption::OnOK() {
    UpdateData(TRUE);
    m_chosen = m_numbers.GetCurSel();
    WriteProfileInt(m_settingsFile, kSection, L"DelTableRow", m_deleteRows ? 1 : 0);
    WriteProfileInt(m_settingsFile, kSection, L"UpdateDoRev", m_updateOthers ? 1 : 0);
    // With several balloons m_deleteSame was forced to 0; writing it would overwrite the user's
    // own preference.
    if (!m_severalBalloons) WriteProfileInt(m_settingsFile, kSection, L"DelSameDoRev", m_deleteSame ? 1 : 0);
    CDialog::OnOK();
}
