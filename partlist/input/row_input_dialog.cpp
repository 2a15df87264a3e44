// The row-content input dialog: template, opening in its three modes, the grid fills,
// the weight step, the row tools and OK.
#include "partlist/input/row_input_dialog.h"

#include <algorithm>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "annocore/frame/array_texts.h"
#include "db/db.h"
#include "draftlib/number_text.h"
#include "draftlib/path_text.h"
#include "draftlib/profile_settings.h"
#include "ads/selection/entity_picks.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/string_split.h"
#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/file_dialog.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/balloons/standard_part_data.h"
#include "partlist/dialogs/phrase_library_dialog.h"
#include "partlist/dialogs/table_row_style_dialog.h"
#include "partlist/extraction/border_table_row_dialog.h"
#include "partlist/extraction/grid_in_placeholder.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/input/balloon_item_texts.h"
#include "partlist/input/row_weight.h"
#include "partlist/material/select_material_dialog.h"
#include "partlist/model/detail_text.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

// Edits item details in a grid whose content comes from a balloon (mode 0), a table row (mode 1)
// or row texts given by the caller (mode -1). OnInitDialog tries the object id in that order and
// fills the grid, the handlers change cells, and OnOK writes back according to the mode. Grid row
// 0 holds the titles and data starts at row 1. m_placeholders[c] names the stored field of column
// c and m_roles the column of a known field, so both must match the columns. Widths and ticks pass
// to the next run through the settings file.
const DialogTemplate kRowInputDialog = {
    L"序号明细内容", 586, 141, L"宋体", 9, 0,
    {
        {IDC_ROWIN_CLASS_LABEL, DialogControlKind::RText, L"序号分类:", 3, 5, 39, 9},
        {IDC_ROWIN_CLASS, DialogControlKind::LText, L"", 44, 3, 90, 12},
        {IDC_ROWIN_TABLE_LABEL, DialogControlKind::RText, L"明细表名称:", 143, 5, 51, 9},
        {IDC_ROWIN_TABLE, DialogControlKind::LText, L"", 196, 3, 110, 12},
        {IDC_ROWIN_AUTO_WEIGHT, DialogControlKind::CheckBox, L"自动更新总重", 447, 3, 62, 10},
        {IDC_ROWIN_AUTO_BORDER, DialogControlKind::CheckBox, L"自动更新标题栏", 514, 3, 69, 10},
        {IDC_ROWIN_GRID_PLACE, DialogControlKind::LText, L"Static", 3, 18, 580, 98},
        {IDC_ROWIN_STANDARD, DialogControlKind::PushButton, L"提取标准件", 3, 121, 61, 17, BS_OWNERDRAW},
        {IDC_ROWIN_SECTION, DialogControlKind::PushButton, L"选择型材", 67, 121, 55, 17, BS_OWNERDRAW},
        {IDC_ROWIN_TITLE_BLOCK, DialogControlKind::PushButton, L"从图纸标题栏中提取明细", 125, 121, 102, 17, BS_OWNERDRAW},
        {IDC_ROWIN_DRAWINGS, DialogControlKind::ComboBox, L"", 229, 126, 122, 199, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_ROWIN_ADD_ROW, DialogControlKind::PushButton, L"添加一行", 352, 121, 47, 17, BS_OWNERDRAW},
        {IDC_ROWIN_DELETE_ROW, DialogControlKind::PushButton, L"删除一行", 400, 121, 47, 17, BS_OWNERDRAW},
        {IDC_ROWIN_STYLE, DialogControlKind::PushButton, L"更改样式", 450, 121, 47, 17, BS_OWNERDRAW},
        {IDOK, DialogControlKind::PushButton, L"确定", 500, 121, 40, 17, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 543, 121, 40, 17, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerRowInputDialog(IDD_DLG_XH_TABLE_INPUT, kRowInputDialog);

constexpr UINT kTitleFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
// A COLORREF is laid out as 0x00BBGGRR, so the high byte here is blue.
constexpr COLORREF kHoverBlue = 0xFF0000;

// The role of a bound field, -1 for none.
int RoleOfField(const CString& field, bool withRemark) {
    // The order of the names must follow the role numbers, since the index found is returned as
    // the role. The remark counts only for a dialog that asks for it.
    static const wchar_t* const names[kRoleCount] = {L"名称", L"代号", L"数量", L"单重", L"总重", L"备注"};
    for (int r = 0; r < kRoleCount; ++r)
        if (field == names[r] && (withRemark || r != kRoleRemark)) return r;
    return -1;
}

// Cuts off decimals, so "3.7" gives 3, and takes text that is no number as 0.
int NumberOf(const CString& text) {
    double value = 0;
    return TextToDouble(text, value) ? static_cast<int>(value) : 0;
}

}  // namespace

CStringArray& ChosenDrawingFiles() {
    // The static list outlives the dialog, which lets the next opening offer the same drawings
    // again.
    static CStringArray files;
    return files;
}

BEGIN_MESSAGE_MAP(CDLGXHTableInput, CDialog)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_ROWIN_STANDARD, &CDLGXHTableInput::OnPickStandardPartsClicked)
    ON_BN_CLICKED(IDC_ROWIN_TITLE_BLOCK, &CDLGXHTableInput::OnTakeFromTitleBlock)
    ON_CBN_SELCHANGE(IDC_ROWIN_DRAWINGS, &CDLGXHTableInput::OnDrawingSelChange)
    ON_BN_CLICKED(IDC_ROWIN_ADD_ROW, &CDLGXHTableInput::OnAddRow)
    ON_BN_CLICKED(IDC_ROWIN_DELETE_ROW, &CDLGXHTableInput::OnDeleteRow)
    ON_BN_CLICKED(IDC_ROWIN_STYLE, &CDLGXHTableInput::OnChangeStyle)
    ON_BN_CLICKED(IDC_ROWIN_SECTION, &CDLGXHTableInput::OnChooseSectionClicked)
    ON_BN_CLICKED(IDC_ROWIN_AUTO_WEIGHT, &CDLGXHTableInput::OnAutoWeightClicked)
    ON_NOTIFY(GVN_EDITDBLCLK, IDC_ROWIN_GRID, &CDLGXHTableInput::OnGridPhrase)
    ON_NOTIFY(GVN_SELCHANGED, IDC_ROWIN_GRID, &CDLGXHTableInput::OnGridSelChanged)
    ON_NOTIFY(GVN_BEGINLABELEDIT, IDC_ROWIN_GRID, &CDLGXHTableInput::OnGridBeginEdit)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_ROWIN_GRID, &CDLGXHTableInput::OnGridEndEdit)
