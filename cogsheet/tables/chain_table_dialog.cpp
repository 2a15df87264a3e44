// The sprocket table dialog: template, start, look-up, recomputation, settings, OK; and the
// command that runs it and draws the table.
#include "cogsheet/tables/chain_table_dialog.h"

#include <cwchar>

#include "cogsheet/controls/set_param_dialog.h"
#include "cogsheet/controls/show_jpg_dialog.h"
#include "cogsheet/frame/cogsheet_folders.h"
#include "cogsheet/frame/cogsheet_module.h"
#include "cogsheet/tables/chain_measurement.h"
#include "cogsheet/tables/chain_table_drawing.h"
#include "cogsheet/tables/chain_table_state.h"
#include "draftlib/sysvar_access.h"
#include "draftlib/text_file_lines.h"
#include "lispkit/command_environment_kit.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "widgets/image_button_setup.h"

namespace {

using K = DialogControlKind;

// Lets the user choose a chain type and tooth count, shows the resulting measuring values, and
// draws the sprocket table after OK. A chosen type brings pitch and roller diameter from the data
// lines into the fields, and input changes end in UpdateMeasurement, which rewrites MR, dr and
// their deviations. OnOK saves the inputs and leaves the finished cells in g_chainCells. ZrvLlcsb
// draws only once the dialog has gone, so that global carries the result across.
const DialogTemplate kChainTableDialog = {
    L"链轮参数表", 330, 200, L"宋体", 9, 0,
    {
        {IDC_CH_PICTURE, K::Picture, L"", 7, 7, 130, 160, SS_BLACKFRAME | SS_NOTIFY},
        {-1, K::LText, L"链条型号:", 146, 10, 60, 10},
        {IDC_CH_TYPE, K::ComboBox, L"", 210, 8, 60, 150, CBS_DROPDOWNLIST | WS_VSCROLL},
        {-1, K::LText, L"链轮齿数Z:", 146, 28, 60, 10},
        {IDC_CH_TEETH, K::ComboBox, L"", 210, 26, 60, 150, CBS_DROPDOWN | WS_VSCROLL},
        {-1, K::LText, L"链条节距P:", 146, 46, 60, 10},
        {IDC_CH_PITCH, K::Edit, L"", 210, 44, 60, 13, ES_AUTOHSCROLL},
        {-1, K::LText, L"滚子直径d1:", 146, 64, 60, 10},
        {IDC_CH_ROLLER, K::Edit, L"", 210, 62, 60, 13, ES_AUTOHSCROLL},
        {-1, K::LText, L"量柱测量距MR:", 146, 82, 60, 10},
        {IDC_CH_MR, K::Edit, L"", 210, 80, 60, 13, ES_AUTOHSCROLL},
        {-1, K::LText, L"上偏差:", 146, 100, 30, 10},
        {IDC_CH_MR_UP, K::Edit, L"", 178, 98, 40, 13, ES_AUTOHSCROLL},
        {-1, K::LText, L"下偏差:", 222, 100, 30, 10},
        {IDC_CH_MR_DOWN, K::Edit, L"", 254, 98, 40, 13, ES_AUTOHSCROLL},
        {-1, K::LText, L"量柱直径dr:", 146, 118, 60, 10},
        {IDC_CH_DR, K::Edit, L"", 210, 116, 60, 13, ES_AUTOHSCROLL},
        {-1, K::LText, L"上偏差:", 146, 136, 30, 10},
        {IDC_CH_DR_UP, K::Edit, L"", 178, 134, 40, 13, ES_AUTOHSCROLL},
        {-1, K::LText, L"下偏差:", 222, 136, 30, 10},
        {IDC_CH_DR_DOWN, K::Edit, L"", 254, 134, 40, 13, ES_AUTOHSCROLL},
        {IDC_CH_SETTINGS, K::PushButton, L"设置", 146, 176, 50, 16, BS_OWNERDRAW},
        {IDOK, K::PushButton, L"确定", 206, 176, 50, 16, BS_OWNERDRAW},
        {IDCANCEL, K::PushButton, L"取消", 266, 176, 50, 16, BS_OWNERDRAW},
    }};
// Registered under the same id that the CDlgChainTable constructor passes to CDialog.
DialogTemplateRegistration registerChainTableDialog(IDD_DLG_CHAIN_TABLE, kChainTableDialog);

constexpr unsigned kIconOk = 211, kIconCancel = 212, kIconSettings = 220;
const wchar_t* const kChainTypes[] = {L"05B", L"06B", L"08A", L"08B", L"10A", L"10B", L"12A", L"12B", L"16A",
                                      L"16B", L"20A", L"20B", L"24A", L"24B", L"28A", L"28B", L"32A", L"32B",
                                      L"36A", L"40A", L"40B", L"48A", L"48B", L"56B", L"64B", L"72B"};

}  // namespace

