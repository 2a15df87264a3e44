// The summary table dialog: its template, the table list and grid, the layout settings
// per table and the rows made on OK.
#include "partlist/summaries/summary_table_dialog.h"

#include "ads/find_file.h"
#include "draftlib/folder_browser.h"
#include "draftlib/path_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "lispkit/ucs_scale_kit.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/extraction/grid_in_placeholder.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/layout/layout_settings.h"
#include "partlist/layout/select_title_head_dialog.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_record.h"
#include "partlist/summaries/summary_files.h"
#include "partlist/summaries/summary_tables.h"
#include "widgets/image_button_setup.h"
#include "widgets/xml_file.h"
#include "win/file_api.h"
#include "win/message_box.h"
#include "win/shell.h"
#include "win/system_metrics.h"

namespace {

// Shows one summary table in a grid, keeps its page layout per table name and makes row entities
// from it on OK. Opening, choosing a folder and refreshing all go through FillTableList and
// SelectFirstAndLoad to LoadTable, which first calls LoadLayout and then fills the grid. The
// column names, captions and options stay in members, because CreateRows needs them after the XML
// file object is gone. On OK the controls are read, the layout saved and the rows created, all
// while the grid still exists; the caller then takes m_createdRows and the layout members.
constexpr DWORD kOwnGroup = WS_GROUP | BS_AUTORADIOBUTTON;

// The four radio buttons each start a group of their own, so Windows does not clear the partner of
// a clicked one; SetPair does that. The table list sorts itself, so its order need not be that of
// the file.
const DialogTemplate kSummaryTableDialog = {
    L"生成汇总表", 571, 364, L"宋体", 9, 0,
    {
        {IDC_ST_OPEN, DialogControlKind::PushButton, L"打开装配汇总", 4, 4, 64, 15},
        {-1, DialogControlKind::RText, L"选择汇总表:", 72, 7, 46, 9},
        {IDC_ST_TABLES, DialogControlKind::ComboBox, L"", 120, 4, 180, 120, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL},
        {IDC_ST_REFRESH, DialogControlKind::PushButton, L"刷新", 304, 4, 40, 15},
        {IDC_ST_SUMMATOR, DialogControlKind::PushButton, L"装配汇总", 348, 4, 50, 15},
        {IDC_ST_GRID_PLACE, DialogControlKind::LText, L"Static", 4, 22, 563, 248},
        {-1, DialogControlKind::GroupBox, L"生成方向", 4, 274, 100, 44},
        {IDC_ST_BOTTOM_UP, DialogControlKind::RadioButton, L"由下向上生成", 12, 287, 84, 10, kOwnGroup},
        {IDC_ST_TOP_DOWN, DialogControlKind::RadioButton, L"由上向下生成", 12, 302, 84, 10, kOwnGroup},
        {-1, DialogControlKind::GroupBox, L"段对齐方式", 110, 274, 100, 44},
        {IDC_ST_HORIZONTAL, DialogControlKind::RadioButton, L"各段水平对齐", 118, 287, 84, 10, kOwnGroup},
        {IDC_ST_VERTICAL, DialogControlKind::RadioButton, L"各段垂直对齐", 118, 302, 84, 10, kOwnGroup},
        {-1, DialogControlKind::RText, L"段间隔:", 214, 288, 32, 9},
        {IDC_ST_GAP, DialogControlKind::Edit, L"", 248, 286, 40, 12, ES_AUTOHSCROLL},
        {-1, DialogControlKind::GroupBox, L"段的行数", 294, 274, 170, 44},
        {-1, DialogControlKind::RText, L"第一段:", 300, 288, 30, 9},
        {IDC_ST_FIRST_ROWS, DialogControlKind::Edit, L"", 332, 286, 36, 12, ES_AUTOHSCROLL},
        {-1, DialogControlKind::RText, L"其余段:", 374, 288, 30, 9},
        {IDC_ST_OTHER_ROWS, DialogControlKind::Edit, L"", 406, 286, 36, 12, ES_AUTOHSCROLL},
        {IDC_ST_EMPTY_ROWS, DialogControlKind::CheckBox, L"末段加空行", 302, 304, 70, 10},
        {IDC_ST_CHOOSE_FIRST, DialogControlKind::PushButton, L"第一段表头>>", 4, 324, 64, 15},
        {IDC_ST_FIRST_HEADER, DialogControlKind::Edit, L"", 72, 325, 300, 13, ES_AUTOHSCROLL | ES_READONLY},
        {IDC_ST_CHOOSE_OTHER, DialogControlKind::PushButton, L"第二段表头>>", 4, 344, 64, 15},
        {IDC_ST_OTHER_HEADER, DialogControlKind::Edit, L"", 72, 345, 300, 13, ES_AUTOHSCROLL | ES_READONLY},
        {IDOK, DialogControlKind::PushButton, L"确定", 455, 343, 50, 17, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 513, 343, 50, 17, BS_OWNERDRAW},
    }};
// Registers the template under the id that the constructor hands to CDialog; as a global object it
// does so before any dialog can be opened by a command.
DialogTemplateRegistration registerSummaryTableDialog(IDD_SUMMARY_TABLE, kSummaryTableDialog);

// Holds one section per table name. The folder is not part of the section, so tables of the same
// name in two projects share one layout.
CString LayoutFile() { return GetUserDataFolderPart() + L"\\HuiZongBiao.ini"; }

int ReadInt(const CString& section, const wchar_t* key, int fallback) {
    // Preset to the fallback, which stands whenever the read leaves value alone.
    int value = fallback;
    ReadProfileInt(LayoutFile(), section, key, value);
    return value;
}

// A stored header drawing, or the file of its name that the host's search finds, or "".
CString ExistingHeader(const CString& stored) {
    if (!stored.IsEmpty() && PathFileExistsW(stored.GetString())) return stored;
    // A drawing that moved is looked up by name alone: C:\gone\head.dwg is searched for as
    // head.dwg.
    const CString name = GetFileTitle(stored) + L".dwg";
    ACHAR found[1024] = {0};
    if (acedFindFile(name.GetString(), found, 1024) == RTNORM) return CString(found);
    return CString();
}

UINT HeaderFormat(int align) {
    // Alignment 1 centres, 2 sets to the right, and every other number sets to the left.
    const UINT horizontal = align == 1 ? DT_CENTER : align == 2 ? DT_RIGHT : DT_LEFT;
    return horizontal | DT_VCENTER | DT_SINGLELINE;
}

}  // namespace