END_MESSAGE_MAP()

CDLGXHTableInput::CDLGXHTableInput(CWnd* parent) : CDLGXHTableInput(IDD_DLG_XH_TABLE_INPUT, parent) {}

// The pictures are set on the button members before their windows exist; DoDataExchange attaches
// the controls later.
CDLGXHTableInput::CDLGXHTableInput(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {
    SetUpImageButton(m_btnSection, IDI_ROWIN_SECTION);
    SetUpImageButton(m_btnStandard, IDI_ROWIN_STANDARD);
    SetUpImageButton(m_btnOK, IDI_PARTLIST_OK);
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL_RING);
    m_btnTitleBlock.SetHoverTextColor(kHoverBlue);
}

// OnDestroy has normally deleted the grid and cleared the pointer by now; this covers a dialog
// object whose window was never destroyed through it, and deleting null does nothing.
CDLGXHTableInput::~CDLGXHTableInput() { delete m_pGrid; }

CStringArray& CDLGXHTableInput::ChosenDrawings() { return ChosenDrawingFiles(); }

CString CDLGXHTableInput::SettingsFile() const { return GetUserDataFolderPart() + L"\\ZRVKavel.ini"; }

void CDLGXHTableInput::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ROWIN_DRAWINGS, m_comboDrawings);
    DDX_Control(dx, IDC_ROWIN_SECTION, m_btnSection);
    DDX_Control(dx, IDC_ROWIN_STYLE, m_btnStyle);
    DDX_Control(dx, IDC_ROWIN_DELETE_ROW, m_btnDelete);
    DDX_Control(dx, IDC_ROWIN_ADD_ROW, m_btnAdd);
    DDX_Control(dx, IDC_ROWIN_TITLE_BLOCK, m_btnTitleBlock);
    DDX_Control(dx, IDC_ROWIN_STANDARD, m_btnStandard);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    // The check boxes are bound only where the dialog has them, because DDX needs an existing
    // control for the id.
    if (HasAutoBoxes()) {
        DDX_Check(dx, IDC_ROWIN_AUTO_WEIGHT, m_bAutoWeight);
        DDX_Check(dx, IDC_ROWIN_AUTO_BORDER, m_bAutoBorder);
    }
}