// Pitch and roller diameter share one handler because the recomputation reads both fields anyway.
// The tooth count needs two, one for typing and one for picking from the list. The type reacts to
// the closing of its list, so closing it on an unchanged choice also puts the file's values back
// over typed ones.
BEGIN_MESSAGE_MAP(CDlgChainTable, CDialog)
    ON_BN_CLICKED(IDC_CH_SETTINGS, &CDlgChainTable::OnBnClickedSettings)
    ON_CBN_CLOSEUP(IDC_CH_TYPE, &CDlgChainTable::OnCbnCloseupChainType)
    ON_EN_CHANGE(IDC_CH_PITCH, &CDlgChainTable::OnEnChangePitch)
    ON_EN_CHANGE(IDC_CH_ROLLER, &CDlgChainTable::OnEnChangePitch)
    ON_CBN_EDITCHANGE(IDC_CH_TEETH, &CDlgChainTable::OnCbnEditchangeTeeth)
    ON_CBN_SELCHANGE(IDC_CH_TEETH, &CDlgChainTable::OnCbnSelchangeTeeth)
END_MESSAGE_MAP()

CDlgChainTable::CDlgChainTable(CWnd* parent) : CDialog(IDD_DLG_CHAIN_TABLE, parent) {}

// Pitch, roller diameter, MR and dr pass the number check when the fields are read, so an empty MR
// makes UpdateData(TRUE) fail. The four deviations are plain texts and are taken as typed.
void CDlgChainTable::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_CH_SETTINGS, m_btnSettings);
    DDX_Control(dx, IDC_CH_TYPE, m_comboType);
    DDX_Control(dx, IDC_CH_TEETH, m_comboTeeth);
    DDX_Control(dx, IDC_CH_PITCH, m_editPitch);
    DDX_Control(dx, IDC_CH_ROLLER, m_editRoller);
    DDX_Control(dx, IDC_CH_MR, m_editMr);
    DDX_Control(dx, IDC_CH_DR, m_editDr);
    DDX_Control(dx, IDC_CH_PICTURE, m_picture);
    DDX_CBIndex(dx, IDC_CH_TYPE, m_nXhSel);
    DDX_CBString(dx, IDC_CH_TEETH, m_strCs);
    DDX_Text(dx, IDC_CH_PITCH, m_dP);
    DDX_Text(dx, IDC_CH_ROLLER, m_dD1);
    DDX_Text(dx, IDC_CH_MR, m_dMr);
    DDX_Text(dx, IDC_CH_MR_UP, m_strMrUp);
    DDX_Text(dx, IDC_CH_MR_DOWN, m_strMrDown);
    DDX_Text(dx, IDC_CH_DR, m_dDr);
    DDX_Text(dx, IDC_CH_DR_UP, m_strDrUp);
    DDX_Text(dx, IDC_CH_DR_DOWN, m_strDrDown);
}

