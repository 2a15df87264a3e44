// The renumber dialog and the editors' renumbering of their rows.
#include "partlist/dialogs/renumber_dialog.h"

#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"

namespace {

const DialogTemplate kRenumberDialog = {
    L"重新编排序号", 150, 70, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::LText, L"起始序号:", 6, 8, 40, 9},
        {IDC_SORT_START, DialogControlKind::Edit, L"", 48, 6, 50, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {IDC_SORT_ALL, DialogControlKind::RadioButton, L"所有序号", 6, 22, 80, 10, WS_GROUP},
        {IDC_SORT_SELECTED, DialogControlKind::RadioButton, L"只编排选择的序号", 6, 22, 80, 10, WS_GROUP},
        {IDC_SORT_WITH_BALLOONS, DialogControlKind::CheckBox, L"包含未生成明细表行的序号标注", 6, 22, 130, 10, WS_GROUP},
        {IDC_SORT_WITH_ROWS, DialogControlKind::CheckBox, L"包含无序号标注的明细行", 6, 22, 130, 10},
        {-1, DialogControlKind::LText, L"警告:", 6, 26, 24, 9},
        {-1, DialogControlKind::LText, L"明细表与图面序号标注会同时改变", 30, 26, 116, 9},
        {IDOK, DialogControlKind::PushButton, L"确定", 40, 48, 50, 16, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 94, 48, 50, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerRenumberDialog(IDD_DLG_TABLE_SORT, kRenumberDialog);

constexpr COLORREF kBalloonWithoutRow = 0xFF0000;
constexpr COLORREF kRowWithoutBalloon = 0x008000;

}  // namespace

BEGIN_MESSAGE_MAP(CDLGXHTableSort, CDialog)
    ON_BN_CLICKED(IDC_SORT_ALL, &CDLGXHTableSort::OnAll)
    ON_BN_CLICKED(IDC_SORT_SELECTED, &CDLGXHTableSort::OnSelectedOnly)
    ON_EN_CHANGE(IDC_SORT_START, &CDLGXHTableSort::OnStartChange)
END_MESSAGE_MAP()

CDLGXHTableSort::CDLGXHTableSort(CWnd* parent) : CDialog(IDD_DLG_TABLE_SORT, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
}

void CDLGXHTableSort::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Text(dx, IDC_SORT_START, m_start);
    DDX_Radio(dx, IDC_SORT_ALL, m_all);
    DDX_Radio(dx, IDC_SORT_SELECTED, m_selectedOnly);
    DDX_Check(dx, IDC_SORT_WITH_BALLOONS, m_withBalloons);
    DDX_Check(dx, IDC_SORT_WITH_ROWS, m_withRows);
}

BOOL CDLGXHTableSort::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    for (UINT hidden : {IDC_SORT_ALL, IDC_SORT_SELECTED, IDC_SORT_WITH_BALLOONS, IDC_SORT_WITH_ROWS})
        GetDlgItem(hidden)->ShowWindow(SW_HIDE);
    if (m_selectedOnly == 0) EnableIncludes(FALSE);
    m_ready = true;
    return TRUE;
}

void CDLGXHTableSort::EnableIncludes(BOOL enable) {
    GetDlgItem(IDC_SORT_WITH_BALLOONS)->EnableWindow(enable);
    GetDlgItem(IDC_SORT_WITH_ROWS)->EnableWindow(enable);
}

void CDLGXHTableSort::OnAll() {
    UpdateData(TRUE);
    m_all = 0;
    m_selectedOnly = -1;
    EnableIncludes(TRUE);
    UpdateData(FALSE);
}

void CDLGXHTableSort::OnSelectedOnly() {
    UpdateData(TRUE);
    m_all = -1;
    m_selectedOnly = 0;
    EnableIncludes(FALSE);
    UpdateData(FALSE);
}

// Filling the edit while the controls are first set sends a change too; reading the
// controls back then would take the options' empty states.
void CDLGXHTableSort::OnStartChange() {
    if (m_ready) UpdateData(TRUE);
}

void RenumberEditorRows(std::vector<EditorRowMark>& rows, const CDLGXHTableSort& options, COLORREF windowText) {
    int n = options.m_start;
    for (EditorRowMark& row : rows) {
        bool takesPart = false;
        if (options.m_selectedOnly == 0) {
            takesPart = row.selected;
        } else {
            takesPart = !row.number.IsEmpty() &&
                        (row.colour == windowText || (row.colour == kBalloonWithoutRow && options.m_withBalloons) ||
                         (row.colour == kRowWithoutBalloon && options.m_withRows));
        }
        if (!takesPart) continue;
        row.number.Format(L"%d", n++);
    }
}
