// The page layout dialog: its template, settings and header lists.
#include "partlist/layout/layout_out_dialog.h"

#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/layout/header_lists.h"
#include "partlist/layout/layout_settings.h"
#include "partlist/layout/select_title_head_dialog.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"

namespace {

// Runs the modal page layout dialog and stores what the user chose as layout settings.
// RunLayoutOutDialog switches to the module's resources; OnInitDialog then fills m_pages and the
// two header combos from the settings and shows them. Clicks on the radio buttons go through
// SetPair, which keeps each pair exclusive. OnOK resolves both selected headers to files before
// SaveSettings writes anything, so a header that cannot be found leaves the stored settings as
// they were and the dialog open.
constexpr DWORD kOwnGroup = WS_GROUP | BS_AUTORADIOBUTTON;

// Positions and sizes are in dialog units, and a combo's height of 80 covers its dropped list, not
// just the closed box. OK and Cancel are owner-drawn because CImgButton members are attached to
// them.
const DialogTemplate kLayoutOutDialog = {
    L"图纸外生成明细表", 230, 190, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::LText, L"第一段表头:", 6, 9, 48, 8},
        {IDC_LO_FIRST_HEADER, DialogControlKind::ComboBox, L"", 56, 6, 146, 80, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_LO_CHOOSE_FIRST, DialogControlKind::PushButton, L"...", 206, 6, 18, 13},
        {-1, DialogControlKind::LText, L"其余段表头:", 6, 27, 48, 8},
        {IDC_LO_OTHER_HEADER, DialogControlKind::ComboBox, L"", 56, 24, 146, 80, CBS_DROPDOWNLIST | WS_VSCROLL},
        {IDC_LO_CHOOSE_OTHER, DialogControlKind::PushButton, L"...", 206, 24, 18, 13},
        {IDC_LO_DIRECTION_GROUP, DialogControlKind::GroupBox, L"生成方向", 6, 44, 106, 44},
        {IDC_LO_BOTTOM_UP, DialogControlKind::RadioButton, L"由下向上生成", 14, 57, 90, 10, kOwnGroup},
        {IDC_LO_TOP_DOWN, DialogControlKind::RadioButton, L"由上向下生成", 14, 72, 90, 10, kOwnGroup},
        {IDC_LO_ALIGN_GROUP, DialogControlKind::GroupBox, L"段对齐方式", 118, 44, 106, 44},
        {IDC_LO_HORIZONTAL, DialogControlKind::RadioButton, L"各段水平对齐", 126, 57, 90, 10, kOwnGroup},
        {IDC_LO_VERTICAL, DialogControlKind::RadioButton, L"各段垂直对齐", 126, 72, 90, 10, kOwnGroup},
        {IDC_LO_GAP_LABEL, DialogControlKind::RText, L"段间隔:", 6, 96, 40, 8},
        {IDC_LO_GAP, DialogControlKind::Edit, L"", 50, 94, 60, 12, ES_AUTOHSCROLL},
        {IDC_LO_ROWS_GROUP, DialogControlKind::GroupBox, L"段的行数", 6, 112, 218, 46},
        {IDC_LO_FIRST_ROWS_LABEL, DialogControlKind::LText, L"第一段:", 14, 126, 30, 8},
        {IDC_LO_FIRST_ROWS, DialogControlKind::Edit, L"", 46, 124, 40, 12, ES_AUTOHSCROLL},
        {IDC_LO_OTHER_ROWS_LABEL, DialogControlKind::LText, L"其余段:", 100, 126, 30, 8},
        {IDC_LO_OTHER_ROWS, DialogControlKind::Edit, L"", 132, 124, 40, 12, ES_AUTOHSCROLL},
        {IDC_LO_EMPTY_ROWS, DialogControlKind::CheckBox, L"末段加空行", 14, 142, 70, 10},
        {IDOK, DialogControlKind::PushButton, L"确定", 110, 168, 54, 15, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 170, 168, 54, 15, BS_OWNERDRAW},
    }};
