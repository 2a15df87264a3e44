// The RB row-content dialog.
#include "partlist/input/row_input_rb_dialog.h"

#include "ads/selection/entity_picks.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/string_split.h"
#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/win_styles.h"
#include "partlist/balloons/standard_part_data.h"
#include "partlist/extraction/drawing_database_dialog.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/material/select_material_dialog.h"
#include "widgets/image_button_setup.h"
#include "win/file_system.h"

namespace {

// The control ids are those of dialog 235, so the inherited handlers and data exchange find their
// controls here too. IDC_ROWIN_STANDARD and IDC_ROWIN_BORROWED share one place (3, 121) on
// purpose: OnInitDialog shows one and hides the other.
const DialogTemplate kRowInputRbDialog = {
    L"序号明细内容", 586, 141, L"宋体", 9, 0,
    {
        {IDOK, DialogControlKind::PushButton, L"确定", 500, 121, 40, 17, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 543, 121, 40, 17, BS_OWNERDRAW},
        {IDC_ROWIN_GRID_PLACE, DialogControlKind::LText, L"Static", 3, 18, 580, 98},
        {IDC_ROWIN_CLASS_LABEL, DialogControlKind::RText, L"序号分类:", 3, 5, 39, 9},
        {IDC_ROWIN_CLASS, DialogControlKind::LText, L"", 44, 3, 90, 12},
        {IDC_ROWIN_TABLE_LABEL, DialogControlKind::RText, L"明细表名称:", 143, 5, 51, 9},
        {IDC_ROWIN_TABLE, DialogControlKind::LText, L"", 196, 3, 110, 12},
        {IDC_ROWIN_STANDARD, DialogControlKind::PushButton, L"提取标准件", 3, 121, 61, 17, BS_OWNERDRAW},
        {IDC_ROWIN_BORROWED, DialogControlKind::PushButton, L"选择借用件", 3, 121, 61, 17, BS_OWNERDRAW},
        {IDC_ROWIN_SECTION, DialogControlKind::PushButton, L"选择型材", 67, 121, 55, 17, BS_OWNERDRAW},
        {IDC_ROWIN_TITLE_BLOCK, DialogControlKind::PushButton, L"从图纸标题栏中提取明细", 125, 121, 102, 17, BS_OWNERDRAW},
        {IDC_ROWIN_DRAWINGS, DialogControlKind::ComboBox, L"", 229, 126, 122, 199, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_ROWIN_ADD_ROW, DialogControlKind::PushButton, L"添加一行", 352, 121, 47, 17, BS_OWNERDRAW},
        {IDC_ROWIN_DELETE_ROW, DialogControlKind::PushButton, L"删除一行", 400, 121, 47, 17, BS_OWNERDRAW},
        {IDC_ROWIN_STYLE, DialogControlKind::PushButton, L"更改样式", 450, 121, 47, 17, BS_OWNERDRAW},
    }};
// Registered during static initialisation under the same id that the constructor hands to the base
// class.
DialogTemplateRegistration registerRowInputRbDialog(IDD_DLG_XH_TABLE_INPUT_RB, kRowInputRbDialog);

}  // namespace

// A list separate from ChosenDrawingFiles(), so the drawings chosen in one edition don't turn up
// in the other. The caller gets a reference and its changes last from one dialog run to the next.
CStringArray& ChosenDrawingFilesRB() {
    static CStringArray files;
    return files;
}

// Splits at the last dash and puts at most two characters from behind it before the number.
// "XY-2-345" with number "8" gives suffix "34", part number "348" and product code "XY-2". Without
// a dash the whole name is the product code and the number stays as it is.
void BorrowedPartNames(const CString& drawingName, const CString& number, CString& partNumber, CString& productCode) {
    productCode = drawingName;
    CString suffix;
    const int dash = drawingName.ReverseFind(L'-');
    if (dash >= 0) {
        suffix = drawingName.Mid(dash + 1);
        if (suffix.GetLength() >= 2) suffix = suffix.Left(2);
        productCode = drawingName.Left(dash);
    }
    partNumber = suffix + number;
}

BEGIN_MESSAGE_MAP(CDLGXHTableInput_RB, CDLGXHTableInput)
    ON_BN_CLICKED(IDC_ROWIN_BORROWED, &CDLGXHTableInput_RB::OnChooseBorrowedPart)
END_MESSAGE_MAP()

CDLGXHTableInput_RB::CDLGXHTableInput_RB(CWnd* parent) : CDLGXHTableInput(IDD_DLG_XH_TABLE_INPUT_RB, parent) {
    SetUpImageButton(m_btnBorrowed, IDI_ROWIN_BORROWED);
}

CStringArray& CDLGXHTableInput_RB::ChosenDrawings() { return ChosenDrawingFilesRB(); }

void CDLGXHTableInput_RB::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_ROWIN_BORROWED, m_btnBorrowed);
    CDLGXHTableInput::DoDataExchange(dx);
}

