// The balloon placement dialog: its template, start-up from the settings file and the
// drawing, the visible set of controls by mode, style and picked balloons, the style
// pictures and the class handlers.
#include "partlist/dialogs/balloon_place_dialog.h"

#include "db/db.h"
#include "draftlib/profile_settings.h"
#include "draftlib/window_positions.h"
#include "ed/host_windows.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/gdi_objects.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/balloons/balloon_settings.h"
#include "partlist/dialogs/balloon_settings_dialog.h"
#include "partlist/dialogs/dialog_pictures.h"
#include "partlist/dialogs/dialog_seams.h"
#include "partlist/dialogs/new_class_dialog.h"
#include "partlist/frame/partlist_folders.h"
#include "partlist/model/balloon_lookups.h"
#include "widgets/image_button_setup.h"
#include "win/message_box.h"

namespace {

// Collects the settings for new or restyled balloons and hands them back after OK.
// RunBalloonPlaceDialog copies a run into one of two dialogs, start-up fills the members from the
// settings and the drawing, and RefreshControls derives from them what is shown, enabled and
// captioned. Handlers mostly read the controls into the members, change the members and write them
// back; a change made before the read, or not written back before the next one, is lost. The class
// list in the combo box and the arrays of class and table names are matched by index.
constexpr const wchar_t* kStandard = L"<标准>";
constexpr const wchar_t* kSection = L"DimDoRev";
constexpr const wchar_t* kWindowSection = L"PARTLIST_CDLGDimXH";
// SS_NOTIFY makes a static control report clicks; without it the style pictures and the preview
// would never reach their handlers.
constexpr DWORD kPicture = SS_BITMAP | SS_NOTIFY;
// WS_GROUP on a radio button starts a new group, so here a button is a group of its own. Its
// member is 0 when it is checked and -1 when not, and Windows doesn't clear its partner: the
// handlers do.
constexpr DWORD kRadio = WS_GROUP | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

enum BalloonPlaceIcon : unsigned {
    IDI_XH_GENERATE = 224,
    IDI_XH_SELECT = 219,
    IDI_XH_CHANGE = 267,
    IDI_XH_SETTINGS = 208,
    IDI_XH_TAKE = 240,
};

// The two dialogs share one layout; the RB one adds check box 384 and has no visible
// separator edit.
std::vector<DialogControlTemplate> PlacementControls(bool rb) {
    // Some controls lie on top of each other: the number and the separator edit share one place,
    // and the example text covers the prefix and suffix line. RefreshControls decides which of
    // them is visible.
    std::vector<DialogControlTemplate> controls = {
        {-1, DialogControlKind::GroupBox, L"序号样式", 6, 4, 288, 56},
        {IDC_XH_STYLE1, DialogControlKind::Picture, L"#212", 16, 16, 42, 38, kPicture},
        {IDC_XH_STYLE2, DialogControlKind::Picture, L"#213", 72, 16, 42, 38, kPicture},
        {IDC_XH_STYLE3, DialogControlKind::Picture, L"#214", 128, 16, 42, 38, kPicture},
        {IDC_XH_STYLE4, DialogControlKind::Picture, L"#215", 184, 16, 42, 38, kPicture},
        {IDC_XH_STYLE5, DialogControlKind::Picture, L"#216", 240, 16, 42, 38, kPicture},
        {-1, DialogControlKind::GroupBox, L"序号分类", 6, 64, 140, 58},
        {IDC_XH_NO_CLASS, DialogControlKind::RadioButton, L"不指定分类", 12, 76, 62, 10, kRadio},
        {IDC_XH_CLASS, DialogControlKind::RadioButton, L"指定分类", 78, 76, 62, 10, kRadio},
        {IDC_XH_CLASSES, DialogControlKind::ComboBox, L"", 12, 89, 128, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {IDC_XH_NEW_CLASS, DialogControlKind::PushButton, L"新增", 12, 105, 36, 13, WS_TABSTOP},
        {IDC_XH_DELETE_CLASS, DialogControlKind::PushButton, L"删除", 52, 105, 36, 13, WS_TABSTOP},
        {-1, DialogControlKind::GroupBox, L"多序号排列", 152, 64, 142, 58},
        {IDC_XH_ARRAY, DialogControlKind::RadioButton, L"水平排列", 158, 76, 50, 10, kRadio},
        {IDC_XH_ARRAY_V, DialogControlKind::RadioButton, L"垂直排列", 210, 76, 50, 10, kRadio},
        {IDC_XH_ORDER, DialogControlKind::RadioButton, L"从下(左)到上(右)递增", 158, 92, 96, 10, kRadio},
        {IDC_XH_ORDER_DOWN, DialogControlKind::RadioButton, L"从上(右)到下(左)递增", 158, 106, 96, 10, kRadio},
        {IDC_XH_PREVIEW, DialogControlKind::Picture, L"#217", 258, 86, 32, 32, kPicture},
        {-1, DialogControlKind::GroupBox, L"标注选项", 6, 126, 140, 62},
        {IDC_XH_LINE, DialogControlKind::CheckBox, L"标注引线", 12, 137, 130, 10, WS_TABSTOP},
        {IDC_XH_DETAIL, DialogControlKind::CheckBox, L"填写明细表内容", 12, 149, 130, 10, WS_TABSTOP},
        {IDC_XH_TABLE, DialogControlKind::CheckBox, L"同时生成明细表", 12, 161, 130, 10, WS_TABSTOP},
        {IDC_XH_HEAD, DialogControlKind::CheckBox, L"增加前缀,后缀", 12, 173, 130, 10, WS_TABSTOP},
        {-1, DialogControlKind::GroupBox, L"", 152, 126, 142, 62},
        {IDC_XH_SHOW, DialogControlKind::CheckBox, L"标注序号", 158, 136, 60, 10, WS_TABSTOP},
        {IDC_XH_NUMBER_LABEL, DialogControlKind::LText, L"序号:", 158, 152, 24, 9},
        {IDC_XH_NUMBER, DialogControlKind::Edit, L"", 184, 150, 36, 12, kEdit},
        {IDC_XH_TYPE5T, DialogControlKind::Edit, L"", 184, 150, 36, 12, kEdit},
        {IDC_XH_COUNT_LABEL, DialogControlKind::LText, L"数量:", 226, 152, 24, 9},
        {IDC_XH_COUNT, DialogControlKind::ComboBox, L"", 252, 150, 36, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {IDC_XH_PREFIX_LABEL, DialogControlKind::LText, L"前缀:", 158, 168, 24, 9},
        {IDC_XH_PREFIX, DialogControlKind::Edit, L"", 184, 166, 36, 12, kEdit},
        {IDC_XH_SUFFIX_LABEL, DialogControlKind::LText, L"后缀:", 226, 168, 24, 9},
        {IDC_XH_SUFFIX, DialogControlKind::Edit, L"", 252, 166, 36, 12, kEdit},
        {IDC_XH_EXAMPLE, DialogControlKind::LText, L"实例", 158, 168, 130, 9},
        {IDC_XH_GET_GB, DialogControlKind::CheckBox, L"提取标准件国标", 158, 180, 80, 10},
        {IDC_XH_DIM_UP, DialogControlKind::Edit, L"", 240, 178, 24, 10, ES_AUTOHSCROLL},
        {IDC_XH_DIM_DOWN, DialogControlKind::Edit, L"", 266, 178, 24, 10, ES_AUTOHSCROLL},
        {IDC_XH_SETTINGS, DialogControlKind::PushButton, L"标注设置", 6, 194, 62, 16, BS_OWNERDRAW | WS_TABSTOP},
        {IDC_XH_SELECT, DialogControlKind::PushButton, L"选择序号", 72, 194, 30, 16, BS_OWNERDRAW},
        {IDC_XH_CHANGE, DialogControlKind::PushButton, L"更改序号", 104, 194, 30, 16, BS_OWNERDRAW},
        {IDC_XH_TAKE, DialogControlKind::PushButton, L"提取设置", 136, 194, 30, 16, BS_OWNERDRAW},
        {IDC_XH_GENERATE, DialogControlKind::PushButton, L"生成序号", 166, 194, 62, 16, BS_OWNERDRAW | WS_TABSTOP},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 232, 194, 62, 16, BS_OWNERDRAW | WS_TABSTOP},
    };
    if (rb) controls.push_back({IDC_XH_SHOW_CLASS, DialogControlKind::CheckBox, L"标注分类", 92, 107, 50, 10, WS_TABSTOP});
    return controls;
}

const DialogTemplate kPlacementDialog = {L"绘制、插入序号", 300, 216, L"宋体", 9, 0, PlacementControls(false)};
const DialogTemplate kPlacementDialogRB = {L"绘制、插入序号", 300, 216, L"宋体", 9, 0, PlacementControls(true)};
// Has to stay below the templates: objects at file scope are initialised from top to bottom, and
// the registration takes a finished template.
DialogTemplateRegistration registerPlacementDialog(IDD_DLG_DIMXH, kPlacementDialog);
DialogTemplateRegistration registerPlacementDialogRB(IDD_DLG_DIMXH_RB, kPlacementDialogRB);

// The dialog's members as the settings fill of the balloon commands takes them.
BalloonSettings SettingsOf(const CDLGDimXH& d) {
    BalloonSettings v;
    v.style = d.m_iStyle;
    v.prefix = d.m_sDimHead;
    v.suffix = d.m_sDimLast;
    v.upperText = d.m_sDimUp;
    v.lowerText = d.m_sDimDown;
    v.separator = d.m_sType5T;
    // A radio member holds 0 or -1 while the settings hold 0 or 1, so whatever is not 0 becomes 1.
    // The same goes for the arrangement and the class choice.
    v.order = d.m_iOrder == 0 ? 0 : 1;
    v.arrangement = d.m_iArray == 0 ? 0 : 1;
    v.noClass = d.m_iNoClass == 0 ? 0 : 1;
    v.line = d.m_bLine;
    v.prefixSuffix = d.m_bCreateHead;
    v.fillDetail = d.m_bCreateDetail;
    v.createTable = d.m_bCreateTable;
    v.standardData = d.m_bGetGB;
    v.showNumbers = d.m_bShowXH;
    v.className = d.m_sClassName;
    v.tableName = d.m_sTableName;
    v.startNumber = d.m_iNumber;
    v.nextFreeNumber = d.m_iNextNumber;
    return v;
}

// The reverse of SettingsOf; a field added to one has to be added to the other, or it is lost on
// the way through start-up.
void TakeSettings(CDLGDimXH& d, const BalloonSettings& v) {
    d.m_iStyle = v.style;
    d.m_sDimHead = v.prefix;
    d.m_sDimLast = v.suffix;
    d.m_sDimUp = v.upperText;
    d.m_sDimDown = v.lowerText;
    d.m_sType5T = v.separator;
    // Both members of a pair are written, so exactly one button is chosen. Order 1, for example,
    // gives m_iOrder -1 and m_iOrderDown 0.
    d.m_iOrder = v.order == 0 ? 0 : -1;
    d.m_iOrderDown = v.order == 0 ? -1 : 0;
    d.m_iArray = v.arrangement == 0 ? 0 : -1;
    d.m_iArrayV = v.arrangement == 0 ? -1 : 0;
    d.m_iNoClass = v.noClass == 0 ? 0 : -1;
    d.m_iClass = v.noClass == 0 ? -1 : 0;
    d.m_bLine = v.line;
    d.m_bCreateHead = v.prefixSuffix;
    d.m_bCreateDetail = v.fillDetail;
    d.m_bCreateTable = v.createTable;
    d.m_bGetGB = v.standardData;
    d.m_bShowXH = v.showNumbers;
    d.m_sClassName = v.className;
    d.m_sTableName = v.tableName;
    d.m_iNumber = v.startNumber;
    d.m_iNextNumber = v.nextFreeNumber;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDLGDimXH, CDialog)
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_XH_NO_CLASS, &CDLGDimXH::OnNoClassClicked)
    ON_BN_CLICKED(IDC_XH_CLASS, &CDLGDimXH::OnClassClicked)
    ON_CBN_SELCHANGE(IDC_XH_CLASSES, &CDLGDimXH::OnClassSelected)
    ON_BN_CLICKED(IDC_XH_NEW_CLASS, &CDLGDimXH::OnNewClass)
    ON_BN_CLICKED(IDC_XH_DELETE_CLASS, &CDLGDimXH::OnDeleteClass)
    ON_BN_CLICKED(IDC_XH_SETTINGS, &CDLGDimXH::OnBalloonSettings)
    ON_STN_CLICKED(IDC_XH_PREVIEW, &CDLGDimXH::CycleArrangement)
    ON_STN_CLICKED(IDC_XH_STYLE1, &CDLGDimXH::OnStyle1)
    ON_STN_CLICKED(IDC_XH_STYLE2, &CDLGDimXH::OnStyle2Clicked)
    ON_STN_CLICKED(IDC_XH_STYLE3, &CDLGDimXH::OnStyle3)
    ON_STN_CLICKED(IDC_XH_STYLE4, &CDLGDimXH::OnStyle4)
    ON_STN_CLICKED(IDC_XH_STYLE5, &CDLGDimXH::OnStyle5Clicked)
    ON_BN_CLICKED(IDC_XH_ARRAY, &CDLGDimXH::OnArray)
    ON_BN_CLICKED(IDC_XH_ARRAY_V, &CDLGDimXH::OnArrayV)
    ON_BN_CLICKED(IDC_XH_ORDER, &CDLGDimXH::OnOrder)
    ON_BN_CLICKED(IDC_XH_ORDER_DOWN, &CDLGDimXH::OnOrderDown)
    ON_BN_CLICKED(IDC_XH_LINE, &CDLGDimXH::OnLeader)
    ON_BN_CLICKED(IDC_XH_HEAD, &CDLGDimXH::OnCreateHeadClicked)
    ON_BN_CLICKED(IDC_XH_SHOW, &CDLGDimXH::OnShowNumberClicked)
    ON_BN_CLICKED(IDC_XH_TABLE, &CDLGDimXH::OnCreateTableClicked)
    ON_EN_CHANGE(IDC_XH_NUMBER, &CDLGDimXH::OnNumberChanged)
    ON_EN_CHANGE(IDC_XH_TYPE5T, &CDLGDimXH::OnType5T)
    ON_EN_CHANGE(IDC_XH_PREFIX, &CDLGDimXH::OnTextsChanged)
    ON_EN_CHANGE(IDC_XH_SUFFIX, &CDLGDimXH::OnTextsChanged)
    ON_EN_CHANGE(IDC_XH_DIM_UP, &CDLGDimXH::OnTextsChanged)
    ON_EN_CHANGE(IDC_XH_DIM_DOWN, &CDLGDimXH::OnTextsChanged)
    ON_BN_CLICKED(IDC_XH_GENERATE, &CDLGDimXH::OnGenerateBalloons)
    ON_BN_CLICKED(IDC_XH_SELECT, &CDLGDimXH::OnSelectBalloons)
    ON_BN_CLICKED(IDC_XH_TAKE, &CDLGDimXH::OnTakeSettings)
    ON_BN_CLICKED(IDC_XH_CHANGE, &CDLGDimXH::OnChangeBalloons)
END_MESSAGE_MAP()

CDLGDimXH::CDLGDimXH(CWnd* parent) : CDLGDimXH(parent, IDD_DLG_DIMXH, false) {}

// Shared by both dialogs: the template id picks the layout, and rb tells the later steps whether
// the additional check box exists.
CDLGDimXH::CDLGDimXH(CWnd* parent, UINT templateId, bool rb) : CDialog(templateId, parent), m_rb(rb) {
    m_sIniFile = BalloonSettingsFile();
    SetUpImageButton(m_exitButton, IDI_PARTLIST_CANCEL_RING);
    SetUpImageButton(m_generateButton, IDI_XH_GENERATE);
    SetUpImageButton(m_selectButton, IDI_XH_SELECT);
    SetUpImageButton(m_changeButton, IDI_XH_CHANGE);
    SetUpImageButton(m_settingsButton, IDI_XH_SETTINGS);
    SetUpImageButton(m_takeButton, IDI_XH_TAKE);
}

CDLGDimXH::~CDLGDimXH() {
    // The map owns the bitmaps it loaded. They have to live this long because the picture controls
    // show them until the window is gone.
    for (const auto& [id, bitmap] : m_bitmaps) DeleteObject(bitmap);
    if (m_hSmallIcon) DestroyIcon(m_hSmallIcon);
}

// Runs in both directions: UpdateData(TRUE) fills the members from the controls, UpdateData(FALSE)
// does the opposite. The DDX_Control lines attach the button and combo objects, which can't be
// used before the first pass.
void CDLGDimXH::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDCANCEL, m_exitButton);
    DDX_Control(dx, IDC_XH_GENERATE, m_generateButton);
    DDX_Control(dx, IDC_XH_SELECT, m_selectButton);
    DDX_Control(dx, IDC_XH_CHANGE, m_changeButton);
    DDX_Control(dx, IDC_XH_SETTINGS, m_settingsButton);
    DDX_Control(dx, IDC_XH_TAKE, m_takeButton);
    DDX_Control(dx, IDC_XH_COUNT, m_comboCount);
    DDX_Control(dx, IDC_XH_CLASSES, m_comboClasses);
    DDX_Check(dx, IDC_XH_TABLE, m_bCreateTable);
    DDX_Check(dx, IDC_XH_DETAIL, m_bCreateDetail);
    DDX_Check(dx, IDC_XH_HEAD, m_bCreateHead);
    DDX_Check(dx, IDC_XH_LINE, m_bLine);
    DDX_Text(dx, IDC_XH_DIM_DOWN, m_sDimDown);
    DDX_Text(dx, IDC_XH_PREFIX, m_sDimHead);
    DDX_Text(dx, IDC_XH_SUFFIX, m_sDimLast);
    DDX_Text(dx, IDC_XH_NUMBER, m_iNumber);
    // Has to follow the exchange of the number directly, since it checks the field exchanged last.
    // When a read fails here, UpdateData returns FALSE: the members above already hold the new
    // values and those below keep their old ones.
    DDV_MinMaxInt(dx, m_iNumber, 1, 10000);
    DDX_Text(dx, IDC_XH_DIM_UP, m_sDimUp);
    // The pairs are exchanged as separate members, because a button is its own group; nothing here
    // makes the two members of a pair agree.
    DDX_Radio(dx, IDC_XH_ORDER_DOWN, m_iOrderDown);
    DDX_Radio(dx, IDC_XH_ARRAY, m_iArray);
    DDX_Radio(dx, IDC_XH_ARRAY_V, m_iArrayV);
    DDX_Radio(dx, IDC_XH_CLASS, m_iClass);
    DDX_Radio(dx, IDC_XH_ORDER, m_iOrder);
    DDX_Radio(dx, IDC_XH_NO_CLASS, m_iNoClass);
    DDX_Check(dx, IDC_XH_SHOW, m_bShowXH);
    DDX_Check(dx, IDC_XH_GET_GB, m_bGetGB);
    DDX_Text(dx, IDC_XH_TYPE5T, m_sType5T);
    // Only the RB template has this check box, so the plain dialog must not exchange it.
    if (m_rb) DDX_Check(dx, IDC_XH_SHOW_CLASS, m_bShowClass);
}

