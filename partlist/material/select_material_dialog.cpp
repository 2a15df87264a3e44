// The material-choice dialog: its template, the two grids made over their placeholders,
// the kind list from MatDefine.lst, and the name and weight composed from the chosen row.
#include "partlist/material/select_material_dialog.h"

#include "draftlib/number_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "draftlib/text_file_lines.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/material/material_weight.h"
#include "widgets/grid_options.h"
#include "widgets/image_button_setup.h"
#include "win/system_metrics.h"

namespace {

// Lets the user pick a material kind, a size row and a length, and composes the name and weight
// from them. OnInitDialog builds the two grids and the kind list and then calls ShowMaterialKind,
// which fills the grids and loads the kind's name pattern and weight expression. A new size row or
// an edited parameter leads to UpdateMaterialWeight, which fills that pattern and expression from
// the grids. The grids exist from OnInitDialog to OnDestroy, and their pointers are null outside
// that time.
const DialogTemplate kSelectMaterialDialog = {
    L"选择材料", 429, 287, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::LText, L"材料类型", 4, 4, 80, 9},
        {IDC_MAT_KIND_LIST, DialogControlKind::ListBox, L"", 4, 15, 80, 235, LBS_NOTIFY | WS_VSCROLL | WS_BORDER},
        {-1, DialogControlKind::LText, L"规格", 90, 4, 80, 9},
        {IDC_MAT_SIZE_PLACE, DialogControlKind::LText, L"", 90, 15, 335, 170},
        {-1, DialogControlKind::LText, L"参数", 90, 190, 80, 9},
        {IDC_MAT_PARAM_PLACE, DialogControlKind::LText, L"", 90, 201, 200, 49},
        {-1, DialogControlKind::LText, L"名称", 4, 261, 20, 9},
        {IDC_MAT_NAME, DialogControlKind::Edit, L"", 26, 259, 150, 13, ES_AUTOHSCROLL | ES_READONLY},
        {-1, DialogControlKind::LText, L"重量(kg)", 182, 261, 34, 9},
        {IDC_MAT_WEIGHT, DialogControlKind::Edit, L"", 218, 259, 70, 13, ES_AUTOHSCROLL | ES_READONLY},
        {IDOK, DialogControlKind::PushButton, L"确定", 304, 257, 55, 17, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 368, 257, 55, 17, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerSelectMaterialDialog(IDD_DLG_SELECT_MAT, kSelectMaterialDialog);

constexpr UINT kHeadingFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER;
// The one kind that also asks for a width and is weighed by area.
constexpr const wchar_t* kPlateKind = L"GangBan";

CString SettingsFile() { return GetUserDataFolderPart() + L"\\ZRVKavel.ini"; }

}  // namespace

BEGIN_MESSAGE_MAP(CDLGSelectMat, CDialog)
    ON_LBN_SELCHANGE(IDC_MAT_KIND_LIST, &CDLGSelectMat::OnSelchangeKindList)
    ON_NOTIFY(GVN_SELCHANGED, IDC_MAT_SIZE_GRID, &CDLGSelectMat::OnSizeGridSelChanged)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_MAT_PARAM_GRID, &CDLGSelectMat::OnParamGridEndEdit)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDLGSelectMat::CDLGSelectMat(CWnd* parent)
    : CDialog(IDD_DLG_SELECT_MAT, parent), m_nRowHeight(GetSystemMetrics(SM_CYCAPTION)), m_strBaseFolder(GetBaseFolder()) {
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL_RING);
    SetUpImageButton(m_btnOK, IDI_PARTLIST_OK);
}

CDLGSelectMat::~CDLGSelectMat() {
    if (m_smallIcon) DestroyIcon(m_smallIcon);
}

void CDLGSelectMat::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MAT_KIND_LIST, m_listKinds);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Text(dx, IDC_MAT_NAME, m_strName);
    DDX_Text(dx, IDC_MAT_WEIGHT, m_strWeight);
}

