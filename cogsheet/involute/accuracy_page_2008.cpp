// The GB/T 10095.1(2)-2008 page of the accuracy grades dialog.
#include "cogsheet/involute/accuracy_checks.h"
#include "cogsheet/controls/combo_text.h"
#include "cogsheet/involute/accuracy_pages.h"
#include "draftlib/profile_settings.h"
#include "mfc/cdc.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/win_styles.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

using K = DialogControlKind;
// The uniform grade list relies on the missing CBS_SORT: its positions have to equal the grade
// numbers.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL;
// This page saves the letters as list positions. kDeviationLetters is already alphabetical, so a
// sorted position equals the table index, for example 0 for "C" and 5 for "H". Adding or removing
// a letter shifts the meaning of positions saved earlier.
constexpr DWORD kLetterList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL;

// The grade grid is not part of the template. SetupGradeGrid creates it at run time in the space
// left below these controls.
const DialogTemplate kPage2008 = {
    L"", 260, 221, L"宋体", 9, WS_CHILD,
    {
        {IDC_JD2001_GEAR1_FRAME, K::GroupBox, L"齿轮1", 4, 2, 116, 76},
        {-1, K::LText, L"齿宽：", 10, 16, 28, 10},
        {IDC_JD_WIDTH1, K::Edit, L"", 40, 14, 50, 12, ES_AUTOHSCROLL},
        {-1, K::LText, L"mm", 94, 16, 14, 10},
        {-1, K::GroupBox, L"齿厚极限偏差", 8, 32, 108, 42},
        {-1, K::LText, L"上偏差", 14, 45, 28, 10},
        {IDC_JD_UPDEV1, K::ComboBox, L"", 46, 43, 40, 120, kLetterList},
        {-1, K::LText, L"下偏差", 14, 59, 28, 10},
        {IDC_JD_LOWDEV1, K::ComboBox, L"", 46, 57, 40, 120, kLetterList},
        {IDC_JD_COPY, K::PushButton, L">>", 123, 36, 14, 14},
        {-1, K::GroupBox, L"配对齿轮", 140, 2, 116, 76},
        {-1, K::LText, L"齿宽：", 146, 16, 28, 10},
        {IDC_JD_WIDTH2, K::Edit, L"", 176, 14, 50, 12, ES_AUTOHSCROLL},
        {-1, K::LText, L"mm", 230, 16, 14, 10},
        {-1, K::GroupBox, L"齿厚极限偏差", 144, 32, 108, 42},
        {-1, K::LText, L"上偏差", 150, 45, 28, 10},
        {IDC_JD_UPDEV2, K::ComboBox, L"", 182, 43, 40, 120, kLetterList},
        {-1, K::LText, L"下偏差", 150, 59, 28, 10},
        {IDC_JD_LOWDEV2, K::ComboBox, L"", 182, 57, 40, 120, kLetterList},
        {-1, K::LText, L"侧隙类别：", 8, 88, 42, 10},
        {IDC_JD2001_BACKLASH, K::ComboBox, L"", 52, 86, 60, 60, kDropList},
        {IDC_JD2001_UNIFORM, K::CheckBox, L"统一等级", 140, 88, 50, 10},
        {IDC_JD2001_UNIFORM_GRADE, K::ComboBox, L"", 194, 86, 40, 120, kDropList},
    }};
// This has to stay below kPage2008, since static objects in a source file are initialised in the
// order of their definitions.
DialogTemplateRegistration registerPage2008(IDD_JD2001, kPage2008);

// Columns 0 and 1 hold the row number and the tolerance name. Grid row 0 is the heading, so grid
// rows 1 to 12 carry the same numbers as the tolerance rows and their keys.
constexpr int kGradeColumn1 = 2, kGradeColumn2 = 3;
// Row 12 (the centre-distance deviation fa) has one grade for the pair.
constexpr int kPairRow = kTolerance2008Rows;

// The value starts at 0, the first list entry, which is the position meant for a missing key.
int ReadPosition(const CString& file, const wchar_t* key) {
    int value = 0;
    ReadProfileInt(file, L"Jd2001", key, value);
    return value;
}

// The prefix "Dj" with row 3 gives "Dj3". ReadAccuracy2008 and WriteAccuracy2008 build the same
// names in the same section, so the two forms must stay alike.
CString GradeKey(const wchar_t* prefix, int row) {
    CString key;
    key.Format(L"%s%d", prefix, row);
    return key;
}

}  // namespace

