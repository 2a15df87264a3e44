// The worm-gear table dialog: template, start, inputs, calculation, parameter grid,
// report, settings, the activation save, OK; and the command that runs it and draws the
// table.
#include "cogsheet/tables/worm_table_dialog.h"

#include <algorithm>

#include "ads/resbuf.h"
#include "cogsheet/controls/set_param_dialog.h"
#include "cogsheet/controls/show_jpg_dialog.h"
#include "cogsheet/controls/show_max_dialog.h"
#include "cogsheet/frame/cogsheet_folders.h"
#include "cogsheet/frame/cogsheet_module.h"
#include "cogsheet/tables/worm_table_drawing.h"
#include "cogsheet/tables/worm_table_state.h"
#include "cogsheet/frame/number_helpers.h"
#include "ed/host_windows.h"
#include "ed/progress_meter.h"
#include "mfc/cdc.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

using K = DialogControlKind;
// The module and worm diameter boxes accept typed text, so their lists are suggestions and not
// limits. The type box uses CBS_DROPDOWNLIST instead, because its position in the list is the
// value that is used.
constexpr DWORD kEditCombo = CBS_DROPDOWN | WS_VSCROLL;

// Positions and sizes are in dialog units. Labels and group boxes that the code does not look up
// have the id -1. IDC_WM_GRID_FRAME marks the place where SetupParamGrid creates the grid, and
// IDC_WM_REPORT_EDIT lies over the other controls, so OnInitDialog hides it until a report is
// asked for. The BS_OWNERDRAW buttons are the ones that get an image from SetUpImageButton.
const DialogTemplate kWormDialog = {
    L"普通圆柱蜗杆蜗轮(GB/T 10085-1988)-腹板式", 500, 316, L"宋体", 9, 0,
    {
        {-1, K::GroupBox, L"基本参数", 7, 4, 200, 176},
        {-1, K::LText, L"传动类别:", 14, 18, 60, 10},
        {IDC_WM_TYPE, K::ComboBox, L"", 80, 16, 120, 100, CBS_DROPDOWNLIST | WS_VSCROLL},
        {-1, K::LText, L"模数:", 14, 36, 60, 10},
        {IDC_WM_MODULE, K::ComboBox, L"", 80, 34, 60, 150, kEditCombo},
        {-1, K::LText, L"蜗杆分度圆直径:", 14, 54, 66, 10},
        {IDC_WM_D1, K::ComboBox, L"", 80, 52, 60, 150, kEditCombo},
        {-1, K::LText, L"蜗杆头数:", 14, 72, 60, 10},
        {IDC_WM_Z1, K::Edit, L"", 80, 70, 60, 13, ES_AUTOHSCROLL | ES_NUMBER},
        {-1, K::LText, L"蜗轮齿数:", 14, 90, 60, 10},
        {IDC_WM_Z2, K::Edit, L"", 80, 88, 60, 13, ES_AUTOHSCROLL | ES_NUMBER},
        {-1, K::LText, L"蜗轮变位系数:", 14, 108, 60, 10},
        {IDC_WM_X2, K::Edit, L"", 80, 106, 60, 13, ES_AUTOHSCROLL},
        {-1, K::LText, L"齿顶高系数:", 14, 126, 60, 10},
        {IDC_WM_HA, K::Edit, L"", 80, 124, 60, 13, ES_AUTOHSCROLL},
        {-1, K::LText, L"顶隙系数:", 14, 144, 60, 10},
        {IDC_WM_C, K::Edit, L"", 80, 142, 60, 13, ES_AUTOHSCROLL},
        {-1, K::LText, L"蜗轮齿宽:", 14, 162, 60, 10},
        {IDC_WM_B, K::Edit, L"", 80, 160, 60, 13, ES_AUTOHSCROLL},
        {-1, K::LText, L"小数位:", 148, 72, 30, 10},
        {IDC_WM_DECIMALS, K::Edit, L"", 148, 86, 40, 13, ES_AUTOHSCROLL | ES_NUMBER},
        {IDC_WM_DECIMALS_SPIN, K::Spin, L"", 188, 86, 10, 13},
        {IDC_WM_PICTURE, K::Picture, L"", 7, 186, 200, 100, SS_BLACKFRAME | SS_NOTIFY},
        {IDC_WM_CALC, K::PushButton, L"计算", 7, 294, 60, 16, BS_OWNERDRAW},
        {IDC_WM_REPORT, K::PushButton, L"计算报告", 72, 294, 60, 16, BS_OWNERDRAW},
        {IDC_WM_SETTINGS, K::PushButton, L"参数设置", 137, 294, 60, 16, BS_OWNERDRAW},
        {-1, K::GroupBox, L"全部参数", 214, 4, 280, 150},
        {IDC_WM_RESULTS, K::ListView, L"", 218, 16, 272, 134, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL},
        {IDC_WM_GRID_FRAME, K::GroupBox, L"标注参数", 214, 158, 280, 128},
        {IDC_WM_ROW_SPIN, K::Spin, L"", 480, 158, 10, 12},
        {IDC_WM_CLEAR, K::PushButton, L"清空参数", 214, 294, 60, 16},
        {IDOK, K::PushButton, L"确定", 364, 294, 60, 16, BS_OWNERDRAW},
        {IDCANCEL, K::PushButton, L"取消", 434, 294, 60, 16, BS_OWNERDRAW},
        {IDC_WM_REPORT_EDIT, K::Edit, L"", 7, 4, 486, 282,
         ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL | WS_BORDER},
    }};
