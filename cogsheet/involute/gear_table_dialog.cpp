// The involute gear table dialog: start, inputs, calculation, result tabs, buttons,
// settings and OK (the template, the annotation grid and the command have files of their
// own).
#include "cogsheet/involute/gear_table_dialog.h"
#include "cogsheet/involute/gear_table_template.h"

#include "cogsheet/controls/combo_text.h"
#include "cogsheet/controls/set_param_dialog.h"
#include "cogsheet/controls/show_jpg_dialog.h"
#include "cogsheet/frame/cogsheet_folders.h"
#include "cogsheet/frame/cogsheet_module.h"
#include "cogsheet/involute/accuracy_dialog.h"
#include "cogsheet/involute/accuracy_state.h"
#include "cogsheet/involute/calculation_state.h"
#include "cogsheet/involute/gear_input_checks.h"
#include "cogsheet/involute/measuring.h"
#include "cogsheet/involute/measuring_dialog.h"
#include "cogsheet/involute/parameter_rows.h"
#include "cogsheet/involute/picked_gear_data.h"
#include "cogsheet/involute/report_builder.h"
#include "cogsheet/involute/result_rows.h"
#include "cogsheet/involute/table_state.h"
#include "cogsheet/involute/tolerance_attribute_tags.h"
#include "cogsheet/involute/tolerance_queries.h"
#include "cogsheet/involute/tolerance_tables.h"
#include "cogsheet/involute/tolerances_1988.h"
#include "cogsheet/involute/tolerances_2008.h"
#include "cogsheet/involute/value_formatting.h"
#include "ads/prompts.h"
#include "ads/resbuf.h"
#include "ads/selection/entity_picks.h"
#include "draftlib/entity_access.h"
#include "ed/host_windows.h"
#include "draftlib/text_file_lines.h"
#include "mfc/ddx.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"
#include "win/system_metrics.h"

namespace {

// The registration runs during static initialisation, and its number must stay the one the
// constructor passes to CDialog.
DialogTemplateRegistration registerGearTableDialog(IDD_DLG_JKXCL, GearTableDialogTemplate());

constexpr unsigned kIconOk = 211, kIconCancel = 212, kIconCalc = 217, kIconReport = 216, kIconSettings = 220;

// The module position chosen last in the module list (ModuleIndex), kept while the module
// is loaded.
int g_nModuleIndex = 0;

}  // namespace

// The range entry covers the ids from IDC_JK_PRESSURE_MIN (1223) to IDC_JK_HELIX_SEC (1228). The
// degree list of the pressure angle is 1224, so the six angle lists all fall inside; a list
// renumbered outside that span would no longer clear the results when it closes.
BEGIN_MESSAGE_MAP(CDlgJkxcl, CDialog)
    ON_BN_CLICKED(IDC_JK_SERIES1, &CDlgJkxcl::OnSeriesRadio)
    ON_BN_CLICKED(IDC_JK_SERIES2, &CDlgJkxcl::OnSeriesRadio)
    ON_CBN_SELCHANGE(IDC_JK_MODULE, &CDlgJkxcl::OnSelChangeModule)
    ON_NOTIFY(UDN_DELTAPOS, IDC_JK_Z1_SPIN, &CDlgJkxcl::OnDeltaPosTeeth1)
    ON_NOTIFY(UDN_DELTAPOS, IDC_JK_Z2_SPIN, &CDlgJkxcl::OnDeltaPosTeeth2)
    ON_NOTIFY(UDN_DELTAPOS, IDC_JK_DECIMALS_SPIN, &CDlgJkxcl::OnDeltaPosDecimals)
    ON_EN_CHANGE(IDC_JK_DECIMALS, &CDlgJkxcl::OnChangeDecimals)
    ON_EN_CHANGE(IDC_JK_Z1, &CDlgJkxcl::OnEnChangeTeeth)
    ON_EN_CHANGE(IDC_JK_Z2, &CDlgJkxcl::OnEnChangeTeeth)
    ON_EN_CHANGE(IDC_JK_SHIFT, &CDlgJkxcl::OnInputChanged)
    ON_EN_CHANGE(IDC_JK_TOTAL_SHIFT, &CDlgJkxcl::OnInputChanged)
    ON_EN_CHANGE(IDC_JK_ADDENDUM, &CDlgJkxcl::OnInputChanged)
    ON_EN_CHANGE(IDC_JK_CLEARANCE, &CDlgJkxcl::OnInputChanged)
    ON_EN_CHANGE(IDC_JK_WIDTH1, &CDlgJkxcl::OnInputChanged)
    ON_EN_CHANGE(IDC_JK_WIDTH2, &CDlgJkxcl::OnInputChanged)
    ON_BN_CLICKED(IDC_JK_CLEAR_GRID, &CDlgJkxcl::ClearParamGrid)
    ON_CONTROL_RANGE(CBN_CLOSEUP, IDC_JK_PRESSURE_MIN, IDC_JK_HELIX_SEC, &CDlgJkxcl::OnInputChangedRange)
    ON_BN_CLICKED(IDC_JK_CALC, &CDlgJkxcl::OnCalculate)
    ON_BN_CLICKED(IDC_JK_MEASURING, &CDlgJkxcl::OnToothThicknessParams)
    ON_BN_CLICKED(IDC_JK_ACCURACY, &CDlgJkxcl::OnAccuracyGrades)
    ON_BN_CLICKED(IDC_JK_REPORT, &CDlgJkxcl::OnCalcReport)
    ON_WM_CLOSE()
    ON_BN_CLICKED(IDC_JK_EXTRACT, &CDlgJkxcl::OnTakeGearData)
    ON_BN_CLICKED(IDC_JK_SMALL_TABLE, &CDlgJkxcl::OnSmallWheelTable)
    ON_BN_CLICKED(IDC_JK_LARGE_TABLE, &CDlgJkxcl::OnLargeWheelTable)
    ON_BN_CLICKED(IDC_JK_SETTINGS, &CDlgJkxcl::OnTableSettings)
    ON_NOTIFY(TCN_SELCHANGE, IDC_JK_TABS, &CDlgJkxcl::OnSelChangeResultTab)
    ON_NOTIFY(NM_DBLCLK, IDC_JK_RESULTS, &CDlgJkxcl::OnDblClkResultList)
    ON_NOTIFY(NM_RCLICK, IDC_JK_GRID, &CDlgJkxcl::OnRClickParamTable)
    ON_NOTIFY(NM_RCLICK, IDC_JK_RESULTS, &CDlgJkxcl::OnRClickResultList)
    ON_COMMAND(ID_JK_ADD_ROW, &CDlgJkxcl::OnAddRow)
    ON_COMMAND(ID_JK_DELETE_ROW, &CDlgJkxcl::OnDeleteRow)
    ON_COMMAND(ID_JK_CLEAR_ROWS, &CDlgJkxcl::OnClearRows)
    ON_NOTIFY(UDN_DELTAPOS, IDC_JK_ROW_SPIN, &CDlgJkxcl::OnDeltaposMoveRow)