// Returns false when a field is refused, for example a number outside 1 to 10000.
bool CDLGDimXH::TakeControls() { return UpdateData(TRUE) != FALSE; }

// Writing the edits raises the same change messages as typing, and m_showing marks that time. The
// former value is put back instead of false, so a nested call doesn't end the mark of an outer
// one.
void CDLGDimXH::ShowMembers() {
    const bool was = m_showing;
    m_showing = true;
    UpdateData(FALSE);
    m_showing = was;
}

// Ignores an id the template doesn't have, as Enable and Caption do, so the refresh code needs no
// test of its own for a control.
void CDLGDimXH::Show(UINT id, bool shown) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CDLGDimXH::Enable(UINT id, bool enabled) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enabled ? TRUE : FALSE);
}

void CDLGDimXH::Caption(UINT id, const wchar_t* text) {
    if (CWnd* control = GetDlgItem(id)) control->SetWindowText(text);
}

BOOL CDLGDimXH::OnInitDialog() {
    // Has to come first: the base call runs the exchange that attaches the combo boxes filled
    // below.
    CDialog::OnInitDialog();
    m_hSmallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetIcon(m_hSmallIcon, FALSE);
    // A caption set by the opener replaces the template's title; without one, the title is read
    // into the member, so m_sCaption matches the window either way.
    if (!m_sCaption.IsEmpty())
        SetWindowText(m_sCaption);
    else
        GetWindowText(m_sCaption);
    // Entry index i - 1 stands for the count i, so a count of 3 is index 2.
    for (int i = 1; i <= 10; ++i) {
        CString entry;
        entry.Format(L"%d", i);
        m_comboCount.AddString(entry);
    }
    m_comboCount.SetCurSel(0);
    // Nothing of the dialog shows the buttons that take balloons of the drawing, the
    // standard-designation switch or the upper and lower texts.
    for (UINT id : {IDC_XH_SELECT, IDC_XH_CHANGE, IDC_XH_TAKE, IDC_XH_GET_GB, IDC_XH_DIM_UP, IDC_XH_DIM_DOWN})
        Show(id, false);
    if (m_rb) Show(IDC_XH_SHOW_CLASS, false);
    // Sets the style, the leader and the class, on which the two calls after it depend.
    InitClassAndNumber();
    ShowLeaderPictures();
    RefreshControls();
    // The button's caption by mode comes after RefreshControls, which with picked balloons writes
    // its own caption to the same button; in mode 3 the text set here is the one that stays.
    if (m_iMode == 1) Caption(IDC_XH_GENERATE, L"绘制序号");
    if (m_iMode == 2) Caption(IDC_XH_GENERATE, L"插入序号");
    if (m_iMode == 3) {
        Caption(IDC_XH_GENERATE, L"确定");
        m_generateButton.SetIconFromResource(IDI_PARTLIST_OK, 16, 16);
    }
    RestoreWindowPos(this, kWindowSection, GetUserDataFolderPart() + L"\\WinPos.ini");
    // Set last, so that changes raised by the start-up itself can be told from the user's.
    m_ready = true;
    return TRUE;
}

