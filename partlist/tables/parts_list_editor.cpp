// The parts-list editor's frame: template, context menu, construction, initialisation,
// window geometry and column widths, tooltips, the Enter key, cell edits with weights,
// check marks, the context menu and the ways out.
#include "partlist/tables/parts_list_editor.h"

#include <algorithm>

#include "ads/conversions.h"
#include "draftlib/number_text.h"
#include "draftlib/profile_settings.h"
#include "draftlib/window_positions.h"
#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/menu.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/phrase_library_dialog.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/frame/partlist_module.h"
#include "widgets/grid_options.h"
#include "widgets/image_button_setup.h"
#include "win/system_metrics.h"

namespace {

constexpr DWORD kImageButton = BS_OWNERDRAW | WS_TABSTOP;
constexpr DWORD kCheck = WS_TABSTOP;

DialogTemplate EditorTemplate() {
    DialogTemplate t{L"序号明细表", 599, 289, L"宋体", 9, WS_THICKFRAME | WS_MAXIMIZEBOX, {}};
    t.controls = {
        {-1, DialogControlKind::LText, L"分类:", 2, 6, 22, 10},
        {IDC_XHT_CLASS, DialogControlKind::ComboBox, L"", 24, 3, 80, 120, WS_VSCROLL | WS_TABSTOP},
        {IDC_XHT_EXTRACT, DialogControlKind::PushButton, L"", 107, 2, 16, 17, kImageButton},
    };
    const UINT icons[] = {IDC_XHT_APPEND,  IDC_XHT_DELETE,    IDC_XHT_MOVE_UP,    IDC_XHT_MOVE_DOWN,
                          IDC_XHT_SWAP,    IDC_XHT_CLEAR_CHECKS, IDC_XHT_RENUMBER, IDC_XHT_SORT,
                          IDC_XHT_IMPORT,  IDC_XHT_EXPORT,    IDC_XHT_STANDARD_PARTS, IDC_XHT_WEIGHT,
                          IDC_XHT_SUM_WEIGHT, IDC_XHT_READ_TABLE, IDC_XHT_LOOK, IDC_XHT_FIND,
                          IDC_XHT_LAY_OUT_IN, IDC_XHT_LAY_OUT_OUT};
    int x = 126;
    for (UINT id : icons) {
        t.controls.push_back({static_cast<int>(id), DialogControlKind::PushButton, L"", x, 2, 16, 17, kImageButton});
        x += 17;
    }
    t.controls.insert(t.controls.end(), {
        {IDC_XHT_GENERATE, DialogControlKind::PushButton, L"生成明细表", 434, 2, 62, 17, kImageButton},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 498, 2, 39, 17, kImageButton},
        {IDC_XHT_LIST, DialogControlKind::PushButton, L"明细表", 2, 270, 40, 17, kImageButton},
        {IDC_XHT_SETTINGS, DialogControlKind::PushButton, L"设置", 44, 270, 40, 17, kImageButton},
        {IDC_XHT_CREATE_BALLOON, DialogControlKind::PushButton, L"创建标注", 86, 270, 50, 17, kImageButton},
        {IDC_XHT_CHANGE_NUMBER, DialogControlKind::PushButton, L"修改序号", 138, 270, 50, 17, kImageButton},
        {IDC_XHT_SEGMENTS, DialogControlKind::PushButton, L"分段布局", 190, 270, 50, 17, kImageButton},
        {IDC_XHT_SPIN, DialogControlKind::Spin, L"Spin1", 585, 140, 11, 17, UDS_ARROWKEYS},
        {IDC_XHT_UNION, DialogControlKind::CheckBox, L"合并分类明细表", 2, 23, 72, 10, kCheck},
        {IDC_XHT_AUTO_WEIGHT, DialogControlKind::CheckBox, L"自动更新总重", 78, 23, 64, 10, kCheck},
        {IDC_XHT_BORDER_WEIGHT, DialogControlKind::CheckBox, L"自动更新标题栏", 146, 23, 72, 10, kCheck},
        {-1, DialogControlKind::LText, L"总重:", 222, 24, 22, 10},
        {IDC_XHT_TOTAL, DialogControlKind::Edit, L"", 244, 21, 70, 13, ES_READONLY | ES_AUTOHSCROLL},
        {IDC_XHT_GRID_PLACE, DialogControlKind::LText, L"Static", 2, 37, 595, 250},
    });
    return t;
}
DialogTemplateRegistration registerEditor(IDD_DLG_XH_TABLE_DETAIL, EditorTemplate());