END_MESSAGE_MAP()

CDlgJkxcl::CDlgJkxcl(CWnd* parent) : CDialog(IDD_DLG_JKXCL, parent) {
    // These strings are shared and outlive the dialog, so a new dialog empties them rather than
    // start with the texts of the one before.
    g_strSpcX = g_strXpcX = g_strSpcD = g_strXpcD = L"";
}

// The dialog owns the grid. The pointer is null until the grid is set up, and deleting null does
// nothing, so a dialog that never opened is destroyed without trouble.
CDlgJkxcl::~CDlgJkxcl() { delete m_pParamGrid; }

// UpdateData(TRUE) runs this from the fields to the members, UpdateData(FALSE) the other way. A
// number that doesn't parse makes UpdateData(TRUE) return FALSE, which is why handlers test it
// before they go on. The angle lists are attached here as controls only; their values are read
// through SelectedText or GetCurSel.
void CDlgJkxcl::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_JK_CALC, m_btnCalc);
    DDX_Control(dx, IDC_JK_REPORT, m_btnReport);
    DDX_Control(dx, IDC_JK_SETTINGS, m_btnSettings);
    DDX_Control(dx, IDC_JK_MODULE, m_comboMs);
    DDX_Control(dx, IDC_JK_HAND, m_comboHand);
    DDX_Control(dx, IDC_JK_PRESSURE_DEG, m_comboPressure[0]);
    DDX_Control(dx, IDC_JK_PRESSURE_MIN, m_comboPressure[1]);
    DDX_Control(dx, IDC_JK_PRESSURE_SEC, m_comboPressure[2]);
    DDX_Control(dx, IDC_JK_HELIX_DEG, m_comboHelix[0]);
    DDX_Control(dx, IDC_JK_HELIX_MIN, m_comboHelix[1]);
    DDX_Control(dx, IDC_JK_HELIX_SEC, m_comboHelix[2]);
    DDX_Control(dx, IDC_JK_TABS, m_tab);
    DDX_Control(dx, IDC_JK_RESULTS, m_listResult);
    DDX_Control(dx, IDC_JK_GRADES, m_comboGrade);
    DDX_Control(dx, IDC_JK_PICTURE, m_picture);
    DDX_Control(dx, IDC_JK_REPORT_VIEW, m_editZoom);
    DDX_Text(dx, IDC_JK_Z1, m_nZ1);
    DDX_Text(dx, IDC_JK_Z2, m_nZ2);
    DDX_Text(dx, IDC_JK_TOTAL_SHIFT, m_dZbwxs);
    DDX_Text(dx, IDC_JK_MODULE, m_strMs);
    DDX_Text(dx, IDC_JK_SHIFT, m_dBwxs);
    DDX_Text(dx, IDC_JK_ADDENDUM, m_dCdgxs);
    DDX_Text(dx, IDC_JK_CLEARANCE, m_dDxxs);
    DDX_Text(dx, IDC_JK_DECIMALS, m_nXsw);
    DDX_Radio(dx, IDC_JK_SERIES1, m_nRadio);
    DDX_CBIndex(dx, IDC_JK_HAND, m_nXuanXiang);
    DDX_Text(dx, IDC_JK_WIDTH1, m_dB1);
    DDX_Text(dx, IDC_JK_WIDTH2, m_dB2);
}