// The constructor passes just the id IDD_DLG_WORM, so the template has to be registered under it
// beforehand. This happens during static initialization, after kWormDialog, which stands earlier
// in the same source file.
DialogTemplateRegistration registerWormDialog(IDD_DLG_WORM, kWormDialog);

constexpr unsigned kIconOk = 211, kIconCancel = 212, kIconCalc = 217, kIconSettings = 220, kIconReport = 216;
constexpr UINT_PTR kSaveTimer = 1;
// An activation message leads to a save this many milliseconds later, outside the handling of that
// message.
constexpr UINT kSaveDelayMs = 100;

const wchar_t* const kModules[] = {L"1",  L"1.25", L"1.5", L"1.6", L"2",  L"2.5",  L"3",  L"3.15", L"3.5",
                                   L"4",  L"4.5",  L"5",   L"5.5", L"6",  L"6.3",  L"7",  L"8",    L"10",
                                   L"12", L"12.5", L"14",  L"16",  L"20", L"25",   L"31.5", L"40"};
const wchar_t* const kWormDiameters[] = {
    L"4",   L"4.5", L"5",   L"5.6", L"6",   L"6.3", L"7.1", L"7.5", L"8",   L"8.5", L"9",   L"10",  L"11.2",
    L"12.5", L"14", L"15",  L"16",  L"18",  L"20",  L"22.4", L"25", L"28",  L"30",  L"31.5", L"35.5", L"38",
    L"40",  L"45",  L"48",  L"50",  L"53",  L"56",  L"60",  L"63",  L"67",  L"71",  L"75",  L"80",  L"85",
    L"90",  L"95",  L"100", L"106", L"112", L"118", L"125", L"132", L"140", L"144", L"160", L"170", L"180",
    L"190", L"200", L"224", L"250", L"280", L"300", L"315", L"355", L"400"};

}  // namespace