void StartSummator(const CString& parameters) {
    const CString program = SummatorProgramPath();
    if (!PathFileExistsW(program.GetString())) return;
    // ShellExecuteW does not wait for the program to finish, so a summary it writes later appears
    // in the dialog only after a refresh.
    ShellExecuteW(nullptr, L"open", program.GetString(), parameters.GetString(), nullptr, SW_SHOWNORMAL);
}

BEGIN_MESSAGE_MAP(CDLGHuiZongBiao, CDialog)
    ON_WM_DESTROY()
    ON_CBN_SELCHANGE(IDC_ST_TABLES, &CDLGHuiZongBiao::OnTableChange)
    ON_NOTIFY(GVN_SELCHANGED, IDC_ST_GRID, &CDLGHuiZongBiao::OnGridSelChanged)
    ON_BN_CLICKED(IDC_ST_BOTTOM_UP, &CDLGHuiZongBiao::OnBottomUp)
    ON_BN_CLICKED(IDC_ST_TOP_DOWN, &CDLGHuiZongBiao::OnTopDown)
    ON_BN_CLICKED(IDC_ST_HORIZONTAL, &CDLGHuiZongBiao::OnHorizontal)
    ON_BN_CLICKED(IDC_ST_VERTICAL, &CDLGHuiZongBiao::OnVertical)
    ON_BN_CLICKED(IDC_ST_CHOOSE_FIRST, &CDLGHuiZongBiao::OnChooseFirstHeader)
    ON_BN_CLICKED(IDC_ST_CHOOSE_OTHER, &CDLGHuiZongBiao::OnChooseOtherHeader)
    ON_BN_CLICKED(IDC_ST_OPEN, &CDLGHuiZongBiao::OnOpenFolder)
    ON_BN_CLICKED(IDC_ST_REFRESH, &CDLGHuiZongBiao::OnRefresh)
    ON_BN_CLICKED(IDC_ST_SUMMATOR, &CDLGHuiZongBiao::OnStartSummator)
