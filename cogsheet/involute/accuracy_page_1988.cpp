// The GB/T 10095-1988 page of the accuracy grades dialog.
#include "cogsheet/controls/combo_text.h"
#include "cogsheet/involute/accuracy_pages.h"
#include "draftlib/profile_settings.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/win_styles.h"

namespace {

using K = DialogControlKind;
// Without CBS_SORT the entries keep the order in which they are added. The grade lists need this,
// because sorted as text "10" would come ahead of "5".
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL;
// On this page the deviation letters are saved and reselected by their text, so the sorting has no
// effect on what is stored.
constexpr DWORD kLetterList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL;

// Controls that the code addresses have ids of their own; -1 marks fixed captions and frames. The
// two K range texts are static as well, but need ids because OnInitDialog fills them. A combo
// box's height here includes its opened list, not just the closed field.
const DialogTemplate kPage1988 = {
    L"", 260, 221, L"宋体", 9, WS_CHILD,
    {
        {-1, K::GroupBox, L"精度等级", 4, 2, 252, 58},
        {-1, K::CText, L"Ⅰ组", 70, 14, 40, 10},
        {-1, K::CText, L"Ⅱ组", 126, 14, 40, 10},
        {-1, K::CText, L"Ⅲ组", 182, 14, 40, 10},
        {-1, K::LText, L"齿轮1", 12, 28, 50, 10},
        {IDC_JD1988_GEAR1_GROUP1, K::ComboBox, L"", 70, 26, 40, 120, kDropList},
        {IDC_JD1988_GEAR1_GROUP2, K::ComboBox, L"", 126, 26, 40, 120, kDropList},
        {IDC_JD1988_GEAR1_GROUP3, K::ComboBox, L"", 182, 26, 40, 120, kDropList},
        {-1, K::LText, L"配对齿轮", 12, 44, 50, 10},
        {IDC_JD1988_GEAR2_GROUP1, K::ComboBox, L"", 70, 42, 40, 120, kDropList},
        {IDC_JD1988_GEAR2_GROUP2, K::ComboBox, L"", 126, 42, 40, 120, kDropList},
        {IDC_JD1988_GEAR2_GROUP3, K::ComboBox, L"", 182, 42, 40, 120, kDropList},
        {-1, K::GroupBox, L"齿厚极限偏差", 4, 64, 252, 44},
        {-1, K::LText, L"齿轮1", 12, 78, 40, 10},
        {-1, K::LText, L"上偏差", 56, 78, 26, 10},
        {IDC_JD_UPDEV1, K::ComboBox, L"", 84, 76, 36, 120, kLetterList},
        {-1, K::LText, L"下偏差", 140, 78, 26, 10},
        {IDC_JD_LOWDEV1, K::ComboBox, L"", 168, 76, 36, 120, kLetterList},
        {-1, K::LText, L"配对齿轮", 12, 93, 40, 10},
        {-1, K::LText, L"上偏差", 56, 93, 26, 10},
        {IDC_JD_UPDEV2, K::ComboBox, L"", 84, 91, 36, 120, kLetterList},
        {-1, K::LText, L"下偏差", 140, 93, 26, 10},
        {IDC_JD_LOWDEV2, K::ComboBox, L"", 168, 91, 36, 120, kLetterList},
        {-1, K::GroupBox, L"齿宽：", 4, 112, 252, 28},
        {-1, K::LText, L"齿轮1", 12, 125, 30, 10},
        {IDC_JD_WIDTH1, K::Edit, L"", 46, 123, 50, 12, ES_AUTOHSCROLL},
        {-1, K::LText, L"mm", 98, 125, 14, 10},
        {-1, K::LText, L"配对齿轮", 132, 125, 36, 10},
        {IDC_JD_WIDTH2, K::Edit, L"", 170, 123, 50, 12, ES_AUTOHSCROLL},
        {-1, K::LText, L"mm", 222, 125, 14, 10},
        {-1, K::GroupBox, L"齿距累计公差K值", 4, 144, 252, 44},
        {-1, K::LText, L"齿轮1K：", 12, 158, 40, 10},
        {IDC_JD1988_K1, K::Edit, L"", 56, 156, 40, 12, ES_AUTOHSCROLL},
        {IDC_JD1988_KRANGE1, K::LText, L"", 100, 158, 40, 10},
        {-1, K::LText, L"配对齿轮K：", 12, 173, 44, 10},
        {IDC_JD1988_K2, K::Edit, L"", 56, 171, 40, 12, ES_AUTOHSCROLL},
        {IDC_JD1988_KRANGE2, K::LText, L"", 100, 173, 40, 10},
        {-1, K::LText, L"侧隙类别：", 12, 198, 42, 10},
        {IDC_JD1988_BACKLASH, K::ComboBox, L"", 56, 196, 60, 60, kDropList},
        {IDC_JD_COPY, K::PushButton, L">>", 150, 195, 20, 14},
    }};
// Static objects in one source file are initialised in the order of their definitions, so this
// registration has to stay below kPage1988, which it is given.
DialogTemplateRegistration registerPage1988(IDD_JD1988, kPage1988);

// The first index is the gear (0 for gear 1, 1 for the mating gear) and the second the tolerance
// group. Accuracy1988::grade is indexed the same way, so one pair of loop counters serves both the
// controls and the values.
constexpr unsigned kGroupIds[2][3] = {{IDC_JD1988_GEAR1_GROUP1, IDC_JD1988_GEAR1_GROUP2, IDC_JD1988_GEAR1_GROUP3},
                                      {IDC_JD1988_GEAR2_GROUP1, IDC_JD1988_GEAR2_GROUP2, IDC_JD1988_GEAR2_GROUP3}};
constexpr unsigned kUpIds[2] = {IDC_JD_UPDEV1, IDC_JD_UPDEV2};
constexpr unsigned kLowIds[2] = {IDC_JD_LOWDEV1, IDC_JD_LOWDEV2};
constexpr unsigned kWidthIds[2] = {IDC_JD_WIDTH1, IDC_JD_WIDTH2};
constexpr unsigned kKIds[2] = {IDC_JD1988_K1, IDC_JD1988_K2};

// The item whose text begins with the stored text; the first item when the text is
// empty or matches none.
void SelectStored(CComboBox& box, const CString& stored) {
    // Starting at -1 searches from the top of the list. SelectString compares only beginnings and
    // ignores case, so a stored "1" would select "10". It selects what it finds by itself, which
    // leaves SetCurSel for the other cases.
    if (stored.IsEmpty() || box.SelectString(-1, stored) == CB_ERR) box.SetCurSel(0);
}

// %g keeps at most six significant digits and drops trailing zeros: 5 gives "5", 20.50 gives
// "20.5" and 123.4567 gives "123.457". CollectAndSave reads the shown text back, so a loaded
// number is saved again as it is shown.
CString NumberText(double value) {
    CString text;
    text.Format(L"%g", value);
    return text;
}

}  // namespace

