// The single-balloon dialog: its template, the settings it starts from, the type pictures
// and what "生成序号" writes.
#include "partlist/dialogs/single_balloon_dialog.h"

#include "draftlib/profile_settings.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/gdi_objects.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"
#include "partlist/dialogs/balloon_settings_dialog.h"
#include "partlist/dialogs/dialog_pictures.h"
#include "partlist/frame/partlist_folders.h"
#include "widgets/image_button_setup.h"

namespace {

constexpr const wchar_t* kSection = L"DimDoRev";
constexpr DWORD kPicture = SS_BITMAP | SS_NOTIFY;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

const DialogTemplate kSingleBalloonDialog = {
    L"序号标注", 188, 143, L"宋体", 9, 0,
    {
        {-1, DialogControlKind::GroupBox, L"序号类型", 6, 4, 176, 54},
        {IDC_XHSINGLE_TYPE1, DialogControlKind::Picture, L"#212", 9, 15, 41, 38, kPicture},
        {IDC_XHSINGLE_TYPE1 + 1, DialogControlKind::Picture, L"#213", 53, 15, 41, 38, kPicture},
        {IDC_XHSINGLE_TYPE1 + 2, DialogControlKind::Picture, L"#214", 97, 15, 41, 38, kPicture},
        {IDC_XHSINGLE_TYPE1 + 3, DialogControlKind::Picture, L"#215", 141, 15, 41, 38, kPicture},
        {-1, DialogControlKind::GroupBox, L"标注选项", 6, 62, 70, 54},
        {IDC_XHSINGLE_LINE, DialogControlKind::CheckBox, L"标注引线", 12, 76, 60, 10, WS_TABSTOP},
        {IDC_XHSINGLE_HEAD, DialogControlKind::CheckBox, L"前缀,后缀", 12, 94, 60, 10, WS_TABSTOP},
        {-1, DialogControlKind::GroupBox, L"标注内容", 82, 62, 100, 54},
        {IDC_XHSINGLE_PREFIX_LABEL, DialogControlKind::LText, L"前缀:", 88, 78, 24, 9},
        {IDC_XHSINGLE_PREFIX, DialogControlKind::Edit, L"", 114, 76, 62, 12, kEdit},
        {IDC_XHSINGLE_SUFFIX_LABEL, DialogControlKind::LText, L"后缀:", 88, 96, 24, 9},
        {IDC_XHSINGLE_SUFFIX, DialogControlKind::Edit, L"", 114, 94, 62, 12, kEdit},
        {IDC_XHSINGLE_SETTINGS, DialogControlKind::PushButton, L"标注设置", 6, 122, 56, 16, BS_OWNERDRAW | WS_TABSTOP},
        {IDC_XHSINGLE_GENERATE, DialogControlKind::PushButton, L"生成序号", 66, 122, 56, 16, BS_OWNERDRAW | WS_TABSTOP},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 126, 122, 56, 16, BS_OWNERDRAW | WS_TABSTOP},
    }};
DialogTemplateRegistration registerSingleBalloonDialog(IDD_DLG_DIMXH_SINGLE, kSingleBalloonDialog);

enum SingleBalloonIcon : unsigned { IDI_XHSINGLE_SETTINGS = 208, IDI_XHSINGLE_GENERATE = 224 };

}  // namespace

BEGIN_MESSAGE_MAP(CDLGDimXHSingle, CDialog)
    ON_WM_PAINT()
    ON_STN_CLICKED(IDC_XHSINGLE_TYPE1, &CDLGDimXHSingle::OnType1)
    ON_STN_CLICKED(IDC_XHSINGLE_TYPE1 + 1, &CDLGDimXHSingle::OnType2)
    ON_STN_CLICKED(IDC_XHSINGLE_TYPE1 + 2, &CDLGDimXHSingle::OnType3)
    ON_STN_CLICKED(IDC_XHSINGLE_TYPE1 + 3, &CDLGDimXHSingle::OnType4)
    ON_BN_CLICKED(IDC_XHSINGLE_HEAD, &CDLGDimXHSingle::OnCreateHead)
    ON_BN_CLICKED(IDC_XHSINGLE_SETTINGS, &CDLGDimXHSingle::OnSettings)
    ON_BN_CLICKED(IDC_XHSINGLE_GENERATE, &CDLGDimXHSingle::OnGenerate)
END_MESSAGE_MAP()

CDLGDimXHSingle::CDLGDimXHSingle(CWnd* parent) : CDialog(IDD_DLG_DIMXH_SINGLE, parent) {
    SetUpImageButton(m_exitButton, IDI_PARTLIST_CANCEL_RING);
    SetUpImageButton(m_settingsButton, IDI_XHSINGLE_SETTINGS);
    SetUpImageButton(m_generateButton, IDI_XHSINGLE_GENERATE);
}