BOOL CDLGXHTableInput::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    const int toolsShown = m_bRowTools ? SW_SHOW : SW_HIDE;
    for (UINT id : {IDC_ROWIN_ADD_ROW, IDC_ROWIN_DELETE_ROW, IDC_ROWIN_DRAWINGS}) GetDlgItem(id)->ShowWindow(toolsShown);
    if (m_bRowTools) {
        // The combo is filled in the order of the file list, as OnDrawingSelChange uses the combo
        // index directly as the list index. A sorted combo would open the wrong drawing.
        m_comboDrawings.ResetContent();
        const CStringArray& files = ChosenDrawings();
        for (int i = 0; i < files.GetSize(); ++i) m_comboDrawings.AddString(GetFileTitle(files[i]));
    }
    m_rowHeight = GetSystemMetrics(SM_CYCAPTION);
    // Hidden first and shown again only for a table row, the one mode in which OnChangeStyle has a
    // row entity to work on.
    GetDlgItem(IDC_ROWIN_STYLE)->ShowWindow(SW_HIDE);
    // The kind of object is found by trying: the id is read as a balloon, then as a table row, and
    // if both fail the dialog works on m_rows. Later code relies on m_nMode to know which of
    // m_record and m_row is loaded.
    if (m_record.LoadFromId(m_objectId) == RTNORM) {
        m_nMode = 0;
        m_strClassName = m_record.sClassName;
        m_strTableName = m_record.sTableName;
    } else if (m_row.LoadFromId(m_objectId) == RTNORM) {
        m_nMode = 1;
        m_strClassName = m_row.sClassName;
        m_strTableName = m_row.sTableName;
        GetDlgItem(IDC_ROWIN_STYLE)->ShowWindow(SW_SHOW);
    } else {
        m_nMode = -1;
    }
    m_pGrid = CreateGridInPlaceholder(*this, IDC_ROWIN_GRID_PLACE, IDC_ROWIN_GRID, m_nMode < 0 ? IDC_ROWIN_CLASS : 0U);
    m_pGrid->EnableSelection(FALSE);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetRowHeight(0, m_rowHeight);
    const CString settings = SettingsFile();
    int columns = 0;
    ReadProfileInt(settings, L"DoRevTableWidth", L"Columns", columns);
    for (int i = 0; i < columns; ++i) {
        CString key;
        key.Format(L"ColWidth%d", i);
        int width = 0;
        // Reading stops at the first missing width so that the index in m_widths stays the column
        // number. With Columns=3 and ColWidth1 missing, one width is kept, and users of the list
        // must check its size.
        if (ReadProfileInt(settings, L"DoRevTableWidth", key, width) != 0) break;
        // A negative width becomes 0, which FillGridFromEntity treats as no kept width.
        m_widths.push_back(static_cast<UINT>(std::max(width, 0)));
    }
    if (m_nMode >= 0) {
        // The names must be completed before FillGridFromEntity, which loads the table definition
        // by m_strTableName.
        if (m_strClassName.IsEmpty()) m_strClassName = L"<标准>";
        if (m_strTableName.IsEmpty()) m_strTableName = L"<标准>";
        SetDlgItemText(IDC_ROWIN_CLASS, m_strClassName);
        SetDlgItemText(IDC_ROWIN_TABLE, m_strTableName);
        FillGridFromEntity();
    } else {
        for (UINT id : {IDC_ROWIN_CLASS, IDC_ROWIN_TABLE, IDC_ROWIN_CLASS_LABEL, IDC_ROWIN_TABLE_LABEL})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        FillGridFromRows();
        // The title row stays: the result text begins with it.
        m_firstDeletableRow = 1;
    }
    if (HasAutoBoxes()) {
        int value = 1;
        // Only a stored 0 clears the tick; a failed read or another number leaves it set. The
        // value is put back to 1 before the second read so that the first answer can't leak into
        // it.
        m_bAutoWeight = ReadProfileInt(settings, L"DoRevTableSet", L"AutoWeight", value) == 0 && value == 0 ? 0 : 1;
        value = 1;
        m_bAutoBorder = ReadProfileInt(settings, L"DoRevTableSet", L"AutoBorder", value) == 0 && value == 0 ? 0 : 1;
        UpdateData(FALSE);
    }
    return TRUE;
}