// The template's empty text control only marks the place: its rectangle is taken in screen
// coordinates, turned into client ones, and the control is destroyed before the grid is made
// there. The grid is allocated with new and belongs to the dialog, which deletes it in OnDestroy.
CGridCtrl* CDLGSelectMat::CreateGridOver(UINT placeholderId, UINT gridId, BOOL editable) {
    CWnd* placeholder = GetDlgItem(placeholderId);
    CRect rect;
    if (placeholder) {
        placeholder->GetWindowRect(&rect);
        ScreenToClient(&rect);
        placeholder->DestroyWindow();
    }
    auto* grid = new CGridCtrl;
    grid->Create(rect, this, gridId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    SetGridOptionAndRefresh(grid, 0);
    grid->SetFont(GetFont());
    grid->SetRowResize(FALSE);
    return grid;
}

BOOL CDLGSelectMat::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_smallIcon == nullptr) m_smallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetIcon(m_smallIcon, FALSE);

    m_pSizeGrid = CreateGridOver(IDC_MAT_SIZE_PLACE, IDC_MAT_SIZE_GRID, FALSE);
    m_pSizeGrid->SetFixedRowCount(1);
    m_pSizeGrid->SetFixedColumnCount(1);
    m_pSizeGrid->SetRowHeight(0, m_nRowHeight);
    m_pSizeGrid->SetEditable(FALSE);

    m_pParamGrid = CreateGridOver(IDC_MAT_PARAM_PLACE, IDC_MAT_PARAM_GRID, TRUE);
    // Column 0 is the fixed header column, so parameter names stand in column 1 and values in
    // column 2.
    m_pParamGrid->InsertColumn(L"", DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    m_pParamGrid->InsertColumn(L"参数", kHeadingFormat);
    m_pParamGrid->InsertColumn(L"值", kHeadingFormat);
    m_pParamGrid->SetFixedRowCount(1);
    m_pParamGrid->SetFixedColumnCount(1);
    m_pParamGrid->SetRowHeight(0, m_nRowHeight);

    CString lastKind;
    ReadProfileString(SettingsFile(), L"SelectMat", L"LastMatKind", lastKind);
    CStringArray lines;
    ReadTextFileLines(MaterialKindFolder(m_strBaseFolder) + L"\\MatDefine.lst", lines);
    int selection = -1;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        CString displayName, kind;
        if (!SplitMaterialKindLine(lines[i], displayName, kind)) continue;
        int index = m_listKinds.AddString(displayName);
        // Kept parallel to the list box, which works because the list has no sort style: AddString
        // appends, and both use the same index. Skipped lines go into neither.
        m_arrKinds.Add(kind);
        // The first display name equal to the saved one wins, whatever its case.
        if (selection < 0 && displayName.CompareNoCase(lastKind) == 0) selection = index;
    }
    // With no saved or matching kind the first one is chosen; an empty list keeps -1, which means
    // no selection.
    if (selection < 0 && m_listKinds.GetCount() > 0) selection = 0;
    m_listKinds.SetCurSel(selection);
    // SetCurSel sends no LBN_SELCHANGE, so the first filling has to be called for.
    ShowMaterialKind();
    return TRUE;
}

CString CDLGSelectMat::SelectedKind() const {
    int selection = m_listKinds.GetCurSel();
    // Empty when nothing is selected, which callers must allow for.
    return selection >= 0 && selection < m_arrKinds.GetSize() ? m_arrKinds[selection] : CString();
}

void CDLGSelectMat::ShowMaterialKind() {
    if (m_pSizeGrid == nullptr || m_pParamGrid == nullptr) return;
    // Cuts both grids back to their fixed cells, so nothing of the previous kind remains.
    m_pSizeGrid->SetColumnCount(1);
    m_pSizeGrid->SetRowCount(1);
    m_pParamGrid->SetRowCount(1);
    if (m_listKinds.GetCurSel() >= 0) {
        CString kind = SelectedKind();
        CStringArray lines;
        ReadTextFileLines(MaterialKindFolder(m_strBaseFolder) + L"\\" + kind + L".dat", lines);
        if (lines.GetSize() > 0) {
            CStringArray headings;
            SplitString(lines[0], L'|', headings);
            for (INT_PTR i = 0; i < headings.GetSize(); ++i) m_pSizeGrid->InsertColumn(headings[i], kHeadingFormat);
            for (INT_PTR r = 1; r < lines.GetSize(); ++r) {
                CStringArray fields;
                SplitString(lines[r], L'|', fields);
                int row = m_pSizeGrid->InsertRow(L"");
                m_pSizeGrid->SetRowHeight(row, m_nRowHeight);
                // Field n, counted from 0, goes to column n + 1 because column 0 is fixed. Column
                // numbers therefore equal the placeholder numbers, which UpdateMaterialWeight
                // relies on. Fields beyond the last heading are dropped.
                for (INT_PTR n = 0; n < fields.GetSize() && n + 1 < m_pSizeGrid->GetColumnCount(); ++n) {
                    m_pSizeGrid->SetItemText(row, static_cast<int>(n + 1), fields[n]);
                    m_pSizeGrid->SetItemFgColour(row, static_cast<int>(n + 1), GetSysColor(COLOR_WINDOWTEXT));
                }
            }
        }
        std::vector<const wchar_t*> parameters = {L"长度L(mm)"};
        // The length is row 1 and the width row 2. UpdateMaterialWeight tells from the row count
        // whether a width is present, so this order must stay.
        if (kind.CompareNoCase(kPlateKind) == 0) parameters.push_back(L"宽度W(mm)");
        for (const wchar_t* parameter : parameters) {
            int row = m_pParamGrid->InsertRow(L"");
            m_pParamGrid->SetRowHeight(row, m_nRowHeight);
            m_pParamGrid->SetItemText(row, 1, parameter);
            for (int c = 1; c < m_pParamGrid->GetColumnCount(); ++c)
                m_pParamGrid->SetItemFgColour(row, c, GetSysColor(COLOR_WINDOWTEXT));
        }
    }
    m_pSizeGrid->AutoSizeColumns();
    m_pParamGrid->AutoSizeColumns();
    // Set after the automatic sizing, which would otherwise replace this width.
    m_pParamGrid->SetColumnWidth(2, 90);
    m_pSizeGrid->Invalidate();
    m_pParamGrid->Invalidate();
    // Also runs without a selection, so the pattern and expression of an earlier kind do not
    // linger.
    ReadMaterialKindConfigIn(m_strBaseFolder, SelectedKind(), m_strNamePattern, m_strStandardCode,
                             m_strWeightExpression);
}