void CDLGDimXH::InitClassAndNumber() {
    // The current members go in as starting values, the fill changes them together with the class
    // and table lists, and TakeSettings brings the result back.
    BalloonSettings values = SettingsOf(*this);
    FillBalloonParamsFromSettings(m_ptFrameMin, m_ptFrameMax, m_iMode, m_balloonIds, m_classNames, m_tableNames,
                                  values);
    TakeSettings(*this, values);
    // Has to come before anything reads the controls: they still hold the template's contents,
    // which would replace the settings just loaded.
    ShowMembers();
    const bool restyling = m_iMode == 3 && !m_balloonIds.isEmpty();
    // The stored count is used only for new balloons with numbers in modes 0 and 1. A stored 4
    // selects index 3; a missing value or one outside 1 to 10 leaves the count at 1.
    int count = 0;
    if (!restyling && m_bShowXH && (m_iMode == 0 || m_iMode == 1) &&
        ReadProfileInt(m_sIniFile, kSection, L"XHNums", count) == 0 && count >= 1 && count <= 10)
        m_comboCount.SetCurSel(count - 1);
    ShowExample();
    // The first entry stays chosen when the stored class is not in the list.
    int chosen = 0;
    for (INT_PTR i = 0; i < m_classNames.GetSize(); ++i) {
        // The combo box is not sorted, so its index is also the index in m_classNames and
        // m_tableNames. Deleting a class and opening the settings rely on that; adding CBS_SORT
        // would pair classes with the wrong tables.
        m_comboClasses.AddString(m_classNames[i]);
        if (m_classNames[i].CompareNoCase(m_sClassName) == 0) chosen = static_cast<int>(i);
    }
    m_comboClasses.SetCurSel(chosen);
    if (m_iStyle != 5) Enable(IDC_XH_CLASSES, m_iClass == 0);
}