// Builds the columns from the table definition and then the data rows from the loaded balloon or
// table row. Without a definition no placeholders are left, so no cell is read from the entity.
void CDLGXHTableInput::FillGridFromEntity() {
    m_placeholders.RemoveAll();
    // Roles from earlier use are cleared because the definition may lack these fields, and a stale
    // column number would send values into a foreign column.
    for (int role : {kRoleCode, kRoleName, kRoleUnitWeight, kRoleTotalWeight}) m_roles[role] = -1;
    if (m_define.Load(m_strTableName) == RTNORM) {
        m_pGrid->SetRowCount(1);
        m_pGrid->SetColumnCount(0);
        for (int i = 0; m_define.GetColumn(i) == RTNORM; ++i) {
            const int role = RoleOfField(m_define.sColField, HasRemarkRole());
            if (role >= 0) m_roles[role] = i;
            // A column bound to a field is keyed by the bracketed name, such as [名称], and an
            // unbound one by its title. One entry is added per column, which keeps the index equal
            // to the grid column.
            m_placeholders.Add(m_define.sColField.IsEmpty() ? m_define.sColTitle : L"[" + m_define.sColField + L"]");
            const int column = m_pGrid->InsertColumn(m_define.sColTitle, kTitleFormat);
            if (static_cast<size_t>(i) < m_widths.size() && m_widths[i] != 0)
                m_pGrid->SetColumnWidth(column, static_cast<int>(m_widths[i]));
        }
        if (m_nMode == 0) {
            for (int i = 0; i < m_record.iItemCount; ++i) {
                const int row = AppendGridRow(*m_pGrid, m_rowHeight);
                for (int c = 0; c < m_placeholders.GetSize(); ++c) {
                    CString value;
                    // The item number is kept apart from the detail text, so its column is read by
                    // another call than the detail fields.
                    if (IsColumnKey(m_placeholders[c], L"序号")) m_record.GetItemText(i, value);
                    else m_record.GetDetailValue(i, m_placeholders[c], value);
                    m_pGrid->SetItemText(row, c, value);
                }
            }
        } else {
            const int row = AppendGridRow(*m_pGrid, m_rowHeight, 0);
            for (int c = 0; c < m_placeholders.GetSize(); ++c) {
                const CString value = m_row.GetCellValue(m_placeholders[c]);
                // NULL is the stored form of an empty cell; WriteRowCells puts it back on saving.
                m_pGrid->SetItemText(row, c, value == L"NULL" ? CString() : value);
            }
        }
    }
    m_pGrid->SetFixedColumnCount(1);
    // Columns without a usable kept width are fitted to their content, which is why this follows
    // the filling of the rows.
    for (int c = 0; c < m_pGrid->GetColumnCount(); ++c)
        if (static_cast<size_t>(c) >= m_widths.size() || m_widths[c] == 0) m_pGrid->AutoSizeColumn(c);
    Repaint();
    // Picking standard parts is offered only if there is a name or a code column to receive the
    // result.
    GetDlgItem(IDC_ROWIN_STANDARD)->ShowWindow(m_roles[kRoleName] >= 0 || m_roles[kRoleCode] >= 0 ? SW_SHOW : SW_HIDE);
    // The rows present on opening can't be deleted, only those added since. A balloon with 3 items
    // gives 4 grid rows, so deleting stops at 4, and SaveBalloon never has to remove an item.
    m_firstDeletableRow = m_pGrid->GetRowCount();
}

// The first text gives the titles and each later one a data row, split at the bars.
void CDLGXHTableInput::FillGridFromRows() {
    m_pGrid->SetRowCount(1);
    m_pGrid->SetColumnCount(0);
    // Without a title text there are no columns to fill, and the grid stays empty.
    if (m_rows.IsEmpty()) return;
    CStringArray titles;
    SplitString(m_rows[0], L'|', titles);
    for (int i = 0; i < titles.GetSize(); ++i) {
        const int column = m_pGrid->InsertColumn(titles[i], kTitleFormat);
        if (static_cast<size_t>(i) < m_widths.size()) m_pGrid->SetColumnWidth(column, static_cast<int>(m_widths[i]));
    }
    for (int r = 1; r < m_rows.GetSize(); ++r) {
        CStringArray pieces;
        SplitString(m_rows[r], L'|', pieces);
        const int row = m_pGrid->InsertRow(L"");
        m_pGrid->SetRowHeight(row, m_rowHeight);
        // The shorter of the two lists decides: with 3 titles, the row "1|螺栓" leaves its last cell
        // blank, and a fourth piece would be dropped.
        for (int j = 0; j < titles.GetSize() && j < pieces.GetSize(); ++j) {
            const bool empty = EmptiesNullCells() && pieces[j].CompareNoCase(L"NULL") == 0;
            m_pGrid->SetItemText(row, j, empty ? CString() : pieces[j]);
            m_pGrid->SetItemFgColour(row, j, GetSysColor(COLOR_WINDOWTEXT));
        }
    }
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(1);
    Repaint();
}

