// The title-block and row extraction dialog and its mapping dialog.
#include "partlist/extraction/border_table_row_dialog.h"

#include <algorithm>
#include <vector>

#include "ads/resbuf.h"
#include "draftlib/string_split.h"
#include "draftlib/text_file_lines.h"
#include "lisp/lisp_engine.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/extraction/border_mapping.h"
#include "partlist/extraction/grid_in_placeholder.h"
#include "annocore/frame/array_texts.h"
#include "widgets/image_button_setup.h"
#include "win/last_error.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

const DialogTemplate kBorderTableRowDialog = {
    L"标题栏", 501, 399, L"宋体", 9, 0,
    {
        {IDC_BORDER_CLASS_LABEL, DialogControlKind::RText, L"分类名称:", 2, 5, 40, 9},
        {IDC_BORDER_CLASS, DialogControlKind::ComboBox, L"", 44, 3, 130, 120, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_BORDER_GRID_PLACE, DialogControlKind::LText, L"Static", 2, 18, 497, 358},
        {IDC_BORDER_SET, DialogControlKind::PushButton, L"设置", 2, 381, 50, 15},
        {IDOK, DialogControlKind::PushButton, L"确定", 391, 381, 50, 15, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 447, 381, 50, 15, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerBorderTableRowDialog(IDD_DLG_BORDER_TABLE_ROW, kBorderTableRowDialog);

const DialogTemplate kBorderTableRowSetDialog = {
    L"标题栏，序号明细对应", 187, 259, L"宋体", 9, 0,
    {
        {IDC_BORDER_GRID_PLACE, DialogControlKind::LText, L"Static", 2, 2, 183, 234},
        {IDOK, DialogControlKind::PushButton, L"确定", 75, 240, 50, 15, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 131, 240, 50, 15, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerBorderTableRowSetDialog(IDD_DLG_BORDER_TABLE_ROW_SET, kBorderTableRowSetDialog);

constexpr UINT kHeaderFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRightHeader = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;

// The first column from 1 on headed `name` (with case), appended when there is none.
int ColumnOf(CGridCtrl& grid, const CString& name) {
    for (int c = 1; c < grid.GetColumnCount(); ++c)
        if (grid.GetItemText(0, c) == name) return c;
    return grid.InsertColumn(name, kHeaderFormat);
}

}  // namespace

CStringArray ReadElecCountList(bool& set) {
    CStringArray lines;
    resbuf* value = nullptr;
    set = false;
    if (acedGetSym(L"Zrv_ElecCountAll_Data", &value) != RTNORM || value == nullptr) return lines;
    set = value->restype != RTNIL;
    for (resbuf* item = value; item; item = item->rbnext)
        if (item->restype == 1000 && item->resval.rstring) lines.Add(item->resval.rstring);
    acutRelRb(value);
    return lines;
}

// ---- CDLGBorderTableRow

BEGIN_MESSAGE_MAP(CDLGBorderTableRow, CDialog)
    ON_WM_DESTROY()
    ON_CBN_SELCHANGE(IDC_BORDER_CLASS, &CDLGBorderTableRow::OnClassChange)
    ON_NOTIFY(GVN_SELCHANGED, IDC_BORDER_GRID, &CDLGBorderTableRow::OnGridSelChanged)
    ON_BN_CLICKED(IDC_BORDER_SET, &CDLGBorderTableRow::OnSetMapping)
END_MESSAGE_MAP()

CDLGBorderTableRow::CDLGBorderTableRow(CWnd* parent) : CDialog(IDD_DLG_BORDER_TABLE_ROW, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
}

CDLGBorderTableRow::~CDLGBorderTableRow() { delete m_pGrid; }

void CDLGBorderTableRow::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
}

BOOL CDLGBorderTableRow::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    SetWindowText(m_bTitleBlock ? L"标题栏" : L"序号明细");
    if (m_bTitleBlock) {
        GetDlgItem(IDC_BORDER_CLASS)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_BORDER_CLASS_LABEL)->ShowWindow(SW_HIDE);
    }
    m_pGrid = CreateGridInPlaceholder(*this, IDC_BORDER_GRID_PLACE, IDC_BORDER_GRID,
                                      m_bTitleBlock ? static_cast<UINT>(IDC_BORDER_CLASS) : 0U);
    m_pGrid->SetEditable(FALSE);
    m_rowHeight = GetSystemMetrics(SM_CYCAPTION);
    FillFromDrawing();
    return TRUE;
}

void CDLGBorderTableRow::ResetGrid(int columns) {
    m_pGrid->SetRowCount(1);
    m_pGrid->SetColumnCount(columns);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetFixedColumnCount(columns > 0 ? 1 : 0);
    m_pGrid->SetRowHeight(0, m_rowHeight);
}

void CDLGBorderTableRow::FillFromDrawing() {
    bool countList = false;
    ReadElecCountList(countList);
    if (countList) {
        FillElecCountGrid();
        return;
    }
    if (CollectTitleBlocksAndRows(m_strDwgPath, m_found) != kCollectDone) return;
    if (m_bTitleBlock) {
        FillTitleGrid();
        return;
    }
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_BORDER_CLASS));
    combo->ResetContent();
    CStringArray added;
    added.Add(L"<标准>");
    for (int i = 0; i < m_found.rowClasses.GetSize(); ++i) {
        const CString bracketed = L"[" + m_found.rowClasses[i] + L"]";
        bool listed = false;
        for (int k = 0; k < added.GetSize() && !listed; ++k) listed = L"[" + added[k] + L"]" == bracketed;
        if (!listed) added.Add(m_found.rowClasses[i]);
    }
    for (int k = 0; k < added.GetSize(); ++k) combo->AddString(added[k]);
    combo->SetCurSel(0);
    FillDetailGrid();
}