// Both pages use IDC_JD_COPY, but a button notifies its own parent dialog, so this map sees only
// the click on this page.
BEGIN_MESSAGE_MAP(CDlgJd1988, CDialog)
    ON_BN_CLICKED(IDC_JD_COPY, &CDlgJd1988::OnBnClickedCopy)
END_MESSAGE_MAP()

void CDlgJd1988::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // The first exchange attaches the controls to the members. Later ones, such as the one
    // CollectAndSave starts, find them attached and move no values.
    for (int g = 0; g < 2; ++g) {
        for (int group = 0; group < 3; ++group) DDX_Control(dx, kGroupIds[g][group], m_comboGrade[g][group]);
        DDX_Control(dx, kUpIds[g], m_comboUpDev[g]);
        DDX_Control(dx, kLowIds[g], m_comboLowDev[g]);
        DDX_Control(dx, kWidthIds[g], m_editWidth[g]);
        DDX_Control(dx, kKIds[g], m_editK[g]);
    }
    DDX_Control(dx, IDC_JD1988_BACKLASH, m_comboBacklash);
}

BOOL CDlgJd1988::OnInitDialog() {
    // The base call runs the exchange that attaches the member controls, so the lists cannot be
    // filled before it.
    CDialog::OnInitDialog();
    for (CComboBox (&groups)[3] : m_comboGrade)
        for (CComboBox& box : groups)
            for (int grade = 5; grade <= 10; ++grade) box.AddString(NumberText(grade));
    // The lists must be filled before LoadSettings, which can select only entries that are already
    // there.
    m_strCfgFile = StartAccuracyPage({&m_comboUpDev[0], &m_comboLowDev[0], &m_comboUpDev[1], &m_comboLowDev[1]},
                                     m_comboBacklash);
    LoadSettings();
    SetDlgItemText(IDC_JD1988_KRANGE1, g_strKRange1);
    SetDlgItemText(IDC_JD1988_KRANGE2, g_strKRange2);
    return TRUE;
}