void CDLGXHTableInput::Repaint() {
    if (m_pGrid) m_pGrid->Invalidate();
}

// Gives the row that transfers write to: the focused one, or the first data row when the focus is
// on the titles, outside the grid or nowhere.
int CDLGXHTableInput::TargetRow() const {
    const CCellID focus = m_pGrid->GetFocusCell();
    return focus.row >= 1 && focus.row < m_pGrid->GetRowCount() ? focus.row : 1;
}

// Lets callers pass a role column unchecked, since a negative column means that the table has no
// such field.
void CDLGXHTableInput::SetCellIfColumn(int row, int column, const CString& text) {
    if (column >= 0) m_pGrid->SetItemText(row, column, text);
}

// Fills the total weight of the focused row from its unit weight and quantity. It works from the
// focus cell, not from a row passed in, so a caller that changes another row gets no update there.
void CDLGXHTableInput::UpdateRowWeight() {
    const int total = m_roles[kRoleTotalWeight], unit = m_roles[kRoleUnitWeight], quantity = m_roles[kRoleQuantity];
    // Column 0 is refused as well as a missing role, because it is the fixed column.
    if (total <= 0 || unit <= 0 || quantity <= 0) return;
    const CCellID focus = m_pGrid->GetFocusCell();
    if (focus.row <= 0 || focus.row >= m_pGrid->GetRowCount()) return;
    CString current = m_pGrid->GetItemText(focus.row, total);
    current.Trim();
    // The step runs after a change of quantity or unit weight, or on a total left blank. A total
    // typed by hand is therefore not replaced by the very edit that entered it.
    const bool runs = focus.col == quantity || focus.col == unit || (focus.col == total && current.IsEmpty());
    if (!runs) return;
    // A total already there is overwritten only if the dialog has the tick box and it is set; a
    // blank one is filled either way.
    if (current.IsEmpty() || (HasAutoBoxes() && m_bAutoWeight)) {
        CString text;
        if (ComputeTotalWeight(m_pGrid->GetItemText(focus.row, unit), m_pGrid->GetItemText(focus.row, quantity),
                               ReadWeightDecimals(SettingsFile()), text))
            m_pGrid->SetItemText(focus.row, total, text);
    }
    Repaint();
}

void CDLGXHTableInput::OnGridBeginEdit(NMHDR* header, LRESULT* result) {
    auto* view = reinterpret_cast<NM_GRIDVIEW*>(header);
    // Kept so that OnGridEndEdit can restore the cell when the typed text is refused.
    m_editedText = m_pGrid->GetItemText(view->iRow, view->iColumn);
    *result = 0;
}

void CDLGXHTableInput::OnGridEndEdit(NMHDR* header, LRESULT* result) {
    auto* view = reinterpret_cast<NM_GRIDVIEW*>(header);
    const CString typed = m_pGrid->GetItemText(view->iRow, view->iColumn);
    // A typed text that would break the stored forms (the row list's braces and bars, a
    // detail's "@@") goes back to what the cell held.
    const bool storable = m_nMode < 0 ? IsStorableField(typed) : IsStorableDetailValue(typed);
    if (!storable) {
        m_pGrid->SetItemText(view->iRow, view->iColumn, m_editedText);
        CString caption;
        GetWindowText(caption);
        ::MessageBoxW(m_hWnd, CString(kRefusedTextMessage).Mid(1), caption, MB_OK | MB_ICONWARNING);
    }
    // This comes after a refused text has been put back, so that the weight is computed from the
    // value that stays in the cell.
    UpdateRowWeight();
    *result = 0;
}

void CDLGXHTableInput::OnGridSelChanged(NMHDR*, LRESULT* result) {
    Repaint();
    *result = 0;
}