BOOL CDlgJkxcl::OnInitDialog() {
    // The base call runs the first data exchange, which attaches the control members to their
    // windows; the buttons, lists and tabs below can't be used before it.
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_COGSHEET_SMALL)), FALSE);
    SetUpImageButton(m_btnOK, kIconOk);
    SetUpImageButton(m_btnCancel, kIconCancel);
    SetUpImageButton(m_btnCalc, kIconCalc);
    SetUpImageButton(m_btnReport, kIconReport);
    SetUpImageButton(m_btnSettings, kIconSettings);
    const wchar_t* columns[] = {L"名称", L"代号", L"结果", L"单位", L"备注"};
    const int widths[] = {110, 60, 70, 40, 50};
    for (int c = 0; c < 5; ++c) m_listResult.InsertColumn(c, columns[c], LVCFMT_LEFT, widths[c]);
    m_listResult.SetExtendedStyle(0x121);
    // The order of the tabs fixes the case numbers in FillResultList: 0 geometry, 1 tolerances, 2
    // tooth thickness.
    for (const wchar_t* tab : {L"几何参数", L"公差值", L"齿厚测量"}) m_tab.InsertItem(m_tab.GetItemCount(), tab);

    const DialogStartSettings start = ReadDialogStartSettings(GetModuleFolder(), L"cogsheet_Jkxcl");
    SetDlgItemText(IDOK, start.okCaption);
    SetDlgItemText(IDCANCEL, start.cancelCaption);
    m_strDataFolder = start.dataFolder;
    CStringArray lines;
    // The symbol list is shared between openings of the dialog; without the clear, a second
    // opening would append the lines of symbol.dat again.
    g_arrSymbols.clear();
    ReadTextFileLines(m_strDataFolder + L"\\symbol.dat", lines);
    for (int i = 0; i < lines.GetSize(); ++i) g_arrSymbols.push_back(lines[i]);
    g_strInvPath = m_strDataFolder + L"\\Inv.dat";
    g_strMdbPath = m_strDataFolder + L"\\jkxcl.mdb";
    m_nDataSource = 0;
    BeginInvoluteTableRun();
    // LoadSettings below reads from this file, so the path has to be set before that call.
    m_strCfgFile = GetTableSettingsFile();
    g_strCfgFile = m_strCfgFile;
    m_picture.LoadPicture(m_strDataFolder + L"\\Jkxcl1.jpg");
    m_picture.SetToolTipText(L"双击放大显示");
    m_editZoom.ShowWindow(SW_HIDE);
    // The two width fields are hidden but still exchanged. The calculation doesn't use them:
    // ReadGearInputs takes the face widths from g_strWidth1 and g_strWidth2.
    for (unsigned id : {IDC_JK_WIDTH1, IDC_JK_WIDTH2, IDC_JK_CLEAR_GRID}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    m_strTolFolder = ToleranceFolder(InstallFolderOf(GetModuleFolder()));

    for (CComboBox* lists : {m_comboPressure, m_comboHelix})
        for (int part = 0; part < 3; ++part) {
            // Degrees run from 0 to 50, minutes and seconds from 0 to 59. The numbers are added in
            // rising order from 0, so the position of an item equals its number (position 20 shows
            // 20). The settings store positions and rely on this.
            const int last = part == 0 ? 50 : 59;
            for (int n = 0; n <= last; ++n) {
                CString item;
                item.Format(L"%d", n);
                lists[part].AddString(item);
            }
        }
    // m_nXuanXiang is the position in this list, so the order matters: 0 is the small wheel
    // left-handed, 1 right-handed.
    m_comboHand.AddString(L"小轮左旋");
    m_comboHand.AddString(L"小轮右旋");

    // The angle and hand lists must be filled by now, because loading selects entries by position
    // and a position in an empty list selects nothing.
    LoadSettings();

    // The tab is selected first because FillResultList goes by the tab in front; with none
    // selected it would show no rows.
    m_tab.SetCurSel(0);
    FillResultList();
    InitParamGrid();
    ParameterTable table;
    // A stored text that gives no grid row is left out, so the grid can start with fewer rows than
    // g_arrParamRows holds.
    for (const CString& text : g_arrParamRows)
        if (const auto row = GridRowFromSetting(text)) table.rows.push_back(*row);
    TableToGrid(table);
    FillGradeCombo();
    m_toolTip.Create(this);
    m_toolTip.Activate(TRUE);
    m_toolTip.SetMaxTipWidth(200);
    m_toolTip.AddTool(&m_listResult, L"鼠标右键单击放大显示数据\n左键双击进行标注参数选择");
    m_toolTip.AddTool(m_pParamGrid, L"左键双击进行参数修改\n右键单击删除选中记录");
    m_toolTip.AddTool(&m_editZoom, L"鼠标左键双击返回");
    m_toolTip.AddTool(GetDlgItem(IDC_JK_ROW_SPIN), L"单击向上按钮上移选中记录\n单击向下按钮下移选中记录");
    // Until this is set, the change handlers of the edits return at once, so notices that arrive
    // while the dialog is being built neither clear the results nor read half-filled fields.
    m_ready = true;
    return TRUE;
}

