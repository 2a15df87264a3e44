// The measuring-parameter dialog: template, proposal, factor boxes, OK and Cancel.
#include "cogsheet/involute/measuring_dialog.h"

#include "cogsheet/controls/show_jpg_dialog.h"
#include "cogsheet/controls/show_sld_dialog.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/measuring.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"

namespace {

using K = DialogControlKind;
// A drop-down with an edit field, so that a factor missing from the list can be typed.
constexpr DWORD kFactorStyle = CBS_DROPDOWN | WS_VSCROLL;

// Labels and frames carry the id -1 because no code looks them up. The product boxes are
// read-only, as their content follows from factor and module; the two buttons are owner-drawn for
// the image buttons attached to them.
const DialogTemplate kMeasuringDialog = {
    L"齿厚测量参数选择", 300, 190, L"宋体", 9, 0,
    {
        {IDC_CHCL_PICTURE, K::Picture, L"", 7, 7, 110, 150, SS_BLACKFRAME | SS_NOTIFY},
        {-1, K::GroupBox, L"跨测齿数", 124, 7, 169, 48},
        {-1, K::LText, L"齿轮K1(小)：", 130, 21, 50, 10},
        {IDC_CHCL_K1_COMPUTED, K::LText, L"", 180, 21, 30, 10},
        {-1, K::LText, L"， 取值：", 212, 21, 34, 10},
        {IDC_CHCL_K1, K::Edit, L"", 246, 19, 40, 13, ES_AUTOHSCROLL},
        {-1, K::LText, L"配对齿轮K2：", 130, 38, 50, 10},
        {IDC_CHCL_K2_COMPUTED, K::LText, L"", 180, 38, 30, 10},
        {-1, K::LText, L"， 取值：", 212, 38, 34, 10},
        {IDC_CHCL_K2, K::Edit, L"", 246, 36, 40, 13, ES_AUTOHSCROLL},
        {-1, K::GroupBox, L"量柱(球)直径", 124, 60, 169, 97},
        {-1, K::LText, L"齿轮dp1(小)：", 130, 74, 60, 10},
        {IDC_CHCL_FACTOR1, K::ComboBox, L"", 130, 86, 44, 80, kFactorStyle},
        {-1, K::LText, L"× 模数 = ", 176, 88, 34, 10},
        {IDC_CHCL_PRODUCT1, K::Edit, L"", 210, 86, 34, 13, ES_AUTOHSCROLL | ES_READONLY},
        {-1, K::LText, L"， 取值：", 130, 104, 34, 10},
        {IDC_CHCL_DP1, K::Edit, L"", 166, 102, 40, 13, ES_AUTOHSCROLL},
        {-1, K::LText, L"mm", 208, 104, 14, 10},
        {-1, K::LText, L"配对齿轮dp2：", 130, 118, 60, 10},
        {IDC_CHCL_FACTOR2, K::ComboBox, L"", 130, 128, 44, 80, kFactorStyle},
        {-1, K::LText, L"× 模数 = ", 176, 130, 34, 10},
        {IDC_CHCL_PRODUCT2, K::Edit, L"", 210, 128, 34, 13, ES_AUTOHSCROLL | ES_READONLY},
        {-1, K::LText, L"， 取值：", 130, 144, 34, 10},
        {IDC_CHCL_DP2, K::Edit, L"", 166, 142, 40, 13, ES_AUTOHSCROLL},
        {-1, K::LText, L"mm", 208, 144, 14, 10},
        {IDOK, K::PushButton, L"确定", 160, 166, 50, 16, BS_OWNERDRAW},
        {IDCANCEL, K::PushButton, L"取消", 230, 166, 50, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerMeasuringDialog(IDD_DLG_CHCL, kMeasuringDialog);

// These id arrays are indexed by gear, 0 for the small gear, so that the handlers can loop over
// both and use the same index for the global choice.
constexpr unsigned kProduct[2] = {IDC_CHCL_PRODUCT1, IDC_CHCL_PRODUCT2};
constexpr unsigned kK[2] = {IDC_CHCL_K1, IDC_CHCL_K2};
constexpr unsigned kDp[2] = {IDC_CHCL_DP1, IDC_CHCL_DP2};
constexpr unsigned kComputed[2] = {IDC_CHCL_K1_COMPUTED, IDC_CHCL_K2_COMPUTED};
constexpr unsigned kIconOk = 211, kIconCancel = 212;

}  // namespace

// The EN_CHANGE range runs from 5002 to 5011 and so covers both K boxes and both diameter boxes;
// the product boxes lie outside it. A change to the resource ids must keep these boxes in the
// range and the two factor boxes next to each other.
BEGIN_MESSAGE_MAP(CDlgChcl, CDialog)
    ON_CONTROL_RANGE(CBN_EDITCHANGE, IDC_CHCL_FACTOR1, IDC_CHCL_FACTOR2, &CDlgChcl::OnFactorEdited)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_CHCL_FACTOR1, IDC_CHCL_FACTOR2, &CDlgChcl::OnFactorChosen)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_CHCL_DP2, IDC_CHCL_K2, &CDlgChcl::OnTextChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_CHCL_PICTURE, &CDlgChcl::OnPictureDblClk)
END_MESSAGE_MAP()

CDlgChcl::CDlgChcl(CWnd* parent) : CDialog(IDD_DLG_CHCL, parent) {}

// Attaches the member objects to their windows. It runs inside CDialog::OnInitDialog, so that call
// must come before any use of the buttons, factor boxes or picture.
void CDlgChcl::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_CHCL_FACTOR1, m_comboFactor1);
    DDX_Control(dx, IDC_CHCL_FACTOR2, m_comboFactor2);
    DDX_Control(dx, IDC_CHCL_PICTURE, m_picture);
}