END_MESSAGE_MAP()

CDLGHuiZongBiao::CDLGHuiZongBiao(CWnd* parent) : CDialog(IDD_SUMMARY_TABLE, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
}

// After a normal close OnDestroy has already set the pointer to null and this deletes nothing.
CDLGHuiZongBiao::~CDLGHuiZongBiao() { delete m_pGrid; }

void CDLGHuiZongBiao::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_ST_TABLES, m_tables);
    // Each button is alone in its group, so DDX_Radio gives 0 when it is selected and -1 when it
    // is not. That is why one choice needs two members.
    DDX_Radio(dx, IDC_ST_BOTTOM_UP, m_bottomUp);
    DDX_Radio(dx, IDC_ST_TOP_DOWN, m_topDown);
    DDX_Radio(dx, IDC_ST_HORIZONTAL, m_horizontal);
    DDX_Radio(dx, IDC_ST_VERTICAL, m_vertical);
    DDX_Text(dx, IDC_ST_GAP, m_gap);
    DDX_Text(dx, IDC_ST_FIRST_ROWS, m_firstRows);
    DDX_Text(dx, IDC_ST_OTHER_ROWS, m_otherRows);
    DDX_Check(dx, IDC_ST_EMPTY_ROWS, m_addEmptyRows);
    DDX_Text(dx, IDC_ST_FIRST_HEADER, m_firstHeader);
    DDX_Text(dx, IDC_ST_OTHER_HEADER, m_otherHeader);
}

BOOL CDLGHuiZongBiao::OnInitDialog() {
    // The base call runs the first data exchange, which attaches m_tables to its control; the list
    // cannot be filled before that.
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    // The static control only marks the place and size of the grid. The grid must exist before
    // SelectFirstAndLoad, since LoadTable uses it without a null check.
    m_pGrid = CreateGridInPlaceholder(*this, IDC_ST_GRID_PLACE, IDC_ST_GRID);
    m_pGrid->EnableSelection(FALSE);
    m_pGrid->SetEditable(FALSE);
    // The height of a window caption serves as the height of the header row and of the data rows
    // that LoadTable appends.
    m_captionHeight = GetSystemMetrics(SM_CYCAPTION);
    m_pGrid->SetRowCount(1);
    m_pGrid->SetColumnCount(1);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetColumnWidth(0, 40);
    m_pGrid->SetRowHeight(0, m_captionHeight);
    UpdateData(FALSE);
    FillTableList();
    SelectFirstAndLoad();
    return TRUE;
}

void CDLGHuiZongBiao::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pGrid;
    m_pGrid = nullptr;
}

CString CDLGHuiZongBiao::SelectedTable() const {
    CString name;
    // The name is empty while the list has no window or no selection; callers that use it as a
    // section name test the selection too.
    if (m_tables.GetSafeHwnd() && m_tables.GetCurSel() >= 0) m_tables.GetLBText(m_tables.GetCurSel(), name);
    return name;
}

void CDLGHuiZongBiao::SelectFirstAndLoad() {
    if (m_tables.GetCount() <= 0) return;
    // SetCurSel sends no CBN_SELCHANGE, so the table has to be loaded by hand. Index 0 is the
    // first name in sorted order.
    m_tables.SetCurSel(0);
    LoadTable();
}