// Works in two parts: picked balloons are handled first and return early, the rest covers new
// balloons, and both treat style 5 apart. It runs again whenever the style changes, so what one
// style hides the branch for the other styles has to show again. It also changes members, not only
// controls.
void CDLGDimXH::RefreshControls() {
    const bool picked = !m_balloonIds.isEmpty();
    const bool five = m_iStyle == 5;
    if (picked) {
        Show(IDC_XH_LINE, true);
        for (UINT id : {IDC_XH_DETAIL, IDC_XH_NUMBER, IDC_XH_COUNT_LABEL, IDC_XH_COUNT}) Show(id, false);
        Enable(IDC_XH_SHOW, false);
        // With picked balloons the check boxes get another meaning with their new captions: they
        // choose whether the prefix and suffix, or the type and class, are made the same for all
        // picked balloons.
        Caption(IDC_XH_GENERATE, L"更新序号");
        Caption(IDC_XH_HEAD, L"修改为相同的前缀,后缀");
        Caption(IDC_XH_TABLE, L"修改为相同的类型和分类");
        if (five) {
            Show(IDC_XH_NUMBER_LABEL, true);
            Caption(IDC_XH_NUMBER_LABEL, L"样式:");
            Show(IDC_XH_TYPE5T, true);
            Show(IDC_XH_EXAMPLE, true);
            ShowExample();
            for (UINT id : {IDC_XH_PREFIX_LABEL, IDC_XH_PREFIX, IDC_XH_SUFFIX_LABEL, IDC_XH_SUFFIX, IDC_XH_HEAD,
                            IDC_XH_PREVIEW})
                Show(id, false);
            // Goes through the ids by number, from the first arrangement button to the last order
            // button, so a control numbered in between is disabled too.
            for (UINT id = IDC_XH_ARRAY; id <= IDC_XH_ORDER_DOWN; ++id) Enable(id, false);
            Caption(IDC_XH_NO_CLASS, L"标准件");
            Caption(IDC_XH_CLASS, L"外购件");
            for (UINT id : {IDC_XH_NEW_CLASS, IDC_XH_DELETE_CLASS, IDC_XH_CLASSES}) Show(id, false);
        } else {
            // Styles 1 and 4 always have a leader: the box is checked and locked. The other styles
            // leave the choice to the user.
            if (m_iStyle == 1 || m_iStyle == 4) {
                m_bLine = 1;
                ShowMembers();
                Enable(IDC_XH_LINE, false);
            } else {
                Enable(IDC_XH_LINE, true);
            }
            for (UINT id : {IDC_XH_NUMBER_LABEL, IDC_XH_TYPE5T, IDC_XH_EXAMPLE}) Show(id, false);
            for (UINT id : {IDC_XH_PREFIX_LABEL, IDC_XH_PREFIX, IDC_XH_SUFFIX_LABEL, IDC_XH_SUFFIX, IDC_XH_HEAD,
                            IDC_XH_PREVIEW})
                Show(id, true);
            // With a single balloon there is nothing to make uniform, so both options are switched
            // on and locked, which also opens the prefix and suffix fields.
            const bool one = m_balloonIds.length() == 1;
            if (one) {
                m_bCreateTable = m_bCreateHead = 1;
                ShowMembers();
            }
            Enable(IDC_XH_TABLE, !one);
            Enable(IDC_XH_HEAD, !one);
            for (UINT id : {IDC_XH_PREFIX_LABEL, IDC_XH_PREFIX, IDC_XH_SUFFIX_LABEL, IDC_XH_SUFFIX})
                Enable(id, m_bCreateHead != 0);
            // Style 4 allows only the side by side arrangement, so the pair is set before its
            // buttons and the preview are locked.
            if (m_iStyle == 4) {
                m_iArray = 0;
                m_iArrayV = -1;
                ShowMembers();
            }
            for (UINT id : {IDC_XH_ARRAY, IDC_XH_ARRAY_V, IDC_XH_PREVIEW}) Enable(id, m_iStyle != 4);
            Caption(IDC_XH_NO_CLASS, L"不指定分类");
            Caption(IDC_XH_CLASS, L"指定分类");
            for (UINT id : {IDC_XH_NEW_CLASS, IDC_XH_DELETE_CLASS, IDC_XH_CLASSES}) Show(id, true);
        }
        // Leaves before the class handlers below, which would put the next free number into
        // m_iNumber.
        return;
    }
    // Style 5 fixes most options: leader, standard data and detail on, prefix and table off. Their
    // boxes are locked or hidden, and the separator with its example takes the place of the
    // number.
    if (five) {
        m_bLine = 1;
        m_bGetGB = 1;
        m_bCreateHead = 0;
        m_bCreateTable = 0;
        m_bCreateDetail = 1;
        // The forced values have to reach the controls now. The class handlers further down start
        // by reading the controls and would otherwise bring the old check marks back.
        ShowMembers();
        Enable(IDC_XH_LINE, false);
        Enable(IDC_XH_HEAD, false);
        for (UINT id : {IDC_XH_PREFIX, IDC_XH_SUFFIX, IDC_XH_PREFIX_LABEL, IDC_XH_SUFFIX_LABEL}) Show(id, false);
        Enable(IDC_XH_TABLE, false);
        Enable(IDC_XH_DETAIL, false);
        for (UINT id = IDC_XH_ARRAY; id <= IDC_XH_ORDER_DOWN; ++id) Enable(id, false);
        Show(IDC_XH_PREVIEW, false);
        for (UINT id : {IDC_XH_COUNT_LABEL, IDC_XH_COUNT}) {
            Show(id, true);
            Enable(id, true);
        }
        Show(IDC_XH_NUMBER, false);
        Caption(IDC_XH_NUMBER_LABEL, L"样式:");
        Enable(IDC_XH_NUMBER_LABEL, true);
        Show(IDC_XH_EXAMPLE, true);
        Show(IDC_XH_TYPE5T, true);
        ShowExample();
        Show(IDC_XH_HEAD, false);
        Enable(IDC_XH_SHOW, false);
        Caption(IDC_XH_NO_CLASS, L"标准件");
        Caption(IDC_XH_CLASS, L"外购件");
        for (UINT id : {IDC_XH_NEW_CLASS, IDC_XH_DELETE_CLASS, IDC_XH_CLASSES}) Show(id, false);
    } else {
        // The check box for this is hidden, so leaving style 5 has to clear it here; ShowMembers
        // then carries the 0 to the control.
        m_bGetGB = 0;
        ShowMembers();
        if (m_iStyle == 1 || m_iStyle == 4) {
            m_bLine = 1;
            ShowMembers();
            Enable(IDC_XH_LINE, false);
        } else {
            Enable(IDC_XH_LINE, true);
        }
        Show(IDC_XH_PREVIEW, true);
        if (m_iStyle == 4) {
            m_iArray = 0;
            m_iArrayV = -1;
            ShowMembers();
        }
        for (UINT id : {IDC_XH_ARRAY, IDC_XH_ARRAY_V, IDC_XH_PREVIEW}) Enable(id, m_iStyle != 4);
        Enable(IDC_XH_HEAD, true);
        for (UINT id : {IDC_XH_TABLE, IDC_XH_DETAIL, IDC_XH_ORDER, IDC_XH_ORDER_DOWN}) Enable(id, true);
        Show(IDC_XH_NUMBER_LABEL, true);
        Caption(IDC_XH_NUMBER_LABEL, L"序号:");
        Show(IDC_XH_NUMBER, true);
        Show(IDC_XH_EXAMPLE, false);
        Show(IDC_XH_TYPE5T, false);
        for (UINT id : {IDC_XH_COUNT_LABEL, IDC_XH_COUNT, IDC_XH_PREFIX_LABEL, IDC_XH_PREFIX, IDC_XH_SUFFIX_LABEL,
                        IDC_XH_SUFFIX, IDC_XH_HEAD})
            Show(id, true);
        Enable(IDC_XH_SHOW, true);
        // Number, count and prefix option make sense only while numbers are drawn, so they follow
        // m_bShowXH.
        for (UINT id : {IDC_XH_NUMBER_LABEL, IDC_XH_NUMBER, IDC_XH_COUNT_LABEL, IDC_XH_COUNT, IDC_XH_HEAD})
            Enable(id, m_bShowXH != 0);
        // The prefix option is also cleared, not just locked, so a balloon without a number
        // doesn't keep a hidden prefix setting.
        if (!m_bShowXH) {
            m_bCreateHead = 0;
            ShowMembers();
        }
        for (UINT id : {IDC_XH_PREFIX_LABEL, IDC_XH_PREFIX, IDC_XH_SUFFIX_LABEL, IDC_XH_SUFFIX})
            Enable(id, m_bShowXH && m_bCreateHead);
        Caption(IDC_XH_NO_CLASS, L"不指定分类");
        Caption(IDC_XH_CLASS, L"指定分类");
        for (UINT id : {IDC_XH_NEW_CLASS, IDC_XH_DELETE_CLASS, IDC_XH_CLASSES}) Show(id, true);
    }
    // Changing between style 5 and the others changes which classes are meant, so the handler of
    // the chosen radio button runs again to find the class's number.
    if (RefreshRunsClassHandlers()) {
        if (m_iNoClass == 0)
            OnNoClass();
        else
            OnClass();
    }
    // Tested after the class handlers because they can change both values. A number below the next
    // free one already lies in the used range, so only one balloon at a time is allowed: with 8 as
    // next free, starting at 5 sets the count to 1 and locks it.
    if (m_iNumber < m_iNextNumber) {
        m_comboCount.SetCurSel(0);
        Enable(IDC_XH_COUNT, false);
    } else {
        Enable(IDC_XH_COUNT, true);
    }
}