void CDLGXHTableInput::OnGridPhrase(NMHDR*, LRESULT* result) {
    *result = 0;
    const CCellID focus = m_pGrid->GetFocusCell();
    // Titles and the fixed first column take no phrase.
    if (focus.row < 1 || focus.row >= m_pGrid->GetRowCount() || focus.col < 1) return;
    CString text = m_pGrid->GetItemText(focus.row, focus.col);
    // The caret stays -1 when no edit box is open in the cell, and the phrase is then appended.
    int caret = -1;
    if (auto* editor = dynamic_cast<CEdit*>(m_pGrid->GetInPlaceEditor())) {
        int end = 0;
        editor->GetSel(caret, end);
        CString shown;
        editor->GetWindowText(shown);
        // Text still being typed is in the edit box and not yet in the cell, so the box has
        // priority.
        text = shown;
    }
    CString phrase = text;
    if (ChoosePhrase(this, phrase) != RTNORM || phrase.IsEmpty()) return;
    // With "ABCD" and the caret at 2, the phrase "x" gives "ABxCD". A caret at 4, the end, falls
    // to the append branch.
    if (caret >= 0 && caret < text.GetLength()) text.Insert(caret, phrase);
    else text += phrase;
    // Both the open edit box and the cell get the new text, or closing the box could bring the old
    // text back.
    if (CWnd* editor = m_pGrid->GetInPlaceEditor()) editor->SetWindowText(text);
    m_pGrid->SetItemText(focus.row, focus.col, text);
    Repaint();
}

// Hides the dialog and asks for one entity per data row, calling take for each successful pick.
void CDLGXHTableInput::PickPartPerRow(const std::function<void(int row, const ads_name picked, CString& taken)>& take) {
    CWnd* main = CWnd::FromHandle(adsw_acadMainWnd());
    if (main) {
        // A modal dialog disables its owner, so the main window must be enabled for the pick and
        // disabled again before the dialog returns.
        main->EnableWindow(TRUE);
        main->SetFocus();
    }
    ShowWindow(SW_HIDE);
    // Declared outside the loop, so what take records for one row is still there for the next.
    CString taken;
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) {
        CString prompt;
        prompt.Format(L"\n请选择标准件[%s]:", m_pGrid->GetItemText(r, 0).GetString());
        ads_name picked;
        ads_point point;
        // A missed or cancelled pick skips this row only, and the prompt goes on with the next
        // one.
        if (acedEntSel(prompt, picked, point) != RTNORM) continue;
        take(r, picked, taken);
    }
    if (main) main->EnableWindow(FALSE);
    EnableWindow(TRUE);
    ShowWindow(SW_SHOW);
    UpdateData(FALSE);
    Repaint();
}

void CDLGXHTableInput::PickStandardParts() {
    PickPartPerRow([&](int r, const ads_name picked, CString& taken) {
        StandardPartValues values;
        CStringArray keys, libValues;
        if (ReadStandardPartDataWithLib(picked, values, taken, keys, libValues) != RTNORM) return;
        // Name and code are written even when blank, while unit weight and quantity replace a cell
        // only if the part supplies them.
        SetCellIfColumn(r, m_roles[kRoleName], values.name);
        SetCellIfColumn(r, m_roles[kRoleCode], values.code);
        if (!values.unitWeight.IsEmpty()) SetCellIfColumn(r, m_roles[kRoleUnitWeight], values.unitWeight);
        if (!values.quantity.IsEmpty()) SetCellIfColumn(r, m_roles[kRoleQuantity], values.quantity);
        // Library values go in last, matched to column titles without regard to case, and so can
        // replace a value just set. The first matching column takes the value; the fixed column is
        // left out.
        for (int k = 0; k < keys.GetSize() && k < libValues.GetSize(); ++k)
            for (int c = 1; c < m_pGrid->GetColumnCount(); ++c)
                if (m_pGrid->GetItemText(0, c).CompareNoCase(keys[k]) == 0) {
                    m_pGrid->SetItemText(r, c, libValues[k]);
                    break;
                }
    });
}

void CDLGXHTableInput::ChooseSection() {
    // The row is settled before the material dialog opens.
    const int row = TargetRow();
    CDLGSelectMat material(this);
    if (material.DoModal() != IDOK) return;
    const CCellID focus = m_pGrid->GetFocusCell();
    int column = focus.col;
    // The name goes into the focused column unless that is the fixed column or one meant for code,
    // unit weight or quantity; then it goes to the name column. This lets the user aim it at a
    // material column, for example.
    if (column <= 0 || column == m_roles[kRoleCode] || column == m_roles[kRoleUnitWeight] ||
        column == m_roles[kRoleQuantity])
        column = m_roles[kRoleName];
    SetCellIfColumn(row, column, material.m_strName);
    SetCellIfColumn(row, m_roles[kRoleCode], material.m_strStandardCode);
    if (m_roles[kRoleUnitWeight] >= 0) {
        m_pGrid->SetItemText(row, m_roles[kRoleUnitWeight], material.m_strWeight);
        UpdateRowWeight();
    }
    // The length is noted as a remark, such as L=1200, only when the material has no width.
    if (m_roles[kRoleRemark] >= 0 && !material.m_strLength.IsEmpty() && material.m_strWidth.IsEmpty())
        m_pGrid->SetItemText(row, m_roles[kRoleRemark], L"L=" + material.m_strLength);
    Repaint();
}