void CDLGBorderTableRow::FillDetailGrid() {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_BORDER_CLASS));
    CString className;
    if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), className);
    ResetGrid(1);
    const int count = static_cast<int>(std::min(m_found.rowTexts.GetSize(), m_found.rowClasses.GetSize()));
    for (int i = 0; i < count; ++i) {
        if (m_found.rowClasses[i].CompareNoCase(className) != 0) continue;
        CStringArray items;
        SplitBraceFields(m_found.rowTexts[i], items);
        const int row = AppendGridRow(*m_pGrid, m_rowHeight);
        for (int k = 0; k < items.GetSize(); ++k) {
            CString name, value;
            SplitFieldItem(items[k], name, value);
            m_pGrid->SetItemText(row, ColumnOf(*m_pGrid, name), value);
        }
        for (int c = 1; c < m_pGrid->GetColumnCount(); ++c) m_pGrid->SetItemFgColour(row, c, GetSysColor(COLOR_WINDOWTEXT));
    }
    m_pGrid->Invalidate();
    m_pGrid->AutoSizeColumns();
}

void CDLGBorderTableRow::FillTitleGrid() {
    ResetGrid(0);
    m_pGrid->InsertColumn(L"标题", kRightHeader);
    m_pGrid->InsertColumn(L"内容", kHeaderFormat);
    m_pGrid->SetFixedColumnCount(1);
    for (int i = 0; i < m_found.titleTexts.GetSize(); ++i) {
        const int column = i + 1;
        while (m_pGrid->GetColumnCount() <= column) m_pGrid->InsertColumn(L"内容", kHeaderFormat);
        CStringArray items;
        SplitBraceFields(m_found.titleTexts[i], items);
        for (int k = 0; k < items.GetSize(); ++k) {
            CString name, value;
            SplitFieldItem(items[k], name, value);
            int row = -1;
            for (int r = 1; r < m_pGrid->GetRowCount() && row < 0; ++r)
                if (m_pGrid->GetItemText(r, 0) == name) row = r;
            if (row < 0) {
                row = AppendGridRow(*m_pGrid, m_rowHeight);
                m_pGrid->SetItemText(row, 0, name);
            }
            m_pGrid->SetItemText(row, column, value);
        }
    }
    m_pGrid->Invalidate();
    m_pGrid->AutoSizeColumns();
}

void CDLGBorderTableRow::FillElecCountGrid() {
    bool set = false;
    const CStringArray lines = ReadElecCountList(set);
    ResetGrid(0);
    m_pGrid->InsertColumn(L"序号", kRightHeader);
    m_pGrid->SetFixedColumnCount(1);
    for (const wchar_t* title : {L"代号", L"名称", L"规格", L"数量", L"备注"}) m_pGrid->InsertColumn(title, kHeaderFormat);
    for (int i = 0; i < lines.GetSize(); ++i) {
        CStringArray fields;
        SplitString(lines[i], L'|', fields);
        const int row = AppendGridRow(*m_pGrid, m_rowHeight);
        CString number;
        number.Format(L"%d", i + 1);
        m_pGrid->SetItemText(row, 0, number);
        for (int k = 0; k < fields.GetSize() && k < 5; ++k) m_pGrid->SetItemText(row, k + 1, fields[k]);
    }
    m_pGrid->Invalidate();
    m_pGrid->AutoSizeColumns();
}

void CDLGBorderTableRow::OnClassChange() { FillDetailGrid(); }

void CDLGBorderTableRow::OnGridSelChanged(NMHDR*, LRESULT* result) {
    if (m_pGrid) m_pGrid->Invalidate();
    *result = 0;
}

void CDLGBorderTableRow::OnSetMapping() {
    CDLGBorderTableRowSet mapping(this);
    mapping.DoModal();
}