// Shows the separator between a sample number and a name: "-" gives "如:5-螺母 M5". The cast is
// needed because Format takes variable arguments and must get a plain text pointer.
void CDLGDimXH::ShowExample() {
    CString example;
    example.Format(L"如:5%s螺母 M5", static_cast<const wchar_t*>(m_sType5T));
    Caption(IDC_XH_EXAMPLE, example);
}

// Gives the first match without regard to case, or -1. The index also serves m_tableNames, after a
// check against that list's length.
int CDLGDimXH::FindClassName(const CString& className) const {
    for (INT_PTR i = 0; i < m_classNames.GetSize(); ++i)
        if (m_classNames[i].CompareNoCase(className) == 0) return static_cast<int>(i);
    return -1;
}

// Looks for the highest number of the class inside the frame and goes one further: 7 gives 8. Both
// members get the same value, so a typed start number is replaced and the count is free to choose
// again.
void CDLGDimXH::NumberClass(const CString& className) {
    m_iNumber = m_iNextNumber = GetMaxBalloonNumberInBox(m_ptFrameMin, m_ptFrameMax, className) + 1;
}

// Pictures.

void CDLGDimXH::DrawBitmapInControl(UINT controlId, UINT bitmapId) {
    CStatic* picture = static_cast<CStatic*>(GetDlgItem(controlId));
    if (picture == nullptr) return;
    // The first use of an id makes an empty entry, which the next line fills; later calls reuse
    // the loaded bitmap. A failed load leaves it empty, so the next call tries again.
    HBITMAP& bitmap = m_bitmaps[bitmapId];
    if (bitmap == nullptr) bitmap = LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCE(bitmapId));
    if (bitmap == nullptr) return;
    HBITMAP old = picture->SetBitmap(bitmap);
    // The template's own bitmap comes back once; the cached ones are freed with the dialog.
    bool cached = false;
    // The bitmap taken out of the control may be deleted only if the map doesn't hold it.
    // Switching the leader off and on, for example, swaps two cached bitmaps, and both have to
    // survive.
    for (const auto& [id, held] : m_bitmaps) cached = cached || held == old;
    if (old != nullptr && !cached) DeleteObject(old);
    // This also runs during painting, so an unchanged picture must not ask for another paint.
    if (old != bitmap) picture->Invalidate();
}

