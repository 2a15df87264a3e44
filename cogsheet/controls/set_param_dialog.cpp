// The table settings dialog: template, start, arrows and the row-spacing check.
#include "cogsheet/controls/set_param_dialog.h"

#include "cogsheet/controls/show_jpg_dialog.h"
#include "ed/host_windows.h"
#include "ed/progress_meter.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"

namespace {

using K = DialogControlKind;
constexpr DWORD kColorComboStyle = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL;

const DialogTemplate kSetParamDialog = {
    L"设置参数表", 253, 305, L"宋体", 9, 0,
    {
        {IDC_SP_PICTURE, K::Picture, L"", 7, 7, 239, 110, SS_BLACKFRAME | SS_NOTIFY},
        {-1, K::LText, L"表格颜色:", 10, 127, 50, 10},
        {IDC_SP_TABLE_COLOR, K::ComboBox, L"", 62, 124, 60, 120, kColorComboStyle},
        {-1, K::LText, L"文字颜色:", 130, 127, 50, 10},
        {IDC_SP_TEXT_COLOR, K::ComboBox, L"", 182, 124, 60, 120, kColorComboStyle},
        {-1, K::LText, L"参数栏宽度W1:", 10, 148, 66, 10},
        {IDC_SP_W1, K::Edit, L"", 78, 145, 36, 13, ES_AUTOHSCROLL},
        {220, K::Spin, L"", 114, 145, 10, 13, UDS_ALIGNRIGHT},
        {-1, K::LText, L"代号栏宽度W2:", 10, 166, 66, 10},
        {IDC_SP_W2, K::Edit, L"", 78, 163, 36, 13, ES_AUTOHSCROLL},
        {221, K::Spin, L"", 114, 163, 10, 13, UDS_ALIGNRIGHT},
        {-1, K::LText, L"数值栏宽度W3:", 10, 184, 66, 10},
        {IDC_SP_W3, K::Edit, L"", 78, 181, 36, 13, ES_AUTOHSCROLL},
        {222, K::Spin, L"", 114, 181, 10, 13, UDS_ALIGNRIGHT},
        {-1, K::LText, L"行间距D:", 10, 202, 66, 10},
        {IDC_SP_D, K::Edit, L"", 78, 199, 36, 13, ES_AUTOHSCROLL},
        {223, K::Spin, L"", 114, 199, 10, 13, UDS_ALIGNRIGHT},
        {-1, K::LText, L"参数文字高度H1:", 130, 148, 70, 10},
        {IDC_SP_H1, K::Edit, L"", 200, 145, 36, 13, ES_AUTOHSCROLL},
        {224, K::Spin, L"", 236, 145, 10, 13, UDS_ALIGNRIGHT},
        {-1, K::LText, L"代号文字高度H2:", 130, 166, 70, 10},
        {IDC_SP_H2, K::Edit, L"", 200, 163, 36, 13, ES_AUTOHSCROLL},
        {225, K::Spin, L"", 236, 163, 10, 13, UDS_ALIGNRIGHT},
        {-1, K::LText, L"数值文字高度H3:", 130, 184, 70, 10},
        {IDC_SP_H3, K::Edit, L"", 200, 181, 36, 13, ES_AUTOHSCROLL},
        {226, K::Spin, L"", 236, 181, 10, 13, UDS_ALIGNRIGHT},
        {-1, K::GroupBox, L"对齐方式", 7, 218, 239, 30},
        {-1, K::LText, L"参数栏:", 12, 231, 28, 10},
        {IDC_SP_ALIGN1, K::ComboBox, L"", 40, 228, 40, 60, CBS_DROPDOWNLIST | WS_VSCROLL},
        {-1, K::LText, L"代号栏:", 88, 231, 28, 10},
        {IDC_SP_ALIGN2, K::ComboBox, L"", 116, 228, 40, 60, CBS_DROPDOWNLIST | WS_VSCROLL},
        {-1, K::LText, L"数值栏:", 164, 231, 28, 10},
        {IDC_SP_ALIGN3, K::ComboBox, L"", 192, 228, 40, 60, CBS_DROPDOWNLIST | WS_VSCROLL},
        {-1, K::LText,
         L"    上述设置对“小轮缺省表格”、“大轮缺省表格”不起作用。\n缺省表格中线和文字的颜色由图层设置确定，其它操作需要修改对应图块文件。",
         7, 251, 239, 30},
        {IDOK, K::PushButton, L"确定", 60, 284, 50, 16, BS_OWNERDRAW},
        {IDCANCEL, K::PushButton, L"取消", 143, 284, 50, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerSetParamDialog(IDD_DLG_SET_PARAM, kSetParamDialog);

const wchar_t* const kAlignments[] = {L"左对齐", L"中对齐", L"右对齐"};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSetParam, CDialog)
    ON_NOTIFY_RANGE(UDN_DELTAPOS, IDC_SP_SPIN_FIRST, IDC_SP_SPIN_LAST, &CDlgSetParam::OnDeltaposSpin)
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDlgSetParam::OnKeepFocus)
END_MESSAGE_MAP()

CDlgSetParam::CDlgSetParam(CWnd* parent) : CDialog(IDD_DLG_SET_PARAM, parent) {}

CDlgSetParam::~CDlgSetParam() {
    if (m_icon) DestroyIcon(m_icon);
}

void CDlgSetParam::SetLayout(const TableLayout& layout) {
    m_nTableColor = layout.tableColor;
    m_nTxtColor = layout.txtColor;
    m_dW1 = layout.w1, m_dW2 = layout.w2, m_dW3 = layout.w3;
    m_dD = layout.offSet;
    m_dH1 = layout.txtH1, m_dH2 = layout.txtH2, m_dH3 = layout.txtH3;
    m_nAlign1 = layout.align1, m_nAlign2 = layout.align2, m_nAlign3 = layout.align3;
}

TableLayout CDlgSetParam::Layout() const {
    TableLayout layout;
    layout.tableColor = m_nTableColor;
    layout.txtColor = m_nTxtColor;
    layout.w1 = m_dW1, layout.w2 = m_dW2, layout.w3 = m_dW3;
    layout.offSet = m_dD;
    layout.txtH1 = m_dH1, layout.txtH2 = m_dH2, layout.txtH3 = m_dH3;
    layout.align1 = m_nAlign1, layout.align2 = m_nAlign2, layout.align3 = m_nAlign3;
    return layout;
}

void CDlgSetParam::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_SP_TABLE_COLOR, m_comboTableColor);
    DDX_Control(dx, IDC_SP_TEXT_COLOR, m_comboTxtColor);
    DDX_Control(dx, IDC_SP_ALIGN1, m_comboAlign1);
    DDX_Control(dx, IDC_SP_ALIGN2, m_comboAlign2);
    DDX_Control(dx, IDC_SP_ALIGN3, m_comboAlign3);
    DDX_Control(dx, IDC_SP_PICTURE, m_picture);
    DDX_Text(dx, IDC_SP_D, m_dD);
    DDX_Text(dx, IDC_SP_H1, m_dH1);
    DDX_Text(dx, IDC_SP_H2, m_dH2);
    DDX_Text(dx, IDC_SP_H3, m_dH3);
    DDX_Text(dx, IDC_SP_W2, m_dW2);
    DDX_Text(dx, IDC_SP_W3, m_dW3);
    DDX_Text(dx, IDC_SP_W1, m_dW1);
}

