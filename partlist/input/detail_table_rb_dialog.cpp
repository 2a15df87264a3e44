// The RB balloon-detail table.
#include "partlist/input/detail_table_rb_dialog.h"

#include <algorithm>

#include "annocore/entity/balloon_row_lookups.h"
#include "annocore/entity/dim_entity.h"
#include "db/db.h"
#include "db/entlist/entity_lists.h"
#include "draftlib/number_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/string_split.h"
#include "draftlib/window_positions.h"
#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/extraction/grid_in_placeholder.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/input/balloon_item_texts.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

const DialogTemplate kDetailTableRbDialog = {
    L"序号明细", 465, 308, L"宋体", 9, WS_THICKFRAME,
    {
        {IDOK, DialogControlKind::PushButton, L"确定", 209, 2, 50, 15, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 265, 2, 50, 15, BS_OWNERDRAW},
        {-1, DialogControlKind::RText, L"分类:", 2, 6, 20, 9},
        {IDC_DETAILRB_CLASS, DialogControlKind::ComboBox, L"", 23, 2, 129, 97, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_DETAILRB_GRID_PLACE, DialogControlKind::LText, L"Static", 2, 20, 461, 286},
        {IDC_DETAILRB_SAVE, DialogControlKind::PushButton, L"保存", 155, 2, 50, 15, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerDetailTableRbDialog(IDD_DLG_XH_TABLE_DETAIL_RB, kDetailTableRbDialog);

constexpr const wchar_t* kWindowSection = L"PARTLIST_CDLGXHTableDetailRB";

}  // namespace

BEGIN_MESSAGE_MAP(CDLGXHTableDetailRB, CDialog)
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_CBN_SELCHANGE(IDC_DETAILRB_CLASS, &CDLGXHTableDetailRB::OnClassChange)
    ON_BN_CLICKED(IDC_DETAILRB_SAVE, &CDLGXHTableDetailRB::OnSave)
END_MESSAGE_MAP()

CDLGXHTableDetailRB::CDLGXHTableDetailRB(CWnd* parent) : CDialog(IDD_DLG_XH_TABLE_DETAIL_RB, parent) {
    SetUpImageButton(m_btnOK, IDI_PARTLIST_OK);
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL_RING);
    SetUpImageButton(m_btnSave, IDI_PARTLIST_PAGE);
}

// OnDestroy sets the pointer to null after deleting the grid, so this delete does nothing after a
// normal close.
CDLGXHTableDetailRB::~CDLGXHTableDetailRB() { delete m_pGrid; }

CString CDLGXHTableDetailRB::SettingsFile() const { return GetUserDataFolderPart() + L"\\ZRVKavel.ini"; }
CString CDLGXHTableDetailRB::WindowFile() const { return GetUserDataFolderPart() + L"\\WinPos.ini"; }

void CDLGXHTableDetailRB::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DETAILRB_CLASS, m_comboClass);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_DETAILRB_SAVE, m_btnSave);
}

// m_balloonIds has to be filled before the dialog opens, because both the class list and the first
// grid contents are built from it here.
BOOL CDLGXHTableDetailRB::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    if (m_strTitle.IsEmpty()) GetWindowText(m_strTitle);
    m_headerHeight = GetSystemMetrics(SM_CYCAPTION);
    m_pGrid = CreateGridInPlaceholder(*this, IDC_DETAILRB_GRID_PLACE, IDC_DETAILRB_GRID);
    m_pGrid->EnableSelection(FALSE);
    m_pGrid->SetRowHeight(0, m_headerHeight);
    const CString settings = SettingsFile();
    int columns = 0;
    ReadProfileInt(settings, L"DoRevTableWidth", L"Columns", columns);
    for (int i = 0; i < columns; ++i) {
        CString key;
        key.Format(L"ColWidth%d", i);
        int width = 0;
        // Reading stops at the first missing width, so that position i in m_widths always means
        // column i. A negative width becomes 0, which FillGrid treats as no stored width.
        if (ReadProfileInt(settings, L"DoRevTableWidth", key, width) != 0) break;
        m_widths.push_back(static_cast<UINT>(std::max(width, 0)));
    }
    // Entry 0 is kept for the standard class even when no balloon uses it. Its table name is
    // replaced by that of each standard balloon in turn, so the last one counts. For any other
    // class the first balloon found supplies the table name, and later ones add nothing.
    m_classNames.Add(L"<标准>");
    m_tableNames.Add(L"<标准>");
    for (int i = 0; i < m_balloonIds.length(); ++i) {
        CKVDoRev record;
        if (record.LoadFromId(m_balloonIds[i]) != RTNORM) continue;
        if (record.sClassName.CompareNoCase(L"<标准>") != 0) {
            if (FindStringInArrayNoCase(m_classNames, record.sClassName) < 0) {
                m_classNames.Add(record.sClassName);
                m_tableNames.Add(record.sTableName);
            }
        } else {
            m_tableNames[0] = record.sTableName;
        }
    }
    // The combo box has no CBS_SORT style in the template, so its item positions match
    // m_classNames and m_tableNames. FillGrid uses the selected position directly as an index into
    // both, and sorting the list would break that.
    for (int i = 0; i < m_classNames.GetSize(); ++i) m_comboClass.AddString(m_classNames[i]);
    m_comboClass.SetCurSel(0);
    // SetCurSel sends no CBN_SELCHANGE, so the first fill has to be called directly.
    FillGrid();
    PlaceWindow();
    return TRUE;
}