void CDLGDimXH::FrameControl(UINT controlId, COLORREF colour) { FrameControlOutside(this, controlId, colour); }

void CDLGDimXH::MarkStylePicture() {
    // Turns all five frames black first, which removes the red one of the former style.
    for (UINT id = IDC_XH_STYLE1; id <= IDC_XH_STYLE5; ++id) FrameControl(id, RGB(0, 0, 0));
    // A style outside 1 to 5 is marked as style 1; m_iStyle itself is not changed.
    const int style = m_iStyle >= 2 && m_iStyle <= 5 ? m_iStyle : 1;
    // Needs the five picture ids to be consecutive: style 3 is the first id plus 2.
    FrameControl(IDC_XH_STYLE1 + style - 1, RGB(255, 0, 0));
}

// Only styles 2 and 3 have a second picture without a leader; styles 1 and 4 can't do without one,
// and neither can style 5 when new balloons are placed.
void CDLGDimXH::ShowLeaderPictures() {
    DrawBitmapInControl(IDC_XH_STYLE2, m_bLine ? IDB_XH_CIRCLE : IDB_XH_CIRCLE_NO_LEADER);
    DrawBitmapInControl(IDC_XH_STYLE3, m_bLine ? IDB_XH_ELLIPSE : IDB_XH_ELLIPSE_NO_LEADER);
}

void CDLGDimXH::ShowArrangementPreview() {
    // Side by side rising to the right is the starting choice. The down order turns it to the
    // left, and a vertical arrangement overrides both, with the order then choosing between up and
    // down.
    UINT bitmap = IDB_XH_SIDE_RIGHT;
    if (m_iArray == 0 && m_iOrderDown == 0) bitmap = IDB_XH_SIDE_LEFT;
    if (m_iArrayV == 0) bitmap = m_iOrder == 0 ? IDB_XH_STACK_UP : IDB_XH_STACK_DOWN;
    DrawBitmapInControl(IDC_XH_PREVIEW, bitmap);
}

void CDLGDimXH::PaintPictures() {
    MarkStylePicture();
    ShowArrangementPreview();
    ShowLeaderPictures();
}

void CDLGDimXH::OnPaint() {
    // Windows paints first; the frames lie outside the picture controls, on the dialog's own
    // surface, and would be painted over if they were drawn earlier.
    Default();
    PaintPictures();
}

void CDLGDimXH::OnDestroy() {
    CDialog::OnDestroy();
    // The window still exists while its destroy message is handled, so its position can be read
    // here.
    SaveWindowPos(this, kWindowSection, GetUserDataFolderPart() + L"\\WinPos.ini");
}

// Callers read the controls first, because RefreshControls writes the members back and would wipe
// out a text typed since the last read.
void CDLGDimXH::SetStyle(int style) {
    m_iStyle = style;
    MarkStylePicture();
    RefreshControls();
}

void CDLGDimXH::OnStyle1() {
    TakeControls();
    SetStyle(1);
}

void CDLGDimXH::OnStyle4() {
    TakeControls();
    SetStyle(4);
}

void CDLGDimXH::OnStyle5() {
    TakeControls();
    SetStyle(5);
}