BOOL CDlgJkxcl::PreTranslateMessage(MSG* msg) {
    // The tip control sees the mouse only through the messages relayed here. Messages can arrive
    // before it is created, hence the test of its window.
    if (m_toolTip.m_hWnd) m_toolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CDlgJkxcl::FillModuleList() {
    // The series radio is read into m_nRadio first. The exchange also overwrites the other members
    // with what the fields show, and the reset below empties the module combo, so a caller has to
    // select or write the module afterwards.
    UpdateData(TRUE);
    m_comboMs.ResetContent();
    for (const CString& item : ModuleSeries(m_nRadio)) m_comboMs.AddString(item);
}

// More than a read: it refreshes the members from the fields and writes the module back into the
// combo without its parentheses, so that the text shown, m_strMs and the number used agree.
GearPairInputs CDlgJkxcl::ReadGearInputs() {
    UpdateData(TRUE);
    m_strMs = ModuleTextWithoutParentheses(m_strMs);
    m_comboMs.SetWindowText(m_strMs);
    GearPairInputs in;
    in.mn = CStringToDouble(m_strMs);
    in.alphaN = AngleFromDms(SelectedText(m_comboPressure[0]), SelectedText(m_comboPressure[1]),
                             SelectedText(m_comboPressure[2]));
    in.beta = AngleFromDms(SelectedText(m_comboHelix[0]), SelectedText(m_comboHelix[1]), SelectedText(m_comboHelix[2]));
    in.z1 = m_nZ1;
    in.z2 = m_nZ2;
    in.x1 = m_dBwxs;
    in.xSum = m_dZbwxs;
    in.haCoef = m_dCdgxs;
    in.cCoef = m_dDxxs;
    in.b1 = CStringToDouble(g_strWidth1);
    in.b2 = CStringToDouble(g_strWidth2);
    return in;
}

bool CDlgJkxcl::AcceptGearInputs(bool tell) {
    // The check returns a message when it refuses and nothing when the pair is accepted. It gets
    // the same inverse involute function as CalculateGearGeometry, so both judge the pair on the
    // same basis.
    const auto refusal = GearInputRefusal(ReadGearInputs(), InverseInvoluteOfRun);
    if (refusal && tell) ::MessageBoxW(m_hWnd, *refusal, L"提示", MB_OK);
    return !refusal;
}

// The results go into shared state instead of being returned. The measurements, tolerances and
// reports are worked out after this step, so it has to come first whenever a field has changed.
void CDlgJkxcl::CalculateGearGeometry() {
    const GearPairInputs in = ReadGearInputs();
    StoreCalculationState(in, ComputeGearPairGeometry(in, InverseInvoluteOfRun));
    SpanTeethInputs span;
    span.z1 = m_nZ1;
    span.z2 = m_nZ2;
    span.x1 = m_dBwxs;
    span.xSum = m_dZbwxs;
    span.alphaN = in.alphaN;
    span.decimals = m_nXsw;
    CalcSpanTeeth(span);
}

// The geometry is recalculated whichever tab is in front, but measurements are computed for tab 2
// and tolerances for tab 1 alone. A caller that needs those without their tab in front must
// compute them itself, as OnCalcReport does.
void CDlgJkxcl::FillResultList() {
    CalculateGearGeometry();
    switch (m_tab.GetCurSel()) {
    case 0: {
        GeometryRowInputs d;
        d.z1 = m_nZ1, d.z2 = m_nZ2, d.x1 = m_dBwxs, d.xSum = m_dZbwxs, d.haCoef = m_dCdgxs, d.cCoef = m_dDxxs;
        d.alphaN = g_dAlphaN;
        d.helixDegrees = SelectedText(m_comboHelix[0]);
        d.helixMinutes = SelectedText(m_comboHelix[1]);
        d.helixSeconds = SelectedText(m_comboHelix[2]);
        d.decimals = m_nXsw;
        ShowRows(FillGeometryRows(d));
        break;
    }
    case 2:
        CalcMeasurements();
        ShowRows(FillMeasuringRows(m_nXsw));
        break;
    case 1:
        // g_nTabSel names the standard in effect: 0 is the 2008 one, 1 the 1988 one. With another
        // value the list is emptied, so no rows of an earlier tab stay under this one.
        if (g_nTabSel == 0) {
            UpdateTolerances2008();
            ShowRows(FillTolerance2008Rows(m_nXsw));
        } else if (g_nTabSel == 1) {
            UpdateTolerances1988();
            ShowRows(FillTolerance1988Rows(m_nXsw, HelixAngle()));
        } else {
            ShowRows({});
        }
        break;
    default:
        ShowRows({});
    }
}

// The lists are read directly, so no UpdateData is needed first. For example 20, 30 and 0 stand
// for 20.5 degrees, returned as about 0.3578 radians.
double CDlgJkxcl::PressureAngle() {
    return AngleFromDms(SelectedText(m_comboPressure[0]), SelectedText(m_comboPressure[1]),
                        SelectedText(m_comboPressure[2]));
}

double CDlgJkxcl::HelixAngle() {
    return AngleFromDms(SelectedText(m_comboHelix[0]), SelectedText(m_comboHelix[1]), SelectedText(m_comboHelix[2]));
}

// Must run before FillTolerance2008Rows or the 2008 report, since nothing is returned here. A data
// source other than 1 means the text tables.
void CDlgJkxcl::UpdateTolerances2008() {
    if (m_nDataSource == 1) QueryTolerances2008(g_strMdbPath, PressureAngle());
    else ReadTolerances2008(m_strTolFolder, PressureAngle());
}

void CDlgJkxcl::UpdateTolerances1988() {
    if (m_nDataSource == 1) QueryTolerances1988(g_strMdbPath, PressureAngle());
    else ReadTolerances1988(m_strTolFolder, PressureAngle());
}

void CDlgJkxcl::ShowRows(const std::vector<ResultRow>& rows) {
    // The rows are kept beside the list so that item i and m_rows[i] are the same result; sorting
    // the list control alone would break that match.
    m_rows = rows;
    m_listResult.DeleteAllItems();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int item = m_listResult.InsertItem(static_cast<int>(i), rows[i].name);
        m_listResult.SetItemText(item, 1, rows[i].symbol);
        m_listResult.SetItemText(item, 2, rows[i].value);
        m_listResult.SetItemText(item, 3, rows[i].unit);
        m_listResult.SetItemText(item, 4, rows[i].remark);
    }
}