// The base call comes first because it binds the control members used below. The lists must be
// filled before the later UpdateData(FALSE), or the saved type index would have no entry to
// select.
BOOL CDlgChainTable::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_COGSHEET_SMALL)), FALSE);
    SetUpImageButton(m_btnOK, kIconOk);
    SetUpImageButton(m_btnCancel, kIconCancel);
    SetUpImageButton(m_btnSettings, kIconSettings);
    for (const wchar_t* type : kChainTypes) m_comboType.AddString(type);
    // The list offers 9 to 200 teeth, but the box is editable, so other counts can arrive as typed
    // text.
    for (int z = 9; z <= 200; ++z) {
        CString item;
        item.Format(L"%d", z);
        m_comboTeeth.AddString(item);
    }

    const DialogStartSettings start = ReadDialogStartSettings(GetModuleFolder(), L"ChainParamTable");
    SetDlgItemText(IDOK, start.okCaption);
    SetDlgItemText(IDCANCEL, start.cancelCaption);
    m_strDataFolder = start.dataFolder;
    m_strCfgFile = GetTableSettingsFile();
    m_picture.LoadPicture(m_strDataFolder + L"\\ChainTable.jpg");
    m_picture.SetZoomPicture(m_strDataFolder + L"\\ChainTable_big.jpg");

    ChainTableInputs in;
    LoadChainSettings(m_strCfgFile, in);
    m_strCs = in.cs, m_nXhSel = in.xhSel, m_dP = in.p, m_dD1 = in.d1, m_dMr = in.mr, m_dDr = in.dr;
    m_strMrUp = in.mrUp, m_strMrDown = in.mrDown, m_strDrUp = in.drUp, m_strDrDown = in.drDown;
    // The lines are read once and kept for later look-ups; with fewer than 16 of them
    // LookUpChainType refuses each type.
    ReadTextFileLines(m_strDataFolder + L"\\data.dat", m_arrChainData);
    m_picture.SetToolTipText(L"双击放大显示");
    // Filling the fields shows the values computed from the saved pitch, diameter and count.
    m_ready = true;
    UpdateData(FALSE);
    // The transfer above has put the saved MR and deviations into the fields; this call replaces
    // them with computed ones.
    UpdateMeasurement();
    return TRUE;
}

// Copies the chosen type's pitch and roller diameter into members and fields, but leaves MR alone;
// the caller must run UpdateMeasurement afterwards.
void CDlgChainTable::LoadChainData() {
    // Only the chain type is read: a measuring field left empty by a tooth count that gives
    // nothing must not stop the look-up with the number check.
    m_nXhSel = m_comboType.GetCurSel();
    // Without a selection the index is -1, which the look-up refuses. Members and fields then keep
    // what was typed.
    if (!LookUpChainType(m_arrChainData, m_nXhSel, m_dP, m_dD1)) return;
    m_dDr = m_dD1;
    CString text;
    text.Format(L"%g", m_dP);
    // Writing this field can trigger a recomputation with the new pitch and the old diameter; the
    // values settle once the diameter is written too.
    SetDlgItemText(IDC_CH_PITCH, text);
    text.Format(L"%g", m_dD1);
    SetDlgItemText(IDC_CH_ROLLER, text);
}

// Works on the field texts instead of UpdateData, so a half-typed or empty number raises no
// message and counts as its leading number or 0. The tooth count comes from m_strCs, which the
// handlers must refresh before calling.
void CDlgChainTable::UpdateMeasurement() {
    CString pitch, roller;
    GetDlgItemText(IDC_CH_PITCH, pitch);
    GetDlgItemText(IDC_CH_ROLLER, roller);
    // The pin diameter follows the roller text exactly, even when the tooth count gives no MR.
    SetDlgItemText(IDC_CH_DR, roller);
    const ChainMeasurement m =
        ComputeChainMeasurement(std::wcstod(pitch.GetString(), nullptr), std::wcstod(roller.GetString(), nullptr), m_strCs);
    // Values typed into MR or its deviations last only until the next input change. A count that
    // gives nothing writes empty texts here.
    SetDlgItemText(IDC_CH_MR, m.mrText);
    SetDlgItemText(IDC_CH_MR_UP, m.mrUp);
    SetDlgItemText(IDC_CH_MR_DOWN, m.mrDown);
    // These two are the fixed defaults "+0.01" and "0", whatever the inputs.
    SetDlgItemText(IDC_CH_DR_UP, m.drUp);
    SetDlgItemText(IDC_CH_DR_DOWN, m.drDown);
}

