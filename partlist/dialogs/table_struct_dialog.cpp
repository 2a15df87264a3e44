// The table-structure dialog: its template, opening, the column grid and its editing,
// the checks and saves, switching tables, measuring a width and the empty-cell picture.
// The operations on table files and the drawing's copy are in table_struct_files.cpp.
#include "partlist/dialogs/table_struct_dialog.h"

#include "ads/prompts.h"
#include "draftlib/number_text.h"
#include "draftlib/table_queries.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/bitmap_drawing.h"
#include "widgets/grid_options.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

constexpr DWORD kColourList = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL;
constexpr DWORD kImageButton = BS_OWNERDRAW;

const DialogTemplate kTableStructDialog = {
    L"明细表设置", 575, 272, L"宋体", 9, 0,
    {
        {IDC_TS_NEW_TABLE, DialogControlKind::PushButton, L"新增表", 4, 4, 50, 17},
        {IDC_TS_SAVE, DialogControlKind::PushButton, L"保存", 54, 4, 50, 17},
        {IDC_TS_DELETE_TABLE, DialogControlKind::PushButton, L"删除表", 104, 4, 50, 17},
        {IDC_TS_ADD_COLUMN, DialogControlKind::PushButton, L"增加列", 155, 4, 50, 17, kImageButton},
        {IDC_TS_DELETE_COLUMN, DialogControlKind::PushButton, L"删除列", 205, 4, 50, 17, kImageButton},
        {IDC_TS_MOVE_UP, DialogControlKind::PushButton, L"上移", 255, 4, 38, 17, kImageButton},
        {IDC_TS_MOVE_DOWN, DialogControlKind::PushButton, L"下移", 293, 4, 38, 17, kImageButton},
        {IDC_TS_EXTRACT, DialogControlKind::PushButton, L"从图形中提取", 343, 4, 65, 17},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 530, 4, 40, 17, kImageButton},
        {-1, DialogControlKind::RText, L"表名称:", 4, 29, 32, 9},
        {IDC_TS_TABLE_NAME, DialogControlKind::ComboBox, L"", 38, 26, 161, 97, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_TS_READ_SYSTEM, DialogControlKind::PushButton, L"从系统中读取", 200, 25, 66, 14},
        {IDC_TS_SAVE_DEFAULT, DialogControlKind::CheckBox, L"保存为系统默认", 270, 27, 69, 11},
        {IDC_TS_GRID_PLACE, DialogControlKind::LText, L"Static", 4, 43, 336, 225},
        {IDC_TS_SPIN, DialogControlKind::Spin, L"Spin1", 340, 117, 11, 22},
        {-1, DialogControlKind::Picture, L"#226", 343, 25, 227, 56, SS_BITMAP},
        {-1, DialogControlKind::RText, L"行高度H:", 357, 90, 41, 10},
        {IDC_TS_ROW_HEIGHT, DialogControlKind::Edit, L"", 400, 86, 46, 13},
        {-1, DialogControlKind::RText, L"文字高度h:", 480, 90, 41, 10},
        {IDC_TS_TEXT_HEIGHT, DialogControlKind::Edit, L"", 524, 86, 46, 13},
        {-1, DialogControlKind::RText, L"下偏移D:", 357, 106, 41, 10},
        {IDC_TS_BOTTOM, DialogControlKind::Edit, L"", 400, 102, 46, 13},
        {-1, DialogControlKind::RText, L"左右偏移d:", 480, 106, 41, 10},
        {IDC_TS_SIDE, DialogControlKind::Edit, L"", 524, 102, 46, 13},
        {-1, DialogControlKind::RText, L"横线颜色:", 357, 123, 41, 10},
        {IDC_TS_HLINE_COLOUR, DialogControlKind::ComboBox, L"", 400, 119, 63, 110, kColourList},
        {IDC_TS_SHOW_HLINES, DialogControlKind::CheckBox, L"显示横线", 467, 121, 49, 10},
        {-1, DialogControlKind::RText, L"竖线颜色:", 357, 138, 41, 10},
        {IDC_TS_VLINE_COLOUR, DialogControlKind::ComboBox, L"", 400, 135, 63, 110, kColourList},
        {IDC_TS_SHOW_VLINES, DialogControlKind::CheckBox, L"显示竖线", 467, 137, 49, 10},
        {-1, DialogControlKind::RText, L"外框颜色:", 357, 154, 41, 10},
        {IDC_TS_FRAME_COLOUR, DialogControlKind::ComboBox, L"", 400, 151, 63, 110, kColourList},
        {IDC_TS_SHOW_FRAME, DialogControlKind::CheckBox, L"显示外框", 467, 153, 49, 10},
        {-1, DialogControlKind::RText, L"文字颜色:", 359, 170, 39, 10},
        {IDC_TS_TEXT_COLOUR, DialogControlKind::ComboBox, L"", 400, 167, 63, 110, kColourList},
        {-1, DialogControlKind::RText, L"文字样式:", 357, 186, 41, 9},
        {IDC_TS_TEXT_STYLE, DialogControlKind::ComboBox, L"", 400, 183, 95, 97, CBS_DROPDOWN | WS_VSCROLL},
        {-1, DialogControlKind::RText, L"斜线颜色:", 359, 202, 39, 10},
        {IDC_TS_DIAGONAL_COLOUR, DialogControlKind::ComboBox, L"", 400, 199, 63, 110, kColourList},
        {-1, DialogControlKind::RText, L"空单元样式:", 466, 202, 55, 10},
        {IDC_TS_CELL_STYLE, DialogControlKind::LText, L"", 522, 202, 16, 10, SS_NOTIFY},
        {IDC_TS_SHOW_CLASS, DialogControlKind::CheckBox, L"在序号列显示分类名称", 475, 217, 95, 9},
        {-1, DialogControlKind::Picture, L"", 345, 230, 225, 1, SS_BLACKRECT},
        {-1, DialogControlKind::RText, L"总重小数位(系统全局):", 429, 239, 92, 10},
        {IDC_TS_WEIGHT_DECIMALS, DialogControlKind::ComboBox, L"", 524, 237, 46, 183, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_TS_IGNORE_BORDER, DialogControlKind::CheckBox, L"序号和明细表忽略图框(系统全局)", 435, 258, 136, 10},
        {IDC_TS_TITLE_COLOUR_LABEL, DialogControlKind::RText, L"标题文字颜色:", 170, 153, 57, 10},
        {IDC_TS_TITLE_COLOUR, DialogControlKind::ComboBox, L"", 356, 221, 63, 110, kColourList},
        {IDC_TS_TITLE_STYLE_LABEL, DialogControlKind::RText, L"标题文字样式:", 174, 169, 53, 9},
        {IDC_TS_TITLE_STYLE, DialogControlKind::ComboBox, L"", 356, 237, 63, 97, CBS_DROPDOWN | WS_VSCROLL},
        {IDC_TS_SAVE_TABLE, DialogControlKind::PushButton, L"保存表", 311, 232, 50, 17, kImageButton},
    }};
