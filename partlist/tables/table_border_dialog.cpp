// The parts-list border command, its dialog and the pictures' red mark.
#include "partlist/tables/table_border_dialog.h"

#include "ads/resbuf.h"
#include "draftlib/profile_settings.h"
#include "ed/host_windows.h"
#include "mfc/cdc.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/gdi_objects.h"
#include "mfc/win_styles.h"
#include "partlist/balloons/balloon_settings.h"
#include "partlist/frame/partlist_module.h"
#include "partlist/model/table_row_restack.h"
#include "widgets/image_button_setup.h"

namespace {

constexpr DWORD kImageButton = BS_OWNERDRAW | WS_TABSTOP;

// The pictures need SS_NOTIFY: without it a static control reports no clicks, and OnOpenTop and
// OnClosedTop would not run.
const DialogTemplate kBorderDialog = {
    L"明细表边框", 138, 81, L"宋体", 9, 0,
    {
        {IDC_BORDER_OPEN_TOP, DialogControlKind::Picture, L"#357", 7, 7, 58, 47, SS_BITMAP | SS_NOTIFY},
        {IDC_BORDER_CLOSED_TOP, DialogControlKind::Picture, L"#358", 73, 7, 58, 47, SS_BITMAP | SS_NOTIFY},
        {IDOK, DialogControlKind::PushButton, L"确定", 20, 61, 42, 15, kImageButton},
        {IDCANCEL, DialogControlKind::PushButton, L"退出", 76, 61, 42, 15, kImageButton},
    }};
DialogTemplateRegistration registerBorderDialog(IDD_DLG_XH_TABLE_BORDER, kBorderDialog);

}  // namespace

// RTNORM means the style was stored and applied. Leaving the dialog any other way than by OK gives
// RTNONE and changes no setting.
int ZrvVHMXBBK() {
    // Declared before the dialog, so it is destroyed after it and covers the dialog's whole life.
    PartlistResourceScope resources;
    CDLGXHTableBorder dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    int style = 0;
    // A setting that cannot be read counts as 0, the open top.
    if (ReadProfileInt(BalloonSettingsFile(), L"DoRevTableSet", L"BorderStyle", style) != 0) style = 0;
    dialog.iBorderStyle = style;
    if (dialog.DoModal() != IDOK) return RTNONE;
    WriteProfileInt(BalloonSettingsFile(), L"DoRevTableSet", L"BorderStyle", dialog.iBorderStyle);
    // The call takes no style, so the new value is stored before it.
    ApplyTableRowBorderStyle();
    return RTNORM;
}

BEGIN_MESSAGE_MAP(CDLGXHTableBorder, CDialog)
    ON_WM_PAINT()
    ON_STN_CLICKED(IDC_BORDER_OPEN_TOP, &CDLGXHTableBorder::OnOpenTop)
    ON_STN_CLICKED(IDC_BORDER_CLOSED_TOP, &CDLGXHTableBorder::OnClosedTop)
END_MESSAGE_MAP()

CDLGXHTableBorder::CDLGXHTableBorder(CWnd* parent) : CDialog(IDD_DLG_XH_TABLE_BORDER, parent) {
    SetUpImageButton(m_okButton, IDI_PARTLIST_OK);
    SetUpImageButton(m_exitButton, IDI_PARTLIST_CANCEL);
}

void CDLGXHTableBorder::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_exitButton);
}

void CDLGXHTableBorder::OnPaint() {
    // Needed although nothing is drawn through it: constructing it validates the window, and
    // without that WM_PAINT would keep coming.
    CPaintDC dc(this);
    HighlightChoiceButtons();
}

void CDLGXHTableBorder::OnOpenTop() {
    iBorderStyle = 0;
    HighlightChoiceButtons();
}

void CDLGXHTableBorder::OnClosedTop() {
    iBorderStyle = 1;
    HighlightChoiceButtons();
}

void CDLGXHTableBorder::HighlightChoiceButtons() {
    // Both frames are painted white first to wipe the earlier red mark, then the chosen one is
    // drawn red. Any style other than 1 marks the open top.
    DrawChoiceFrame(IDC_BORDER_OPEN_TOP, RGB(255, 255, 255));
    DrawChoiceFrame(IDC_BORDER_CLOSED_TOP, RGB(255, 255, 255));
    DrawChoiceFrame(iBorderStyle == 1 ? IDC_BORDER_CLOSED_TOP : IDC_BORDER_OPEN_TOP, RGB(255, 0, 0));
}

void CDLGXHTableBorder::DrawChoiceFrame(UINT controlId, COLORREF colour) {
    CWnd* picture = GetDlgItem(static_cast<int>(controlId));
    if (picture == nullptr) return;
    CDC* dc = picture->GetDC();
    if (dc == nullptr) return;
    CRect r;
    picture->GetClientRect(&r);
    CPen pen(PS_SOLID, 2, colour);
    CPen* old = dc->SelectObject(&pen);
    // The frame runs just outside the picture: a client area of 100 by 80 gives corners (-1, -1)
    // and (101, 81). The last line goes one unit past the start, because LineTo leaves out its end
    // point and the corner would stay open.
    dc->MoveTo(r.left - 1, r.top - 1);
    dc->LineTo(r.right + 1, r.top - 1);
    dc->LineTo(r.right + 1, r.bottom + 1);
    dc->LineTo(r.left - 1, r.bottom + 1);
    dc->LineTo(r.left - 1, r.top - 2);
    // The old pen goes back before the local one is destroyed, since a pen must not be deleted
    // while selected into a device context.
    dc->SelectObject(old);
    picture->ReleaseDC(dc);
}