// The controls that are never shown.
const UINT kHiddenControls[] = {IDC_XHT_LIST,    IDC_XHT_SETTINGS, IDC_XHT_CREATE_BALLOON,
                                IDC_XHT_CHANGE_NUMBER, IDC_XHT_SEGMENTS, IDC_XHT_SPIN};

struct ToolButton {
    UINT id;
    UINT icon;
    const wchar_t* tooltip;
};
// In the order of the editor's image buttons.
const ToolButton kToolButtons[25] = {
    {IDC_XHT_FIND, 354, L"查找替换"},
    {IDC_XHT_READ_TABLE, 241, L"从图中提取表格内容"},
    {IDC_XHT_SUM_WEIGHT, 336, L"汇总总重"},
    {IDC_XHT_LAY_OUT_OUT, 324, L"在图纸外生成明细表"},
    {IDC_XHT_LAY_OUT_IN, 323, L"在图纸内布局明细表"},
    {IDC_XHT_MOVE_DOWN, 313, L"向下移动选择行"},
    {IDC_XHT_MOVE_UP, 312, L"向上移动选择行"},
    {IDC_XHT_LOOK, 308, L"查看图形"},
    {IDC_XHT_IMPORT, 305, L"导入明细表内容"},
    {IDC_XHT_SEGMENTS, 297, nullptr},
    {IDC_XHT_SORT, 282, L"按序号排序"},
    {IDC_XHT_CHANGE_NUMBER, 267, L"更改序号"},
    {IDC_XHT_CREATE_BALLOON, 224, L"创建序号标注"},
    {IDC_XHT_CLEAR_CHECKS, 320, L"撤销所有选择"},
    {IDC_XHT_SWAP, 273, L"互换两行内容"},
    {IDC_XHT_APPEND, 238, L"追加一行"},
    {IDC_XHT_WEIGHT, 248, L"计算单重"},
    {IDC_XHT_STANDARD_PARTS, 247, L"提取标准件数据"},
    {IDC_XHT_GENERATE, 241, L"生成/更新明细表"},
    {IDC_XHT_RENUMBER, 242, L"重新编排表中序号"},
    {IDC_XHT_SETTINGS, 208, nullptr},
    {IDC_XHT_EXTRACT, 277, L"提取当前图形中的序号"},
    {IDC_XHT_EXPORT, 243, L"导出明细表内容"},
    {IDC_XHT_DELETE, 239, L"删除一行"},
    {IDC_XHT_LIST, 241, nullptr},
};
const UINT kEditorTips[] = {IDC_XHT_EXTRACT,    IDC_XHT_APPEND,  IDC_XHT_DELETE,       IDC_XHT_RENUMBER,
                            IDC_XHT_SORT,       IDC_XHT_CHANGE_NUMBER, IDC_XHT_CREATE_BALLOON, IDC_XHT_GENERATE,
                            IDC_XHT_CLEAR_CHECKS, IDC_XHT_EXPORT, IDC_XHT_IMPORT,       IDC_XHT_STANDARD_PARTS,
                            IDC_XHT_WEIGHT,     IDC_XHT_SUM_WEIGHT, IDC_XHT_SWAP,       IDC_XHT_MOVE_UP,
                            IDC_XHT_MOVE_DOWN,  IDC_XHT_LAY_OUT_IN, IDC_XHT_LAY_OUT_OUT, IDC_XHT_LOOK,
                            IDC_XHT_READ_TABLE, IDC_XHT_FIND};
const UINT kCommonTips[] = {IDC_XHT_APPEND, IDC_XHT_DELETE,       IDC_XHT_RENUMBER, IDC_XHT_SORT,     IDC_XHT_GENERATE,
                            IDC_XHT_CLEAR_CHECKS, IDC_XHT_SWAP, IDC_XHT_MOVE_UP,  IDC_XHT_MOVE_DOWN};

const wchar_t* TipOf(UINT id, bool common) {
    if (common && id == IDC_XHT_GENERATE) return L"生成/更新表";
    for (const ToolButton& b : kToolButtons)
        if (b.id == id) return b.tooltip;
    return nullptr;
}