// The first click on the picture chooses the style, a click on the style already chosen switches
// its leader. With style 2 and a leader, clicking picture 2 removes the leader; clicking picture 3
// instead chooses style 3 and keeps it.
void CDLGDimXH::ToggleLeaderOrChoose(int style) {
    TakeControls();
    if (m_iStyle == style) {
        m_bLine = m_bLine ? 0 : 1;
        ShowMembers();
        ShowLeaderPictures();
        return;
    }
    SetStyle(style);
}

void CDLGDimXH::OnStyle2() { ToggleLeaderOrChoose(2); }
void CDLGDimXH::OnStyle3() { ToggleLeaderOrChoose(3); }

// Takes the two members of a pair by reference. After a click both buttons can be checked, since
// they don't share a group, so the read may give 0 for both; setting the partner to -1 afterwards
// settles it.
void CDLGDimXH::ChooseRadio(int& chosen, int& partner) {
    TakeControls();
    chosen = 0;
    partner = -1;
    ShowMembers();
    ShowArrangementPreview();
}

void CDLGDimXH::OnArray() { ChooseRadio(m_iArray, m_iArrayV); }
void CDLGDimXH::OnArrayV() { ChooseRadio(m_iArrayV, m_iArray); }
void CDLGDimXH::OnOrder() { ChooseRadio(m_iOrder, m_iOrderDown); }
void CDLGDimXH::OnOrderDown() { ChooseRadio(m_iOrderDown, m_iOrder); }

// Goes round four states: side by side rising right, side by side rising left, stacked rising up,
// stacked rising down, then from the start. Style 4 disables the preview, so its fixed arrangement
// can't be changed this way.
void CDLGDimXH::CycleArrangement() {
    TakeControls();
    const bool side = m_iArray == 0, up = m_iOrder == 0;
    bool nextSide = true, nextUp = true;
    if (side && up) {
        nextUp = false;  // side by side rising left
    } else if (side && !up) {
        nextSide = false;  // stacked rising up
    } else if (!side && up) {
        nextSide = false;
        nextUp = false;  // stacked rising down
    }
    // Writes both members of both pairs, which keeps one button chosen in a pair.
    m_iArray = nextSide ? 0 : -1;
    m_iArrayV = nextSide ? -1 : 0;
    m_iOrder = nextUp ? 0 : -1;
    m_iOrderDown = nextUp ? -1 : 0;
    ShowMembers();
    ShowArrangementPreview();
}

void CDLGDimXH::OnLeaderClicked() {
    TakeControls();
    ShowLeaderPictures();
}

// Class handlers.

void CDLGDimXH::OnNoClass() {
    TakeControls();
    m_iNoClass = 0;
    m_iClass = -1;
    // Style 5 has no class list; its two radio buttons stand for fixed class names. The table name
    // changes only if the class is found in the list and has a table entry.
    if (m_iStyle == 5) {
        NumberClass(L"标准件");
        m_sClassName = L"标准件";
        const int found = FindClassName(L"标准件");
        if (found >= 0 && found < m_tableNames.GetSize()) m_sTableName = m_tableNames[found];
    } else {
        // Index 0 is the standard class, the one that can't be deleted; the list is put back to it
        // and locked.
        m_comboClasses.SetCurSel(0);
        Enable(IDC_XH_CLASSES, false);
        NumberClass(kStandard);
    }
    ShowMembers();
}

void CDLGDimXH::OnClass() {
    TakeControls();
    m_iNoClass = -1;
    m_iClass = 0;
    Enable(IDC_XH_CLASSES, true);
    if (m_iStyle == 5) {
        NumberClass(L"外购件");
        m_sClassName = L"外购件";
        const int found = FindClassName(L"外购件");
        if (found >= 0 && found < m_tableNames.GetSize()) m_sTableName = m_tableNames[found];
        ShowMembers();
        return;
    }
    // SelectClassFromCombo begins by reading the controls, so the new radio choice has to be
    // written to them first or it would be undone.
    ShowMembers();
    SelectClassFromCombo();
}

// Makes the number and the table name follow the chosen entry. An unknown class keeps the former
// table name, and the number typed before is replaced by the class's next free one.
void CDLGDimXH::SelectClassFromCombo() {
    TakeControls();
    const int chosen = m_comboClasses.GetCurSel();
    CString text;
    if (chosen >= 0) m_comboClasses.GetLBText(chosen, text);
    NumberClass(text);
    const int found = FindClassName(text);
    if (found >= 0 && found < m_tableNames.GetSize()) m_sTableName = m_tableNames[found];
    ShowMembers();
}

void CDLGDimXH::OnNewClass() {
    TakeControls();
    CDLGNewClass dialog(this);
    // Hands the new class dialog the names already in the list, including those added since this
    // dialog opened.
    for (int i = 0; i < m_comboClasses.GetCount(); ++i) {
        CString text;
        m_comboClasses.GetLBText(i, text);
        dialog.m_existingClasses.Add(text);
    }
    if (dialog.DoModal() == IDOK) {
        // The name goes to the end of the combo box and of the arrays alike, so the indexes still
        // agree.
        const int added = m_comboClasses.AddString(dialog.m_className);
        m_comboClasses.SetCurSel(added);
        m_classNames.Add(dialog.m_className);
        m_tableNames.Add(dialog.m_tableName);
        // An empty entry means the table isn't fixed, so OnBalloonSettings will let the user
        // choose one for this class.
        m_fixedTables.Add(L"");
        NumberClass(dialog.m_className);
        m_iNoClass = -1;
        m_iClass = 0;
        Enable(IDC_XH_CLASSES, true);
    }
    ShowMembers();
}