// Empties the values but keeps names, symbols and units, in the list and in m_rows alike, so an
// outdated number can be taken from neither. The next FillResultList brings the values back.
void CDlgJkxcl::ClearResults() {
    for (int i = 0; i < m_listResult.GetItemCount(); ++i) m_listResult.SetItemText(i, 2, L"");
    for (ResultRow& row : m_rows) row.value.Empty();
}

void CDlgJkxcl::OnSeriesRadio() {
    FillModuleList();
    // The remembered position may lie past the end of the other series: position 30 in a list of
    // 25 entries is above 24 and falls back to 0.
    if (g_nModuleIndex > m_comboMs.GetCount() - 1) g_nModuleIndex = 0;
    m_comboMs.SetCurSel(g_nModuleIndex);
    ClearResults();
}

void CDlgJkxcl::OnSelChangeModule() {
    // What is remembered is the position, not the module, so changing the series selects the entry
    // at the same place in the other list.
    g_nModuleIndex = m_comboMs.GetCurSel();
    ClearResults();
}

void CDlgJkxcl::OnDeltaPosTeeth1(NMHDR* header, LRESULT* result) { StepTeeth(m_nZ1, header, result); }

void CDlgJkxcl::OnDeltaPosTeeth2(NMHDR* header, LRESULT* result) { StepTeeth(m_nZ2, header, result); }

// teeth refers to m_nZ1 or m_nZ2, so the UpdateData(TRUE) here first brings it up to date with
// what was typed, and UpdateData(FALSE) shows the stepped count. The size of the delta is ignored:
// from 17 a delta of -1 or -5 gives 18.
void CDlgJkxcl::StepTeeth(int& teeth, NMHDR* header, LRESULT* result) {
    *result = 0;
    if (!UpdateData(TRUE)) return;
    teeth += reinterpret_cast<NMUPDOWN*>(header)->iDelta < 0 ? 1 : -1;
    if (teeth < 1) teeth = 1;
    UpdateData(FALSE);
    ClearResults();
    // A measuring choice made for the old tooth count no longer holds, so the next OnCalculate
    // makes the hidden choice again.
    m_bMeasureChosen = 0;
}

void CDlgJkxcl::OnDeltaPosDecimals(NMHDR* header, LRESULT* result) {
    *result = 0;
    if (!UpdateData(TRUE)) return;
    m_nXsw += reinterpret_cast<NMUPDOWN*>(header)->iDelta < 0 ? 1 : -1;
    // Keeps the decimals between 1 and 6: a step up from 6 gives 7 and is set back to 6, a step
    // down from 1 gives 0 and is set back to 1. The list keeps its present figures until it is
    // next filled.
    m_nXsw = m_nXsw < 1 ? 1 : m_nXsw > 6 ? 6 : m_nXsw;
    UpdateData(FALSE);
}

void CDlgJkxcl::OnChangeDecimals() {
    // An emptied field doesn't parse as a number, so UpdateData returns FALSE and the limits below
    // aren't applied to it. A typed 8 is set to 6 and a typed 0 to 1, each with a message.
    if (!m_ready || !UpdateData(TRUE)) return;
    if (m_nXsw > 6) {
        m_nXsw = 6;
        ::MessageBoxW(m_hWnd, L"输入的数值最大为6位", L"ZRV提示", MB_OK);
        UpdateData(FALSE);
    } else if (m_nXsw < 1) {
        m_nXsw = 1;
        ::MessageBoxW(m_hWnd, L"输入的数值最小为1位", L"ZRV提示", MB_OK);
        UpdateData(FALSE);
    }
}

void CDlgJkxcl::OnInputChanged() {
    if (m_ready) ClearResults();
}

void CDlgJkxcl::OnEnChangeTeeth() {
    if (!m_ready) return;
    ClearResults();
    // This is what sets the tooth counts apart from the other inputs: besides the results, the
    // measuring choice made for them is dropped.
    m_bMeasureChosen = 0;
}

void CDlgJkxcl::OnCalculate() {
    if (!UpdateData(TRUE) || !AcceptGearInputs(true)) return;
    m_tab.SetCurSel(0);
    CalculateGearGeometry();
    // Without a choice made by the user, the measuring parameters are chosen with no dialog shown.
    // The geometry just above is calculated first so that this choice works on the pair now in the
    // fields.
    if (m_bMeasureChosen == 0) RunHiddenMeasuringChoice(g_dMn);
    FillResultList();
    // The grid takes its new values from the result rows, so the list must have been refilled
    // before.
    RefreshGridFromResults();
    // A choice made by the user holds for one calculation; the next one falls back to the hidden
    // choice unless OnToothThicknessParams has run again.
    m_bMeasureChosen = 0;
}

void CDlgJkxcl::OnToothThicknessParams() {
    if (!AcceptGearInputs(true)) return;
    // From here the next OnCalculate keeps the measuring parameters as they are instead of running
    // the hidden choice over them.
    m_bMeasureChosen = 1;
    CalculateGearGeometry();
    CDlgChcl chcl;
    chcl.m_strSlide = m_strDataFolder + L"\\Jkxcl.sld";
    if (chcl.DoModal() != IDOK) return;
    CalculateGearGeometry();
    // Selecting a tab from code sends no TCN_SELCHANGE, so the list has to be refilled by hand.
    m_tab.SetCurSel(2);
    FillResultList();
    WriteReportOfStandard();
}