void CDLGXHTableInput::OnTakeFromTitleBlock() {
    const CString filter = L"AutoCAD Drawing (*.dwg) |*.dwg||";
    // The drawing list is visible only with the row tools, and several files may be chosen only
    // then, since there would be no place to list them otherwise.
    const bool list = m_comboDrawings.IsWindowVisible() != FALSE;
    DWORD flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    if (list) flags |= OFN_ALLOWMULTISELECT;
    CFileDialog files(TRUE, L"dwg", nullptr, flags, filter, this, 2562);
    if (files.DoModal() != IDOK) return;
    if (!list) {
        TransferFromDrawing(files.GetPathName());
        return;
    }
    // The file list and the combo are emptied and refilled together to keep their indexes equal.
    CStringArray& chosen = ChosenDrawings();
    chosen.RemoveAll();
    m_comboDrawings.ResetContent();
    for (POSITION at = files.GetStartPosition(); at != nullptr;) {
        const CString path = files.GetNextPathName(at);
        chosen.Add(path);
        m_comboDrawings.AddString(GetFileTitle(path));
    }
    // A single file is transferred at once; several wait until one is selected in the combo.
    if (chosen.GetSize() == 1) TransferFromDrawing(chosen[0]);
}

void CDLGXHTableInput::OnDrawingSelChange() {
    const int index = m_comboDrawings.GetCurSel();
    const CStringArray& chosen = ChosenDrawings();
    if (index >= 0 && index < chosen.GetSize()) TransferFromDrawing(chosen[index]);
}

void CDLGXHTableInput::TransferFromDrawing(const CString& path) {
    CDLGBorderTableRow extraction(this);
    extraction.m_strDwgPath = path;
    if (extraction.DoModal() != IDOK) return;
    CStringArray entries;
    if (extraction.m_strResult.Find(L'|') < 0) entries.Add(extraction.m_strResult);
    else SplitString(extraction.m_strResult, L'|', entries);
    const int row = TargetRow();
    for (int i = 0; i < entries.GetSize(); ++i) {
        const int equals = entries[i].Find(L'=');
        // The entry is cut at the first "=", so a value may contain further ones: "名称=A=B" gives
        // the value "A=B". An entry without a key is skipped.
        if (equals <= 0) continue;
        const CString key = entries[i].Left(equals), value = entries[i].Mid(equals + 1);
        // There is no stop at the first match, so columns that share a title all receive the
        // value.
        for (int c = 1; c < m_pGrid->GetColumnCount(); ++c)
            if (m_pGrid->GetItemText(0, c).CompareNoCase(key) == 0) m_pGrid->SetItemText(row, c, value);
    }
    Repaint();
}

void CDLGXHTableInput::OnAddRow() {
    const int last = m_pGrid->GetRowCount() - 1;
    // Numbering goes on from the last row: after "7" comes "8". With only the title row, or a last
    // number that can't be read, the new row gets 1.
    const int number = last >= 1 ? NumberOf(m_pGrid->GetItemText(last, 0)) : 0;
    const int row = AppendGridRow(*m_pGrid, m_rowHeight);
    CString text;
    text.Format(L"%d", number + 1);
    m_pGrid->SetItemText(row, 0, text);
    Repaint();
}

void CDLGXHTableInput::OnDeleteRow() {
    // The limit is set when the grid is filled: the rows loaded from an entity stay, and for row
    // texts the title row stays.
    if (m_pGrid->GetRowCount() <= m_firstDeletableRow) return;
    m_pGrid->DeleteRow(m_pGrid->GetRowCount() - 1);
    Repaint();
}

void CDLGXHTableInput::OnChangeStyle() {
    CDLGTableRowStyle style(this);
    style.m_arRowIds.append(m_objectId);
    // The row is read again because the style dialog may have changed the entity; saving the old
    // copy on OK could undo that change.
    if (style.DoModal() == IDOK) m_row.LoadFromId(m_objectId);
}

// UpdateRowWeight reads the member while the dialog is open, so the tick must reach it at once and
// not just on OK.
void CDLGXHTableInput::OnAutoWeightClicked() { UpdateData(TRUE); }

