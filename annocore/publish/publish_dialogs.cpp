/*
 * Describes the two publishing dialogs as data, moves their values between controls and members,
 * and keeps the choices in settings files. Static objects register the templates at load time, so
 * a constructor needs to pass only the dialog's ID. The batch dialog starts from members its
 * caller fills and lets the settings decide what is visible; on OK it stores its three switches.
 * The plot dialog loads its own values from the plot settings file and writes them back on OK,
 * with the paper list coming from the plotter device.
 */
#include "annocore/publish/publish_dialogs.h"

#include "ads/resbuf.h"
#include "annocore/frame/annocore_resources.h"
#include "annocore/publish/publish_settings.h"
#include "db/db_database.h"
#include "db/plot/plot_settings.h"
#include "draftlib/profile_settings.h"
#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "win/folder_picker.h"

namespace {

// A row gives ID, kind, text, position, size and, where needed, a style. OK and Cancel are
// owner-drawn because they are bound to CImgButton members.
const DialogTemplate kPublishAllDialog = {
    L"批量发布", 545, 79, L"MS Shell Dlg", 8, 0,
    {
        {IDOK, DialogControlKind::PushButton, L"确定", 426, 58, 50, 14, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"取消", 484, 58, 50, 14, BS_OWNERDRAW},
        {IDC_PUBLISH_MAKE_TIF, DialogControlKind::CheckBox, L"生成TIF文件", 9, 57, 59, 10},
        {IDC_PUBLISH_MAKE_PDF, DialogControlKind::CheckBox, L"生成PDF文件", 69, 57, 61, 10},
        {IDC_PUBLISH_SERIAL, DialogControlKind::Edit, L"", 250, 55, 146, 14},
        {IDC_PUBLISH_SERIAL_LABEL, DialogControlKind::LText, L"输入流水号：", 199, 59, 49, 8},
        {static_cast<int>(IDC_STATIC), DialogControlKind::LText, L"项目路径：", 15, 15, 40, 8},
        {IDC_PUBLISH_FOLDER, DialogControlKind::Edit, L"", 15, 25, 455, 14},
        {IDC_PUBLISH_BROWSE, DialogControlKind::PushButton, L"选择项目路径", 476, 25, 62, 14},
        {IDC_PUBLISH_IMAGE_PDF, DialogControlKind::CheckBox, L"PDF不可识别", 131, 57, 61, 10},
    }};
// Objects in one source file are built in the order they are defined, so the registration has to
// stay below its template.
DialogTemplateRegistration registerPublishAllDialog(IDD_PUBLISH_ALL, kPublishAllDialog);

const DialogTemplate kPlotSetDialog = {
    L"发布设置", 253, 58, L"MS Shell Dlg", 8, 0,
    {
        {IDC_PLOT_SET_PAPER, DialogControlKind::ComboBox, L"", 41, 4, 208, 30},
        {static_cast<int>(IDC_STATIC), DialogControlKind::LText, L"图纸尺寸:", 4, 7, 36, 8},
        {IDC_PLOT_SET_MONOCHROME, DialogControlKind::CheckBox, L"单色", 41, 20, 32, 10},
        {IDOK, DialogControlKind::PushButton, L"确定", 73, 38, 50, 16, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 133, 38, 50, 16, BS_OWNERDRAW},
    }};
DialogTemplateRegistration registerPlotSetDialog(IDD_PUBLISH_PLOT_SET, kPlotSetDialog);

void SetUpButtons(CImgButton& ok, UINT okIcon, CImgButton& cancel, UINT cancelIcon) {
    struct Setup {
        // A reference, so the loop below changes the dialog's own buttons and not copies.
        CImgButton& button;
        UINT icon;
    } buttons[] = {{ok, okIcon}, {cancel, cancelIcon}};
    for (Setup& b : buttons) {
        b.button.SetIconFromResource(b.icon, 16, 16);
        b.button.SetImageMargin(8);
        b.button.SetTextGap(-4);
        b.button.SetHoverTextColor(0xFF0000);
    }
}

// The browser's start: the dialog's current folder is selected once it is up.
int SelectCurrentFolder(HWND window, UINT message, LPARAM, LPARAM data) {
    // Before this message the folder tree is not ready to take a selection. TRUE says that data is
    // a path string and not an item list.
    if (message == BFFM_INITIALIZED) ::SendMessageW(window, BFFM_SETSELECTION, TRUE, data);
    return 0;
}

}  // namespace