void CDlgJkxcl::OnAccuracyGrades() {
    if (!UpdateData(TRUE)) return;
    // The range texts follow the tooth counts just read: 24 teeth give "2~24". They are written
    // before the grade dialog is constructed.
    g_strKRange1.Format(L"2~%d", m_nZ1);
    g_strKRange2.Format(L"2~%d", m_nZ2);
    CDlgJddj grades(this);
    if (grades.DoModal() != IDOK) return;
    // The standard is looked at only after the grade dialog has closed with OK. The 1988 grades
    // are copied from its page here, and the widths are set from them before FillResultList
    // recalculates the pair.
    if (g_nTabSel == 1) {
        g_accuracy1988 = grades.m_page1988.m_accuracy;
        SetWidthsFrom1988(g_accuracy1988);
    }
    m_tab.SetCurSel(1);
    FillResultList();
    WriteReportOfStandard();
    FillGradeCombo();
}

void CDlgJkxcl::WriteReportOfStandard() {
    if (g_nTabSel == 0) WriteReport2008();
    else if (g_nTabSel == 1) WriteReport1988();
}

void CDlgJkxcl::WriteReport(bool standard1988) {
    // Data without a real pair give no report (the handlers have said why).
    if (!AcceptGearInputs(false)) {
        m_strPinDevText.Empty();
        m_editZoom.SetWindowText(L"");
        return;
    }
    // The report gets its data twice: the given part carries the angles as the texts of the lists,
    // the solution part as radians for the calculation.
    ReportGivenData given;
    given.m = CStringToDouble(m_strMs);
    given.z1 = m_nZ1, given.z2 = m_nZ2, given.x1 = m_dBwxs, given.xSum = m_dZbwxs;
    given.haCoef = m_dCdgxs, given.cCoef = m_dDxxs;
    for (int part = 0; part < 3; ++part) {
        given.pressure[part] = SelectedText(m_comboPressure[part]);
        given.helix[part] = SelectedText(m_comboHelix[part]);
    }
    // Radians back to decimal degrees: 15 degrees come from HelixAngle as about 0.2618, and 0.2618
    // * 180 / pi is 15 again.
    given.betaDegrees = HelixAngle() * 180 / 3.14159265358979323846;
    ReportSolutionInputs solution;
    solution.m = given.m, solution.z1 = m_nZ1, solution.z2 = m_nZ2, solution.x1 = m_dBwxs, solution.xSum = m_dZbwxs;
    solution.haCoef = m_dCdgxs, solution.cCoef = m_dDxxs;
    solution.alpha = PressureAngle(), solution.beta = HelixAngle();
    solution.b1 = CStringToDouble(g_strWidth1), solution.b2 = CStringToDouble(g_strWidth2);
    solution.decimals = m_nXsw;
    const CalculationReport report = standard1988 ? BuildReport1988(given, solution) : BuildReport2008(given, solution);
    m_strPinDevText = report.pinDeviationText;
    m_editZoom.SetWindowText(report.text);
}

// The report over the whole dialog, on the values of a new calculation.
void CDlgJkxcl::OnCalcReport() {
    if (!UpdateData(TRUE) || !AcceptGearInputs(true)) return;
    // The view is enlarged by sending it the double-click message with m_bZoom at 1; OnClose sends
    // the same message with 0 to shrink it. The flag must be set before the message goes out.
    m_editZoom.m_bZoom = 1;
    m_editZoom.ShowWindow(SW_SHOW);
    m_editZoom.SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    // While the report is up the view receives the mouse input; OnClose releases it again.
    m_editZoom.SetCapture();
    m_bZoomed = 1;
    OnCalculate();
    CalculateGearGeometry();
    // OnCalculate ends on the geometry tab, which computes neither measurements nor tolerances, so
    // both are brought up to date here before the report is built from them.
    CalcMeasurements();
    if (g_nTabSel == 0) UpdateTolerances2008();
    else if (g_nTabSel == 1) UpdateTolerances1988();
    WriteReportOfStandard();
}

// While the report covers the dialog, closing only puts the dialog back.
void CDlgJkxcl::OnClose() {
    if (m_bZoomed != 1) {
        CDialog::OnClose();
        return;
    }
    m_editZoom.m_bZoom = 0;
    m_editZoom.SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    ReleaseCapture();
    SetFocus();
    // With the flag back at 0 the next close ends the dialog in the usual way.
    m_bZoomed = 0;
}