// Context menu 283, registered when the first editor is made (the module's handle is
// not to be asked for while the module loads).
void RegisterMenu() {
    static const bool registered = [] {
    registerMenuTemplate(PartlistInstance(), IDR_XH_TABLE_MENU,
                         {{0,
                           L"序号明细表",
                           {{ID_XHT_STANDARD_PART, L"提取标准件"},
                            {ID_XHT_INSERT_EMPTY, L"插入空行"},
                            {ID_XHT_APPEND_EMPTY, L"追加空行"},
                            {ID_XHT_CHANGE_EMPTY_NUMBER, L"修改空行行号"},
                            {ID_XHT_INSERT_ROWS, L"插入行"},
                            {ID_XHT_CHANGE_ROW_NUMBER, L"修改行号"},
                            {0, L""},
                            {ID_XHT_COPY_ROW, L"复制一行内容"},
                            {ID_XHT_PASTE_ROW, L"粘贴一行内容"},
                            {ID_XHT_PHRASE_ROW, L"从词库中调入整行内容"},
                            {0, L""},
                            {ID_XHT_ROW_UP, L"上移行"},
                            {ID_XHT_ROW_DOWN, L"下移行"},
                            {ID_XHT_DELETE_ROW, L"删除行"},
                            {ID_XHT_SUM_ABOVE, L"汇总"},
                            {ID_XHT_TITLE_BLOCK, L"从图纸标题栏中提取明细"},
                            {0, L""},
                            {ID_XHT_SECTION, L"选择型材"},
                            {ID_XHT_ERP, L"从ERP中提取内容"}}}});
        return true;
    }();
    (void)registered;
}

CString WindowFile() { return GetUserDataFolderPart() + L"\\WinPos.ini"; }