void CDLGSelectMat::UpdateMaterialWeight() {
    if (m_listKinds.GetCurSel() < 0 || m_pSizeGrid == nullptr || m_pParamGrid == nullptr) return;
    // More than two rows means header, length and width.
    bool withWidth = m_pParamGrid->GetRowCount() > 2;
    m_strLength = m_pParamGrid->GetItemText(1, 2);
    if (withWidth) m_strWidth = m_pParamGrid->GetItemText(2, 2);
    CString name = m_strNamePattern, expression = m_strWeightExpression;
    int focusRow = m_pSizeGrid->GetFocusCell().row;
    // Column n fills placeholder n in both texts. Without a focused row the fields are empty, so
    // an expression made of placeholders alone no longer reads as a number.
    for (int n = 1; n < m_pSizeGrid->GetColumnCount(); ++n) {
        CString field = focusRow >= 0 ? m_pSizeGrid->GetItemText(focusRow, n) : CString();
        name.Replace(MaterialFieldPlaceholder(n), field);
        expression.Replace(MaterialFieldPlaceholder(n), field);
    }
    name.Replace(L"\\L\\", m_strLength);
    if (withWidth) name.Replace(L"\\W\\", m_strWidth);
    double perUnit = 0, length = 0, width = 0;
    bool numbers = TextToDouble(expression, perUnit) && TextToDouble(m_strLength, length);
    if (SelectedKind().CompareNoCase(kPlateKind) != 0) {
        // The table weight is per metre and the length in mm: 0.47 at 2000 gives "0.940".
        if (numbers) m_strWeight.Format(L"%.3f", perUnit * length / 1000);
    } else if (numbers && TextToDouble(m_strWidth, width)) {
        // Here the table weight is per square metre, hence the division by 1000000: 15.7 with 1000
        // by 300 gives "4.710".
        m_strWeight.Format(L"%.3f", perUnit * length * width / 1000000);
    }
    m_strName = name;
    // The texts are written straight to the two controls as well as kept in the members, so the
    // data exchange on OK reads back the same values.
    SetDlgItemText(IDC_MAT_NAME, m_strName);
    SetDlgItemText(IDC_MAT_WEIGHT, m_strWeight);
}

void CDLGSelectMat::OnSelchangeKindList() { ShowMaterialKind(); }

void CDLGSelectMat::OnSizeGridSelChanged(NMHDR*, LRESULT* result) {
    UpdateMaterialWeight();
    // Choosing a size moves the focus to the length value, ready for typing; the row check avoids
    // a cell that does not exist.
    if (m_pParamGrid && m_pParamGrid->GetRowCount() > 1) {
        m_pParamGrid->SetFocus();
        m_pParamGrid->SetFocusCell(1, 2);
    }
    if (result) *result = 0;
}

// The weight follows each finished edit of a parameter, with the size row left as it is.
void CDLGSelectMat::OnParamGridEndEdit(NMHDR*, LRESULT* result) {
    UpdateMaterialWeight();
    if (result) *result = 0;
}

void CDLGSelectMat::OnDestroy() {
    CDialog::OnDestroy();
    for (CGridCtrl** grid : {&m_pSizeGrid, &m_pParamGrid}) {
        if (*grid == nullptr) continue;
        // The window goes before its C++ object. Clearing the pointer afterwards makes the null
        // checks in ShowMaterialKind and UpdateMaterialWeight hold for late calls.
        if ((*grid)->m_hWnd) (*grid)->DestroyWindow();
        delete *grid;
        *grid = nullptr;
    }
}

void CDLGSelectMat::OnOK() {
    int selection = m_listKinds.GetCurSel();
    CString displayName;
    // Saves the display name, not the kind, because OnInitDialog compares display names. With no
    // selection an empty text is written, and cancelling the dialog leaves the setting alone.
    if (selection >= 0) m_listKinds.GetText(selection, displayName);
    WriteProfileString(SettingsFile(), L"SelectMat", L"LastMatKind", displayName);
    CDialog::OnOK();
}