// The close-up notification comes whenever the opened list closes, even with the choice unchanged,
// so picking the same grade again applies it to all rows once more.
BEGIN_MESSAGE_MAP(CDlgJd2001, CDialog)
    ON_BN_CLICKED(IDC_JD2001_UNIFORM, &CDlgJd2001::OnBnClickedUniformGrade)
    ON_CBN_CLOSEUP(IDC_JD2001_UNIFORM_GRADE, &CDlgJd2001::OnCbnCloseupUniformGrade)
    ON_BN_CLICKED(IDC_JD_COPY, &CDlgJd2001::OnBnClickedCopy)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_JD2001_GRID, &CDlgJd2001::OnGridEndEdit)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgJd2001::~CDlgJd2001() { delete m_pGrid; }

// The width fields and the check box have no members here; the other methods reach them by their
// ids.
void CDlgJd2001::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_JD_UPDEV1, m_comboUpDev1);
    DDX_Control(dx, IDC_JD_LOWDEV1, m_comboLowDev1);
    DDX_Control(dx, IDC_JD_UPDEV2, m_comboUpDev2);
    DDX_Control(dx, IDC_JD_LOWDEV2, m_comboLowDev2);
    DDX_Control(dx, IDC_JD2001_BACKLASH, m_comboBacklash);
    DDX_Control(dx, IDC_JD2001_UNIFORM_GRADE, m_comboGrade);
}

// The order matters: the base call attaches the lists, StartAccuracyPage and the loop fill them,
// SetupGradeGrid creates the grid, and only then can LoadSettings select entries and write cells.
BOOL CDlgJd2001::OnInitDialog() {
    CDialog::OnInitDialog();
    m_strCfgFile = StartAccuracyPage({&m_comboUpDev1, &m_comboLowDev1, &m_comboUpDev2, &m_comboLowDev2}, m_comboBacklash);
    // Starting at 0 makes each position equal its grade, so position 7 is grade 7, and DjSel can
    // be read as either.
    for (int grade = 0; grade <= 12; ++grade) {
        CString item;
        item.Format(L"%d", grade);
        m_comboGrade.AddString(item);
    }
    m_comboGrade.SetCurSel(0);
    m_comboGrade.EnableWindow(FALSE);
    CheckDlgButton(IDC_JD2001_UNIFORM, BST_UNCHECKED);
    SetupGradeGrid();
    LoadSettings();
    return TRUE;
}

// Creates the grid, sets its size and fixed cells, then fills in the headings, numbers and names.
// The grade cells stay empty until LoadSettings. The page owns the grid and deletes it in
// OnDestroy or, failing that, in the destructor.
void CDlgJd2001::SetupGradeGrid() {
    CRect client, check;
    GetClientRect(&client);
    // GetWindowRect gives screen coordinates, which does no harm because only the height is used.
    GetDlgItem(IDC_JD2001_UNIFORM)->GetWindowRect(&check);
    // The top follows the check box's height in pixels: a height of 16 puts the grid at 171. The
    // right and bottom edges follow the client area.
    const CRect place(5, check.Height() + 155, client.right - GetSystemMetrics(SM_CXFRAME) / 2, client.bottom);
    m_pGrid = new CGridCtrl();
    m_pGrid->Create(place, this, IDC_JD2001_GRID);
    const wchar_t* headings[] = {L"", L"公差名称", L"齿轮1等级", L"配对齿轮等级"};
    const int widths[] = {30, 150, 80, 100};
    m_pGrid->SetColumnCount(4);
    // Twelve tolerance rows and the heading make 13.
    m_pGrid->SetRowCount(kTolerance2008Rows + 1);
    m_pGrid->SetFixedRowCount(1);
    // Fixing the number and name columns leaves the two grade columns for typing.
    m_pGrid->SetFixedColumnCount(2);
    int rowHeight = 0;
    {
        // The inner block releases the device context as soon as the text is measured. No font is
        // selected into it, so the height is that of the context's default font, not of the dialog
        // font given to the grid below.
        CClientDC dc(this);
        rowHeight = dc.GetTextExtent(CString(L" ")).cy;
    }
    for (int c = 0; c < 4; ++c) {
        m_pGrid->SetItemText(0, c, headings[c]);
        m_pGrid->SetColumnWidth(c, widths[c]);
    }
    for (int r = 0; r <= kTolerance2008Rows; ++r) {
        m_pGrid->SetRowHeight(r, rowHeight);
        if (r > 0) {
            CString number;
            number.Format(L"%d", r);
            m_pGrid->SetItemText(r, 0, number);
            // Grid rows count from 1 and the names from 0: row 12 takes entry 11.
            m_pGrid->SetItemText(r, 1, kTolerance2008RowNames[r - 1]);
        }
        for (int c = 0; c < 4; ++c) {
            m_pGrid->SetItemFgColour(r, c, GetSysColor(COLOR_WINDOWTEXT));
            if (r > 0 && c > 0) m_pGrid->SetItemBkColour(r, c, GetSysColor(COLOR_WINDOW));
        }
    }
    // The pair's row shows one grade: the mating gear's cell follows gear 1's.
    m_pGrid->SetItemState(kPairRow, kGradeColumn2, GVIS_READONLY);
    m_pGrid->SetFont(GetFont());
    m_pGrid->SetEditable(TRUE);
}