CRect ViewRect() {
    CRect view;
    ::GetWindowRect(acedGetAcadDwgView(), &view);
    return view;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDLGXHTableDetail, CDialog)
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_CBN_SELENDOK(IDC_XHT_CLASS, &CDLGXHTableDetail::OnSelendokClass)
    ON_CBN_SELCHANGE(IDC_XHT_CLASS, &CDLGXHTableDetail::OnSelchangeClass)
    ON_NOTIFY(NM_RCLICK, IDC_XHT_GRID, &CDLGXHTableDetail::OnGridRClick)
    ON_NOTIFY(GVN_BEGINLABELEDIT, IDC_XHT_GRID, &CDLGXHTableDetail::OnGridBeginEdit)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_XHT_GRID, &CDLGXHTableDetail::OnGridEndEdit)
    ON_NOTIFY(GVN_EDITDBLCLK, IDC_XHT_GRID, &CDLGXHTableDetail::OnGridEditDblClick)
    ON_NOTIFY(GVN_SELCHANGED, IDC_XHT_GRID, &CDLGXHTableDetail::OnGridSelChanged)
    ON_BN_CLICKED(IDC_XHT_EXTRACT, &CDLGXHTableDetail::ExtractBalloons)
    ON_BN_CLICKED(IDC_XHT_GENERATE, &CDLGXHTableDetail::OnGenerateTable)
    ON_BN_CLICKED(IDC_XHT_LAY_OUT_IN, &CDLGXHTableDetail::OnLayOutInDrawing)
    ON_BN_CLICKED(IDC_XHT_LAY_OUT_OUT, &CDLGXHTableDetail::OnGenerateOutside)
    ON_BN_CLICKED(IDC_XHT_AUTO_WEIGHT, &CDLGXHTableDetail::OnAutoWeight)
    ON_BN_CLICKED(IDC_XHT_BORDER_WEIGHT, &CDLGXHTableDetail::OnWriteBorderWeight)
    ON_BN_CLICKED(IDC_XHT_DELETE, &CDLGXHTableDetail::OnDeleteCheckedRows)
    ON_BN_CLICKED(IDC_XHT_MOVE_UP, &CDLGXHTableDetail::OnMoveCheckedUp)
    ON_BN_CLICKED(IDC_XHT_MOVE_DOWN, &CDLGXHTableDetail::OnMoveCheckedDown)
    ON_BN_CLICKED(IDC_XHT_SWAP, &CDLGXHTableDetail::OnSwapTwoRows)
    ON_BN_CLICKED(IDC_XHT_CLEAR_CHECKS, &CDLGXHTableDetail::OnClearChecks)
    ON_BN_CLICKED(IDC_XHT_APPEND, &CDLGXHTableDetail::OnAppendRow)
    ON_BN_CLICKED(IDC_XHT_RENUMBER, &CDLGXHTableDetail::OnRenumber)
    ON_BN_CLICKED(IDC_XHT_SORT, &CDLGXHTableDetail::OnSortByNumber)
    ON_BN_CLICKED(IDC_XHT_CHANGE_NUMBER, &CDLGXHTableDetail::OnChangeNumber)
    ON_BN_CLICKED(IDC_XHT_CREATE_BALLOON, &CDLGXHTableDetail::OnCreateBalloon)
    ON_COMMAND(ID_XHT_DELETE_ROW, &CDLGXHTableDetail::OnDeleteCurrentRow)
    ON_COMMAND(ID_XHT_ROW_UP, &CDLGXHTableDetail::OnMoveRowUp)
    ON_COMMAND(ID_XHT_ROW_DOWN, &CDLGXHTableDetail::OnMoveRowDown)
    ON_COMMAND(ID_XHT_INSERT_ROWS, &CDLGXHTableDetail::OnInsertRows)
    ON_COMMAND(ID_XHT_INSERT_EMPTY, &CDLGXHTableDetail::OnInsertEmptyRow)
    ON_COMMAND(ID_XHT_APPEND_EMPTY, &CDLGXHTableDetail::OnAppendEmptyRow)
    ON_COMMAND(ID_XHT_CHANGE_ROW_NUMBER, &CDLGXHTableDetail::OnChangeRowNumber)
    ON_COMMAND(ID_XHT_CHANGE_EMPTY_NUMBER, &CDLGXHTableDetail::OnChangeEmptyRowNumber)
    // Row content tools.
    ON_COMMAND(ID_XHT_COPY_ROW, &CDLGXHTableDetail::OnCopyRow)
    ON_COMMAND(ID_XHT_PASTE_ROW, &CDLGXHTableDetail::OnPasteRow)
    ON_COMMAND(ID_XHT_PHRASE_ROW, &CDLGXHTableDetail::OnRowFromPhrases)
    ON_BN_CLICKED(IDC_XHT_FIND, &CDLGXHTableDetail::OnFindReplace)
    ON_BN_CLICKED(IDC_XHT_LOOK, &CDLGXHTableDetail::OnViewDrawing)
    // Weights and standard parts.
    ON_BN_CLICKED(IDC_XHT_STANDARD_PARTS, &CDLGXHTableDetail::OnPickStandardParts)
    ON_BN_CLICKED(IDC_XHT_WEIGHT, &CDLGXHTableDetail::OnComputeUnitWeight)
    ON_BN_CLICKED(IDC_XHT_SUM_WEIGHT, &CDLGXHTableDetail::OnSumTotalWeight)
    ON_COMMAND(ID_XHT_STANDARD_PART, &CDLGXHTableDetail::OnExtractStandardPart)
    ON_COMMAND(ID_XHT_SUM_ABOVE, &CDLGXHTableDetail::OnSumColumn)
    ON_COMMAND(ID_XHT_SECTION, &CDLGXHTableDetail::OnSelectSection)
    // Drawn tables and the segmented layout.
    ON_BN_CLICKED(IDC_XHT_READ_TABLE, &CDLGXHTableDetail::OnExtractTable)
    ON_BN_CLICKED(IDC_XHT_SEGMENTS, &CDLGXHTableDetail::OnSegmentLayout)
    // Files.
    ON_BN_CLICKED(IDC_XHT_EXPORT, &CDLGXHTableDetail::OnExport)
    ON_BN_CLICKED(IDC_XHT_IMPORT, &CDLGXHTableDetail::OnImport)
    ON_COMMAND(ID_XHT_TITLE_BLOCK, &CDLGXHTableDetail::OnTakeRowFromDrawing)
END_MESSAGE_MAP()

CDLGXHTableDetail::CDLGXHTableDetail(CWnd* parent) : CDialog(IDD_DLG_XH_TABLE_DETAIL, parent) { Construct(); }

CDLGXHTableDetail::CDLGXHTableDetail(UINT templateId, CWnd* parent) : CDialog(templateId, parent) { Construct(); }

void CDLGXHTableDetail::Construct() {
    RegisterMenu();
    m_smallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    for (int i = 0; i < 25; ++i) SetUpImageButton(m_buttons[i], kToolButtons[i].icon);
    SetUpImageButton(m_exitButton, IDI_PARTLIST_CANCEL_RING);
    clrNormal = GetSysColor(COLOR_WINDOWTEXT);
    iCaptionHeight = GetSystemMetrics(SM_CYCAPTION);
}