CDlgPublishAll::CDlgPublishAll(CWnd* parent) : CDialog(IDD_PUBLISH_ALL, parent) {
    SetUpButtons(m_okButton, IDI_PUBLISH_OK, m_cancelButton, IDI_PUBLISH_CANCEL);
}

BEGIN_MESSAGE_MAP(CDlgPublishAll, CDialog)
    ON_BN_CLICKED(IDC_PUBLISH_BROWSE, &CDlgPublishAll::OnBrowse)
END_MESSAGE_MAP()

void CDlgPublishAll::DoDataExchange(CDataExchange* dx) {
    // The same list serves both directions: UpdateData(FALSE) fills the controls from the members,
    // UpdateData(TRUE) reads them back. A new control needs one line here.
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Text(dx, IDC_PUBLISH_FOLDER, m_projectPath);
    DDX_Check(dx, IDC_PUBLISH_MAKE_TIF, m_makeTif);
    DDX_Text(dx, IDC_PUBLISH_SERIAL, m_serialPrefix);
    DDX_Check(dx, IDC_PUBLISH_MAKE_PDF, m_makePdf);
    DDX_Check(dx, IDC_PUBLISH_IMAGE_PDF, m_imagePdf);
}

BOOL CDlgPublishAll::OnInitDialog() {
    // The base call comes first because it runs the first exchange, which binds the buttons and
    // shows the caller's values.
    CDialog::OnInitDialog();
    const CString caption = ReadPublishText(L"WindowText");
    // With no caption stored, the template's own stays.
    if (!caption.IsEmpty()) SetWindowText(caption);
    auto show = [this](int id, bool visible) {
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    };
    // Only an exact 0 hides a box; a missing setting leaves it visible. Hidden boxes still take
    // part in the exchange, so they keep and return the value the caller set.
    if (ReadPublishText(L"DispTIFF") == L"0") show(IDC_PUBLISH_MAKE_TIF, false);
    if (ReadPublishText(L"DispPDF") == L"0") {
        show(IDC_PUBLISH_MAKE_PDF, false);
        show(IDC_PUBLISH_IMAGE_PDF, false);
    }
    if (ReadPublishText(L"DispSeriNo") == L"0") {
        show(IDC_PUBLISH_SERIAL, false);
        show(IDC_PUBLISH_SERIAL_LABEL, false);
    }
    // Comes last to overrule the DispPDF step: with DispPDF=0 and DispNoDistinguish=1 the image
    // box shows although the PDF box is hidden. Here a missing setting hides the box.
    show(IDC_PUBLISH_IMAGE_PDF, ReadPublishText(L"DispNoDistinguish") == L"1");
    UpdateData(FALSE);
    return TRUE;
}

void CDlgPublishAll::OnBrowse() {
    // Takes in what the user has typed or ticked so far; otherwise the UpdateData(FALSE) at the
    // end would put the old values back into every control.
    UpdateData(TRUE);
    BROWSEINFOW info;
    info.lpszTitle = L"选择文件夹";
    info.ulFlags = BIF_BROWSEFORCOMPUTER | BIF_EDITBOX | BIF_RETURNFSANCESTORS;
    info.lpfn = SelectCurrentFolder;
    // The picker gets a pointer into the member's own buffer, so m_projectPath must not change
    // until the call has returned.
    info.lParam = reinterpret_cast<LPARAM>(m_projectPath.GetString());
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&info);
    wchar_t path[MAX_PATH] = L"";
    if (chosen) {
        SHGetPathFromIDListW(chosen, path);
        // The item list belongs to the caller and is freed once the path has been read from it.
        CoTaskMemFree(chosen);
    }
    m_projectPath = path;
    UpdateData(FALSE);
}

