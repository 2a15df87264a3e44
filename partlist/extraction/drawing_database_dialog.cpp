// The drawings-to-database dialog.
#include "partlist/extraction/drawing_database_dialog.h"

#include <vector>

#include "mfc/crecordset.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/file_dialog.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/database/database_exceptions.h"
#include "partlist/database/db_recordset.h"
#include "partlist/extraction/drawing_database_store.h"
#include "partlist/extraction/grid_in_placeholder.h"
#include "widgets/image_button_setup.h"
#include "win/system_metrics.h"

namespace {

// Fills three linked levels from one database: the frame list, the chosen frame's title fields and
// classes, and a grid of the chosen class. RefreshFromDatabase starts at the top and calls
// ShowFrameFields, which calls ShowFrameRows; the two selection handlers enter that chain at their
// own level. ReadDrawing has the store code replace the database content and then restarts the
// chain. OnInitDialog must open m_connection first, because an m_nOpenStatus other than 0 stops
// both storing and showing. ShowFrameFields leaves the frame's key in m_nFrameId, which the class
// and row queries need.
const DialogTemplate kDrawingDatabaseDialog = {
    L"Dialog", 500, 262, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::RText, L"标题栏:", 2, 5, 30, 9},
        {IDC_DOREVDB_FRAME, DialogControlKind::ComboBox, L"", 34, 3, 118, 120, CBS_DROPDOWNLIST | WS_VSCROLL},
        {-1, DialogControlKind::RText, L"明细表:", 156, 5, 30, 9},
        {IDC_DOREVDB_CLASS, DialogControlKind::ComboBox, L"", 188, 3, 118, 120, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_DOREVDB_FIELDS, DialogControlKind::ListView, L"", 2, 19, 150, 220, LVS_REPORT | WS_BORDER},
        {IDC_DOREVDB_GRID_PLACE, DialogControlKind::LText, L"Static", 156, 19, 342, 220},
        {IDC_DOREVDB_SELECT, DialogControlKind::PushButton, L"选择DWG文件", 2, 244, 80, 15, BS_OWNERDRAW},
        {IDOK, DialogControlKind::PushButton, L"确定", 392, 244, 50, 15, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 448, 244, 50, 15, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerDrawingDatabaseDialog(IDD_DLG_DISP_DOREV_FROM_DWG, kDrawingDatabaseDialog);

// Binds an empty text as an empty string, unlike the store's function of the same name, which
// binds NULL. The type tag tells which member holds the value, so the two are set together.
CDBVariant Text(const CString& text) {
    CDBVariant v;
    v.m_dwType = DBVT_STRING;
    v.m_pstring = new CString(text);
    return v;
}

CDBVariant Number(int number) {
    CDBVariant v;
    v.m_dwType = DBVT_LONG;
    v.m_lVal = number;
    return v;
}

// Gives an empty text when nothing is selected, since GetCurSel is then -1 and no valid index for
// GetLBText.
CString SelectedText(CComboBox& combo) {
    CString text;
    if (combo.GetCurSel() >= 0) combo.GetLBText(combo.GetCurSel(), text);
    return text;
}

}  // namespace

// OK has no entry because OnOK is a virtual override that the base class already routes to.
BEGIN_MESSAGE_MAP(CDLGDispDoRevFromDwg, CDialog)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_DOREVDB_SELECT, &CDLGDispDoRevFromDwg::OnSelectDwg)
    ON_CBN_SELCHANGE(IDC_DOREVDB_FRAME, &CDLGDispDoRevFromDwg::OnSelChangeFrame)
    ON_CBN_SELCHANGE(IDC_DOREVDB_CLASS, &CDLGDispDoRevFromDwg::OnSelChangeClass)
END_MESSAGE_MAP()

CDLGDispDoRevFromDwg::CDLGDispDoRevFromDwg(CWnd* parent) : CDialog(IDD_DLG_DISP_DOREV_FROM_DWG, parent) {
    // The buttons are set up before their windows exist; DoDataExchange attaches the windows
    // later.
    SetUpImageButton(m_btnOK, IDI_PARTLIST_OK);
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL);
    SetUpImageButton(m_btnSelect, IDI_DOREVDB_SELECT);
}

