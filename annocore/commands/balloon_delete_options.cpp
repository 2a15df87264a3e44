// The balloon delete-options dialog: its template, the choices read from and written to
// the settings section "DoRevDelOption" (DelTableRow, UpdateDoRev; a value other than 0
// leaves the choice on).
#include "annocore/commands/balloon_delete_options.h"

#include "annocore/frame/annocore_resources.h"
#include "annocore/frame/support_folders.h"
#include "draftlib/profile_settings.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"

namespace {

const DialogTemplate kDoRevDelOptionDialog = {
    L"删除序号", 117, 77, L"宋体", 9, 0,
    {
        {IDOK, DialogControlKind::PushButton, L"确定", 4, 55, 50, 17, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 63, 55, 50, 17, BS_OWNERDRAW},
        {IDC_DEL_TABLE_ROW, DialogControlKind::CheckBox, L"同时删除对应的序号明细表", 4, 62, 109, 10},
        {IDC_UPDATE_DOREV, DialogControlKind::CheckBox, L"自动更新其它序号", 4, 22, 79, 10},
        {IDC_DEL_SAME_DOREV, DialogControlKind::CheckBox, L"同时删除相同的序号标注", 4, 39, 102, 10, WS_DISABLED},
        {-1, DialogControlKind::LText, L"删除序号:", 4, 7, 39, 9, WS_DISABLED},
        {IDC_DOREV_ITEMS, DialogControlKind::ComboBox, L"", 46, 4, 67, 202, WS_DISABLED},
    }};
DialogTemplateRegistration registerDoRevDelOptionDialog(IDD_DOREV_DEL_OPTION, kDoRevDelOptionDialog);

constexpr const wchar_t* kSection = L"DoRevDelOption";

}  // namespace

CDLGDoRevDelOption::CDLGDoRevDelOption(CWnd* parent) : CDialog(IDD_DOREV_DEL_OPTION, parent) {
    SetUpOkCancelButtons(m_okButton, m_cancelButton);
}

CDLGDoRevDelOption::~CDLGDoRevDelOption() {
    if (m_smallIcon) DestroyIcon(m_smallIcon);
}

BEGIN_MESSAGE_MAP(CDLGDoRevDelOption, CDialog)
END_MESSAGE_MAP()

void CDLGDoRevDelOption::SetNumberList(const CStringArray& items) {
    m_itemTexts.RemoveAll();
    for (INT_PTR i = 0; i < items.GetSize(); ++i) m_itemTexts.Add(items[i]);
}

void CDLGDoRevDelOption::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DOREV_ITEMS, m_items);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Check(dx, IDC_DEL_SAME_DOREV, m_deleteSame);
    DDX_Check(dx, IDC_DEL_TABLE_ROW, m_deleteRows);
    DDX_Check(dx, IDC_UPDATE_DOREV, m_updateOthers);
}

BOOL CDLGDoRevDelOption::OnInitDialog() {
    CDialog::OnInitDialog();
    m_smallIcon = loadIconPicture(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_ANNOCORE_SMALL), 16, 16, false);
    SetIcon(m_smallIcon, FALSE);

    m_items.AddString(L"整个序号");
    for (INT_PTR i = 0; i < m_itemTexts.GetSize(); ++i) m_items.AddString(m_itemTexts[i]);
    m_items.SetCurSel(0);

    m_settingsFile = UserDataFile(L"ZRVKavel.ini");
    int value = 1;
    if (ReadProfileInt(m_settingsFile, kSection, L"DelTableRow", value) == 0 && value == 0) m_deleteRows = 0;
    value = 1;
    if (ReadProfileInt(m_settingsFile, kSection, L"UpdateDoRev", value) == 0 && value == 0) m_updateOthers = 0;
    UpdateData(FALSE);
    // The rows choice is kept and written but not offered.
    GetDlgItem(IDC_DEL_TABLE_ROW)->ShowWindow(SW_HIDE);
    return TRUE;
}

void CDLGDoRevDelOption::OnOK() {
    UpdateData(TRUE);
    m_chosen = m_items.GetCurSel();
    WriteProfileInt(m_settingsFile, kSection, L"DelTableRow", m_deleteRows ? 1 : 0);
    WriteProfileInt(m_settingsFile, kSection, L"UpdateDoRev", m_updateOthers ? 1 : 0);
    CDialog::OnOK();
}
