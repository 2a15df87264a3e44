// The find-and-replace dialog: its template, the histories and the answer.
#include "partlist/dialogs/find_replace_dialog.h"

#include "draftlib/profile_settings.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/frame/partlist_folders.h"
#include "widgets/image_button_setup.h"

namespace {

constexpr const wchar_t* kSection = L"FindAndReplace";
constexpr int kHistory = 20;
constexpr DWORD kEditableSorted = CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;

const DialogTemplate kFindReplaceDialog = {
    L"查找替换", 210, 98, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::LText, L"查找内容:", 8, 10, 40, 9},
        {IDC_FR_FIND, DialogControlKind::ComboBox, L"", 50, 8, 152, 120, kEditableSorted},
        {-1, DialogControlKind::LText, L"替换为:", 8, 28, 40, 9},
        {IDC_FR_REPLACE, DialogControlKind::ComboBox, L"", 50, 26, 152, 120, kEditableSorted},
        {-1, DialogControlKind::LText, L"范围:", 8, 46, 40, 9},
        {IDC_FR_SCOPE, DialogControlKind::ComboBox, L"", 50, 44, 152, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {IDC_FR_WHOLE_CELL, DialogControlKind::CheckBox, L"全字匹配", 50, 62, 60, 10, WS_TABSTOP},
        {IDC_FR_MATCH_CASE, DialogControlKind::CheckBox, L"区分大小写", 118, 62, 70, 10, WS_TABSTOP},
        {IDOK, DialogControlKind::PushButton, L"确定", 50, 78, 50, 15, BS_OWNERDRAW | WS_TABSTOP},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 110, 78, 50, 15, BS_OWNERDRAW | WS_TABSTOP},
    }};
DialogTemplateRegistration registerFindReplaceDialog(IDD_DLG_FIND_REPLACE, kFindReplaceDialog);

}  // namespace

BEGIN_MESSAGE_MAP(CDLGFindReplace, CDialog)
END_MESSAGE_MAP()

CDLGFindReplace::CDLGFindReplace(CWnd* parent) : CDialog(IDD_DLG_FIND_REPLACE, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
    m_smallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
}

CDLGFindReplace::~CDLGFindReplace() {
    if (m_smallIcon) DestroyIcon(m_smallIcon);
}

void CDLGFindReplace::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_FR_FIND, m_findCombo);
    DDX_Control(dx, IDC_FR_REPLACE, m_replaceCombo);
    DDX_Control(dx, IDC_FR_SCOPE, m_scopeList);
    DDX_Check(dx, IDC_FR_WHOLE_CELL, m_bWholeCell);
    DDX_Check(dx, IDC_FR_MATCH_CASE, m_bMatchCase);
}

BOOL CDLGFindReplace::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_smallIcon, FALSE);
    m_scopeList.AddString(L"全部内容");
    if (!m_strColumn.IsEmpty()) m_scopeList.AddString(L"仅[" + m_strColumn + L"]列");
    m_scopeList.SetCurSel(0);
    m_strIniFile = GetUserDataFolderPart() + L"\\ZRVKavel.ini";
    CStringArray history;
    ReadProfileList(m_strIniFile, kSection, L"Find", history, kHistory);
    for (INT_PTR i = 0; i < history.GetSize(); ++i) m_findCombo.AddString(history[i]);
    ReadProfileList(m_strIniFile, kSection, L"Replace", history, kHistory);
    for (INT_PTR i = 0; i < history.GetSize(); ++i) m_replaceCombo.AddString(history[i]);
    return TRUE;
}

// The combo's answer: its edit text when no item other than the first is chosen (the
// text then opens the new history), else the chosen item's text.
CString CDLGFindReplace::ChosenText(CComboBox& combo, CStringArray& history) {
    history.RemoveAll();
    CString text;
    const int selected = combo.GetCurSel();
    if (selected <= 0) {
        combo.GetWindowText(text);
        if (!text.IsEmpty()) history.Add(text);
    } else {
        combo.GetLBText(selected, text);
    }
    return text;
}

// The history after the answer: every item of the list in list order, written to the
// keys (a text met twice kept at its first place).
void CDLGFindReplace::KeepHistory(CComboBox& combo, const wchar_t* prefix, CStringArray& history) {
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString item;
        combo.GetLBText(i, item);
        history.Add(item);
    }
    WriteProfileList(m_strIniFile, kSection, prefix, history, kHistory);
}

void CDLGFindReplace::OnOK() {
    UpdateData(TRUE);
    CStringArray history;
    const CString find = ChosenText(m_findCombo, history);
    if (find.IsEmpty()) return;
    KeepHistory(m_findCombo, L"Find", history);
    m_strFind = find;
    m_strReplace = ChosenText(m_replaceCombo, history);
    KeepHistory(m_replaceCombo, L"Replace", history);
    m_nScope = m_scopeList.GetCurSel() < 0 ? 0 : m_scopeList.GetCurSel();
    EndDialog(IDOK);
}