// OnDestroy nulls m_pGrid after deleting it, so this delete has an effect only when that handler
// did not run.
CDLGDispDoRevFromDwg::~CDLGDispDoRevFromDwg() { delete m_pGrid; }

void CDLGDispDoRevFromDwg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DOREVDB_FRAME, m_comboFrames);
    DDX_Control(dx, IDC_DOREVDB_CLASS, m_comboClasses);
    DDX_Control(dx, IDC_DOREVDB_FIELDS, m_listFields);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_DOREVDB_SELECT, m_btnSelect);
}

BOOL CDLGDispDoRevFromDwg::OnInitDialog() {
    // Goes first: the base call runs DoDataExchange, and until then the list and the combos have
    // no window to work on.
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    // A caption set before DoModal wins over the window's own title. Either one lasts until
    // RefreshFromDatabase finds a stored file name.
    if (m_strCaption.IsEmpty()) GetWindowText(m_strCaption);
    else SetWindowText(m_strCaption);
    m_listFields.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_listFields.InsertColumn(0, L"项", LVCFMT_LEFT, 80);
    m_listFields.InsertColumn(1, L"内容", LVCFMT_LEFT, 150);
    // The grid is created at run time, so DoDataExchange does not attach it. The dialog owns it
    // and deletes it in OnDestroy.
    m_pGrid = CreateGridInPlaceholder(*this, IDC_DOREVDB_GRID_PLACE, IDC_DOREVDB_GRID);
    m_pGrid->SetEditable(FALSE);
    // Total counts come before fixed counts, so that the heading row and the number column exist
    // when they are fixed. Data rows and field columns therefore start at index 1.
    m_pGrid->SetColumnCount(1);
    m_pGrid->SetRowCount(1);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetItemText(0, 0, L"序号");
    m_pGrid->SetItemFormat(0, 0, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    m_pGrid->SetColumnWidth(0, 40);
    m_pGrid->SetRowHeight(0, GetSystemMetrics(SM_CYCAPTION));
    // Any failure code becomes -1. The dialog still opens, without data, and ReadDrawing tells of
    // the failure once a drawing is chosen.
    m_nOpenStatus = m_connection.Open(DrawingDatabasePath(), L"", 0) == 0 ? 0 : -1;
    RefreshFromDatabase();
    return TRUE;
}

void CDLGDispDoRevFromDwg::OnSelectDwg() {
    CFileDialog files(TRUE, L"dwg", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, L"AutoCAD Drawing (*.dwg) |*.dwg||",
                      this);
    if (files.DoModal() == IDOK) ReadDrawing(files.GetPathName());
}

void CDLGDispDoRevFromDwg::ReadDrawing(const CString& path) {
    if (m_nOpenStatus != 0) {
        TellNotStored(path, L"数据库无法打开");
        return;
    }
    DrawingContents contents;
    // Reading is finished before the first statement runs, so a drawing that does not read leaves
    // the tables as they were.
    if (!ReadDrawingContents(path, contents)) return;
    // Cleared first, so that a reason found after the store belongs to this attempt and not to an
    // earlier failure.
    LastDatabaseFailure().Empty();
    if (!StoreDrawingContents(m_connection, path, contents)) {
        const CString reason = LastDatabaseFailure();
        TellNotStored(path, reason.IsEmpty() ? CString(L"写入数据库失败") : reason);
    }
    // Runs after a failed store too, so the dialog shows what the database holds and not what was
    // asked for.
    RefreshFromDatabase();
}

void CDLGDispDoRevFromDwg::TellNotStored(const CString& path, const CString& reason) {
    CString text;
    text.Format(L"图纸%s未能存入数据库%s：%s。", path.GetString(), DrawingDatabasePath().GetString(), reason.GetString());
    MessageBox(text, L"提示", MB_OK | MB_ICONWARNING);
}

void CDLGDispDoRevFromDwg::RefreshFromDatabase() {
    if (m_nOpenStatus != 0) return;
    {
        DbRecordset files;
        // The store writes one FileDwg row, so the first record is enough. With an empty table the
        // caption stays as it is.
        if (files.Open(L"Select FileName from FileDwg", m_connection) == 0 && !files.IsEOF()) {
            m_strFileName = files.GetStringField(L"FileName");
            m_strCaption = m_strFileName;
            SetWindowText(m_strCaption);
        }
        files.Close();
    }
    m_comboFrames.ResetContent();
    DbRecordset frames;
    // BorderDetail repeats the frame's name on each of its field rows; Distinct brings that down
    // to one entry per name.
    if (frames.Open(L"Select Distinct(Field_NamePaper) as TValue from BorderDetail", m_connection) == 0)
        for (; !frames.IsEOF(); frames.MoveNext()) m_comboFrames.AddString(frames.GetStringField(L"TValue"));
    frames.Close();
    // With one name or none there is nothing to choose, so the combo is hidden, but its selection
    // still drives the queries.
    m_comboFrames.ShowWindow(m_comboFrames.GetCount() > 1 ? SW_SHOW : SW_HIDE);
    if (m_comboFrames.GetCount() > 0) {
        // SetCurSel sends no CBN_SELCHANGE, so the next level has to be filled by an explicit
        // call.
        m_comboFrames.SetCurSel(0);
        ShowFrameFields();
    }
}

void CDLGDispDoRevFromDwg::ShowFrameFields() {
    DbRecordset fields;
    int opened = -1;
    if (m_comboFrames.GetCurSel() < 0) {
        m_nFrameId = 0;
        opened = fields.Open(L"Select BorderID,FieldName,FieldValue from BorderDetail", m_connection);
    } else {
        // -1 means "not known yet": the combo holds names, and the key comes from the first record
        // below. For AB-123 stored as the first frame it becomes 0.
        m_nFrameId = -1;
        opened = fields.Open(L"Select BorderID,FieldName,FieldValue from BorderDetail where Field_NamePaper=?",
                             m_connection, {Text(SelectedText(m_comboFrames))});
    }
    m_listFields.DeleteAllItems();
    if (opened == 0) {
        for (; !fields.IsEOF(); fields.MoveNext()) {
            if (m_nFrameId == -1) m_nFrameId = fields.GetIntField(L"BorderID");
            // Each record goes in at the top, so the list shows the query's order reversed. The
            // returned index is needed to set the second column.
            const int item = m_listFields.InsertItem(0, fields.GetStringField(L"FieldName"));
            m_listFields.SetItemText(item, 1, fields.GetStringField(L"FieldValue"));
        }
    }
    fields.Close();
    // Must follow the loop above, which finds the m_nFrameId that this query binds. If it is still
    // -1, no class matches, as stored keys start at 0.
    m_comboClasses.ResetContent();
    DbRecordset classes;
    if (classes.Open(L"Select Distinct(ClassName) as TValue from TableRowDetail where BorderID = ?", m_connection,
                     {Number(m_nFrameId)}) == 0)
        for (; !classes.IsEOF(); classes.MoveNext()) m_comboClasses.AddString(classes.GetStringField(L"TValue"));
    classes.Close();
    // Cuts the grid back to its heading, so a frame without classes does not keep the rows of the
    // frame shown before.
    m_pGrid->SetRowCount(1);
    if (m_comboClasses.GetCount() > 0) {
        m_comboClasses.SetCurSel(0);
        ShowFrameRows();
    }
}

// Turns one record per field into one grid row per number. The records (1,名称,轴), (2,名称,O'Neil),
// (2,数量,2) give the rows "1, 轴, blank" and "2, O'Neil, 2".
void CDLGDispDoRevFromDwg::ShowFrameRows() {
    if (m_nOpenStatus != 0) return;
    DbRecordset rows;
    int opened = -1;
    // The order matters: a new grid row starts when the number changes, so records of one number
    // must be adjacent. ID keeps the fields of a number in the order they were stored.
    if (m_comboClasses.GetCurSel() < 0)
        opened = rows.Open(L"Select DoRev,FieldName,FieldValue From TableRowDetail where BorderID = ? Order By "
                           L"DoRevOrder,ID",
                           m_connection, {Number(m_nFrameId)});
    else
        opened = rows.Open(L"Select DoRev,FieldName,FieldValue From TableRowDetail where BorderID = ? And "
                           L"ClassName=? Order By DoRevOrder,ID",
                           m_connection, {Number(m_nFrameId), Text(SelectedText(m_comboClasses))});
    // Dropping to one column removes the field columns of the previous class, which are built anew
    // from the records below.
    m_pGrid->SetRowCount(1);
    m_pGrid->SetColumnCount(1);
    m_pGrid->SetItemText(0, 0, L"序号");
    const int rowHeight = GetSystemMetrics(SM_CYCAPTION);
    CString previous;
    int current = -1;
    if (opened == 0) {
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const CString number = rows.GetStringField(L"DoRev");
            // The test for current < 0 covers a first record with an empty number, which would
            // otherwise equal the empty previous and have no row. Adjacent records with equal
            // numbers share a row, and a repeated field overwrites its cell.
            if (current < 0 || number != previous) {
                current = AppendGridRow(*m_pGrid, rowHeight);
                m_pGrid->SetItemText(current, 0, number);
                previous = number;
            }
            const CString field = rows.GetStringField(L"FieldName");
            // Column 0 already shows the number. The skip comes after the row is made, so the row
            // exists even if this is its one field.
            if (field.CompareNoCase(L"序号") == 0) continue;
            int column = -1;
            // A field gets its column the first time it turns up, so column order is order of
            // appearance and rows lacking the field stay blank there. Case is ignored in the
            // match.
            for (int c = 1; c < m_pGrid->GetColumnCount() && column < 0; ++c)
                if (m_pGrid->GetItemText(0, c).CompareNoCase(field) == 0) column = c;
            if (column < 0) column = m_pGrid->InsertColumn(field, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            m_pGrid->SetItemText(current, column, rows.GetStringField(L"FieldValue"));
        }
    }
    rows.Close();
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r)
        for (int c = 1; c < m_pGrid->GetColumnCount(); ++c) m_pGrid->SetItemFgColour(r, c, GetSysColor(COLOR_WINDOWTEXT));
    m_pGrid->AutoSizeColumns();
    m_pGrid->Invalidate();
}