CDLGXHTableDetail::~CDLGXHTableDetail() {
    delete m_pGrid;
    delete m_tooltip;
    if (m_smallIcon) DestroyIcon(m_smallIcon);
}

void CDLGXHTableDetail::SetClassList(const CStringArray& classes) { classList.Copy(classes); }

void CDLGXHTableDetail::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    for (int i = 0; i < 25; ++i)
        if (GetDlgItem(static_cast<int>(kToolButtons[i].id))) DDX_Control(dx, static_cast<int>(kToolButtons[i].id), m_buttons[i]);
    DDX_Control(dx, IDCANCEL, m_exitButton);
    if (IsCommon()) return;
    DDX_Control(dx, IDC_XHT_CLASS, m_classCombo);
    DDX_Check(dx, IDC_XHT_UNION, iUnionClasses);
    DDX_Check(dx, IDC_XHT_AUTO_WEIGHT, iAutoWeight);
    DDX_Check(dx, IDC_XHT_BORDER_WEIGHT, iWriteBorderWeight);
    DDX_Text(dx, IDC_XHT_TOTAL, sTotalWeight);
}

BOOL CDLGXHTableDetail::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_smallIcon, FALSE);
    if (sCaption.IsEmpty()) GetWindowText(sCaption);
    else SetWindowText(sCaption);
    for (UINT id : kHiddenControls)
        if (CWnd* control = GetDlgItem(static_cast<int>(id))) control->ShowWindow(SW_HIDE);

    CWnd* place = GetDlgItem(IDC_XHT_GRID_PLACE);
    CRect rect;
    place->GetWindowRect(&rect);
    ScreenToClient(&rect);
    m_pGrid = new CGridCtrl;
    m_pGrid->Create(rect, this, IDC_XHT_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    SetGridOptionAndRefresh(m_pGrid, 0);
    m_pGrid->SetFont(GetFont());
    m_pGrid->SetRowResize(FALSE);
    m_pGrid->SetColumnResize(TRUE);
    m_pGrid->SetFixedColumnCount(1);
    m_pGrid->SetFixedRowCount(1);
    if (m_pGrid->GetColumnCount() > 0) m_pGrid->SetColumnWidth(0, 40);
    if (m_pGrid->GetRowCount() > 0) m_pGrid->SetRowHeight(0, iCaptionHeight);
    m_pGrid->EnableSelection(FALSE);
    place->DestroyWindow();
    m_pGrid->SetRedraw(TRUE);

    m_checkImages.Create(16, 16, ILC_COLOR16 | ILC_MASK, 2, 0);
    m_checkImages.Add(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(272)));
    m_checkImages.Add(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(271)));
    m_pGrid->SetImageList(&m_checkImages);
    SetupToolTips();

    sIniFile = GetUserDataFolderPart() + L"\\ZRVKavel.ini";
    int columns = 0;
    if (ReadProfileInt(sIniFile, WidthSection(), L"Columns", columns) == 0) {
        for (int i = 0; i < columns; ++i) {
            CString key, value;
            key.Format(L"ColWidth%d", i);
            if (ReadProfileString(sIniFile, WidthSection(), key, value) != 0) break;
            int width = 0;
            ReadProfileInt(sIniFile, WidthSection(), key, width);
            colWidths.Add(static_cast<UINT>(std::max(width, 0)));
        }
    }
    if (IsCommon()) {
        sClassName = kStandardName;
        sTableName = FindTableName();
        SetupColumns();
        FillGrid();
        if (HasBalloonNumbers()) SortByNumber();
        RestoreGeometry();
        m_ready = true;
        UpdateData(FALSE);
        return TRUE;
    }
    int value = 0;
    if (ReadProfileInt(sIniFile, L"DoRevTableSet", L"AutoWeight", value) == 0 && value == 0) iAutoWeight = 0;
    value = 1;
    if (ReadProfileInt(sIniFile, L"DoRevTableSet", L"WriteBorderWeight", value) == 0 && value == 0)
        iWriteBorderWeight = 0;

    for (INT_PTR i = 0; i < classList.GetSize(); ++i) m_classCombo.AddString(classList[i]);
    GetDlgItem(IDC_XHT_UNION)->ShowWindow(SW_HIDE);
    iUnionClasses = 0;
    if (m_classCombo.GetCount() > 0) {
        m_classCombo.SetCurSel(0);
        OnSelchangeClass();
    }
    if (m_classCombo.GetCount() > 1) GetDlgItem(IDC_XHT_UNION)->ShowWindow(SW_SHOW);
    RestoreGeometry();
    m_ready = true;
    if (m_classCombo.GetCount() > 1) {
        int unite = 0;
        if (ReadProfileInt(sIniFile, L"ClassTableUnion", L"Union", unite) == 0 && unite == 1) iUnionClasses = 1;
    }
    UpdateData(FALSE);
    SetupToolTips();
    return TRUE;
}