// The widths are read straight into g_strWidth1 and g_strWidth2, so opening the page already
// changes the shared state. The lists are restored by position. Needs the filled lists and the
// grid.
void CDlgJd2001::LoadSettings() {
    ReadProfileString(m_strCfgFile, L"Jd2001", L"Clk", g_strWidth1);
    ReadProfileString(m_strCfgFile, L"Jd2001", L"Pdck", g_strWidth2);
    SetDlgItemText(IDC_JD_WIDTH1, g_strWidth1);
    SetDlgItemText(IDC_JD_WIDTH2, g_strWidth2);
    m_comboUpDev1.SetCurSel(ReadPosition(m_strCfgFile, L"SpcSel"));
    m_comboLowDev1.SetCurSel(ReadPosition(m_strCfgFile, L"XpcSel"));
    m_comboUpDev2.SetCurSel(ReadPosition(m_strCfgFile, L"PspcSel"));
    m_comboLowDev2.SetCurSel(ReadPosition(m_strCfgFile, L"PxpcSel"));
    m_comboGrade.SetCurSel(ReadPosition(m_strCfgFile, L"DjSel"));
    m_comboBacklash.SetCurSel(ReadPosition(m_strCfgFile, L"CxzjSel"));
    const bool uniform = ReadPosition(m_strCfgFile, L"ChkSel") != 0;
    CheckDlgButton(IDC_JD2001_UNIFORM, uniform ? BST_CHECKED : BST_UNCHECKED);
    // The list's enabled state has to be set here along with the tick, because the click handler
    // is what keeps them together later.
    m_comboGrade.EnableWindow(uniform);
    for (int row = 1; row <= kTolerance2008Rows; ++row) {
        CString grade1, grade2;
        ReadProfileString(m_strCfgFile, L"Jd2001", GradeKey(L"Dj", row), grade1);
        ReadProfileString(m_strCfgFile, L"Jd2001", GradeKey(L"Pddj", row), grade2);
        m_pGrid->SetItemText(row, kGradeColumn1, grade1);
        // The pair's row ignores its own Pddj12: with Dj12 "7" and Pddj12 "8", both cells show
        // "7".
        m_pGrid->SetItemText(row, kGradeColumn2, row == kPairRow ? grade1 : grade2);
    }
    m_pGrid->Refresh();
}

// Ticking the box only enables the list, and clearing it leaves the grades as they are. The grid
// changes when the list closes.
void CDlgJd2001::OnBnClickedUniformGrade() {
    m_comboGrade.EnableWindow(IsDlgButtonChecked(IDC_JD2001_UNIFORM) == BST_CHECKED);
}

// Overwrites both gears' grades in all rows, the pair's row included, so grades typed singly are
// replaced.
void CDlgJd2001::OnCbnCloseupUniformGrade() {
    const CString grade = SelectedText(m_comboGrade);
    for (int row = 1; row <= kTolerance2008Rows; ++row) {
        m_pGrid->SetItemText(row, kGradeColumn1, grade);
        m_pGrid->SetItemText(row, kGradeColumn2, grade);
    }
    m_pGrid->Refresh();
}