void CDLGHuiZongBiao::FillTableList() {
    // Cleared before any check, so a missing or unreadable file leaves no names of the previous
    // folder behind.
    m_tables.ResetContent();
    const CString path = SummaryFilePath(m_folder);
    if (!PathFileExistsW(path.GetString())) {
        SetWindowText(L"生成汇总表，请先打开装配汇总项目");
        return;
    }
    SetWindowText(L"生成汇总表  " + m_folder);
    CXMLFile file(path);
    CString message;
    if (file.Load(message) != 0) {
        MessageBox(message, L"错误", MB_ICONWARNING);
        return;
    }
    CStringArray names;
    ListSummaryTables(file, names);
    for (int i = 0; i < names.GetSize(); ++i) m_tables.AddString(names[i]);
    // Reached only after the file loaded, so a missing or broken summary does not replace the
    // remembered folder.
    WriteActiveSummaryFolder(m_folder);
}

void CDLGHuiZongBiao::LoadTable() {
    LoadLayout();
    const CString name = SelectedTable();
    if (m_tables.GetCurSel() < 0) return;
    CXMLFile file(SummaryFilePath(m_folder));
    CString message;
    // Returns without a message, as FillTableList shows the loader's text when it fails there. The
    // grid and the column arrays then keep their former content.
    if (file.Load(message) != 0) return;
    SummaryTable table;
    if (!ReadSummaryTable(file, name, table)) return;
    m_columnNames.Copy(table.columnNames);
    m_captions.Copy(table.captions);
    m_options.Copy(table.options);

    // Cut down to the header row with no columns, so that nothing of the previous table survives
    // the inserts below.
    m_pGrid->SetRowCount(1);
    m_pGrid->SetColumnCount(0);
    // Stops at the shorter of the two arrays, since a column needs both a caption and its options.
    for (int i = 0; i < m_captions.GetSize() && i < m_options.GetSize(); ++i)
        m_pGrid->InsertColumn(m_captions[i], HeaderFormat(SummaryColumnAlign(m_options[i])));
    m_pGrid->SetFixedColumnCount(m_pGrid->GetColumnCount() > 0 ? 1 : 0);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetRowHeight(0, m_captionHeight);
    for (const SummaryRow& row : table.rows) {
        const int r = AppendGridRow(*m_pGrid, m_captionHeight, 0);
        for (int a = 0; a < row.names.GetSize(); ++a) {
            // Cells are placed by column name, not by position or caption. A row value whose name
            // matches no column is dropped, and a column without a value stays blank.
            const int c = FindStringInArray(m_columnNames, row.names[a]);
            if (c >= 0 && c < m_pGrid->GetColumnCount()) m_pGrid->SetItemText(r, c, row.values[a]);
        }
    }
    m_pGrid->AutoSizeColumns();
    m_pGrid->Invalidate();
}

void CDLGHuiZongBiao::LoadLayout() {
    if (m_tables.GetCurSel() < 0) return;
    const CString section = SelectedTable();
    // Only a stored 0 means top to bottom; a missing key or another number, such as 2, gives
    // bottom to top. Alignment is read the same way, with 0 for vertical.
    const bool topDown = ReadInt(section, L"Direction", 1) == 0;
    m_topDown = topDown ? 0 : -1;
    m_bottomUp = topDown ? -1 : 0;
    const bool vertical = ReadInt(section, L"Alignment", 1) == 0;
    m_vertical = vertical ? 0 : -1;
    m_horizontal = vertical ? -1 : 0;
    m_firstRows = ReadInt(section, L"FirstRow", 27);
    m_otherRows = ReadInt(section, L"OtherRow", 28);
    // Only 1 ticks the box; a stored 2 leaves it clear.
    m_addEmptyRows = ReadInt(section, L"AddEmptyRow", 0) == 1 ? 1 : 0;
    // The fallback is the gap in use so far, not a fixed number.
    m_gap = ReadInt(section, L"LayoutDist", m_gap);
    ReadProfileString(LayoutFile(), section, L"FileTitleMain", m_firstHeader);
    ReadProfileString(LayoutFile(), section, L"FileTitleOther", m_otherHeader);
    // The members get the paths found now, so a later SaveLayout stores these in place of outdated
    // ones.
    m_firstHeader = ExistingHeader(m_firstHeader);
    m_otherHeader = ExistingHeader(m_otherHeader);
    UpdateData(FALSE);
}