void CDlgJkxcl::FillGradeCombo() {
    // With neither standard in effect the list keeps its present rows, because the return comes
    // before the reset.
    if (g_nTabSel != 0 && g_nTabSel != 1) return;
    m_comboGrade.ResetContent();
    if (g_nTabSel == 1) {
        const Accuracy1988& a = g_accuracy1988;
        m_comboGrade.SetColumnCount(2, 0);
        m_comboGrade.SetColumnWidths(L"70,80");
        m_comboGrade.SetColumnFormats(L"DT_LEDT,DT_LEDT");
        m_comboGrade.AddRow(L"名称,精度等级");
        const wchar_t* gears[2] = {L"齿轮1", L"配对齿轮"};
        for (int g = 0; g < 2; ++g) {
            CString row;
            // A comma separates the columns and the three grades share one column: grades 8, 7 and
            // 7 give "8-7-7". A comma inside a name or grade would shift the columns.
            row.Format(L"%s,%s-%s-%s", gears[g], a.grade[g][0].GetString(), a.grade[g][1].GetString(),
                       a.grade[g][2].GetString());
            m_comboGrade.AddRow(row);
        }
    } else {
        m_comboGrade.SetColumnCount(3, 0);
        m_comboGrade.SetColumnWidths(L"270,80,100");
        m_comboGrade.SetColumnFormats(L"DT_LEDT,DT_LEDT,DT_LEDT");
        m_comboGrade.AddRow(L"公差名称,齿轮1等级,配对齿轮等级");
        // The row names and the two grade arrays run in parallel, so both arrays need at least
        // kTolerance2008Rows entries before this is called.
        for (int i = 0; i < kTolerance2008Rows; ++i) {
            CString row;
            row.Format(L"%s,%s,%s", kTolerance2008RowNames[i], g_arrGrades1[i].GetString(), g_arrGrades2[i].GetString());
            m_comboGrade.AddRow(row);
        }
    }
    // Row 0 holds the headings, so row 1 is the first with grades.
    m_comboGrade.SetCurSel(1);
}

void CDlgJkxcl::OnTableSettings() {
    UpdateData(TRUE);
    CDlgSetParam settings(this);
    settings.SetLayout(g_jkxclLayout);
    settings.m_strFolder = m_strDataFolder;
    // The shared layout is replaced only after OK, so a cancelled dialog leaves the old one. OnOK
    // checks this layout before it accepts the table.
    if (settings.DoModal() == IDOK) g_jkxclLayout = settings.Layout();
}

void CDlgJkxcl::OnSelChangeResultTab(NMHDR*, LRESULT* result) {
    // The notice comes after the selection has changed, so FillResultList already finds the new
    // tab in front.
    FillResultList();
    *result = 0;
}

// The dialog's fields from section "Jkxcl", then the grades of the standard in effect.
void CDlgJkxcl::LoadSettings() {
    JkxclInputs in;
    // The present members go in first, so a value the loading leaves untouched comes back
    // unchanged.
    in.nRadio = m_nRadio, in.z1 = m_nZ1, in.z2 = m_nZ2, in.bwxs = m_dBwxs, in.zbwxs = m_dZbwxs;
    in.cdgxs = m_dCdgxs, in.dxxs = m_dDxxs, in.xsw = m_nXsw, in.xuanXiang = m_nXuanXiang;
    LoadJkxclSettings(m_strCfgFile, in);
    m_nRadio = in.nRadio, m_nZ1 = in.z1, m_nZ2 = in.z2, m_dBwxs = in.bwxs, m_dZbwxs = in.zbwxs;
    m_dCdgxs = in.cdgxs, m_dDxxs = in.dxxs, m_nXsw = in.xsw, m_nXuanXiang = in.xuanXiang;
    if (g_nTabSel == 1) ReadAccuracy1988(m_strCfgFile);
    else if (g_nTabSel == 0) ReadAccuracy2008(m_strCfgFile);
    for (int part = 0; part < 3; ++part) {
        m_comboPressure[part].SetCurSel(in.pressure[part]);
        m_comboHelix[part].SetCurSel(in.helix[part]);
    }
    // The loaded values must reach the fields before FillModuleList, which begins by reading the
    // fields and would otherwise put the old ones over them.
    UpdateData(FALSE);
    FillModuleList();
    // Set only now because FillModuleList has just emptied the combo and read m_strMs from it.
    m_strMs = in.ms;
    m_comboMs.SetWindowText(m_strMs);
}

// The fields and the grid's rows into section "Jkxcl", then the grades of the standard
// in effect.
void CDlgJkxcl::SaveSettings(const std::vector<TableRow>& rows) {
    // Inputs takes most values from the members, so the caller must have run UpdateData(TRUE)
    // before saving.
    SaveJkxclSettings(m_strCfgFile, Inputs(), rows);
    if (g_nTabSel == 1) WriteAccuracy1988(m_strCfgFile);
    else if (g_nTabSel == 0) WriteAccuracy2008(m_strCfgFile);
}

JkxclInputs CDlgJkxcl::Inputs() {
    JkxclInputs in;
    in.nRadio = m_nRadio, in.ms = m_strMs, in.z1 = m_nZ1, in.z2 = m_nZ2, in.bwxs = m_dBwxs, in.zbwxs = m_dZbwxs;
    in.cdgxs = m_dCdgxs, in.dxxs = m_dDxxs, in.xsw = m_nXsw, in.xuanXiang = m_nXuanXiang;
    for (int part = 0; part < 3; ++part) {
        // The angles are stored as list positions, not texts; a list with nothing selected gives
        // -1.
        in.pressure[part] = m_comboPressure[part].GetCurSel();
        in.helix[part] = m_comboHelix[part].GetCurSel();
    }
    return in;
}