void CDLGXHTableDetailRB::PlaceWindow() {
    CRect view;
    ::GetWindowRect(acedGetAcadDwgView(), &view);
    // The stored position is restored first, because the stored width and height are added to the
    // resulting left and top corner.
    RestoreWindowPos(this, kWindowSection, WindowFile());
    CRect r;
    GetWindowRect(&r);
    const int left = std::max(r.left, view.left), top = std::max(r.top, view.top);
    double width = 0, height = 0;
    if (ReadProfileDouble(WindowFile(), kWindowSection, L"WIDTH", width) == 0 &&
        ReadProfileDouble(WindowFile(), kWindowSection, L"HEIGHT", height) == 0) {
        r.right = r.left + static_cast<int>(width);
        r.bottom = r.top + static_cast<int>(height);
    }
    // The window is cut to the drawing view, not shifted into it. With the view from 0 to 1000, a
    // window at left -50 with stored width 600 ends at 550, and its left edge moves to 0, leaving
    // a width of 550.
    const int right = std::min(static_cast<int>(r.right), static_cast<int>(view.right));
    const int bottom = std::min(static_cast<int>(r.bottom), static_cast<int>(view.bottom));
    MoveWindow(left, top, right - left, bottom - top);
}

// Rebuilds the grid for the selected class by reading the balloons again, so what it shows is what
// they hold at that moment. m_rowBalloons and m_columnKeys describe the current rows and columns
// and are cleared together with them; SaveAll depends on all three agreeing.
void CDLGXHTableDetailRB::FillGrid() {
    const int selected = m_comboClass.GetCurSel();
    if (selected < 0) return;
    m_strClass = m_classNames[selected];
    m_strTable = m_tableNames[selected];
    m_pGrid->SetRowCount(1);
    m_pGrid->SetColumnCount(1);
    m_rowBalloons.RemoveAll();
    m_columnKeys.RemoveAll();
    if (m_define.Load(m_strTable) == RTNORM) {
        // Dropping the initial column makes definition column i also grid column i, the shared
        // index of m_columnKeys and m_widths. When the table does not load, the single column
        // stays and the grid has no data rows.
        m_pGrid->SetColumnCount(0);
        for (int i = 0; m_define.GetColumn(i) == RTNORM; ++i) {
            // A column with a field name gets the bracketed key, such as "[序号]", which is the form
            // compared below to pick out the item number. Without a field name the bare title is
            // the key.
            m_columnKeys.Add(m_define.sColField.IsEmpty() ? m_define.sColTitle : L"[" + m_define.sColField + L"]");
            const int column = m_pGrid->InsertColumn(m_define.sColTitle, DT_SINGLELINE | DT_VCENTER);
            if (static_cast<size_t>(i) < m_widths.size() && m_widths[i] > 0)
                m_pGrid->SetColumnWidth(column, static_cast<int>(m_widths[i]));
        }
        for (int j = 0; j < m_balloonIds.length(); ++j) {
            CKVDoRev record;
            if (record.LoadFromId(m_balloonIds[j]) != RTNORM || record.sClassName.CompareNoCase(m_strClass) != 0) continue;
            for (int i = 0; i < record.iItemCount; ++i) {
                const int row = m_pGrid->InsertRow(L"");
                // The entry is the balloon's index in m_balloonIds. Row 0 is the header, so grid
                // row r has its entry at r - 1. Rows of one balloon stay adjacent and in item
                // order, which the saving code relies on.
                m_rowBalloons.Add(static_cast<UINT>(j));
                m_pGrid->SetRowHeight(row, m_headerHeight);
                for (int k = 0; k < m_columnKeys.GetSize(); ++k) {
                    CString value;
                    if (m_columnKeys[k].CompareNoCase(L"[序号]") == 0) record.GetItemText(i, value);
                    else record.GetDetailValue(i, m_columnKeys[k], value);
                    m_pGrid->SetItemText(row, k, value);
                    if (k > 0) m_pGrid->SetItemFgColour(row, k, GetSysColor(COLOR_WINDOWTEXT));
                }
            }
        }
    }
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetFixedRowCount(1);
    // Columns without a stored width are fitted only now, when their cells are filled, since the
    // fit depends on the texts.
    for (int c = 0; c < m_pGrid->GetColumnCount(); ++c)
        if (static_cast<size_t>(c) >= m_widths.size() || m_widths[c] == 0) m_pGrid->AutoSizeColumn(c);
    m_pGrid->Invalidate();
}