void CDLGDispDoRevFromDwg::OnSelChangeFrame() { ShowFrameFields(); }
void CDLGDispDoRevFromDwg::OnSelChangeClass() { ShowFrameRows(); }

void CDLGDispDoRevFromDwg::OnOK() {
    m_strResultFields.Empty();
    // Returning without the base call keeps the dialog open, as there is no frame to hand back.
    if (m_comboFrames.GetCurSel() < 0) return;
    m_strResultFrame = SelectedText(m_comboFrames);
    const CCellID focus = m_pGrid->GetFocusCell();
    // Row 0 is the heading and a negative row means no focus. In both cases the dialog still
    // closes with OK, with empty fields and m_strResultNumber unchanged.
    if (focus.row > 0 && focus.row < m_pGrid->GetRowCount()) {
        m_strResultNumber = m_pGrid->GetItemText(focus.row, 0);
        // Joins heading and cell as "name=value" with bars between, blank cells included:
        // "名称=轴|数量=". It has to happen here, because the grid is gone when DoModal returns.
        for (int c = 1; c < m_pGrid->GetColumnCount(); ++c) {
            if (c > 1) m_strResultFields += L"|";
            m_strResultFields += m_pGrid->GetItemText(0, c) + L"=" + m_pGrid->GetItemText(focus.row, c);
        }
    }
    CDialog::OnOK();
}

void CDLGDispDoRevFromDwg::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pGrid;
    m_pGrid = nullptr;
}