void CDlgJd1988::LoadSettings() {
    // The backlash class has no copy in the page: loading puts it straight into g_nBacklash1988,
    // while the other values go to m_accuracy.
    ReadAccuracy1988Values(m_strCfgFile, m_accuracy, g_nBacklash1988);
    for (int g = 0; g < 2; ++g) {
        for (int group = 0; group < 3; ++group) SelectStored(m_comboGrade[g][group], m_accuracy.grade[g][group]);
        SelectStored(m_comboUpDev[g], m_accuracy.upDev[g]);
        SelectStored(m_comboLowDev[g], m_accuracy.lowDev[g]);
        m_editWidth[g].SetWindowText(NumberText(m_accuracy.faceWidth[g]));
        m_editK[g].SetWindowText(NumberText(m_accuracy.kValue[g]));
    }
    // The class is kept as a position in kBacklashClasses, so reordering that table changes the
    // meaning of saved files. A position outside 0 to 2 leaves the list without a selection.
    m_comboBacklash.SetCurSel(g_nBacklash1988);
}

// Nothing is checked here, so unlike the 2008 page this one cannot refuse. g_accuracy1988 is not
// touched; the collected grades stay in m_accuracy.
int CDlgJd1988::CollectAndSave() {
    UpdateData(TRUE);
    for (int g = 0; g < 2; ++g) {
        for (int group = 0; group < 3; ++group) m_accuracy.grade[g][group] = SelectedText(m_comboGrade[g][group]);
        m_accuracy.upDev[g] = SelectedText(m_comboUpDev[g]);
        m_accuracy.lowDev[g] = SelectedText(m_comboLowDev[g]);
        m_accuracy.faceWidth[g] = GetWindowDouble(&m_editWidth[g]);
        m_accuracy.kValue[g] = GetWindowDouble(&m_editK[g]);
    }
    // GetCurSel gives -1 when no class is selected, and that is then stored as it is.
    g_nBacklash1988 = m_comboBacklash.GetCurSel();
    WriteAccuracy1988Values(m_strCfgFile, m_accuracy, g_nBacklash1988);
    return 1;
}

// Selections are copied by position, which works because both gears' lists hold the same entries
// in the same order; a list without a selection gives -1 and clears its counterpart. The K values
// are left alone, and m_accuracy changes only at CollectAndSave.
void CDlgJd1988::OnBnClickedCopy() {
    for (int group = 0; group < 3; ++group) m_comboGrade[1][group].SetCurSel(m_comboGrade[0][group].GetCurSel());
    m_comboUpDev[1].SetCurSel(m_comboUpDev[0].GetCurSel());
    m_comboLowDev[1].SetCurSel(m_comboLowDev[0].GetCurSel());
    // The width goes across as text, so it arrives exactly as typed.
    CString width;
    m_editWidth[0].GetWindowText(width);
    m_editWidth[1].SetWindowText(width);
}