void CDLGXHTableDetail::SetupToolTips() {
    delete m_tooltip;
    m_tooltip = new CToolTipCtrl;
    m_tooltip->Create(this);
    const bool common = IsCommon();
    const UINT* ids = common ? kCommonTips : kEditorTips;
    const size_t count = common ? std::size(kCommonTips) : std::size(kEditorTips);
    for (size_t i = 0; i < count; ++i) {
        CWnd* button = GetDlgItem(static_cast<int>(ids[i]));
        const wchar_t* tip = TipOf(ids[i], common);
        if (button && tip) m_tooltip->AddTool(button, tip);
    }
}

BOOL CDLGXHTableDetail::PreTranslateMessage(MSG* message) {
    if (m_tooltip) m_tooltip->RelayEvent(message);
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && m_pGrid &&
        message->hwnd == m_pGrid->m_hWnd) {
        CCellID focus = m_pGrid->GetFocusCell();
        const int rows = m_pGrid->GetRowCount(), columns = m_pGrid->GetColumnCount();
        if (focus.IsValid() && focus.row >= 1) {
            if (focus.col < columns - 1) ++focus.col;
            else if (focus.row < rows - 1) focus = CCellID(focus.row + 1, 2);
            m_pGrid->SetFocusCell(focus);
            m_pGrid->EditCell(focus.row, focus.col);
        }
        return TRUE;
    }
    return CDialog::PreTranslateMessage(message);
}

// ---- geometry

void CDLGXHTableDetail::RestoreGeometry() {
    RestoreWindowPos(this, WindowSection(), WindowFile());
    CRect window;
    GetWindowRect(&window);
    const CRect view = ViewRect();
    CRect placed(std::max(window.left, view.left), std::max(window.top, view.top), window.right, window.bottom);
    double width = 0, height = 0;
    if (ReadProfileDouble(WindowFile(), WindowSection(), L"WIDTH", width) == 0 &&
        ReadProfileDouble(WindowFile(), WindowSection(), L"HEIGHT", height) == 0) {
        placed.right = window.left + static_cast<int>(width);
        placed.bottom = window.top + static_cast<int>(height);
    }
    placed.right = std::min(placed.right, view.right);
    placed.bottom = std::min(placed.bottom, view.bottom);
    MoveWindow(&placed);
}

void CDLGXHTableDetail::KeepInView() {
    CRect window;
    GetWindowRect(&window);
    const CRect view = ViewRect();
    CRect pulled(std::max(window.left, view.left), std::max(window.top, view.top), std::min(window.right, view.right),
                 std::min(window.bottom, view.bottom));
    if (pulled != window) MoveWindow(&pulled);
}

void CDLGXHTableDetail::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    if (GetDlgItem(IDCANCEL) == nullptr || type == SIZE_MINIMIZED) return;
    if (type == SIZE_MAXIMIZED) {
        ShowWindow(SW_SHOWNORMAL);
        const CRect view = ViewRect();
        MoveWindow(&view);
    } else if (m_ready) {
        KeepInView();
    }
    if (m_pGrid == nullptr) return;
    CRect client, grid;
    GetClientRect(&client);
    m_pGrid->GetWindowRect(&grid);
    ScreenToClient(&grid);
    m_pGrid->MoveWindow(grid.left, grid.top, client.Width() - 2 * grid.left, client.Height() - grid.top - grid.left);
}

void CDLGXHTableDetail::SaveGeometry() {
    if (m_pGrid && m_pGrid->GetColumnCount() > 0) {
        WriteProfileInt(sIniFile, WidthSection(), L"Columns", m_pGrid->GetColumnCount() - 1);
        for (int c = 0; c < m_pGrid->GetColumnCount(); ++c) {
            if (c == 1) continue;
            CString key;
            key.Format(L"ColWidth%d", c == 0 ? 0 : c - 1);
            WriteProfileInt(sIniFile, WidthSection(), key, m_pGrid->GetColumnWidth(c));
        }
    }
    SaveWindowPos(this, WindowSection(), WindowFile());
    CRect window;
    GetWindowRect(&window);
    WriteProfileInt(WindowFile(), WindowSection(), L"WIDTH", window.Width());
    WriteProfileInt(WindowFile(), WindowSection(), L"HEIGHT", window.Height());
}