DialogTemplateRegistration registerTableStructDialog(IDD_DLG_TABLE_STRUCT, kTableStructDialog);

// Hidden in the template: nothing shows them.
const UINT kHiddenControls[] = {IDC_TS_EXTRACT, IDC_TS_SAVE_TABLE, IDC_TS_TITLE_COLOUR, IDC_TS_TITLE_STYLE,
                                IDC_TS_TITLE_COLOUR_LABEL, IDC_TS_TITLE_STYLE_LABEL};

enum GridColumn { kNumber = 0, kTitle, kWidth, kHorizontal, kVertical, kField, kShow, kColumnCount };

struct GridHeading {
    const wchar_t* text;
    int width;
};
const GridHeading kHeadings[kColumnCount] = {{L"列号", 40},   {L"列标题", 100}, {L"列宽度", 60}, {L"水平对齐", 70},
                                             {L"垂直对齐", 70}, {L"指定属性", 70}, {L"显示", 70}};

CStringArray ListOf(std::initializer_list<const wchar_t*> items) {
    CStringArray list;
    for (const wchar_t* item : items) list.Add(item);
    return list;
}

}  // namespace

CString MeasuredWidthText(double distance) {
    CString text;
    text.Format(L"%.4f", distance);
    return TrimNumberText(text);
}