// Changed inputs do not recalculate: OnInputChanged blanks the shown values, and the calculate
// button fills them again. A double-click carries a result row into the parameter grid, whose rows
// become the table's content on OK. The grid's own id IDC_WM_GRID is not in the template, since
// SetupParamGrid creates that window at run time. Typing in the decimals box has no entry here, so
// shown values keep their old rounding until the next calculation.
BEGIN_MESSAGE_MAP(CDlgWorm, CDialog)
    ON_BN_CLICKED(IDC_WM_CALC, &CDlgWorm::OnBnClickedCalc)
    ON_NOTIFY(NM_RCLICK, IDC_WM_GRID, &CDlgWorm::OnRclickParamGrid)
    ON_NOTIFY(UDN_DELTAPOS, IDC_WM_DECIMALS_SPIN, &CDlgWorm::OnDeltaposDecimals)
    ON_CBN_SELCHANGE(IDC_WM_MODULE, &CDlgWorm::OnInputChanged)
    ON_CBN_SELCHANGE(IDC_WM_D1, &CDlgWorm::OnInputChanged)
    ON_EN_CHANGE(IDC_WM_B, &CDlgWorm::OnInputChanged)
    ON_EN_CHANGE(IDC_WM_X2, &CDlgWorm::OnInputChanged)
    ON_EN_CHANGE(IDC_WM_HA, &CDlgWorm::OnInputChanged)
    ON_EN_CHANGE(IDC_WM_C, &CDlgWorm::OnInputChanged)
    ON_EN_CHANGE(IDC_WM_Z1, &CDlgWorm::OnInputChanged)
    ON_EN_CHANGE(IDC_WM_Z2, &CDlgWorm::OnInputChanged)
    ON_CBN_CLOSEUP(IDC_WM_TYPE, &CDlgWorm::OnInputChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_WM_RESULTS, &CDlgWorm::OnDblclkResultList)
    ON_NOTIFY(NM_RCLICK, IDC_WM_RESULTS, &CDlgWorm::OnRclickResultList)
    ON_WM_DESTROY()
    ON_WM_ACTIVATE()
    ON_WM_TIMER()
    ON_BN_CLICKED(IDC_WM_SETTINGS, &CDlgWorm::OnBnClickedSettings)
    ON_NOTIFY(UDN_DELTAPOS, IDC_WM_ROW_SPIN, &CDlgWorm::OnDeltaposMoveRow)
    ON_BN_CLICKED(IDC_WM_REPORT, &CDlgWorm::OnBnClickedReport)
    ON_WM_CLOSE()
    ON_BN_CLICKED(IDC_WM_CLEAR, &CDlgWorm::OnBnClickedClear)
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDlgWorm::OnKeepFocus)
END_MESSAGE_MAP()

CDlgWorm::CDlgWorm(CWnd* parent) : CDialog(IDD_DLG_WORM, parent) {}

// The grid is owned through a raw pointer. OnDestroy frees it and sets the pointer to null, after
// which this delete does nothing; it matters when the object ends without that message.
CDlgWorm::~CDlgWorm() { delete m_pParamGrid; }

// The first exchange, run by CDialog::OnInitDialog, attaches the control members; later ones move
// values between controls and members. The drive type is missing among the values, as Inputs reads
// it from its combo box. Text that is no number makes UpdateData(TRUE) return FALSE after a
// message, which is why the callers that save or calculate test its result.
void CDlgWorm::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_WM_CALC, m_btnCalc);
    DDX_Control(dx, IDC_WM_SETTINGS, m_btnSettings);
    DDX_Control(dx, IDC_WM_REPORT, m_btnReport);
    DDX_Control(dx, IDC_WM_TYPE, m_comboType);
    DDX_Control(dx, IDC_WM_MODULE, m_comboMs);
    DDX_Control(dx, IDC_WM_D1, m_comboD1);
    DDX_Control(dx, IDC_WM_X2, m_editX2);
    DDX_Control(dx, IDC_WM_HA, m_editHa);
    DDX_Control(dx, IDC_WM_C, m_editC);
    DDX_Control(dx, IDC_WM_B, m_editB);
    DDX_Control(dx, IDC_WM_RESULTS, m_listResult);
    DDX_Control(dx, IDC_WM_PICTURE, m_picture);
    DDX_Control(dx, IDC_WM_REPORT_EDIT, m_editReport);
    DDX_CBString(dx, IDC_WM_MODULE, m_strMs);
    DDX_CBString(dx, IDC_WM_D1, m_strD1);
    DDX_Text(dx, IDC_WM_B, m_dB);
    DDX_Text(dx, IDC_WM_X2, m_dX2);
    DDX_Text(dx, IDC_WM_HA, m_dHa);
    DDX_Text(dx, IDC_WM_C, m_dC);
    DDX_Text(dx, IDC_WM_DECIMALS, m_nXsw);
    DDX_Text(dx, IDC_WM_Z1, m_nZ1);
    DDX_Text(dx, IDC_WM_Z2, m_nZ2);
}