// Constructed during static initialization, after the template above it in this file, so the
// template is registered under its id before a dialog can be created with that id.
DialogTemplateRegistration registerLayoutOutDialog(IDD_LAYOUT_OUT, kLayoutOutDialog);

}  // namespace

// The resource scope is declared before the dialog and so outlives it: the constructor already
// sets up button icons, and OnInitDialog loads another through the current resource handle. The
// result is the code given to EndDialog, IDOK after a successful save.
int RunLayoutOutDialog() {
    PartlistResourceScope resources;
    CDLGLayoutOut dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    return static_cast<int>(dialog.DoModal());
}

bool ResolveSelectedHeader(CWnd* dialog, CComboBox& combo, CString& file) {
    CString entry;
    // GetCurSel is -1 when nothing is selected; the entry then stays empty and ResolveHeaderEntry
    // decides on that.
    if (combo.GetCurSel() >= 0) combo.GetLBText(combo.GetCurSel(), entry);
    if (ResolveHeaderEntry(entry, file)) return true;
    CString caption, message;
    dialog->GetWindowText(caption);
    message.Format(L"未找到文件 %s", file.GetString());
    dialog->MessageBox(message, caption, MB_ICONWARNING);
    return false;
}

BEGIN_MESSAGE_MAP(CDLGLayoutOut, CDialog)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_LO_CHOOSE_FIRST, &CDLGLayoutOut::OnChooseFirstHeader)
    ON_BN_CLICKED(IDC_LO_CHOOSE_OTHER, &CDLGLayoutOut::OnChooseOtherHeader)
    ON_BN_CLICKED(IDC_LO_BOTTOM_UP, &CDLGLayoutOut::OnBottomUp)
    ON_BN_CLICKED(IDC_LO_TOP_DOWN, &CDLGLayoutOut::OnTopDown)
    ON_BN_CLICKED(IDC_LO_HORIZONTAL, &CDLGLayoutOut::OnAlignHorizontal)
    ON_BN_CLICKED(IDC_LO_VERTICAL, &CDLGLayoutOut::OnAlignVertical)
END_MESSAGE_MAP()

CDLGLayoutOut::CDLGLayoutOut(CWnd* parent) : CDialog(IDD_LAYOUT_OUT, parent) {
    SetUpImageButton(m_btnOK, IDI_PARTLIST_OK);
    SetUpImageButton(m_btnCancel, IDI_PARTLIST_CANCEL);
}

CDLGLayoutOut::~CDLGLayoutOut() {
    if (m_smallIcon) DestroyIcon(m_smallIcon);
}

// The first exchange, run by CDialog::OnInitDialog, attaches the button and combo members to their
// windows; later ones only move values. The combos take no part in the value exchange, so their
// selection is read straight from the controls.
void CDLGLayoutOut::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_LO_OTHER_HEADER, m_otherList);
    DDX_Control(dx, IDC_LO_FIRST_HEADER, m_firstList);
    m_pages.Exchange(dx, IDC_LO_BOTTOM_UP, IDC_LO_TOP_DOWN, IDC_LO_HORIZONTAL, IDC_LO_VERTICAL, IDC_LO_GAP,
                     IDC_LO_FIRST_ROWS, IDC_LO_OTHER_ROWS, IDC_LO_EMPTY_ROWS);
}

BOOL CDLGLayoutOut::PreTranslateMessage(MSG* message) {
    // There is no tooltip before the first UpdateHeaderTips or after OnDestroy, while messages can
    // still pass through here.
    if (m_tooltip) m_tooltip->RelayEvent(message);
    return CDialog::PreTranslateMessage(message);
}

BOOL CDLGLayoutOut::OnInitDialog() {
    // The base call comes first because it attaches the combos that LoadSettings fills. The second
    // exchange is needed since the base call ran one before m_pages was loaded.
    CDialog::OnInitDialog();
    m_smallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetIcon(m_smallIcon, FALSE);
    LoadSettings();
    UpdateData(FALSE);
    UpdateHeaderTips();
    return TRUE;
}