BEGIN_MESSAGE_MAP(CDLGTableStruct, CDialog)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ACTIVATE()
    ON_BN_CLICKED(IDC_TS_SAVE, &CDLGTableStruct::OnSave)
    ON_BN_CLICKED(IDC_TS_SAVE_TABLE, &CDLGTableStruct::OnSaveTable)
    ON_BN_CLICKED(IDC_TS_NEW_TABLE, &CDLGTableStruct::OnNewTable)
    ON_BN_CLICKED(IDC_TS_DELETE_TABLE, &CDLGTableStruct::OnDeleteTable)
    ON_CBN_SELENDOK(IDC_TS_TABLE_NAME, &CDLGTableStruct::OnSelendokTableName)
    ON_CBN_SELCHANGE(IDC_TS_TABLE_NAME, &CDLGTableStruct::OnSelchangeTableName)
    ON_BN_CLICKED(IDC_TS_ADD_COLUMN, &CDLGTableStruct::OnAddColumn)
    ON_BN_CLICKED(IDC_TS_DELETE_COLUMN, &CDLGTableStruct::OnDeleteColumn)
    ON_BN_CLICKED(IDC_TS_MOVE_UP, &CDLGTableStruct::OnMoveUp)
    ON_BN_CLICKED(IDC_TS_MOVE_DOWN, &CDLGTableStruct::OnMoveDown)
    ON_NOTIFY(UDN_DELTAPOS, IDC_TS_SPIN, &CDLGTableStruct::OnSpinDeltaPos)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_TS_GRID, &CDLGTableStruct::OnGridEndEdit)
    ON_NOTIFY(GVN_EDITDBLCLK, IDC_TS_GRID, &CDLGTableStruct::OnGridEditDblClick)
    ON_BN_CLICKED(IDC_TS_SHOW_HLINES, &CDLGTableStruct::OnShowHorizontalLines)
    ON_BN_CLICKED(IDC_TS_SHOW_VLINES, &CDLGTableStruct::OnShowVerticalLines)
    ON_BN_CLICKED(IDC_TS_SHOW_FRAME, &CDLGTableStruct::OnShowFrame)
    ON_BN_CLICKED(IDC_TS_READ_SYSTEM, &CDLGTableStruct::OnReadSystemDefault)
    ON_BN_CLICKED(IDC_TS_EXTRACT, &CDLGTableStruct::OnExtractFromDrawing)
    ON_STN_CLICKED(IDC_TS_CELL_STYLE, &CDLGTableStruct::OnCellStyleClicked)
    ON_EN_CHANGE(IDC_TS_ROW_HEIGHT, &CDLGTableStruct::OnValueChanged)
    ON_EN_CHANGE(IDC_TS_BOTTOM, &CDLGTableStruct::OnValueChanged)
    ON_EN_CHANGE(IDC_TS_TEXT_HEIGHT, &CDLGTableStruct::OnValueChanged)
    ON_EN_CHANGE(IDC_TS_SIDE, &CDLGTableStruct::OnValueChanged)
    ON_CBN_SELENDOK(IDC_TS_HLINE_COLOUR, &CDLGTableStruct::OnValueChanged)
    ON_CBN_SELENDOK(IDC_TS_VLINE_COLOUR, &CDLGTableStruct::OnValueChanged)
    ON_CBN_SELENDOK(IDC_TS_TEXT_COLOUR, &CDLGTableStruct::OnValueChanged)
    ON_CBN_SELENDOK(IDC_TS_FRAME_COLOUR, &CDLGTableStruct::OnValueChanged)
    ON_CBN_SELENDOK(IDC_TS_TEXT_STYLE, &CDLGTableStruct::OnValueChanged)
    ON_CBN_SELENDOK(IDC_TS_DIAGONAL_COLOUR, &CDLGTableStruct::OnValueChanged)
    ON_CBN_SELENDOK(IDC_TS_WEIGHT_DECIMALS, &CDLGTableStruct::OnValueChanged)
    ON_BN_CLICKED(IDC_TS_SHOW_CLASS, &CDLGTableStruct::OnValueChanged)