// The order matters: the base call attaches the controls, LoadSettings fills them, Calculate reads
// them back, and SetupParamGrid must have created the grid before the stored rows go into it.
BOOL CDlgWorm::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_COGSHEET_SMALL)), FALSE);
    SetUpImageButton(m_btnOK, kIconOk);
    SetUpImageButton(m_btnCancel, kIconCancel);
    SetUpImageButton(m_btnCalc, kIconCalc);
    SetUpImageButton(m_btnSettings, kIconSettings);
    SetUpImageButton(m_btnReport, kIconReport);
    const wchar_t* columns[] = {L"名称", L"代号", L"计算结果", L"单位"};
    const int widths[] = {130, 40, 60, 40};
    for (int c = 0; c < 4; ++c) m_listResult.InsertColumn(c, columns[c], LVCFMT_LEFT, widths[c]);
    m_listResult.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_FLATSB);
    // The list ends at the first empty name, so a type added to GetWormTypeName appears here by
    // itself. The box must stay unsorted, because the list position is the driveType handed to the
    // calculation.
    for (int type = 0; !GetWormTypeName(type).IsEmpty(); ++type) m_comboType.AddString(GetWormTypeName(type));
    for (const wchar_t* item : kModules) m_comboMs.AddString(item);
    for (const wchar_t* item : kWormDiameters) m_comboD1.AddString(item);

    const CString moduleFolder = GetModuleFolder();
    const DialogStartSettings start = ReadDialogStartSettings(moduleFolder, L"cogsheet_Worm");
    SetDlgItemText(IDOK, start.okCaption);
    SetDlgItemText(IDCANCEL, start.cancelCaption);
    m_strBasePath = start.basePath;
    m_strCfgFile = GetTableSettingsFile();
    m_picture.LoadPicture(start.dataFolder + L"\\Worm1.jpg");
    m_picture.SetToolTipText(L"双击放大显示");
    m_editReport.ShowWindow(SW_HIDE);

    LoadSettings();
    Calculate();
    FillResultList();
    SetupParamGrid();
    for (const CString& text : g_arrWormRows) {
        CStringArray parts;
        SplitByComma(text, parts);
        const int row = m_pParamGrid->InsertRow(L"");
        // Column 0 is left for the row number, so part 0 goes into column 1: "蜗轮齿数,Z2,40" fills
        // columns 1 to 3. A text with fewer parts leaves the remaining cells empty, and further
        // parts are dropped.
        for (int part = 0; part < 3 && part < parts.GetSize(); ++part) m_pParamGrid->SetItemText(row, part + 1, parts[part]);
        StyleRow(row);
    }
    RenumberRows();

    m_toolTip.Create(this);
    m_toolTip.Activate(TRUE);
    m_toolTip.SetMaxTipWidth(200);
    m_toolTip.AddTool(&m_listResult, L"鼠标右键单击放大显示数据\n左键双击进行标注参数选择");
    m_toolTip.AddTool(m_pParamGrid, L"左键双击进行参数修改\n右键单击删除选中记录");
    m_toolTip.AddTool(GetDlgItem(IDC_WM_ROW_SPIN), L"单击向上按钮上移选中记录\n单击向下按钮下移选中记录");
    m_toolTip.AddTool(&m_editReport, L"鼠标左键双击返回");
    // Set last, so that change messages raised while the controls are being filled do not make
    // OnInputChanged blank the results.
    m_ready = true;
    return TRUE;
}