// Moves one grid row into m_row without touching the drawing; OnOK updates the entity afterwards.
void CDLGXHTableInput::WriteRowCells(int row) {
    for (int c = 0; c < m_placeholders.GetSize(); ++c) {
        const CString& placeholder = m_placeholders[c];
        CString text;
        if (IsColumnKey(placeholder, L"序号")) {
            text = m_pGrid->GetItemText(row, 0);
            // The number is kept twice, as an integer in the record and as the text of its cell.
            m_row.iDoRev = NumberOf(text);
        } else {
            text = m_pGrid->GetItemText(row, c);
        }
        // Bars are replaced by blanks before storing, so "套|筒" becomes "套 筒", and an empty cell is
        // stored as NULL, which FillGridFromEntity shows as blank again.
        text.Replace(L"|", L" ");
        if (text.IsEmpty()) text = L"NULL";
        m_row.SetCellValue(placeholder, text);
    }
}

void CDLGXHTableInput::OnOK() {
    const CString settings = SettingsFile();
    // OnInitDialog reads this count first and then as many widths, so both must be written
    // together.
    WriteProfileInt(settings, L"DoRevTableWidth", L"Columns", m_pGrid->GetColumnCount());
    for (int c = 0; c < m_pGrid->GetColumnCount(); ++c) {
        CString key;
        key.Format(L"ColWidth%d", c);
        WriteProfileInt(settings, L"DoRevTableWidth", key, m_pGrid->GetColumnWidth(c));
    }
    // The incoming texts are dropped first, because the result is appended to the same array.
    m_rows.RemoveAll();
    // The title row is not counted; RunOn hands this number to its caller.
    m_nDataRows = m_pGrid->GetRowCount() - 1;
    if (m_nMode < 0) {
        // Starting at row 0 puts the titles in front, as in {序号|名称|数量}{1|螺栓|2}, the same order
        // that FillGridFromRows expects.
        for (int r = 0; r < m_pGrid->GetRowCount(); ++r) {
            CString group = L"{";
            for (int c = 0; c < m_pGrid->GetColumnCount(); ++c) group += (c ? L"|" : L"") + m_pGrid->GetItemText(r, c);
            m_rows.Add(group + L"}");
        }
    } else if (m_nMode == 0) {
        SaveBalloon();
    } else {
        if (m_pGrid->GetRowCount() > 1) WriteRowCells(1);
        ads_name entity;
        if (acdbGetAdsName(entity, m_objectId) == Acad::eOk) m_row.UpdateEntity(entity, true);
    }
    if (HasAutoBoxes()) {
        // The ticks are read from the controls before they are stored, and before the base OnOK
        // closes the dialog.
        UpdateData(TRUE);
        WriteProfileInt(settings, L"DoRevTableSet", L"AutoWeight", m_bAutoWeight ? 1 : 0);
        WriteProfileInt(settings, L"DoRevTableSet", L"AutoBorder", m_bAutoBorder ? 1 : 0);
    }
    CDialog::OnOK();
}

// Turns the data rows into item texts, puts them into the record item by item and writes the
// entity once at the end. Item i belongs to grid row i + 1 because of the title row.
void CDLGXHTableInput::SaveBalloon() {
    const BalloonItemTexts texts = BalloonItemTextsOfRows(*m_pGrid, m_placeholders, 1, m_pGrid->GetRowCount() - 1, false);
    m_rows.Append(texts.details);
    const AcGePoint3d position = BalloonPosition(m_objectId);
    for (int i = 0; i < m_rows.GetSize(); ++i) {
        // The result tells whether the record already has item i: it is then replaced in place,
        // otherwise a new item is inserted.
        const bool existing = TakeItemTexts(m_record, i, texts, i);
        if (!existing) {
            // A new item has no number yet and takes the one in the first column of its row.
            m_record.sItemNumber = m_pGrid->GetItemText(i + 1, 0);
            SetItemTexts(m_record, texts, i);
        }
        if (existing) m_record.SetItem(i);
        else m_record.InsertItem(i);
        // Passing on happens inside the loop, while the record still holds the values of item i.
        if (m_bSameNumber) PassTextsToSameNumber(m_record, m_objectId, position, texts, i);
    }
    ads_name entity;
    if (acdbGetAdsName(entity, m_objectId) == Acad::eOk) m_record.SaveToEntity(entity, true);
}

void CDLGXHTableInput::OnDestroy() {
    CDialog::OnDestroy();
    // The grid is deleted after the base handler, and the cleared pointer keeps Repaint and the
    // destructor from using it again.
    delete m_pGrid;
    m_pGrid = nullptr;
}