void CDLGHuiZongBiao::SaveLayout() {
    // Runs before the selection test, so the members follow the controls even when there is no
    // table to save for.
    UpdateData(TRUE);
    if (m_tables.GetCurSel() < 0) return;
    const CString file = LayoutFile();
    const CString section = SelectedTable();
    WriteProfileInt(file, section, L"Direction", m_topDown == 0 ? 0 : 1);
    WriteProfileInt(file, section, L"Alignment", m_vertical == 0 ? 0 : 1);
    WriteProfileInt(file, section, L"FirstRow", m_firstRows);
    WriteProfileInt(file, section, L"OtherRow", m_otherRows);
    WriteProfileInt(file, section, L"AddEmptyRow", m_addEmptyRows ? 1 : 0);
    WriteProfileInt(file, section, L"LayoutDist", m_gap);
    WriteProfileString(file, section, L"FileTitleMain", m_firstHeader);
    WriteProfileString(file, section, L"FileTitleOther", m_otherHeader);
}

void CDLGHuiZongBiao::CreateRows() {
    m_createdRows.removeAll();
    // Fetched once ahead of the loop, so all rows of the table share one scale.
    const double scale = GetDrawingScaleAsk();
    CKVDoRevTableDefine define;
    // Without the standard definition no row is made and m_createdRows stays empty. When it loads,
    // its own columns are removed and the table's take their place.
    if (define.Load(kStandardName) != RTNORM) return;
    while (define.asColumns.GetSize() > 0) define.RemoveColumn(0);
    for (int i = 0; i < m_columnNames.GetSize() && i < m_captions.GetSize() && i < m_options.GetSize(); ++i) {
        define.sColTitle = m_captions[i];
        // The column members of define describe the next column, and InsertColumn takes them over;
        // all of them are set anew on each pass so that nothing carries over from the column
        // before.
        define.dColWidth = SummaryColumnWidth(m_options[i]);
        define.iColAlign = SummaryColumnAlign(m_options[i]);
        define.sColField = L"";
        define.iColShow = 1;
        define.InsertColumn(-1);
    }
    AcGePoint3d at(0, 0, 0);
    // Makes one entity from a grid row. A gridRow of 0, which is the header's index, stands for a
    // filler and gives no values.
    auto makeRow = [&](int show, int gridRow) {
        CKVDoRevTableRow row;
        row.InitFromDefine(define);
        row.iRowType = 1;
        row.iShow = show;
        row.sClassName = kStandardName;
        row.dDrawingScale = scale;
        for (int c = 0; c < m_pGrid->GetColumnCount(); ++c) {
            CString value = gridRow > 0 ? m_pGrid->GetItemText(gridRow, c) : CString();
            // The bar separates the fields of a stored cell, as in 代号|P-01|30.0000|0|1, so one
            // inside a value would shift the fields after it.
            value.Replace(L"|", L" ");
            // The cell is found by the header text of the grid, which is the same caption that was
            // given to sColTitle. An empty cell is stored as the word NULL.
            row.SetCellValue(m_pGrid->GetItemText(0, c), value.IsEmpty() ? CString(L"NULL") : value);
        }
        ads_name name;
        AcDbObjectId id;
        // A row that fails is neither listed nor given space: at moves down only after a success,
        // so the next row takes its place.
        if (row.CreateEntity(name, at, id) != RTNORM) return;
        m_createdRows.append(id);
        at.y -= row.dRowHeight;
    };
    // The header row is not counted, so data rows run from 1 and iShow equals the grid row.
    const int dataRows = m_pGrid->GetRowCount() - 1;
    for (int r = 1; r <= dataRows; ++r) makeRow(r, r);
    if (!m_addEmptyRows) return;
    const int fillers = FillerRowCount(dataRows, m_firstRows, m_otherRows);
    // Fillers are numbered from 0 again. With 3 data rows, 5 in the first segment and 0 in the
    // others, two follow with iShow 0 and 1.
    for (int k = 0; k < fillers; ++k) makeRow(k, 0);
}