// The tooltip learns of mouse movement from messages relayed before they are dispatched. Messages
// can pass through here before OnInitDialog has created it, hence the window test.
BOOL CDlgWorm::PreTranslateMessage(MSG* msg) {
    if (m_toolTip.m_hWnd) m_toolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CDlgWorm::LoadSettings() {
    WormInputs in;
    LoadWormSettings(m_strCfgFile, in);
    m_nDriveType = in.driveType;
    m_strMs = in.m, m_strD1 = in.d1, m_nZ1 = in.z1, m_nZ2 = in.z2;
    m_dX2 = in.x2, m_dHa = in.haStar, m_dC = in.cStar, m_dB = in.b, m_nXsw = in.decimals;
    // The type has no entry in DoDataExchange, so it is set here directly; the other values reach
    // their controls through UpdateData(FALSE).
    m_comboType.SetCurSel(m_nDriveType);
    UpdateData(FALSE);
}

// Takes the type from the live combo box but the other values from the members, which are as old
// as the last exchange. Callers therefore run UpdateData(TRUE) first, as SaveSettings and
// Calculate do.
WormInputs CDlgWorm::Inputs() {
    WormInputs in;
    in.driveType = m_comboType.GetCurSel();
    in.m = m_strMs, in.d1 = m_strD1, in.z1 = m_nZ1, in.z2 = m_nZ2;
    in.x2 = m_dX2, in.haStar = m_dHa, in.cStar = m_dC, in.b = m_dB, in.decimals = m_nXsw;
    return in;
}

// Writes the inputs together with the current grid rows, whether or not the dialog later ends with
// OK. If an input cannot be read, nothing is written and the stored settings stay as they were.
void CDlgWorm::SaveSettings() {
    if (!UpdateData(TRUE)) return;
    SaveWormSettings(m_strCfgFile, Inputs(), WormRowTexts(GridRows()));
}

// Inputs and results are replaced together, so the pair that FillResultList and the report use
// belongs to one calculation. When the exchange fails both keep their former contents, and a
// caller that goes on shows the last good calculation.
void CDlgWorm::Calculate() {
    if (!UpdateData(TRUE)) return;
    m_inputs = Inputs();
    m_results = CalculateWorm(m_inputs);
}

// m_rows mirrors the list: the enlarged view is built from it, while a double-click reads the
// list's cells. Both are renewed here in the same order.
void CDlgWorm::FillResultList() {
    m_rows = WormResultRows(m_inputs, m_results);
    m_listResult.DeleteAllItems();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const int item = m_listResult.InsertItem(static_cast<int>(i), m_rows[i].name);
        m_listResult.SetItemText(item, 1, m_rows[i].symbol);
        m_listResult.SetItemText(item, 2, m_rows[i].value);
        m_listResult.SetItemText(item, 3, m_rows[i].unit);
    }
}

// Blanks the values in the list and in m_rows, so the enlarged view cannot show results that no
// longer fit the inputs. Names, codes and units stay.
void CDlgWorm::ClearResultValues() {
    for (int i = 0; i < m_listResult.GetItemCount(); ++i) m_listResult.SetItemText(i, 2, L"");
    for (ResultRow& row : m_rows) row.value.Empty();
}