void CDLGBorderTableRow::OnOK() {
    UpdateData(TRUE);
    if (m_strDwgPath.IsEmpty()) {
        CDialog::OnOK();
        return;
    }
    m_strResult.Empty();
    const CCellID focus = m_pGrid->GetFocusCell();
    const bool picked = focus.row >= 1 && focus.row < m_pGrid->GetRowCount() && focus.col >= 1 &&
                        focus.col < m_pGrid->GetColumnCount();
    int row = focus.row, column = focus.col;
    if (!picked) {
        if (!m_bTitleBlock) {
            ::MessageBoxW(m_hWnd, L"请选择要提取的明细行。", L"提取明细表数据", MB_OK);
            return;
        }
        if (m_pGrid->GetColumnCount() > 2) {
            ::MessageBoxW(m_hWnd, L"请选择要提取的标题栏。", L"提取标题栏数据", MB_OK);
            return;
        }
        column = 1;
    }
    const BorderMapping mapping = ReadBorderMapping(BorderMappingPath());
    std::vector<NamedValue> fields;
    if (m_bTitleBlock) {
        for (int r = 1; r < m_pGrid->GetRowCount(); ++r)
            fields.push_back({m_pGrid->GetItemText(r, 0), m_pGrid->GetItemText(r, column)});
        m_strResult = TitleBlockResult(mapping, fields);
    } else {
        for (int c = 1; c < m_pGrid->GetColumnCount(); ++c)
            fields.push_back({m_pGrid->GetItemText(0, c), m_pGrid->GetItemText(row, c)});
        m_strResult = DetailRowResult(mapping, fields);
    }
    CDialog::OnOK();
}

void CDLGBorderTableRow::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pGrid;
    m_pGrid = nullptr;
}

// ---- CDLGBorderTableRowSet

BEGIN_MESSAGE_MAP(CDLGBorderTableRowSet, CDialog)
    ON_WM_DESTROY()
    ON_NOTIFY(GVN_SELCHANGED, IDC_BORDER_GRID, &CDLGBorderTableRowSet::OnGridSelChanged)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_BORDER_GRID, &CDLGBorderTableRowSet::OnEndLabelEdit)
END_MESSAGE_MAP()

CDLGBorderTableRowSet::CDLGBorderTableRowSet(CWnd* parent) : CDialog(IDD_DLG_BORDER_TABLE_ROW_SET, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_cancelButton, IDI_PARTLIST_CANCEL);
}

CDLGBorderTableRowSet::~CDLGBorderTableRowSet() { delete m_pGrid; }

void CDLGBorderTableRowSet::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
}

BOOL CDLGBorderTableRowSet::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL)), FALSE);
    m_pGrid = CreateGridInPlaceholder(*this, IDC_BORDER_GRID_PLACE, IDC_BORDER_GRID);
    m_rowHeight = GetSystemMetrics(SM_CYCAPTION);
    m_pGrid->SetRowCount(1);
    m_pGrid->SetColumnCount(0);
    m_pGrid->InsertColumn(L"", DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    m_pGrid->InsertColumn(L"标题栏", kHeaderFormat);
    m_pGrid->InsertColumn(L"明细表", kHeaderFormat);
    CStringArray lines;
    ReadTextFileLines(BorderMappingPath(), lines);
    for (int i = 0; i < lines.GetSize(); ++i) {
        CString title, row;
        SplitMappingLine(lines[i], title, row);
        const int r = AppendGridRow(*m_pGrid, m_rowHeight);
        m_pGrid->SetItemText(r, 1, title);
        m_pGrid->SetItemText(r, 2, row);
    }
    AppendGridRow(*m_pGrid, m_rowHeight);
    m_pGrid->SetRowHeight(0, m_rowHeight);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->AutoSizeColumns();
    return TRUE;
}

void CDLGBorderTableRowSet::AppendBlankRow() { AppendGridRow(*m_pGrid, m_rowHeight); }

void CDLGBorderTableRowSet::OnEndLabelEdit(NMHDR*, LRESULT* result) {
    const int last = m_pGrid->GetRowCount() - 1;
    if (last < 1 || !m_pGrid->GetItemText(last, 1).IsEmpty() || !m_pGrid->GetItemText(last, 2).IsEmpty())
        AppendBlankRow();
    *result = 0;
}

void CDLGBorderTableRowSet::OnGridSelChanged(NMHDR*, LRESULT* result) {
    if (m_pGrid) m_pGrid->Invalidate();
    *result = 0;
}

void CDLGBorderTableRowSet::OnOK() {
    CStringArray lines;
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r) {
        const CString title = m_pGrid->GetItemText(r, 1), row = m_pGrid->GetItemText(r, 2);
        if (!title.IsEmpty() || !row.IsEmpty()) lines.Add(title + L"," + row);
    }
    // A mapping that cannot be written (a full disk) keeps the file as it was; the dialog
    // stays open with the reason shown.
    if (!WriteTextFileLines(BorderMappingPath(), lines)) {
        CString failure;
        failure.Format(L"无法写入文件%s：%s", BorderMappingPath().GetString(), winLastSystemErrorText().c_str());
        MessageBox(failure, L"错误", MB_ICONWARNING);
        return;
    }
    CDialog::OnOK();
}

void CDLGBorderTableRowSet::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pGrid;
    m_pGrid = nullptr;
}
