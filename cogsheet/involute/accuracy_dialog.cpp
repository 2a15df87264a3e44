// The accuracy grades dialog: template, the two pages in the tab control, OK and Cancel.
#include "cogsheet/involute/accuracy_dialog.h"

#include "cogsheet/controls/show_jpg_dialog.h"
#include "cogsheet/involute/jkxcl_settings.h"
#include "draftlib/profile_settings.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"

namespace {

using K = DialogControlKind;

// Hosts two accuracy pages inside a tab control and keeps one of them visible and enabled.
// OnInitDialog creates both and opens the tab stored in the settings file, and OnTabChange swaps
// them. OnOK saves the page in front and records the tab only if that page accepted its values.
// g_nTabSel hands the choice to other code.
const DialogTemplate kAccuracyDialog = {
    L"确定齿轮精度等级", 271, 266, L"宋体", 9, 0,
    {
        {IDC_JDDJ_TABS, K::Tab, L"", 3, 3, 260, 238},
        {IDOK, K::PushButton, L"确定", 140, 246, 50, 16, BS_OWNERDRAW},
        {IDCANCEL, K::PushButton, L"取消", 205, 246, 50, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerAccuracyDialog(IDD_JDDJ, kAccuracyDialog);

constexpr unsigned kIconOk = 211, kIconCancel = 212;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgJddj, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_JDDJ_TABS, &CDlgJddj::OnTabChange)
END_MESSAGE_MAP()

CDlgJddj::CDlgJddj(CWnd* parent) : CDialog(IDD_JDDJ, parent) { g_nTabSel = -1; }

void CDlgJddj::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_JDDJ_TABS, m_tab);
}

BOOL CDlgJddj::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_COGSHEET_SMALL)), FALSE);
    SetUpImageButton(m_btnOK, kIconOk);
    SetUpImageButton(m_btnCancel, kIconCancel);
    m_tab.InsertItem(0, L"GB/T 10095.1(2)-2008");
    m_tab.InsertItem(1, L"GB/T 10095-1988");
    // The row count depends on the labels, so the items are inserted first. One row of labels puts
    // the pages at 20, two rows at 40.
    const int top = 20 * m_tab.GetRowCount();
    for (CDialog* page : {static_cast<CDialog*>(&m_page1988), static_cast<CDialog*>(&m_page2008)}) {
        // The pages are children of the tab control, so the position below is relative to it.
        page->Create(page == &m_page1988 ? IDD_JD1988 : IDD_JD2001, &m_tab);
        CRect client;
        page->GetClientRect(&client);
        page->MoveWindow(1, top, client.Width(), client.Height());
    }
    m_tab.SetCurSel(0);
    // LoadTabSel and SaveTabSel use this copy, so it must be set before the tab is loaded.
    m_strCfgFile = g_strCfgFile;
    LoadTabSel();
    return TRUE;
}

void CDlgJddj::ShowPage(int tab) {
    CDialog* shown = tab == 1 ? static_cast<CDialog*>(&m_page1988) : &m_page2008;
    CDialog* hidden = tab == 1 ? static_cast<CDialog*>(&m_page2008) : &m_page1988;
    hidden->ShowWindow(SW_HIDE);
    // Disabling the hidden page as well keeps its controls from taking keyboard input.
    hidden->EnableWindow(FALSE);
    shown->ShowWindow(SW_SHOW);
    shown->EnableWindow(TRUE);
}

void CDlgJddj::LoadTabSel() {
    int tab = 0;
    ReadProfileInt(m_strCfgFile, L"Jddj", L"TabSel", tab);
    // SetCurSel sends no TCN_SELCHANGE, so the page has to be shown explicitly.
    m_tab.SetCurSel(tab);
    ShowPage(tab == 1 ? 1 : 0);
}

void CDlgJddj::SaveTabSel(int tab) { WriteProfileInt(m_strCfgFile, L"Jddj", L"TabSel", tab); }

void CDlgJddj::OnTabChange(NMHDR*, LRESULT* result) {
    *result = 0;
    ShowPage(m_tab.GetCurSel());
}

void CDlgJddj::OnOK() {
    const int tab = m_tab.GetCurSel() == 1 ? 1 : 0;
    const int saved = tab == 1 ? m_page1988.CollectAndSave() : m_page2008.CollectAndSave();
    // Zero means the page refused: the dialog stays open, and neither g_nTabSel nor the stored tab
    // changes.
    if (saved == 0) return;
    g_nTabSel = tab;
    SaveTabSel(tab);
    EndDialog(IDOK);
}

void CDlgJddj::OnCancel() {
    g_nTabSel = m_tab.GetCurSel() == 1 ? 1 : 0;
    EndDialog(IDCANCEL);
}