END_MESSAGE_MAP()

CDLGTableStruct::CDLGTableStruct(CWnd* parent) : CDialog(IDD_DLG_TABLE_STRUCT, parent) {
    m_hSmallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL_RING);
    SetUpImageButton(m_btnSaveTable, IDI_PARTLIST_PAGE);
    SetUpImageButton(m_btnAddColumn, IDI_TS_ADD_COLUMN);
    SetUpImageButton(m_btnDeleteColumn, IDI_TS_DELETE_COLUMN);
    SetUpImageButton(m_btnMoveUp, IDI_TS_MOVE_UP);
    SetUpImageButton(m_btnMoveDown, IDI_TS_MOVE_DOWN);
}

CDLGTableStruct::~CDLGTableStruct() {
    delete m_pGrid;  // already gone when the window was destroyed
    if (m_hSmallIcon) DestroyIcon(m_hSmallIcon);
}

void CDLGTableStruct::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_TS_SAVE_TABLE, m_btnSaveTable);
    DDX_Control(dx, IDC_TS_ADD_COLUMN, m_btnAddColumn);
    DDX_Control(dx, IDC_TS_DELETE_COLUMN, m_btnDeleteColumn);
    DDX_Control(dx, IDC_TS_MOVE_UP, m_btnMoveUp);
    DDX_Control(dx, IDC_TS_MOVE_DOWN, m_btnMoveDown);
    DDX_Control(dx, IDC_TS_TABLE_NAME, m_comboTableName);
    DDX_Control(dx, IDC_TS_TEXT_STYLE, m_comboTextStyle);
    DDX_Control(dx, IDC_TS_TITLE_STYLE, m_comboTitleStyle);
    DDX_Control(dx, IDC_TS_WEIGHT_DECIMALS, m_comboWeightDecimals);
    DDX_Control(dx, IDC_TS_HLINE_COLOUR, m_comboHLine);
    DDX_Control(dx, IDC_TS_VLINE_COLOUR, m_comboVLine);
    DDX_Control(dx, IDC_TS_FRAME_COLOUR, m_comboFrame);
    DDX_Control(dx, IDC_TS_TEXT_COLOUR, m_comboText);
    DDX_Control(dx, IDC_TS_TITLE_COLOUR, m_comboTitleText);
    DDX_Control(dx, IDC_TS_DIAGONAL_COLOUR, m_comboDiagonal);
    DDX_Text(dx, IDC_TS_BOTTOM, m_dBottom);
    DDX_Text(dx, IDC_TS_SIDE, m_dSide);
    DDX_Text(dx, IDC_TS_ROW_HEIGHT, m_dRowHeight);
    DDX_Text(dx, IDC_TS_TEXT_HEIGHT, m_dTextHeight);
    DDX_Check(dx, IDC_TS_SHOW_CLASS, m_bShowClassName);
    DDX_Check(dx, IDC_TS_SHOW_FRAME, m_bShowFrame);
    DDX_Check(dx, IDC_TS_SHOW_HLINES, m_bShowHLines);
    DDX_Check(dx, IDC_TS_SHOW_VLINES, m_bShowVLines);
    DDX_Check(dx, IDC_TS_SAVE_DEFAULT, m_bSaveAsDefault);
    DDX_Check(dx, IDC_TS_IGNORE_BORDER, m_bIgnoreBorder);
}