void CDLGHuiZongBiao::OnOK() {
    // A number field that cannot be read stops here and leaves the dialog open.
    if (!UpdateData(TRUE)) return;
    SaveLayout();
    // Has to run before EndDialog, because it reads the grid that OnDestroy deletes.
    CreateRows();
    EndDialog(IDOK);
}

void CDLGHuiZongBiao::OnTableChange() { LoadTable(); }

void CDLGHuiZongBiao::OnGridSelChanged(NMHDR*, LRESULT*) {
    // The pointer is null until the grid has been created and again after OnDestroy.
    if (m_pGrid) m_pGrid->Invalidate();
}

void CDLGHuiZongBiao::SetPair(int& on, int& off) {
    // Callers pass the clicked member first. Its partner is set to -1 and both buttons are
    // redrawn, so exactly one of the pair is selected.
    on = 0;
    off = -1;
    UpdateData(FALSE);
}

void CDLGHuiZongBiao::OnBottomUp() { SetPair(m_bottomUp, m_topDown); }
void CDLGHuiZongBiao::OnTopDown() { SetPair(m_topDown, m_bottomUp); }
void CDLGHuiZongBiao::OnHorizontal() { SetPair(m_horizontal, m_vertical); }
void CDLGHuiZongBiao::OnVertical() { SetPair(m_vertical, m_horizontal); }

void CDLGHuiZongBiao::ChooseHeader(const wchar_t* listKey, const wchar_t* indexKey, CString& header) {
    CDLGSelectTitleHead chooser(this);
    chooser.m_listKey = listKey;
    chooser.m_indexKey = indexKey;
    if (chooser.DoModal() != IDOK) return;
    CStringArray entries;
    // The choice does not come back through a member of chooser: the list and the chosen index are
    // read from the page layout settings.
    ReadProfileList(TableLayoutSettingsFile(), L"TableLayout", listKey, entries, 20);
    int index = -1;
    if (ReadProfileInt(TableLayoutSettingsFile(), L"TableLayout", indexKey, index) != 0) return;
    // An index outside the list leaves the header as it was.
    if (index < 0 || index >= entries.GetSize()) return;
    header = entries[index];
    UpdateData(FALSE);
}

// header refers to the member itself, so the exchange at the end of ChooseHeader shows the new
// path.
void CDLGHuiZongBiao::OnChooseFirstHeader() { ChooseHeader(L"TitleMain", L"TitleMainIndex_out", m_firstHeader); }
void CDLGHuiZongBiao::OnChooseOtherHeader() { ChooseHeader(L"TitleOther", L"TitleOtherIndex_out", m_otherHeader); }

void CDLGHuiZongBiao::OnOpenFolder() {
    CString folder;
    if (!BrowseForFolder(&folder, m_folder, 1, L"选择装配汇总位置")) return;
    // m_folder is kept without the trailing backslash because SummaryFilePath derives the file
    // name from its last part.
    if (folder.Right(1) == L"\\") folder = folder.Left(folder.GetLength() - 1);
    m_folder = folder;
    FillTableList();
    SelectFirstAndLoad();
}

void CDLGHuiZongBiao::OnRefresh() {
    // Reads the file list again and goes back to the first table, whichever was selected before.
    FillTableList();
    SelectFirstAndLoad();
}

// Passes no folder, unlike C:ZRVVHHZB, which hands over the project folder.
void CDLGHuiZongBiao::OnStartSummator() { StartSummator(CString()); }