void CDLGXHTableDetailRB::SaveAll() {
    const CString settings = SettingsFile();
    WriteProfileInt(settings, L"DoRevTableWidth", L"Columns", m_pGrid->GetColumnCount());
    // Widths are stored by column position and not by class, so the same set is applied to
    // whichever table is shown when the dialog next opens.
    for (int c = 0; c < m_pGrid->GetColumnCount(); ++c) {
        CString key;
        key.Format(L"ColWidth%d", c);
        WriteProfileInt(settings, L"DoRevTableWidth", key, m_pGrid->GetColumnWidth(c));
    }
    const int rows = m_pGrid->GetRowCount();
    // Each pass takes one run of rows belonging to the same balloon. With m_rowBalloons {0, 0, 2},
    // rows 1 to 2 are saved to balloon 0 and row 3 to balloon 2. A balloon without rows in the
    // grid, such as one of another class, is not touched.
    for (int first = 1; first < rows && first - 1 < m_rowBalloons.GetSize();) {
        const UINT balloon = m_rowBalloons[first - 1];
        int last = first;
        while (last + 1 < rows && last < m_rowBalloons.GetSize() && m_rowBalloons[last] == balloon) ++last;
        SaveBalloonRows(static_cast<int>(balloon), first, last);
        first = last + 1;
    }
}

// Text i goes to item i, which holds because FillGrid inserted the balloon's rows in item order.
// The record is loaded anew and collects all changed items in memory, and one save after the loop
// writes them to the entity.
void CDLGXHTableDetailRB::SaveBalloonRows(int balloon, int firstRow, int lastRow) {
    const AcDbObjectId id = m_balloonIds[balloon];
    CKVDoRev record;
    if (record.LoadFromId(id) != RTNORM) return;
    const BalloonItemTexts texts = BalloonItemTextsOfRows(*m_pGrid, m_columnKeys, firstRow, lastRow, true);
    const AcGePoint3d position = BalloonPosition(id);
    for (int i = 0; i < texts.details.GetSize(); ++i) {
        if (!TakeItemTexts(record, i, texts, i)) continue;
        // The item is stored back before the next pass loads another one into the current-item
        // fields. PassTextsToSameNumber reads the number from those same fields, so it must run
        // while item i is still current.
        record.SetItem(i);
        PassTextsToSameNumber(record, id, position, texts, i);
    }
    ads_name name;
    if (acdbGetAdsName(name, id) == Acad::eOk) record.SaveToEntity(name, true);
}

void CDLGXHTableDetailRB::OnClassChange() { FillGrid(); }

void CDLGXHTableDetailRB::OnSave() {
    SaveAll();
    ::MessageBoxW(m_hWnd, L"保存完毕", m_strTitle, MB_OK | MB_ICONINFORMATION);
}

void CDLGXHTableDetailRB::OnOK() {
    // Saving comes before the base call, because closing the dialog leads to OnDestroy, which
    // deletes the grid that SaveAll reads.
    SaveAll();
    CDialog::OnOK();
}

void CDLGXHTableDetailRB::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // WM_SIZE can arrive before the controls or the grid exist. A minimized window is left out
    // because its client size would give the grid a negative width and height.
    if (GetDlgItem(IDCANCEL) == nullptr || type == SIZE_MINIMIZED || m_pGrid == nullptr) return;
    CRect grid;
    m_pGrid->GetWindowRect(&grid);
    // GetWindowRect returns screen coordinates, while moving a child window takes the parent's
    // client coordinates.
    ScreenToClient(&grid);
    // The grid keeps its upper-left corner and fills the rest. With left 4, top 40 and a client
    // area of 700 x 400 it becomes 688 x 356, leaving 8 on the right and 4 at the bottom.
    m_pGrid->MoveWindow(grid.left, grid.top, cx - 3 * grid.left, cy - grid.left - grid.top);
}

void CDLGXHTableDetailRB::OnDestroy() {
    CDialog::OnDestroy();
    SaveWindowPos(this, kWindowSection, WindowFile());
    CRect r;
    // The window handle is still valid while WM_DESTROY is handled, so the final size can be read
    // here. PlaceWindow reads both values back and uses them only when both are present.
    GetWindowRect(&r);
    WriteProfileInt(WindowFile(), kWindowSection, L"WIDTH", r.Width());
    WriteProfileInt(WindowFile(), kWindowSection, L"HEIGHT", r.Height());
    delete m_pGrid;
    // The null pointer keeps OnSize and the destructor from using the deleted grid.
    m_pGrid = nullptr;
}