CDLGDimXHSingle::~CDLGDimXHSingle() {
    if (m_hSmallIcon) DestroyIcon(m_hSmallIcon);
}

void CDLGDimXHSingle::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDCANCEL, m_exitButton);
    DDX_Control(dx, IDC_XHSINGLE_SETTINGS, m_settingsButton);
    DDX_Control(dx, IDC_XHSINGLE_GENERATE, m_generateButton);
    DDX_Check(dx, IDC_XHSINGLE_LINE, m_bLine);
    DDX_Check(dx, IDC_XHSINGLE_HEAD, m_bCreateHead);
    DDX_Text(dx, IDC_XHSINGLE_PREFIX, m_sDimHead);
    DDX_Text(dx, IDC_XHSINGLE_SUFFIX, m_sDimLast);
}

BOOL CDLGDimXHSingle::OnInitDialog() {
    CDialog::OnInitDialog();
    m_hSmallIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_PARTLIST_SMALL));
    SetIcon(m_hSmallIcon, FALSE);
    m_sIniFile = GetUserDataFolderPart() + L"\\ZRVKavel.ini";
    int value = 0;
    if (ReadProfileInt(m_sIniFile, kSection, L"iDoRevStyle", value) == 0 && value >= 1 && value <= 4) m_iStyle = value;
    if (ReadProfileInt(m_sIniFile, kSection, L"iLine", value) == 0) m_bLine = value != 0 ? 1 : 0;
    if (ReadProfileInt(m_sIniFile, kSection, L"CreateHead", value) == 0) m_bCreateHead = value != 0 ? 1 : 0;
    ReadProfileString(m_sIniFile, kSection, L"Type5_T", m_sType5T);
    UpdateData(FALSE);
    ChooseType(m_iStyle, false);
    return TRUE;
}

void CDLGDimXHSingle::MarkPictures() {
    for (int type = 1; type <= 4; ++type)
        FrameControlOutside(this, IDC_XHSINGLE_TYPE1 + type - 1, type == m_iStyle ? RGB(255, 0, 0) : RGB(0, 0, 0));
}

void CDLGDimXHSingle::OnPaint() {
    Default();
    MarkPictures();
}

void CDLGDimXHSingle::ChooseType(int type, bool fromClick) {
    if (fromClick) UpdateData(TRUE);
    m_iStyle = type;
    MarkPictures();
    const bool forced = type == 1 || type == 4;
    if (forced) m_bLine = 1;
    if (CWnd* line = GetDlgItem(IDC_XHSINGLE_LINE)) line->EnableWindow(forced ? FALSE : TRUE);
    if (CWnd* head = GetDlgItem(IDC_XHSINGLE_HEAD)) head->EnableWindow(TRUE);
    for (UINT id : {IDC_XHSINGLE_PREFIX, IDC_XHSINGLE_SUFFIX, IDC_XHSINGLE_PREFIX_LABEL, IDC_XHSINGLE_SUFFIX_LABEL})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_SHOW);
    for (UINT id : {IDC_XHSINGLE_PREFIX, IDC_XHSINGLE_SUFFIX})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_bCreateHead ? TRUE : FALSE);
    UpdateData(FALSE);
}

void CDLGDimXHSingle::OnCreateHead() {
    UpdateData(TRUE);
    for (UINT id : {IDC_XHSINGLE_PREFIX, IDC_XHSINGLE_SUFFIX})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_bCreateHead ? TRUE : FALSE);
}

void CDLGDimXHSingle::OnSettings() {
    CDLGXHSet settings(this);
    settings.DoModal();
}

void CDLGDimXHSingle::OnGenerate() {
    UpdateData(TRUE);
    const CString& file = m_sIniFile;
    WriteProfileInt(file, kSection, L"iDoRevStyle", m_iStyle);
    WriteProfileInt(file, kSection, L"ShowXH", 1);
    WriteProfileInt(file, kSection, L"XHNums", 1);
    WriteProfileInt(file, kSection, L"iLine", m_bLine ? 1 : 0);
    WriteProfileInt(file, kSection, L"CreateHead", m_bCreateHead ? 1 : 0);
    WriteProfileString(file, kSection, L"DimHead", m_sDimHead);
    WriteProfileString(file, kSection, L"DimLast", m_sDimLast);
    WriteProfileString(file, kSection, L"ClassName", m_sClassName);
    WriteProfileString(file, kSection, L"Type5_T", m_sType5T);
    EndDialog(IDOK);
}