void CDlgWorm::SetupParamGrid() {
    CRect frame;
    GetDlgItem(IDC_WM_GRID_FRAME)->GetWindowRect(&frame);
    // GetWindowRect gives screen coordinates, while a child window is placed in client
    // coordinates; without the conversion the grid would shift with the dialog's position on the
    // screen.
    ScreenToClient(&frame);
    // The margins keep the group box's border visible, with more room at the top for its caption.
    frame.left += 5, frame.top += 12, frame.right -= 5, frame.bottom -= 5;
    m_pParamGrid = new CGridCtrl();
    m_pParamGrid->Create(frame, this, IDC_WM_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    m_pParamGrid->SetFont(GetFont());
    CClientDC dc(this);
    m_nRowHeight = dc.GetTextExtent(L" ").cy;
    const wchar_t* columns[] = {L"编号", L"名称", L"代号", L"结果"};
    const int widths[] = {60, 100, 50, 70};
    m_pParamGrid->SetColumnCount(4);
    m_pParamGrid->SetRowCount(1);
    // Row 0 is the header and column 0 the row number, so data row 0 of the vectors is grid row 1.
    // GridRows, ShowGridRows and the focus handling all depend on this offset of one.
    m_pParamGrid->SetFixedRowCount(1);
    m_pParamGrid->SetFixedColumnCount(1);
    for (int c = 0; c < 4; ++c) {
        m_pParamGrid->SetItemText(0, c, columns[c]);
        m_pParamGrid->SetColumnWidth(c, widths[c]);
        m_pParamGrid->SetItemFormat(0, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    m_pParamGrid->SetRowHeight(0, m_nRowHeight);
    m_pParamGrid->SetEditable(TRUE);
}

void CDlgWorm::StyleRow(int row) {
    for (int c = 0; c < 4; ++c) {
        m_pParamGrid->SetItemFgColour(row, c, GetSysColor(COLOR_WINDOWTEXT));
        // Column 0 keeps the grid's own background and so stands out as the number column.
        if (c > 0) m_pParamGrid->SetItemBkColour(row, c, GetSysColor(COLOR_WINDOW));
        m_pParamGrid->SetItemFormat(row, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    m_pParamGrid->SetRowHeight(row, m_nRowHeight);
}

// Numbers follow from the position alone and are not part of a record, so they are rewritten after
// rows are inserted, deleted or moved. The closing Refresh also redraws the callers' changes.
void CDlgWorm::RenumberRows() {
    for (int r = 1; r < m_pParamGrid->GetRowCount(); ++r) {
        CString number;
        number.Format(L"%d", r);
        m_pParamGrid->SetItemText(r, 0, number);
    }
    m_pParamGrid->Refresh();
}

// Reads the cells themselves, so values edited in the grid are included. The focus is returned as
// a data index: a focus cell in grid row 3 gives 2, while the header or no focus cell gives -1.
// Without a grid the result is empty and the focus -1.
std::vector<WormParamRow> CDlgWorm::GridRows(int* focus) const {
    std::vector<WormParamRow> rows;
    if (focus) *focus = -1;
    if (!m_pParamGrid) return rows;
    for (int r = 1; r < m_pParamGrid->GetRowCount(); ++r)
        rows.push_back({m_pParamGrid->GetItemText(r, 1), m_pParamGrid->GetItemText(r, 2), m_pParamGrid->GetItemText(r, 3)});
    const CCellID cell = m_pParamGrid->GetFocusCell();
    if (focus && cell.row >= 1 && cell.row < m_pParamGrid->GetRowCount()) *focus = cell.row - 1;
    return rows;
}

void CDlgWorm::ShowGridRows(const std::vector<WormParamRow>& rows) {
    // One more than the data rows, for the header: 3 records need 4 grid rows. A shorter vector
    // drops the surplus rows at the end, and a longer one adds rows that StyleRow then has to
    // format.
    m_pParamGrid->SetRowCount(static_cast<int>(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        m_pParamGrid->SetItemText(r, 1, rows[i].name);
        m_pParamGrid->SetItemText(r, 2, rows[i].code);
        m_pParamGrid->SetItemText(r, 3, rows[i].value);
        StyleRow(r);
    }
    RenumberRows();
}

void CDlgWorm::OnInputChanged() {
    // Before OnInitDialog has finished, the messages come from filling the controls and not from
    // the user.
    if (m_ready) ClearResultValues();
}

void CDlgWorm::OnBnClickedCalc() {
    Calculate();
    FillResultList();
}

void CDlgWorm::OnDeltaposDecimals(NMHDR* header, LRESULT* result) {
    *result = 0;
    // Typed values are fetched first, since UpdateData(FALSE) below rewrites the controls from the
    // members and would otherwise undo them.
    if (!UpdateData(TRUE)) return;
    m_nXsw += reinterpret_cast<NMUPDOWN*>(header)->iDelta < 0 ? 1 : -1;
    // The arrows stay within 1 to 6: from 6 a further step up gives 7 and returns to 6, and from 1
    // a step down gives 0 and returns to 1. A number typed beyond the range is pulled in at the
    // next arrow click.
    m_nXsw = std::clamp(m_nXsw, 1, 6);
    UpdateData(FALSE);
}

void CDlgWorm::OnDblclkResultList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int selected = m_listResult.GetNextItem(-1, LVNI_SELECTED);
    if (selected < 0) return;
    // The unit column is left out, because a record consists of name, code and value. After a
    // changed input the value cell is blank, and the record is taken with an empty value.
    const WormParamRow row = {m_listResult.GetItemText(selected, 0), m_listResult.GetItemText(selected, 1),
                              m_listResult.GetItemText(selected, 2)};
    int focus = -1;
    std::vector<WormParamRow> rows = GridRows(&focus);
    // Kept with its column, as GridRows returns just the row, and taken before ShowGridRows
    // rebuilds the cells.
    const CCellID focusCell = m_pParamGrid->GetFocusCell();
    // A duplicate ends here with the grid untouched, since AddWormParamRow worked on a copy of its
    // rows.
    if (AddWormParamRow(rows, focus, row) == WormRowAdd::Duplicate) {
        ::MessageBoxW(m_hWnd, L"此记录已存在", L"提示", MB_OK);
        return;
    }
    ShowGridRows(rows);
    // After a replacement the focus returns to the same cell, so another double-click overwrites
    // that row again. Without a focused row the record was appended and no focus is set, so the
    // next one is appended as well.
    if (focus >= 0) m_pParamGrid->SetFocusCell(focusCell.row, focusCell.col);
}

// Deletes the row of the focus cell; the header and a missing focus are left alone.
void CDlgWorm::OnRclickParamGrid(NMHDR*, LRESULT* result) {
    *result = 0;
    const CCellID cell = m_pParamGrid->GetFocusCell();
    if (cell.row < 1 || cell.row >= m_pParamGrid->GetRowCount()) return;
    m_pParamGrid->DeleteRow(cell.row);
    // The following row has moved into the deleted one's place. Clearing the focus keeps a further
    // right-click from deleting it and a double-click in the result list from overwriting it.
    m_pParamGrid->SetFocusCell(-1, -1);
    RenumberRows();
}

void CDlgWorm::OnDeltaposMoveRow(NMHDR* header, LRESULT* result) {
    *result = 0;
    int focus = -1;
    std::vector<WormParamRow> rows = GridRows(&focus);
    if (focus < 0) {
        ::MessageBoxW(m_hWnd, L"请选择一条记录。", L"提示", MB_OK);
        return;
    }
    // MoveWormParamRow knows rows only, so the column is remembered here to put the focus back
    // into the same one.
    const int column = m_pParamGrid->GetFocusCell().col;
    // A negative iDelta moves the record up. At the first or last row the move is refused, and the
    // grid is neither rebuilt nor given a new selection.
    if (!MoveWormParamRow(rows, focus, reinterpret_cast<NMUPDOWN*>(header)->iDelta < 0 ? -1 : 1)) return;
    ShowGridRows(rows);
    // focus already holds the new data index, and adding 1 gives the grid row: a record in grid
    // row 3 has index 2, moves up to index 1 and is selected in grid row 2. Selection and focus
    // follow it, so repeated clicks carry the same record onward.
    m_pParamGrid->SetSelectedRange(focus + 1, 0, focus + 1, 3, TRUE);
    m_pParamGrid->SetFocusCell(focus + 1, column);
}

void CDlgWorm::OnBnClickedClear() {
    // Going from the last row upward keeps the indices still to be deleted valid; stopping at 1
    // leaves the header.
    for (int r = m_pParamGrid->GetRowCount() - 1; r >= 1; --r) m_pParamGrid->DeleteRow(r);
    // With no focus left, the next record taken from the result list is appended.
    m_pParamGrid->SetFocusCell(-1, -1);
    m_pParamGrid->Refresh();
}

void CDlgWorm::OnRclickResultList(NMHDR*, LRESULT* result) {
    *result = 0;
    // The list is a global shared with the enlarging dialog, so rows from an earlier use have to
    // go first. Each result then adds five strings, the fifth empty; 35 rows make 175 entries.
    g_arrZoomRows.RemoveAll();
    for (const ResultRow& row : m_rows)
        for (const CString& text : {row.name, row.symbol, row.value, row.unit, CString()}) g_arrZoomRows.Add(text);
    CDlgShowMax zoom(this);
    zoom.DoModal();  // the worm table takes no row from the enlarged list
}

// Every step of the display has its counterpart in OnClose: the zoom flag and its double-click
// message, the mouse capture, and m_bReportShown. A change on one side needs the matching change
// on the other.
void CDlgWorm::OnBnClickedReport() {
    m_editReport.m_bZoom = 1;
    m_editReport.ShowWindow(SW_SHOW);
    m_editReport.SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    m_editReport.SetCapture();
    m_bReportShown = TRUE;
    // Recalculated so that the report shows the inputs as they stand now, even if the calculate
    // button was not pressed after the last change.
    Calculate();
    m_editReport.SetWindowText(BuildWormReport(m_inputs, m_results));
}

// The close message has two meanings: with the report open it ends the report and leaves the
// dialog running, and otherwise it goes to the base class and closes the dialog.
void CDlgWorm::OnClose() {
    if (!m_bReportShown) {
        CDialog::OnClose();
        return;
    }
    m_editReport.m_bZoom = 0;
    // The flag must be cleared before this message is sent, in the same order in which
    // OnBnClickedReport sets it to 1 and then sends the message.
    m_editReport.SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    ReleaseCapture();
    SetFocus();
    m_bReportShown = FALSE;
}

void CDlgWorm::OnBnClickedSettings() {
    UpdateData(TRUE);
    CDlgSetParam settings(this);
    settings.SetLayout(g_wormLayout);
    settings.m_strFolder = InstallFolderOf(GetModuleFolder()) + m_strBasePath;
    // g_wormLayout is still unchanged at this point, so cancelling the settings leaves the layout
    // as it was. Once accepted, the values go straight into the shared layout, and a later Cancel
    // of the worm dialog does not take them back.
    if (settings.DoModal() != IDOK) return;
    const TableLayout chosen = settings.Layout();
    // The worm table has no alignments: only the colours, widths, spacing and heights change.
    g_wormLayout.tableColor = chosen.tableColor, g_wormLayout.txtColor = chosen.txtColor;
    g_wormLayout.w1 = chosen.w1, g_wormLayout.w2 = chosen.w2, g_wormLayout.w3 = chosen.w3;
    g_wormLayout.offSet = chosen.offSet;
    g_wormLayout.txtH1 = chosen.txtH1, g_wormLayout.txtH2 = chosen.txtH2, g_wormLayout.txtH3 = chosen.txtH3;
}

void CDlgWorm::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CDialog::OnActivate(state, other, minimized);
    // The message comes when the dialog gains and when it loses activation, and both start the
    // timer. Setting a timer with an id already in use restarts it, so activations in quick
    // succession end in one save.
    SetTimer(kSaveTimer, kSaveDelayMs);
}

void CDlgWorm::OnTimer(UINT_PTR id) {
    // Timers with other ids belong to the base class and must not trigger a save.
    if (id != kSaveTimer) {
        CDialog::OnTimer(id);
        return;
    }
    // Stopped first: a number message of the save runs its own message loop, in which a
    // live timer would fire again and stack one message box on another.
    KillTimer(kSaveTimer);
    SaveSettings();
}

// A nonzero answer tells the host to leave the keyboard focus with the dialog.
LRESULT CDlgWorm::OnKeepFocus(WPARAM, LPARAM) {
    acedRestoreStatusBar();
    return TRUE;
}

void CDlgWorm::OnDestroy() {
    CDialog::OnDestroy();
    delete m_pParamGrid;
    // The null pointer turns the destructor's delete into a no-op and lets GridRows return an
    // empty list if it is still called.
    m_pParamGrid = nullptr;
}

void CDlgWorm::OnOK() {
    // The row texts go into a global because DrawWormTable takes no arguments and runs after the
    // dialog object is gone. An empty grid keeps the dialog open, as there would be nothing to
    // draw.
    g_arrWormRows = WormRowTexts(GridRows());
    if (g_arrWormRows.empty()) {
        ::MessageBoxW(m_hWnd, L"还没有添加标准参数", L"提示", MB_OK);
        return;
    }
    SaveSettings();
    Calculate();
    FillResultList();
    EndDialog(IDOK);
}

// The inner block ends the dialog and then the resource scope before drawing begins, so neither is
// alive while DrawWormTable runs. Cancel is a normal end of the command too and returns RTNORM
// without drawing.
int ZrvWlwg() {
    INT_PTR answer = IDCANCEL;
    {
        CogsheetResourceScope resources;
        CDlgWorm dialog;
        answer = dialog.DoModal();
    }
    if (answer == IDOK) DrawWormTable();
    return RTNORM;
}