void CDlgPublishAll::OnOK() {
    // The base call copies the controls into the members, so the flags must be written after it.
    // Folder and prefix are not stored here; they stay in the members for the caller.
    CDialog::OnOK();
    WritePublishFlag(L"MakeTIF", m_makeTif != 0);
    WritePublishFlag(L"MakePDF", m_makePdf != 0);
    WritePublishFlag(L"ImagePDF", m_imagePdf != 0);
}

CDLGPublishPlotSet::CDLGPublishPlotSet(CWnd* parent) : CDialog(IDD_PUBLISH_PLOT_SET, parent) {
    SetUpButtons(m_okButton, IDI_ANNOCORE_OK, m_cancelButton, IDI_ANNOCORE_CANCEL);
}

BEGIN_MESSAGE_MAP(CDLGPublishPlotSet, CDialog)
END_MESSAGE_MAP()

void CDLGPublishPlotSet::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PLOT_SET_PAPER, m_paperCombo);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Check(dx, IDC_PLOT_SET_MONOCHROME, m_monochrome);
}

BOOL CDLGPublishPlotSet::OnInitDialog() {
    CDialog::OnInitDialog();
    const CString file = PlotSettingsFile();
    CString paper;
    // Zero means the value was read; otherwise m_paperName keeps what the caller gave it.
    if (ReadProfileString(file, L"Publish", L"Paper", paper) == 0) m_paperName = paper;
    int black = 1;
    // A missing or unreadable entry counts as monochrome.
    if (ReadProfileInt(file, L"Publish", L"Black", black) != 0) black = 1;
    CStringArray names;
    ListMediaNames(L"DWG To PDF.pc3", names);
    m_paperCombo.ResetContent();
    for (int i = 0; i < names.GetSize(); ++i) {
        const int index = m_paperCombo.AddString(names[i]);
        // Case is ignored in the match. A stored paper the plotter does not offer leaves the list
        // without a selection.
        if (names[i].CompareNoCase(m_paperName) == 0) m_paperCombo.SetCurSel(index);
    }
    m_monochrome = black == 1 ? 1 : 0;
    // A second exchange is needed because the base call ran before m_monochrome was known.
    UpdateData(FALSE);
    return TRUE;
}

void CDLGPublishPlotSet::OnOK() {
    UpdateData(TRUE);
    // The exchange only binds the combo box and carries no text, so the paper name is fetched by
    // hand.
    m_paperCombo.GetWindowText(m_paperName);
    const CString file = PlotSettingsFile();
    WriteProfileString(file, L"Publish", L"Paper", m_paperName);
    WriteProfileInt(file, L"Publish", L"Black", m_monochrome ? 1 : 0);
    CDialog::OnOK();
}

void ListMediaNames(const CString& deviceName, CStringArray& names) {
    names.RemoveAll();
    // A scratch object outside any drawing, there only to carry the device while the validator is
    // asked for its papers.
    AcDbPlotSettings settings(true);
    AcDbPlotSettingsValidator* validator = acdbHostApplicationServices()->plotSettingsValidator();
    // The paper list depends on the device, so the device has to be set first. If that fails, the
    // list stays empty.
    if (validator->setPlotCfgName(&settings, deviceName.GetString()) != Acad::eOk) return;
    AcArray<const ACHAR*> canonical;
    validator->canonicalMediaNameList(&settings, canonical);
    for (int i = 0; i < canonical.length(); ++i) {
        const ACHAR* local = nullptr;
        // A paper without a localized name is skipped, so positions in names need not match those
        // in canonical.
        if (validator->getLocaleMediaName(&settings, canonical[i], local) == Acad::eOk) names.Add(local);
    }
}

int testplotset() {
    // Must be in place before the dialog is built, since its constructor already loads the icons,
    // and must last until DoModal returns.
    CAcModuleResourceOverride resources(AnnocoreResourceModule());
    CDLGPublishPlotSet dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.DoModal();
    return RTNORM;
}