BOOL CDlgChcl::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_COGSHEET_SMALL)), FALSE);
    SetUpImageButton(m_btnOK, kIconOk);
    SetUpImageButton(m_btnCancel, kIconCancel);
    m_dModule = g_dMn;
    // Must precede the loop, which shows the two-decimal K value and the proposed K this call
    // writes.
    ProposeSpanTeeth();
    for (int g = 0; g < 2; ++g) {
        SetDlgItemText(kComputed[g], g_measuringResults.kValue[g]);
        SetDlgItemText(kK[g], g_strKcs[g]);
        CComboBox& box = FactorBox(g);
        for (double factor : kPinFactors) {
            CString item;
            item.Format(L"%g", factor);
            box.AddString(item);
        }
        const int selected = FactorIndexOfText(g_strZj[g]);
        if (selected >= 0) box.SetCurSel(selected);
        // Selecting an entry puts its full text in the box, so the stored text is written back
        // afterwards: a stored "1.7" selects 1.728 but is still shown as "1.7".
        box.SetWindowText(g_strZj[g]);
        SetDlgItemText(kProduct[g], FactorTyped(g, g_strZj[g], m_dModule));
        SetDlgItemText(kDp[g], g_strDp[g]);
    }
    if (!m_strSlide.IsEmpty()) {
        m_picture.LoadPicture(m_strSlide);
        m_picture.SetToolTipText(L"双击放大显示");
    }
    // Set last, because filling the edit boxes above raises the same change notices as typing
    // does, and the handlers must ignore those.
    m_ready = true;
    return TRUE;
}

void CDlgChcl::OnFactorEdited(UINT id) {
    if (!m_ready) return;
    const int g = id == IDC_CHCL_FACTOR1 ? 0 : 1;
    CString factor;
    FactorBox(g).GetWindowText(factor);
    SetDlgItemText(kProduct[g], FactorTyped(g, factor, m_dModule));
}

// The selection notice arrives before the box shows the new text, so the list index is read
// instead. The factor text that FactorChosen returns is not needed here; OnOK and OnCancel read it
// from the box when the dialog closes.
void CDlgChcl::OnFactorChosen(UINT id) {
    if (!m_ready) return;
    const int g = id == IDC_CHCL_FACTOR1 ? 0 : 1;
    const int index = FactorBox(g).GetCurSel();
    FactorChosen(g, index, m_dModule);
    // Shows the four-decimal diameter just stored, for example "5.0400". With no valid selection
    // the product box keeps its content.
    if (index >= 0 && index <= 3) SetDlgItemText(kProduct[g], g_strDp[g]);
}

// The range delivers one id for four boxes, and it is matched against both gears. The text is
// stored as typed, without checking that it is a number.
void CDlgChcl::OnTextChanged(UINT id) {
    if (!m_ready) return;
    for (int g = 0; g < 2; ++g) {
        if (id == kK[g]) GetDlgItemText(id, g_strKcs[g]);
        if (id == kDp[g]) GetDlgItemText(id, g_strDp[g]);
    }
}

void CDlgChcl::OnPictureDblClk(NMHDR*, LRESULT* result) {
    *result = 0;
    CDlgShowSld viewer(this);
    viewer.m_strPath = m_strSlide;
    viewer.DoModal();
}

// The diameters are not read here because OnTextChanged has already stored them. GetCurSel gives
// -1 when no entry is selected, which marks the factor as typed.
void CDlgChcl::OnOK() {
    CString kcs[2], factors[2];
    int selected[2];
    for (int g = 0; g < 2; ++g) {
        GetDlgItemText(kK[g], kcs[g]);
        FactorBox(g).GetWindowText(factors[g]);
        selected[g] = FactorBox(g).GetCurSel();
    }
    AcceptMeasuringChoice(kcs, selected, factors);
    EndDialog(IDOK);
}

// Nothing is rolled back: K and the diameters were stored while typing, and the factor index and
// text are saved here as they stand, without the "1" to "1.0" rewriting of AcceptMeasuringChoice.
// The caller tells the two ways out apart by the return code.
void CDlgChcl::OnCancel() {
    for (int g = 0; g < 2; ++g) {
        g_nZjNum[g] = FactorBox(g).GetCurSel();
        FactorBox(g).GetWindowText(g_strZj[g]);
    }
    EndDialog(IDCANCEL);
}