// Copying by position relies on both gears' letter lists having the same entries in the same
// order. The grades in the grid are not copied.
void CDlgJd2001::OnBnClickedCopy() {
    m_comboUpDev2.SetCurSel(m_comboUpDev1.GetCurSel());
    m_comboLowDev2.SetCurSel(m_comboLowDev1.GetCurSel());
    CString width;
    GetDlgItemText(IDC_JD_WIDTH1, width);
    SetDlgItemText(IDC_JD_WIDTH2, width);
}

// Keeps the pair's row to one grade: an edit of gear 1's cell in row 12 is repeated in the
// read-only cell beside it. Edits elsewhere need nothing more.
void CDlgJd2001::OnGridEndEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* cell = reinterpret_cast<NM_GRIDVIEW*>(header);
    if (cell->iRow == kPairRow && cell->iColumn == kGradeColumn1)
        m_pGrid->SetItemText(kPairRow, kGradeColumn2, m_pGrid->GetItemText(kPairRow, kGradeColumn1));
}

// The grid is deleted while the page's window still exists. Setting the pointer to null makes the
// destructor's delete do nothing, and Grid() gives null from here on.
void CDlgJd2001::OnDestroy() {
    delete m_pGrid;
    m_pGrid = nullptr;
    CDialog::OnDestroy();
}

// The widths, letters and backlash class go into the shared state first, because
// AccuracyRefusal2008 takes no arguments and judges that state. After a refusal they keep the new
// values, while the grade arrays and the settings file are unchanged.
int CDlgJd2001::CollectAndSave() {
    UpdateData(TRUE);
    GetDlgItemText(IDC_JD_WIDTH1, g_strWidth1);
    GetDlgItemText(IDC_JD_WIDTH2, g_strWidth2);
    g_strUpDev1 = SelectedText(m_comboUpDev1);
    g_strLowDev1 = SelectedText(m_comboLowDev1);
    g_strUpDev2 = SelectedText(m_comboUpDev2);
    g_strLowDev2 = SelectedText(m_comboLowDev2);
    // The class is held as its position in text form, such as "1" for the middle class, or "-1"
    // without a selection.
    g_strBacklash2008.Format(L"%d", m_comboBacklash.GetCurSel());
    if (const auto refusal = AccuracyRefusal2008()) {
        ::MessageBoxW(m_hWnd, *refusal, L"提示", MB_OK);
        return 0;
    }
    // The grades are taken over only once the check has passed.
    for (int row = 1; row <= kTolerance2008Rows; ++row) {
        g_arrGrades1[row - 1] = m_pGrid->GetItemText(row, kGradeColumn1);
        g_arrGrades2[row - 1] = m_pGrid->GetItemText(row, kGradeColumn2);
    }
    const CString& file = m_strCfgFile;
    WriteProfileString(file, L"Jd2001", L"Clk", g_strWidth1);
    WriteProfileString(file, L"Jd2001", L"Pdck", g_strWidth2);
    // The "Sel" keys hold list positions for this page to restore. The letters themselves belong
    // to the keys Spc, Xpc, Pspc and Pxpc, which WriteAccuracy2008 writes from the shared state.
    WriteProfileInt(file, L"Jd2001", L"SpcSel", m_comboUpDev1.GetCurSel());
    WriteProfileInt(file, L"Jd2001", L"XpcSel", m_comboLowDev1.GetCurSel());
    WriteProfileInt(file, L"Jd2001", L"PspcSel", m_comboUpDev2.GetCurSel());
    WriteProfileInt(file, L"Jd2001", L"PxpcSel", m_comboLowDev2.GetCurSel());
    WriteProfileInt(file, L"Jd2001", L"ChkSel", IsDlgButtonChecked(IDC_JD2001_UNIFORM) == BST_CHECKED ? 1 : 0);
    WriteProfileInt(file, L"Jd2001", L"DjSel", m_comboGrade.GetCurSel());
    WriteProfileInt(file, L"Jd2001", L"CxzjSel", m_comboBacklash.GetCurSel());
    // These are the same grade keys that WriteAccuracy2008 uses, so whichever of the two writes
    // last decides them.
    for (int row = 1; row <= kTolerance2008Rows; ++row) {
        WriteProfileString(file, L"Jd2001", GradeKey(L"Dj", row), g_arrGrades1[row - 1]);
        WriteProfileString(file, L"Jd2001", GradeKey(L"Pddj", row), g_arrGrades2[row - 1]);
    }
    return 1;
}