BOOL CDLGXHTableInput_RB::OnInitDialog() {
    CDLGXHTableInput::OnInitDialog();
    // LISP mode (-1) has no balloon or row behind it, so it keeps the ordinary buttons whatever
    // the class name says.
    const bool borrowed = m_nMode >= 0 && m_strClassName.CompareNoCase(L"借用件") == 0;
    GetDlgItem(IDC_ROWIN_BORROWED)->ShowWindow(borrowed ? SW_SHOW : SW_HIDE);
    for (UINT id : {IDC_ROWIN_STANDARD, IDC_ROWIN_TITLE_BLOCK, IDC_ROWIN_SECTION, IDC_ROWIN_DRAWINGS})
        GetDlgItem(id)->ShowWindow(borrowed ? SW_HIDE : SW_SHOW);
    return TRUE;
}

void CDLGXHTableInput_RB::PickStandardParts() {
    PickPartPerRow([&](int r, const ads_name picked, CString& taken) {
        StandardPartValues values;
        // A part that can't be read leaves its row untouched. The same `taken` goes into each
        // read, which lets the reader turn down a part that an earlier row has used.
        if (ReadStandardPartData(picked, values, taken) != RTNORM) return;
        SetCellIfColumn(r, m_roles[kRoleName], values.name);
        SetCellIfColumn(r, m_roles[kRoleCode], values.code);
        // Role columns start at 1, since column 0 holds the row number and -1 means no such
        // column. An empty weight or quantity doesn't overwrite what the row already has.
        if (m_roles[kRoleUnitWeight] > 0 && !values.unitWeight.IsEmpty())
            m_pGrid->SetItemText(r, m_roles[kRoleUnitWeight], values.unitWeight);
        if (m_roles[kRoleQuantity] > 0 && !values.quantity.IsEmpty())
            m_pGrid->SetItemText(r, m_roles[kRoleQuantity], values.quantity);
    });
}

void CDLGXHTableInput_RB::ChooseSection() {
    if (!winIsFile((GetSupportFolderPart() + L"\\MatWeight.mdb").GetString())) return;
    const int row = TargetRow();
    CDLGSelectMat material(this);
    if (material.DoModal() != IDOK) return;
    // The row comes from TargetRow() but the column straight from the focus cell. With the focus
    // on title cell (0, 3) the name therefore lands in (1, 3); with no focus cell the column is
    // negative and nothing is written.
    const int column = m_pGrid->GetFocusCell().col;
    if (column >= 0) m_pGrid->SetItemText(row, column, material.m_strName);
    Repaint();
}

void CDLGXHTableInput_RB::OnChooseBorrowedPart() {
    int row = 1;
    // With at most one data row the target is row 1, wherever the focus is. With more, the focus
    // must be on a data row, otherwise the dialog doesn't even open.
    if (m_pGrid->GetRowCount() >= 3) {
        row = m_pGrid->GetFocusCell().row;
        if (row < 1 || row >= m_pGrid->GetRowCount()) return;
    }
    CDLGDispDoRevFromDwg database(this);
    if (database.DoModal() != IDOK) return;
    const CString fields = database.m_strResultFields;
    CStringArray pieces;
    if (fields.Find(L'|') >= 1) SplitString(fields, L'|', pieces);
    else pieces.Add(fields);
    CStringArray titles, values;
    for (int i = 0; i < pieces.GetSize(); ++i) {
        // Only the first equals sign separates, so "备注=L=1500" gives the title 备注 and the value
        // "L=1500". Pieces without a title, including an empty result, are dropped.
        const int equals = pieces[i].Find(L'=');
        if (equals < 1) continue;
        titles.Add(pieces[i].Left(equals));
        values.Add(pieces[i].Mid(equals + 1));
    }
    // Columns are matched by title text, ignoring case; the first field of a repeated title wins,
    // and columns without a field keep their text.
    for (int c = 1; c < m_pGrid->GetColumnCount(); ++c) {
        const CString title = m_pGrid->GetItemText(0, c);
        for (int k = 0; k < titles.GetSize(); ++k)
            if (title.CompareNoCase(titles[k]) == 0) {
                m_pGrid->SetItemText(row, c, values[k]);
                break;
            }
    }
    CString partNumber, productCode;
    BorrowedPartNames(database.m_strResultFrame, database.m_strResultNumber, partNumber, productCode);
    // Runs after the fields are copied, so the derived number and product code replace any field
    // of the same title.
    for (int c = 1; c < m_pGrid->GetColumnCount(); ++c) {
        const CString title = m_pGrid->GetItemText(0, c);
        if (title.CompareNoCase(L"编号") == 0) m_pGrid->SetItemText(row, c, partNumber);
        else if (title.CompareNoCase(L"借用产品代号") == 0) m_pGrid->SetItemText(row, c, productCode);
    }
    Repaint();
}