BOOL CDlgSetParam::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_icon == nullptr) m_icon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_COGSHEET_SMALL));
    SetIcon(m_icon, FALSE);
    m_comboTableColor.FillColors(m_nTableColor);
    m_comboTxtColor.FillColors(m_nTxtColor);
    SetUpImageButton(m_btnOK, IDI_COGSHEET_OK);
    SetUpImageButton(m_btnCancel, IDI_COGSHEET_CANCEL);
    m_picture.LoadPicture(m_strFolder + L"\\SetParam.jpg");
    m_picture.SetToolTipText(L"左键双击放大显示");
    CComboBox* aligns[] = {&m_comboAlign1, &m_comboAlign2, &m_comboAlign3};
    const int selected[] = {m_nAlign1, m_nAlign2, m_nAlign3};
    for (int c = 0; c < 3; ++c) {
        for (const wchar_t* item : kAlignments) aligns[c]->AddString(item);
        aligns[c]->SetCurSel(selected[c]);
    }
    return TRUE;
}

void CDlgSetParam::OnDeltaposSpin(UINT id, NMHDR* header, LRESULT* result) {
    *result = 0;
    if (!UpdateData(TRUE)) return;
    double* fields[] = {&m_dW1, &m_dW2, &m_dW3, &m_dD, &m_dH1, &m_dH2, &m_dH3};
    double& value = *fields[id - IDC_SP_SPIN_FIRST];
    value = StepLayoutValue(value, reinterpret_cast<NMUPDOWN*>(header)->iDelta);
    UpdateData(FALSE);
}

void CDlgSetParam::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (!RowSpacingHoldsTextHeights(Layout())) {
        ::MessageBoxW(m_hWnd, L"行间距应大于文字高度", L"提示", MB_OK);
        return;
    }
    m_nTxtColor = m_comboTxtColor.GetColorIndex();
    m_nTableColor = m_comboTableColor.GetColorIndex();
    m_nAlign1 = m_comboAlign1.GetCurSel();
    m_nAlign2 = m_comboAlign2.GetCurSel();
    m_nAlign3 = m_comboAlign3.GetCurSel();
    EndDialog(IDOK);
}

LRESULT CDlgSetParam::OnKeepFocus(WPARAM, LPARAM) {
    acedRestoreStatusBar();
    return TRUE;
}