void CDlgChainTable::OnCbnCloseupChainType() {
    // The look-up must come first, because the recomputation reads the pitch and diameter fields
    // it fills.
    LoadChainData();
    UpdateMeasurement();
}

void CDlgChainTable::OnEnChangePitch() {
    // While m_ready is false a change message does nothing; OnInitDialog sets it once the lists,
    // settings and data lines are loaded.
    if (m_ready) UpdateMeasurement();
}

void CDlgChainTable::OnCbnEditchangeTeeth() {
    // On an edit change the box already shows the new text, so it can be read directly.
    m_comboTeeth.GetWindowText(m_strCs);
    UpdateMeasurement();
}

void CDlgChainTable::OnCbnSelchangeTeeth() {
    const int selected = m_comboTeeth.GetCurSel();
    // On a selection change the edit part still shows the old text, so the count is taken from the
    // list entry. Without a selection the last count stays in force.
    if (selected >= 0) m_comboTeeth.GetLBText(selected, m_strCs);
    UpdateMeasurement();
}

void CDlgChainTable::OnBnClickedSettings() {
    // The result is ignored, so a field that fails the number check does not keep the settings
    // from opening.
    UpdateData(TRUE);
    CDlgSetParam settings(this);
    settings.SetLayout(g_chainLayout);
    settings.m_strFolder = m_strDataFolder;
    // The layout is taken over only on OK; cancelling leaves g_chainLayout as it was.
    if (settings.DoModal() == IDOK) g_chainLayout = settings.Layout();
}

void CDlgChainTable::OnOK() {
    // A failed number check keeps the dialog open with nothing saved and g_chainCells unchanged.
    if (!UpdateData(TRUE)) return;
    ChainTableInputs in;
    in.cs = m_strCs, in.xhSel = m_nXhSel, in.p = m_dP, in.d1 = m_dD1, in.mr = m_dMr, in.dr = m_dDr;
    in.mrUp = m_strMrUp, in.mrDown = m_strMrDown, in.drUp = m_strDrUp, in.drDown = m_strDrDown;
    SaveChainSettings(m_strCfgFile, in);
    // The cells are prepared here because the dialog object no longer exists when ZrvLlcsb draws.
    g_chainCells = PrepareChainCells(in);
    EndDialog(IDOK);
}

// Runs the dialog and then draws the table from the globals it filled. Cancel also returns RTNORM,
// before any system variable is touched.
int ZrvLlcsb() {
    INT_PTR answer = IDCANCEL;
    {
        // The inner block destroys the dialog first and this scope object after it, both before
        // drawing starts.
        CogsheetResourceScope resources;
        CDlgChainTable dialog;
        answer = dialog.DoModal();
    }
    if (answer != IDOK) return RTNORM;
    BeginLispCommand();
    int osmode = 0;
    if (GetSysVarInt(L"OSMODE", osmode) != RTNORM) osmode = 0;
    // Running object snaps could pull drawn points onto nearby geometry, so they are off while the
    // table is drawn. The earlier value is put back afterwards, or 0 if it could not be read.
    SetSysVarInt(L"OSMODE", 0);
    DrawChainTable();
    SetSysVarInt(L"OSMODE", osmode);
    EndLispCommand();
    return RTNORM;
}