BOOL CDLGTableStruct::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_hSmallIcon, FALSE);
    GetWindowText(m_strCaption);
    for (UINT id : kHiddenControls) {
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
    CStringArray styles;
    GetTextStyleNames(styles);
    for (INT_PTR i = 0; i < styles.GetSize(); ++i) {
        m_comboTextStyle.AddString(styles[i]);
        m_comboTitleStyle.AddString(styles[i]);
    }
    for (CZrvColorCombo* combo : {&m_comboHLine, &m_comboVLine, &m_comboFrame, &m_comboText, &m_comboTitleText,
                                  &m_comboDiagonal})
        combo->FillColors(0);
    CreateGrid();

    CollectTableNames();
    for (INT_PTR i = 0; i < m_arrTableNames.GetSize(); ++i) m_comboTableName.AddString(m_arrTableNames[i]);
    if (m_comboTableName.GetCount() > 0) {
        m_comboTableName.SetCurSel(0);
        LoadTableDefine(0);
        m_nCurTable = 0;
    }
    for (int decimals = 0; decimals <= 8; ++decimals) {
        CString text;
        text.Format(L"%d", decimals);
        m_comboWeightDecimals.AddString(text);
    }
    const TableGlobalSettings settings = ReadTableGlobalSettings();
    m_comboWeightDecimals.SetCurSel(settings.weightDecimals);
    m_bIgnoreBorder = settings.ignoreBorder ? 1 : 0;
    UpdateData(FALSE);
    m_bModified = 0;
    return TRUE;
}