// The checks come first and each refusal leaves the dialog open with nothing saved.
// m_toleranceTable.block stays empty on this path, which tells the command to draw the parameter
// table.
void CDlgJkxcl::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (const auto refusal = OkRefusal(m_strMs, g_jkxclLayout)) {
        ::MessageBoxW(m_hWnd, *refusal, L"提示", MB_OK);
        return;
    }
    if (!AcceptGearInputs(true)) return;
    const ParameterTable table = TableFromGrid();
    const std::vector<CString> rows = BuildParamRowList(table.rows);
    if (rows.empty()) {
        ::MessageBoxW(m_hWnd, L"还没有添加标准参数。", L"提示", MB_OK);
        return;
    }
    SaveSettings(table.rows);
    OnCalculate();
    // Replaced only once nothing can refuse any more, so a refused OK keeps the earlier rows. The
    // next opening of the dialog fills its grid from these texts.
    g_arrParamRows = rows;
    EndDialog(IDOK);
}

// The basic data of a gear drawn earlier, from its "ZRV_GEAR_DATA" record: the dialog
// steps aside for the pick and comes back with the fields filled.
void CDlgJkxcl::OnTakeGearData() {
    const HWND main = adsw_acadMainWnd();
    ::EnableWindow(main, TRUE);
    ::SetFocus(main);
    ::SetActiveWindow(main);
    // A modal dialog keeps its owner disabled. The main window was enabled above and the dialog is
    // hidden so that the user can pick in the drawing.
    ShowWindow(SW_HIDE);
    ads_name picked;
    ads_point at = {0, 0, 0};
    // A pick ended with Enter or cancelled doesn't return RTNORM, and then neither the inputs nor
    // the results are touched.
    if (acedEntSel(L"\n请选取齿轮<回车退出:>", picked, at) == RTNORM) {
        if (resbuf* xdata = GetXData(picked, L"ZRV_GEAR_DATA")) {
            // The strings (type 1000) are copied out, because acutRelRb frees the whole chain and
            // the texts in it.
            std::vector<CString> items;
            for (const resbuf* rb = xdata->rbnext; rb; rb = rb->rbnext)
                if (rb->restype == 1000) items.push_back(rb->resval.rstring);
            acutRelRb(xdata);
            // The fields are read before the record is applied, so an item the record lacks keeps
            // what the user had entered.
            UpdateData(TRUE);
            const PickedGearData gear = GearDataFromItems(items);
            if (gear.module) m_strMs = *gear.module;
            if (gear.z1) m_nZ1 = *gear.z1;
            if (gear.z2) m_nZ2 = *gear.z2;
            if (gear.x1) m_dBwxs = *gear.x1;
            if (gear.xSum) m_dZbwxs = *gear.xSum;
            if (gear.haCoef) m_dCdgxs = *gear.haCoef;
            if (gear.cCoef) m_dDxxs = *gear.cCoef;
            for (const auto& [angle, lists] : {std::pair{gear.pressureAngle, m_comboPressure},
                                              std::pair{gear.helixAngle, m_comboHelix}}) {
                // An angle missing from the record leaves its three lists as they were.
                if (!angle) continue;
                const AngleListPositions p = AngleListPositionsOf(*angle);
                lists[0].SetCurSel(p.degrees);
                lists[1].SetCurSel(p.minutes);
                lists[2].SetCurSel(p.seconds);
            }
            UpdateData(FALSE);
            m_comboMs.SetWindowText(m_strMs);
        }
        ClearResults();
    }
    ::EnableWindow(main, FALSE);
    // The main window is disabled again and the dialog made active, which restores the modal
    // state; otherwise the user could work in the drawing with the dialog still open.
    EnableWindow(TRUE);
    SetActiveWindow();
    ShowWindow(SW_SHOW);
    UpdateData(FALSE);
    m_comboMs.SetWindowText(m_strMs);
}

// The default-table buttons: the settings saved, a new calculation, then the dialog
// closes and the command places the gear's tolerance table of the standard in effect.
void CDlgJkxcl::OnToleranceTable(int gear) {
    if (!UpdateData(TRUE)) return;
    if (m_strMs.IsEmpty()) {
        ::MessageBoxW(m_hWnd, L"模数不能为空.", L"提示", MB_OK);
        return;
    }
    if (!AcceptGearInputs(true)) return;
    if (gear == 1 && g_nTabSel == 0) WriteReport2008();
    // The grid's rows are saved although this path doesn't draw them, and unlike in OnOK an empty
    // grid is no reason to refuse.
    SaveSettings(TableFromGrid().rows);
    // Recalculated before the attribute values are collected below, so that they belong to the
    // fields just saved.
    OnCalculate();
    ToleranceTableInputs in;
    in.gear = gear;
    in.z1 = m_nZ1, in.z2 = m_nZ2, in.x1 = m_dBwxs, in.xSum = m_dZbwxs, in.haCoef = m_dCdgxs;
    for (int part = 0; part < 3; ++part) {
        in.pressure[part] = SelectedText(m_comboPressure[part]);
        in.helix[part] = SelectedText(m_comboHelix[part]);
    }
    in.helixDegrees = HelixAngle() * 180 / 3.14159265358979323846;
    in.hand = m_nXuanXiang;
    in.decimals = m_nXsw;
    // Here a value other than 0 takes the 1988 table. The block name also steers the command: once
    // it is not empty, ZrvClcsb places this block with the tags and values instead of drawing the
    // parameter table.
    if (g_nTabSel != 0) {
        m_toleranceTable.block = L"ZRVYZCLTOL_B";
        ToleranceTableTags1988(in, m_toleranceTable.tags, m_toleranceTable.values);
    } else {
        m_toleranceTable.block = L"ZRVYZCLTOL_A";
        ToleranceTableTags2008(in, m_toleranceTable.tags, m_toleranceTable.values);
    }
    EndDialog(IDOK);
}
