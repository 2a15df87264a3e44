// The export-format dialog: its template and the four format boxes that act as one choice.
#include "partlist/dialogs/table_export_dialog.h"

#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"

namespace {

// Offers the export formats as check boxes of which one is ticked at a time, and three separator
// radios that are enabled only for text. Each click handler hands its own member to ChooseFormat
// or ChooseSeparator, which reads the controls, resets the whole group, marks that member and
// writes the controls back. The members thus hold the choice, and the controls only mirror it.
const DialogTemplate kExportDialog = {
    L"明细表输出", 176, 96, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::GroupBox, L"输出格式", 6, 4, 80, 66},
        {IDC_EXPORT_MXB, DialogControlKind::CheckBox, L"明细表格式", 14, 16, 66, 10, WS_TABSTOP},
        {IDC_EXPORT_TEXT, DialogControlKind::CheckBox, L"文本格式", 14, 29, 66, 10, WS_TABSTOP},
        {IDC_EXPORT_EXCEL, DialogControlKind::CheckBox, L"Excel格式", 14, 42, 66, 10, WS_TABSTOP},
        {IDC_EXPORT_ACCESS, DialogControlKind::CheckBox, L"Access格式", 14, 55, 66, 10, WS_TABSTOP},
        {-1, DialogControlKind::GroupBox, L"文本格式", 90, 4, 80, 66, WS_GROUP},
        {IDC_EXPORT_COMMA, DialogControlKind::RadioButton, L"用,分隔", 98, 16, 66, 10, WS_GROUP | WS_DISABLED},
        {IDC_EXPORT_BLANK, DialogControlKind::RadioButton, L"空格分隔", 98, 29, 66, 10, WS_GROUP | WS_DISABLED},
        {IDC_EXPORT_TAB, DialogControlKind::RadioButton, L"用TAB分隔", 98, 42, 66, 10, WS_GROUP | WS_DISABLED},
        {IDOK, DialogControlKind::PushButton, L"确定", 36, 76, 50, 16, BS_OWNERDRAW | WS_GROUP},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 90, 76, 50, 16, BS_OWNERDRAW},
    }};
// Has to stay below kExportDialog, because the objects of one source file are initialised in the
// order of their definition.
DialogTemplateRegistration registerExportDialog(IDD_DLG_TABLE_EXPORT, kExportDialog);

}  // namespace

BEGIN_MESSAGE_MAP(CDLGTableExport, CDialog)
    ON_BN_CLICKED(IDC_EXPORT_MXB, &CDLGTableExport::OnMxb)
    ON_BN_CLICKED(IDC_EXPORT_TEXT, &CDLGTableExport::OnText)
    ON_BN_CLICKED(IDC_EXPORT_EXCEL, &CDLGTableExport::OnExcel)
    ON_BN_CLICKED(IDC_EXPORT_ACCESS, &CDLGTableExport::OnAccess)
    ON_BN_CLICKED(IDC_EXPORT_COMMA, &CDLGTableExport::OnComma)
    ON_BN_CLICKED(IDC_EXPORT_BLANK, &CDLGTableExport::OnBlank)
    ON_BN_CLICKED(IDC_EXPORT_TAB, &CDLGTableExport::OnTab)
END_MESSAGE_MAP()

CDLGTableExport::CDLGTableExport(CWnd* parent) : CDialog(IDD_DLG_TABLE_EXPORT, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
}

void CDLGTableExport::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Check(dx, IDC_EXPORT_MXB, m_mxb);
    DDX_Check(dx, IDC_EXPORT_TEXT, m_text);
    DDX_Check(dx, IDC_EXPORT_EXCEL, m_excel);
    DDX_Check(dx, IDC_EXPORT_ACCESS, m_access);
    // Each separator radio carries WS_GROUP and so forms a group of its own. DDX_Radio then gives
    // 0 for a chosen one and -1 otherwise, and Windows doesn't clear the other two;
    // ChooseSeparator does.
    DDX_Radio(dx, IDC_EXPORT_COMMA, m_comma);
    DDX_Radio(dx, IDC_EXPORT_BLANK, m_blank);
    DDX_Radio(dx, IDC_EXPORT_TAB, m_tab);
}

BOOL CDLGTableExport::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    // Follows m_text as it stands at opening, so a caller that presets the text format gets the
    // radios enabled at once.
    EnableSeparators();
    // EnableSeparators and ChooseFormat leave this box alone, so it stays disabled for the whole
    // run.
    GetDlgItem(IDC_EXPORT_ACCESS)->EnableWindow(FALSE);
    UpdateData(FALSE);
    return TRUE;
}

void CDLGTableExport::EnableSeparators() {
    for (UINT id : {IDC_EXPORT_COMMA, IDC_EXPORT_BLANK, IDC_EXPORT_TAB})
        GetDlgItem(static_cast<int>(id))->EnableWindow(m_text ? TRUE : FALSE);
}

// A click on a format box chooses that format alone (a click on the chosen one keeps it).
void CDLGTableExport::ChooseFormat(int& format) {
    // Reading comes first, or it would overwrite the new choice with the state of the boxes.
    // Clicking text while the parts-list box is ticked reads 1 and 1, the reset makes all four 0,
    // and only m_text returns to 1.
    UpdateData(TRUE);
    m_mxb = m_text = m_excel = m_access = 0;
    // The parameter refers to one of the four members just cleared, so this line can't move above
    // the reset. It also puts back the tick that a click on the chosen box has removed.
    format = 1;
    EnableSeparators();
    UpdateData(FALSE);
}

void CDLGTableExport::ChooseSeparator(int& radio, const wchar_t* separator) {
    UpdateData(TRUE);
    m_comma = m_blank = m_tab = -1;
    radio = 0;
    // The text is kept apart from the radios and survives a change of format, so it has a meaning
    // only while m_text is 1.
    m_separator = separator;
    UpdateData(FALSE);
}

void CDLGTableExport::OnMxb() { ChooseFormat(m_mxb); }
void CDLGTableExport::OnText() { ChooseFormat(m_text); }
void CDLGTableExport::OnExcel() { ChooseFormat(m_excel); }
void CDLGTableExport::OnAccess() { ChooseFormat(m_access); }
void CDLGTableExport::OnComma() { ChooseSeparator(m_comma, L","); }
void CDLGTableExport::OnBlank() { ChooseSeparator(m_blank, L" "); }
void CDLGTableExport::OnTab() { ChooseSeparator(m_tab, L"\t"); }