void CDLGTableStruct::CreateGrid() {
    CWnd* place = GetDlgItem(IDC_TS_GRID_PLACE);
    CRect rect;
    place->GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_pGrid = new CComboGridCtrl;
    m_pGrid->Create(rect, this, IDC_TS_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    SetGridOptionAndRefresh(m_pGrid, 0);
    m_pGrid->SetRedraw(TRUE);
    m_pGrid->SetFont(GetFont());
    m_pGrid->SetRowResize(FALSE);
    for (const GridHeading& heading : kHeadings) {
        const int column = m_pGrid->InsertColumn(heading.text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        m_pGrid->SetColumnWidth(column, heading.width);
    }
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetFixedRowCount(1);
    m_pGrid->SetRowHeight(0, GetSystemMetrics(SM_CYCAPTION));
    m_pGrid->SetColumnList(kHorizontal, ListOf({L"左对齐", L"居中", L"右对齐"}));
    m_pGrid->SetColumnList(kVertical, ListOf({L"上对齐", L"居中", L"下对齐"}));
    m_pGrid->SetColumnList(kField, ListOf({L"序号", L"名称", L"代号", L"数量", L"材料", L"单重", L"总重", L"备注",
                                           L"上标", L"下标"}));
    m_pGrid->SetColumnList(kShow, ListOf({L"显示", L"不显示", L"---"}));
    place->DestroyWindow();
}

void CDLGTableStruct::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pGrid;
    m_pGrid = nullptr;
}

TableStructForm CDLGTableStruct::CurrentForm() const {
    TableStructForm form;
    form.rowHeight = m_dRowHeight;
    form.textHeight = m_dTextHeight;
    form.bottom = m_dBottom;
    form.side = m_dSide;
    form.hLineColor = m_comboHLine.GetColorIndex();
    form.vLineColor = m_comboVLine.GetColorIndex();
    form.frameColor = m_comboFrame.GetColorIndex();
    form.showHLines = m_bShowHLines != 0;
    form.showVLines = m_bShowVLines != 0;
    form.showFrame = m_bShowFrame != 0;
    form.textColor = m_comboText.GetColorIndex();
    form.titleTextColor = m_comboTitleText.GetColorIndex();
    form.diagonalColor = m_comboDiagonal.GetColorIndex();
    m_comboTextStyle.GetWindowText(form.textStyle);
    m_comboTitleStyle.GetWindowText(form.titleTextStyle);
    form.showClassName = m_bShowClassName != 0;
    form.cellStyle = m_nCellStyle;
    for (int row = 1; m_pGrid && row < m_pGrid->GetRowCount(); ++row) {
        TableStructColumn column;
        column.title = m_pGrid->GetItemText(row, kTitle);
        column.width = m_pGrid->GetItemText(row, kWidth);
        column.horizontal = m_pGrid->GetItemText(row, kHorizontal);
        column.vertical = m_pGrid->GetItemText(row, kVertical);
        column.field = m_pGrid->GetItemText(row, kField);
        column.show = m_pGrid->GetItemText(row, kShow);
        form.columns.push_back(column);
    }
    return form;
}

void CDLGTableStruct::SetListCell(int row, int column, const CString& text) {
    GV_ITEM item;
    item.mask = GVIF_TEXT;
    item.row = row;
    item.col = column;
    item.strText = text;
    m_pGrid->SetCellItem(&item);
}

void CDLGTableStruct::AppendGridRow(const TableStructColumn& column) {
    const int row = m_pGrid->InsertRow(L"");
    m_pGrid->SetRowHeight(row, m_pGrid->GetRowHeight(0));
    for (int c = kTitle; c < kColumnCount; ++c) m_pGrid->SetItemFgColour(row, c, GetSysColor(COLOR_WINDOWTEXT));
    m_pGrid->SetItemText(row, kTitle, column.title);
    m_pGrid->SetItemText(row, kWidth, column.width);
    SetListCell(row, kHorizontal, column.horizontal);
    SetListCell(row, kVertical, column.vertical);
    SetListCell(row, kField, column.field);
    SetListCell(row, kShow, column.show);
}

void CDLGTableStruct::ShowForm(const TableStructForm& form) {
    m_dRowHeight = form.rowHeight;
    m_dTextHeight = form.textHeight;
    m_dBottom = form.bottom;
    m_dSide = form.side;
    m_bShowHLines = form.showHLines ? 1 : 0;
    m_bShowVLines = form.showVLines ? 1 : 0;
    m_bShowFrame = form.showFrame ? 1 : 0;
    if (form.showHLines) m_comboHLine.SetColorIndex(form.hLineColor);
    if (form.showVLines) m_comboVLine.SetColorIndex(form.vLineColor);
    if (form.showFrame) m_comboFrame.SetColorIndex(form.frameColor);
    m_comboText.SetColorIndex(form.textColor);
    m_comboTextStyle.SetWindowText(form.textStyle);
    m_comboTitleText.SetColorIndex(form.titleTextColor);
    m_comboDiagonal.SetColorIndex(form.diagonalColor);
    m_bShowClassName = form.showClassName ? 1 : 0;
    m_nCellStyle = form.cellStyle;
    m_comboTitleStyle.SetWindowText(form.titleTextStyle);
    m_pGrid->SetRowCount(1);
    for (const TableStructColumn& column : form.columns) AppendGridRow(column);
    UpdateData(FALSE);
    EnableLineColours();
    RenumberRows();
}

void CDLGTableStruct::EnableLineColours() {
    m_comboFrame.EnableWindow(m_bShowFrame ? TRUE : FALSE);
    m_comboHLine.EnableWindow(m_bShowHLines ? TRUE : FALSE);
    m_comboVLine.EnableWindow(m_bShowVLines ? TRUE : FALSE);
}

void CDLGTableStruct::RenumberRows() {
    for (int row = 1; row < m_pGrid->GetRowCount(); ++row) {
        CString number;
        number.Format(L"%d", row);
        m_pGrid->SetItemText(row, kNumber, number);
    }
    m_pGrid->Invalidate(TRUE);
    m_pGrid->UpdateWindow();
}

CString CDLGTableStruct::SelectedTableName() const {
    CString name;
    m_comboTableName.GetWindowText(name);
    return name;
}

// ---- checks and saves

bool CDLGTableStruct::CheckColumns(bool forFile) {
    const FormFault fault = CheckFormColumns(CurrentForm(), forFile);
    if (fault.text.IsEmpty()) return true;
    MessageBox(fault.text, fault.caption.IsEmpty() ? m_strCaption : fault.caption, MB_OK | MB_ICONWARNING);
    return false;
}

void CDLGTableStruct::OnOK() { OnSave(); }

void CDLGTableStruct::OnSave() {
    // A distance box that holds no number is refused by the exchange, which says so.
    if (!CheckColumns(false) || !UpdateData(TRUE)) return;
    if (m_bSaveAsDefault) WriteTableFile();
    SaveTableToDrawing();
    m_strTableName = SelectedTableName();
    m_bModified = 0;
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDLGTableStruct::OnSaveTable() {
    if (!CheckColumns(true) || !UpdateData(TRUE)) return;
    WriteTableFile();
    MessageBox(L"保存完毕。", m_strCaption, MB_OK | MB_ICONINFORMATION);
}

void CDLGTableStruct::OnCancel() {
    if (m_bModified) {
        if (MessageBox(L"明细表结构已经修改,是否要退出?", m_strCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
        m_bModified = 0;
    }
    CDialog::OnCancel();
}

// ---- switching tables

// The two notifications of a pick may come in either order: whichever comes first asks
// (when the shown table was changed) and loads; the second finds the table shown.
void CDLGTableStruct::OnSelendokTableName() { OnSelchangeTableName(); }

void CDLGTableStruct::OnSelchangeTableName() {
    const int selected = m_comboTableName.GetCurSel();
    if (selected < 0 || selected == m_nCurTable) return;
    if (m_bModified && m_nCurTable >= 0 && m_nCurTable < m_comboTableName.GetCount()) {
        if (MessageBox(L"明细表结构已经修改,切换到另一个表会使修改内容丢失，是否继续?", m_strCaption,
                       MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES) {
            m_comboTableName.SetCurSel(m_nCurTable);
            return;
        }
    }
    LoadTableDefine(selected);
    m_bModified = 0;
    m_nCurTable = selected;
}

void CDLGTableStruct::OnReadSystemDefault() {
    if (MessageBox(L"是否用系统默认的明细表结构替换当前的明细表结构?", m_strCaption,
                   MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
        return;
    ReadTableFile(m_comboTableName.GetCurSel());
    m_bModified = 1;
}

// ---- the column list

void CDLGTableStruct::OnAddColumn() {
    const int height = m_pGrid->GetRowHeight(0);
    const int n = m_pGrid->GetRowCount() - 1;
    const int r = m_pGrid->GetFocusCell().row;
    int row = 0;
    if (r > 0 && r <= n) {
        row = m_pGrid->InsertRow(L"", r);
        RenumberRows();
    } else {
        row = m_pGrid->InsertRow(L"");
        CString number;
        number.Format(L"%d", row);
        m_pGrid->SetItemText(row, kNumber, number);
    }
    m_pGrid->SetRowHeight(row, height);
    m_pGrid->SetFocusCell(row, kTitle);
    if (row > 1) m_pGrid->SetItemText(row, kWidth, m_pGrid->GetItemText(row - 1, kWidth));
    SetListCell(row, kHorizontal, L"左对齐");
    SetListCell(row, kVertical, L"居中");
    SetListCell(row, kShow, L"显示");
    for (int c = kTitle; c < kColumnCount; ++c) m_pGrid->SetItemFgColour(row, c, GetSysColor(COLOR_WINDOWTEXT));
    m_pGrid->Invalidate(TRUE);
    m_pGrid->UpdateWindow();
    m_bModified = 1;
}

void CDLGTableStruct::OnDeleteColumn() {
    const int r = m_pGrid->GetFocusCell().row;
    if (r <= 0 || r >= m_pGrid->GetRowCount()) return;
    m_pGrid->DeleteRow(r);
    RenumberRows();
    m_bModified = 1;
}

void CDLGTableStruct::ExchangeRows(int row, int other) {
    const COLORREF rowColour = m_pGrid->GetItemFgColour(row, kTitle);
    const COLORREF otherColour = m_pGrid->GetItemFgColour(other, kTitle);
    for (int c = kTitle; c < kColumnCount; ++c) {
        const CString text = m_pGrid->GetItemText(row, c);
        m_pGrid->SetItemText(row, c, m_pGrid->GetItemText(other, c));
        m_pGrid->SetItemText(other, c, text);
        m_pGrid->SetItemFgColour(row, c, otherColour);
        m_pGrid->SetItemFgColour(other, c, rowColour);
    }
    m_pGrid->Invalidate(TRUE);
    m_pGrid->UpdateWindow();
    m_pGrid->SetSelectedRange(other, kTitle, other, kColumnCount - 1, FALSE);
    m_pGrid->SetFocusCell(other, kTitle);
}

void CDLGTableStruct::OnMoveUp() {
    const int r = m_pGrid->GetFocusCell().row;
    if (r <= 1 || r >= m_pGrid->GetRowCount()) return;
    ExchangeRows(r, r - 1);
    m_bModified = 1;
}

void CDLGTableStruct::OnMoveDown() {
    const int r = m_pGrid->GetFocusCell().row;
    if (r <= 0 || r >= m_pGrid->GetRowCount() - 1) return;
    ExchangeRows(r, r + 1);
    m_bModified = 1;
}

// The arrows move the focus column as 上移 and 下移 do, without counting as a change.
void CDLGTableStruct::OnSpinDeltaPos(NMHDR* header, LRESULT* result) {
    const auto* upDown = reinterpret_cast<NMUPDOWN*>(header);
    const int r = m_pGrid->GetFocusCell().row;
    const int n = m_pGrid->GetRowCount() - 1;
    if (upDown->iDelta == -1 && r > 1 && r <= n) ExchangeRows(r, r - 1);
    else if (upDown->iDelta == 1 && r > 0 && r < n) ExchangeRows(r, r + 1);
    *result = 0;
}

void CDLGTableStruct::OnGridEndEdit(NMHDR*, LRESULT*) { m_bModified = 1; }

// ---- measuring a width in the drawing

void CDLGTableStruct::HideForPick() {
    if (CWnd* parent = GetParent()) {
        parent->EnableWindow(TRUE);
        parent->SetFocus();
        parent->SetActiveWindow();
    }
    ShowWindow(SW_HIDE);
}

void CDLGTableStruct::ShowAfterPick() {
    if (CWnd* parent = GetParent()) parent->EnableWindow(FALSE);
    EnableWindow(TRUE);
    SetActiveWindow();
    ShowWindow(SW_SHOW);
    UpdateData(FALSE);
}

void CDLGTableStruct::OnGridEditDblClick(NMHDR*, LRESULT*) {
    const CCellID focus = m_pGrid->GetFocusCell();
    if (focus.row <= 0 || focus.row >= m_pGrid->GetRowCount() || focus.col != kWidth) return;
    HideForPick();
    ads_real distance = 0;
    if (acedGetDist(nullptr, L"\n请从屏幕点取两点确定距离:", &distance) == RTNORM)
        m_pGrid->SetItemText(focus.row, kWidth, MeasuredWidthText(distance));
    ShowAfterPick();
}

// ---- the line check boxes and the empty-cell picture

// Each line check box enables its colour; the three take the controls' values alike.
void CDLGTableStruct::TakeLineCheckBoxes() {
    UpdateData(TRUE);
    EnableLineColours();
    m_bModified = 1;
}

void CDLGTableStruct::OnShowHorizontalLines() { TakeLineCheckBoxes(); }
void CDLGTableStruct::OnShowVerticalLines() { TakeLineCheckBoxes(); }
void CDLGTableStruct::OnShowFrame() { TakeLineCheckBoxes(); }

void CDLGTableStruct::OnValueChanged() { m_bModified = 1; }

void CDLGTableStruct::PaintCellStyleBitmap(UINT controlId, UINT bitmapId) {
    PaintDlgItemBitmap(this, controlId, bitmapId);
}

void CDLGTableStruct::OnCellStyleClicked() {
    m_nCellStyle = (m_nCellStyle + 1) % 3;
    PaintCellStyleBitmap(IDC_TS_CELL_STYLE, CellStyleBitmap(m_nCellStyle));
    m_bModified = 1;
}

void CDLGTableStruct::OnPaint() {
    CPaintDC dc(this);
    PaintCellStyleBitmap(IDC_TS_CELL_STYLE, CellStyleBitmap(m_nCellStyle));
}

void CDLGTableStruct::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CDialog::OnActivate(state, other, minimized);
    PaintCellStyleBitmap(IDC_TS_CELL_STYLE, CellStyleBitmap(m_nCellStyle));
}