void CDLGXHTableDetail::OnDestroy() {
    CDialog::OnDestroy();
    if (!sIniFile.IsEmpty()) SaveGeometry();
    delete m_pGrid;
    m_pGrid = nullptr;
    delete m_tooltip;
    m_tooltip = nullptr;
}

// ---- lines

bool CDLGXHTableDetail::IsChecked(int row) const { return m_pGrid->GetItemImage(row, 1) == 1; }

void CDLGXHTableDetail::SetCheck(int row, bool checked) { m_pGrid->SetItemImage(row, 1, checked ? 1 : 0); }

COLORREF CDLGXHTableDetail::LineColour(int row, int column) const { return m_pGrid->GetItemFgColour(row, column); }

void CDLGXHTableDetail::SetLineColour(int row, COLORREF colour) {
    for (int c = 0; c < m_pGrid->GetColumnCount(); ++c) m_pGrid->SetItemFgColour(row, c, colour);
}

bool CDLGXHTableDetail::HasBalloonNumbers() const {
    for (int r = 1; r < m_pGrid->GetRowCount(); ++r)
        if (!m_pGrid->GetItemText(r, 0).IsEmpty() && LineColour(r) != clrNoBalloon) return true;
    return false;
}

int CDLGXHTableDetail::Ask(const wchar_t* text, const wchar_t* title, UINT flags) {
    return MessageBox(text, title, flags);
}

// ---- grid notifications

void CDLGXHTableDetail::OnGridRClick(NMHDR*, LRESULT* result) {
    *result = 0;
    const CCellID focus = m_pGrid->GetFocusCell();
    if (focus.row < 1 || focus.row >= m_pGrid->GetRowCount()) return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_XH_TABLE_MENU)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr) return;
    popup->EnableMenuItem(ID_XHT_PASTE_ROW, MF_BYCOMMAND | (sCopiedRow.IsEmpty() ? MF_GRAYED : MF_ENABLED));
    if (HasBalloonNumbers()) {
        popup->RemoveMenu(ID_XHT_INSERT_ROWS, MF_BYCOMMAND);
        popup->RemoveMenu(ID_XHT_CHANGE_ROW_NUMBER, MF_BYCOMMAND);
    }
    if (IsCommon()) {
        // Also the three lines the general dialog has no operation for.
        for (UINT id : {ID_XHT_STANDARD_PART, ID_XHT_SUM_ABOVE, ID_XHT_TITLE_BLOCK, ID_XHT_SECTION, ID_XHT_ERP,
                        ID_XHT_APPEND_EMPTY, ID_XHT_CHANGE_EMPTY_NUMBER, ID_XHT_PHRASE_ROW})
            popup->RemoveMenu(id, MF_BYCOMMAND);
    } else if (LineColour(focus.row) != clrNoBalloon) {
        popup->RemoveMenu(ID_XHT_CHANGE_EMPTY_NUMBER, MF_BYCOMMAND);
    }
    POINT cursor;
    GetCursorPos(&cursor);
    const UINT chosen = static_cast<UINT>(
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, cursor.x, cursor.y, this));
    if (chosen == ID_XHT_ERP && !IsCommon()) MessageBox(L"定制功能。", sCaption, MB_OK);
    else if (chosen != 0) SendMessage(WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
}

void CDLGXHTableDetail::OnGridBeginEdit(NMHDR*, LRESULT* result) {
    iModified = 1;
    *result = 0;
}

