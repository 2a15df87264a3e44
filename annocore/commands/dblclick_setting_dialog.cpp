// The double-click setting dialog: its template, the two radio buttons and the setting
// written on OK.
#include "annocore/commands/dblclick_setting_dialog.h"

#include "ads/resbuf.h"
#include "annocore/frame/annocore_resources.h"
#include "annocore/frame/dblclick_setting.h"
#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"

namespace {

// Lets the user choose between two double-click actions and stores the choice as 1 or 0. Two
// members mirror the radio buttons and are kept opposite to each other: they are filled from the
// stored setting when the dialog opens, switched together by a click on either button, and read
// back on OK. The template is registered under its id during static initialisation, so the
// constructor can name it by number.
const DialogTemplate kDblClickSetDialog = {
    L"鼠标双击动作设置", 130, 107, L"宋体", 9, 0,
    {
        {IDOK, DialogControlKind::PushButton, L"确定", 10, 86, 50, 17, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 70, 86, 50, 17, BS_OWNERDRAW},
        {static_cast<int>(IDC_STATIC), DialogControlKind::LText, L"鼠标双击线或标注时:", 3, 4, 79, 8},
        {IDC_DBLCLICK_DRAG, DialogControlKind::RadioButton, L"拖动线或标注公差配合", 3, 17, 96, 11},
        {IDC_DBLCLICK_PROPERTIES, DialogControlKind::RadioButton, L"弹出AutoCAD特性窗口", 3, 32, 96, 11},
        {static_cast<int>(IDC_STATIC), DialogControlKind::CText, L"更改鼠标双击动作设置后，重新加载后才能生效", 3, 54,
         123, 17},
    }};
DialogTemplateRegistration registerDblClickSetDialog(IDD_DBLCLICK_SET, kDblClickSetDialog);

// A radio button's state in the framework's convention: 0 checked, -1 not.
void ExchangeRadioState(CDataExchange* dx, int id, int& state) {
    dx->PrepareCtrl(id);
    // Each button is exchanged by itself, unlike DDX_Radio, which keeps one index for a whole
    // group; hence the two state members.
    if (dx->m_bSaveAndValidate) state = dx->m_pDlgWnd->IsDlgButtonChecked(id) == BST_CHECKED ? 0 : -1;
    else dx->m_pDlgWnd->CheckDlgButton(id, state == 0 ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace

CDLGDblClickSet::CDLGDblClickSet(CWnd* parent) : CDialog(IDD_DBLCLICK_SET, parent) {
    SetUpOkCancelButtons(m_okButton, m_cancelButton);
}

BEGIN_MESSAGE_MAP(CDLGDblClickSet, CDialog)
    ON_BN_CLICKED(IDC_DBLCLICK_DRAG, &CDLGDblClickSet::OnDragClicked)
    ON_BN_CLICKED(IDC_DBLCLICK_PROPERTIES, &CDLGDblClickSet::OnPropertiesClicked)
END_MESSAGE_MAP()

void CDLGDblClickSet::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // The template makes both buttons owner-drawn, so they must be attached to their CImgButton
    // objects to be painted.
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    ExchangeRadioState(dx, IDC_DBLCLICK_DRAG, m_dragState);
    ExchangeRadioState(dx, IDC_DBLCLICK_PROPERTIES, m_propertiesState);
}

BOOL CDLGDblClickSet::OnInitDialog() {
    // Any value but 1 selects the Properties button. The states must be set before the base class
    // call, or the controls would show the members' initial values.
    const bool moduleEdits = GetDblClickEnable() == 1;
    m_dragState = moduleEdits ? 0 : -1;
    m_propertiesState = moduleEdits ? -1 : 0;
    CDialog::OnInitDialog();  // puts the states into the controls
    return TRUE;
}

void CDLGDblClickSet::OnDragClicked() {
    // Reads the controls first, then overrides both states, so exactly one button is checked
    // whatever the click itself left.
    UpdateData(TRUE);
    m_dragState = 0;
    m_propertiesState = -1;
    UpdateData(FALSE);
}

void CDLGDblClickSet::OnPropertiesClicked() {
    UpdateData(TRUE);
    m_dragState = -1;
    m_propertiesState = 0;
    UpdateData(FALSE);
}

void CDLGDblClickSet::OnOK() {
    UpdateData(TRUE);
    // Stored before the base class ends the dialog. Cancel does not come through here and so
    // leaves the setting alone.
    SetDblClickEnable(m_dragState == 0 ? 1 : 0);
    CDialog::OnOK();
}

int ZRVDblClickSet() {
    // Must exist before the dialog is built and outlive DoModal, so that resources are looked up
    // in this module and not in the host.
    CAcModuleResourceOverride resources(AnnocoreResourceModule());
    CDLGDblClickSet dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    // The result is not needed: OnOK has already stored the choice, and Cancel returns RTNORM as
    // well.
    dialog.DoModal();
    return RTNORM;
}
