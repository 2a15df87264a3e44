// The header chooser: the list, its preview, imports and removals.
#include "partlist/layout/select_title_head_dialog.h"

#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/layout/header_lists.h"
#include "partlist/layout/header_preview.h"
#include "partlist/layout/layout_settings.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"

namespace {

const DialogTemplate kSelectTitleHeadDialog = {
    L"选择表头", 460, 200, L"宋体", 9, 0,
    {
        {IDC_STH_PREVIEW, DialogControlKind::Picture, L"", 6, 6, 448, 160, SS_BLACKFRAME},
        {IDC_STH_LIST, DialogControlKind::ComboBox, L"", 6, 176, 200, 100, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_STH_IMPORT, DialogControlKind::PushButton, L"导入表头", 214, 175, 50, 15},
        {IDC_STH_REMOVE, DialogControlKind::PushButton, L"移除表头", 270, 175, 50, 15},
        {IDOK, DialogControlKind::PushButton, L"确定", 340, 175, 54, 15, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 400, 175, 54, 15, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerSelectTitleHeadDialog(IDD_SELECT_TITLE_HEAD, kSelectTitleHeadDialog);

const wchar_t* const kDefaults[] = {L"zrv_mxbhead", L"图纸外第一段表头", L"图纸外其余段表头"};

}  // namespace

bool ChooseHeaderInto(CWnd* parent, CComboBox& combo, const wchar_t* listKey, const wchar_t* indexKey) {
    CDLGSelectTitleHead chooser(parent);
    chooser.m_listKey = listKey;
    chooser.m_indexKey = indexKey;
    if (chooser.DoModal() != IDOK) return false;
    ReloadHeaderCombo(combo, listKey, indexKey);
    return true;
}

BEGIN_MESSAGE_MAP(CDLGSelectTitleHead, CDialog)
    ON_WM_PAINT()
    ON_CBN_SELCHANGE(IDC_STH_LIST, &CDLGSelectTitleHead::OnSelchangeHeader)
    ON_BN_CLICKED(IDC_STH_IMPORT, &CDLGSelectTitleHead::OnImportHeader)
    ON_BN_CLICKED(IDC_STH_REMOVE, &CDLGSelectTitleHead::OnRemoveHeader)
END_MESSAGE_MAP()

CDLGSelectTitleHead::CDLGSelectTitleHead(CWnd* parent) : CDialog(IDD_SELECT_TITLE_HEAD, parent) {
    SetUpImageButton(m_btnOK, IDI_PARTLIST_OK);
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL);
}

CDLGSelectTitleHead::~CDLGSelectTitleHead() {
    if (m_smallIcon) DestroyIcon(m_smallIcon);
}

BOOL CDLGSelectTitleHead::DestroyWindow() {
    delete m_tooltip;
    m_tooltip = nullptr;
    return CDialog::DestroyWindow();
}

void CDLGSelectTitleHead::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_STH_LIST, m_list);
}

BOOL CDLGSelectTitleHead::PreTranslateMessage(MSG* message) {
    if (m_tooltip) m_tooltip->RelayEvent(message);
    return CDialog::PreTranslateMessage(message);
}

BOOL CDLGSelectTitleHead::OnInitDialog() {
    CDialog::OnInitDialog();
    m_smallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetIcon(m_smallIcon, FALSE);
    FillHeaderList();
    UpdateHeaderTooltip();
    return TRUE;
}

void CDLGSelectTitleHead::FillHeaderList() {
    CStringArray entries;
    ReadLayoutList(m_listKey, entries);
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) m_list.AddString(HeaderEntryShown(entries[i]));
    if (m_list.GetCount() == 0) {
        for (const wchar_t* entry : kDefaults) m_list.AddString(entry);
        m_list.SetCurSel(0);
        return;
    }
    m_list.SetCurSel(IndexInRange(ReadLayoutInt(m_indexKey, 0), m_list.GetCount()));
}

void CDLGSelectTitleHead::PreviewSelection() {
    if (m_list.GetCount() == 0 || m_list.GetCurSel() < 0) return;
    CString entry, file;
    m_list.GetLBText(m_list.GetCurSel(), entry);
    ResolveHeaderEntry(entry, file);
    DrawHeaderPreview(this, IDC_STH_PREVIEW, file);
}

void CDLGSelectTitleHead::OnPaint() {
    Default();
    PreviewSelection();
}

void CDLGSelectTitleHead::OnSelchangeHeader() {
    PreviewSelection();
    UpdateHeaderTooltip();
}

void CDLGSelectTitleHead::UpdateHeaderTooltip() {
    if (m_list.GetCurSel() < 0) return;
    RebuildHeaderTooltip(m_tooltip, this, {&m_list});
}

void CDLGSelectTitleHead::OnImportHeader() {
    CString path;
    if (!ChooseDrawingFile(this, path)) return;
    SelectOrAddEntry(m_list, path, 0);
    OnSelchangeHeader();
    SaveHeaderList();
}

void CDLGSelectTitleHead::OnRemoveHeader() {
    const int selected = m_list.GetCurSel();
    if (selected < 3) {
        MessageBox(L"默认明细表表头不能被移除。", L"移除表头", MB_ICONINFORMATION);
        return;
    }
    CString entry;
    m_list.GetLBText(selected, entry);
    if (MessageBox(L"是否要移除表头。" + entry, L"移除表头", MB_ICONQUESTION | MB_YESNO) != IDYES) return;
    m_list.DeleteString(selected);
    m_list.SetCurSel(selected < m_list.GetCount() ? selected : 0);
    OnSelchangeHeader();
    SaveHeaderList();
}

void CDLGSelectTitleHead::SaveHeaderList() {
    CStringArray entries;
    ComboEntries(m_list, entries);
    WriteLayoutList(m_listKey, entries);
    WriteLayoutInt(m_indexKey, m_list.GetCurSel());
}

void CDLGSelectTitleHead::OnOK() {
    SaveHeaderList();
    EndDialog(IDOK);
}