void CDLGDimXH::OnDeleteClass() {
    TakeControls();
    const int chosen = m_comboClasses.GetCurSel();
    if (chosen < 0) return;
    // The first entry is the standard class, to which OnNoClass returns, so it has to stay.
    if (chosen == 0) {
        ::MessageBoxW(m_hWnd, L"<标准>分类不能移除。", L"删除现有分类", MB_OK | MB_ICONWARNING);
        return;
    }
    CString className;
    m_comboClasses.GetLBText(chosen, className);
    if (::MessageBoxW(m_hWnd, L"是否要删除分类'" + className + L"'？", L"删除现有分类", MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    m_comboClasses.DeleteString(chosen);
    // The same index leaves all three arrays, keeping them in step with the combo box. An array
    // may be shorter than the list, hence the length check.
    for (CStringArray* list : {&m_classNames, &m_tableNames, &m_fixedTables})
        if (chosen < list->GetSize()) list->RemoveAt(chosen);
    // The entry that moved up into the gap is chosen, or the first one if the last was deleted.
    // With four entries, deleting index 2 selects index 2 again; deleting index 3 selects 0.
    m_comboClasses.SetCurSel(chosen < m_comboClasses.GetCount() ? chosen : 0);
    // The selection was changed by code, which sends no selection message, so number and table are
    // updated by hand.
    SelectClassFromCombo();
    CStringArray remaining;
    // Starts at 1 because the standard class is not stored with the others.
    for (int i = 1; i < m_comboClasses.GetCount(); ++i) {
        CString text;
        m_comboClasses.GetLBText(i, text);
        remaining.Add(text);
    }
    WriteProfileList(m_sIniFile, L"DoRevClassDefine", L"Class", remaining, 20);
    ShowMembers();
}

void CDLGDimXH::OnBalloonSettings() {
    TakeControls();
    const int chosen = m_comboClasses.GetCurSel();
    CDLGXHSet settings(this);
    // The table name belongs to the class chosen in the list: it goes in under that index and
    // comes back under the same one, and only after OK.
    if (chosen >= 0 && chosen < m_tableNames.GetSize()) settings.m_sTableName = m_tableNames[chosen];
    // A class with a fixed table locks the choice of table; a class without an entry counts as
    // free.
    settings.m_bCanChooseTable =
        chosen >= 0 && chosen < m_fixedTables.GetSize() && !m_fixedTables[chosen].IsEmpty() ? 0 : 1;
    if (settings.DoModal() == IDOK && chosen >= 0 && chosen < m_tableNames.GetSize())
        m_tableNames[chosen] = settings.m_sTableName;
    ShowMembers();
}

// Other controls.

void CDLGDimXH::OnCreateHeadClicked() {
    TakeControls();
    // In mode 3 the number box is locked and doesn't count; otherwise the prefix fields need both
    // the numbers and the prefix option.
    const bool on = m_iMode == 3 ? m_bCreateHead != 0 : m_bShowXH && m_bCreateHead;
    for (UINT id : {IDC_XH_PREFIX, IDC_XH_SUFFIX, IDC_XH_PREFIX_LABEL, IDC_XH_SUFFIX_LABEL}) Enable(id, on);
}

void CDLGDimXH::OnShowNumberClicked() {
    TakeControls();
    // Without numbers there is nothing to list or to put a prefix on, so both options are cleared
    // and shown before the fields are locked.
    if (!m_bShowXH) {
        m_bCreateTable = m_bCreateHead = 0;
        ShowMembers();
    }
    for (UINT id : {IDC_XH_NUMBER_LABEL, IDC_XH_NUMBER, IDC_XH_COUNT_LABEL, IDC_XH_COUNT, IDC_XH_HEAD})
        Enable(id, m_bShowXH != 0);
    for (UINT id : {IDC_XH_PREFIX_LABEL, IDC_XH_PREFIX, IDC_XH_SUFFIX_LABEL, IDC_XH_SUFFIX})
        Enable(id, m_bShowXH && m_bCreateHead);
}

void CDLGDimXH::OnCreateTableClicked() {
    TakeControls();
    // The counterpart of switching the numbers off, which clears the table option: a click on the
    // table option brings the numbers back.
    m_bShowXH = 1;
    Enable(IDC_XH_NUMBER, true);
    Enable(IDC_XH_COUNT, true);
    ShowMembers();
}

void CDLGDimXH::OnNumberChanged() {
    // While the members are being written, a read in the middle would take fields that are not
    // filled yet and overwrite their members.
    if (Exchanging()) return;
    TakeControls();
    // Follows the same rule as RefreshControls: with 8 as next free number, typing 7 locks the
    // count and typing 8 frees it.
    Enable(IDC_XH_COUNT, m_iNumber >= m_iNextNumber);
}

void CDLGDimXH::OnType5TChanged() {
    if (Exchanging()) return;
    TakeControls();
    ShowExample();
}

void CDLGDimXH::OnTextsChanged() {
    // Only keeps the members up to date, so that a later ShowMembers doesn't put an older text
    // back.
    if (!Exchanging()) TakeControls();
}

// The Enter key arrives here and does the same as the generate button.
void CDLGDimXH::OnOK() { OnGenerateBalloons(); }

// Stepping out to the drawing for a pick and back in.

void CDLGDimXH::StepOut() {
    CWnd* parent = GetParent();
    // Without a parent the host's main window is used; StepIn picks the window in the same way, so
    // the two calls act on the same one.
    HWND main = parent ? parent->m_hWnd : adsw_acadMainWnd();
    ::EnableWindow(main, TRUE);
    ::SetFocus(main);
    ::SetActiveWindow(main);
    // Hidden only after the main window is enabled and active; hiding the dialog while its owner
    // is disabled could bring another program's window to the front.
    ShowWindow(SW_HIDE);
}

// Undoes StepOut and has to follow it on all paths: the main window is locked again, as it is
// during DoModal, and the dialog gets the input back.
void CDLGDimXH::StepIn() {
    CWnd* parent = GetParent();
    HWND main = parent ? parent->m_hWnd : adsw_acadMainWnd();
    ::EnableWindow(main, FALSE);
    EnableWindow(TRUE);
    ::SetActiveWindow(m_hWnd);
    ShowWindow(SW_SHOW);
}

// The seam.

int RunBalloonPlaceDialog(BalloonDialogRun& run) {
    // Both dialogs are constructed but only one is run; the window doesn't exist before DoModal,
    // so the other costs little.
    CDLGDimXH plain(CWnd::FromHandle(adsw_acadMainWnd()));
    CDLGDimXH_RB twin(CWnd::FromHandle(adsw_acadMainWnd()));
    CDLGDimXH& dialog = run.rb ? static_cast<CDLGDimXH&>(twin) : plain;
    dialog.m_iMode = run.mode;
    dialog.m_sCaption = run.caption;
    dialog.m_ptFrameMin = run.windowMin;
    dialog.m_ptFrameMax = run.windowMax;
    // Picked balloons are passed on only for mode 3, since a list that isn't empty turns the whole
    // dialog to restyling.
    if (run.mode == 3) dialog.m_balloonIds = run.picked;
    // The lists are copied, so classes added or deleted in the dialog don't change those of the
    // run.
    dialog.m_classNames.Copy(run.classNames);
    dialog.m_tableNames.Copy(run.tableNames);
    dialog.m_fixedTables.Copy(run.fixedTables);
    const int result = static_cast<int>(dialog.DoModal());
    // After a cancel the run keeps the values it came with.
    if (result != IDOK) return result;
    run.values = SettingsOf(dialog);
    // Handed over separately because SettingsOf doesn't carry the count.
    run.itemsLessOne = dialog.m_iCountIndex;
    return result;
}