void CDLGXHTableDetail::OnGridEndEdit(NMHDR*, LRESULT* result) {
    *result = 0;
    if (IsCommon()) {
        iModified = 1;
        return;
    }
    if (iColShuLiang <= 0 || iColDanZhong <= 0 || iColZongZhong <= 0) return;
    CString format = L"%.8f";
    int decimals = -1;
    if (ReadProfileInt(sIniFile, L"DimDoRev", L"CalWeightBit", decimals) == 0 && decimals >= 0)
        format.Format(L"%%.%df", decimals);
    const CCellID focus = m_pGrid->GetFocusCell();
    if (focus.row >= 1 && focus.row < m_pGrid->GetRowCount() &&
        (focus.col == iColShuLiang || focus.col == iColDanZhong || focus.col == iColZongZhong)) {
        const CString unit = m_pGrid->GetItemText(focus.row, iColDanZhong);
        const CString quantity = m_pGrid->GetItemText(focus.row, iColShuLiang);
        CString total;
        if (!iAutoWeight) {
            total = m_pGrid->GetItemText(focus.row, iColZongZhong);
            total.Trim();
        }
        ads_real u = 0, q = 0;
        if (acdbDisToF(unit.GetString(), 2, &u) == RTNORM && acdbDisToF(quantity.GetString(), 2, &q) == RTNORM &&
            total.IsEmpty()) {
            CString product;
            product.Format(L"%.10f", u * q);
            double value = 0;
            TextToDouble(product, value);
            CString text;
            text.Format(format, value);
            m_pGrid->SetItemText(focus.row, iColZongZhong, TrimNumberText(text));
        }
    }
    UpdateTotalWeight();
    iModified = 1;
    m_pGrid->Invalidate();
}

void CDLGXHTableDetail::OnGridEditDblClick(NMHDR*, LRESULT* result) {
    *result = 0;
    const CCellID focus = m_pGrid->GetFocusCell();
    if (focus.col <= 1 || focus.row < 1 || focus.row >= m_pGrid->GetRowCount()) return;
    auto* editor = dynamic_cast<CEdit*>(m_pGrid->GetInPlaceEditor());
    CString text;
    int caret = -1, end = -1;
    if (editor) {
        editor->GetWindowText(text);
        editor->GetSel(caret, end);
    } else {
        text = m_pGrid->GetItemText(focus.row, focus.col);
    }
    CString phrase = text;
    if (ChoosePhrase(this, phrase) != 5100 || phrase.IsEmpty()) return;
    if (caret < 0 || caret > text.GetLength()) text += phrase;
    else text.Insert(caret, phrase);
    // The library took the focus, which ends the cell's editor (it goes with its window):
    // the text goes into the cell, and into the editor only where one is still open.
    if (CWnd* open = m_pGrid->GetInPlaceEditor()) open->SetWindowText(text);
    m_pGrid->SetItemText(focus.row, focus.col, text);
    m_pGrid->Invalidate();
}

void CDLGXHTableDetail::OnGridSelChanged(NMHDR*, LRESULT* result) {
    *result = 0;
    const CCellID focus = m_pGrid->GetFocusCell();
    if (focus.col != 1 || focus.row < 1 || focus.row >= m_pGrid->GetRowCount()) return;
    const bool checked = !IsChecked(focus.row);
    SetCheck(focus.row, checked);
    if (checked && (GetKeyState(VK_SHIFT) & 0x8000)) {
        int first = 0;
        for (int r = 1; r < focus.row && first == 0; ++r)
            if (IsChecked(r)) first = r;
        for (int r = first + 1; first > 0 && r < focus.row; ++r) SetCheck(r, true);
    }
    m_pGrid->Invalidate();
}

// ---- generation buttons and the ways out

void CDLGXHTableDetail::OnGenerateTable() {
    iResultMode = 0;
    GenerateTable(1);
}

void CDLGXHTableDetail::OnLayOutInDrawing() {
    iResultMode = 1;
    GenerateTable(1);
}

void CDLGXHTableDetail::OnGenerateOutside() {
    iResultMode = 2;
    GenerateTable(1);
}

// The question about unsaved edits also offers Cancel: Esc keeps the dialog open.
void CDLGXHTableDetail::OnCancel() {
    if (iModified) {
        const int answer = Ask(L"明细表内容已经修改,是否更新?", L"序号明细表", MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDYES) {
            iModified = 0;
            iResultMode = 0;
            GenerateTable(1);
            return;
        }
        if (answer != IDNO) return;
        iModified = 0;
    }
    CDialog::OnCancel();
}

void CDLGXHTableDetail::OnClose() {
    if (IsCommon()) {
        OnCancel();
        return;
    }
    if (iModified) {
        const int answer = Ask(L"明细表内容已经修改,是否更新?", L"序号明细表", MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer != IDYES && answer != IDNO) return;
        iModified = 0;
        if (answer == IDYES) {
            GenerateTable(1);
            return;
        }
    }
    OnCancel();
}