void CDLGLayoutOut::LoadSettings() {
    m_pages.Load();
    const std::vector<const wchar_t*> defaults = {L"图纸外第一段表头", L"图纸外其余段表头"};
    // The list key has no suffix while the index key ends in _out: the in-frame layout reads the
    // same lists with its own index keys, so a change to a list's entries reaches both layouts,
    // but each keeps its own selection.
    LoadHeaderCombo(m_firstList, L"TitleMain", L"TitleMainIndex_out", defaults, 0, 1);
    LoadHeaderCombo(m_otherList, L"TitleOther", L"TitleOtherIndex_out", defaults, 1, 2);
}

void CDLGLayoutOut::UpdateHeaderTips() { RebuildHeaderTooltip(m_tooltip, this, {&m_firstList, &m_otherList}); }

void CDLGLayoutOut::OnChooseFirstHeader() {
    // The tips are rebuilt only when ChooseHeaderInto reports true.
    if (ChooseHeaderInto(this, m_firstList, L"TitleMain", L"TitleMainIndex_out")) UpdateHeaderTips();
}

void CDLGLayoutOut::OnChooseOtherHeader() {
    if (ChooseHeaderInto(this, m_otherList, L"TitleOther", L"TitleOtherIndex_out")) UpdateHeaderTips();
}

// Each radio button is a group of its own, so Windows does not clear its partner; this does. In a
// group of one, 0 means the button is checked and -1 that none is. A click on top-down gives
// topDown 0 and bottomUp -1, and the exchange shows both.
void CDLGLayoutOut::SetPair(int& on, int& off) {
    on = 0;
    off = -1;
    UpdateData(FALSE);
}

void CDLGLayoutOut::OnBottomUp() { SetPair(m_pages.bottomUp, m_pages.topDown); }
void CDLGLayoutOut::OnTopDown() { SetPair(m_pages.topDown, m_pages.bottomUp); }
void CDLGLayoutOut::OnAlignHorizontal() { SetPair(m_pages.horizontal, m_pages.vertical); }
void CDLGLayoutOut::OnAlignVertical() { SetPair(m_pages.vertical, m_pages.horizontal); }

bool CDLGLayoutOut::SaveSettings() {
    // A failed exchange stops here, before the first write, and OnOK then keeps the dialog open.
    if (!UpdateData(TRUE)) return false;
    m_pages.Save();
    // The index is a position in the list written below, so the two must come from the same state
    // of the combo.
    WriteLayoutInt(L"TitleMainIndex_out", m_firstList.GetCurSel());
    WriteLayoutInt(L"TitleOtherIndex_out", m_otherList.GetCurSel());
    // The pair deduces its key as a plain pointer, which gives both elements one type although the
    // literals differ in length.
    for (auto [key, combo] : {std::pair{L"TitleMain", &m_firstList}, std::pair{L"TitleOther", &m_otherList}}) {
        CStringArray entries;
        ComboEntries(*combo, entries);
        WriteLayoutList(key, entries);
    }
    // These paths are filled by ResolveSelectedHeader in OnOK, so SaveSettings must run after it.
    WriteLayoutString(L"FileTitleMain_out", m_firstHeaderFile);
    WriteLayoutString(L"FileTitleOther_out", m_otherHeaderFile);
    return true;
}

void CDLGLayoutOut::OnOK() {
    // The second header is not tried when the first fails, so the user sees one message at a time.
    // CDialog::OnOK is not called: SaveSettings does the exchange and EndDialog closes.
    if (!ResolveSelectedHeader(this, m_firstList, m_firstHeaderFile) ||
        !ResolveSelectedHeader(this, m_otherList, m_otherHeaderFile))
        return;
    if (SaveSettings()) EndDialog(IDOK);
}

void CDLGLayoutOut::OnDestroy() {
    CDialog::OnDestroy();
    delete m_tooltip;
    // Cleared so that PreTranslateMessage does not relay to a deleted control.
    m_tooltip = nullptr;
}
