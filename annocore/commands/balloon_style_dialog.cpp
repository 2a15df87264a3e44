// The balloon style dialog: its template, the frames drawn around its two pictures and
// the clicks that choose a style.
#include "annocore/commands/balloon_style_dialog.h"

#include "annocore/frame/annocore_resources.h"
#include "mfc/cdc.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/gdi_objects.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"

namespace {

// The pictures need SS_NOTIFY, as a static control without it sends no STN_CLICKED and the style
// could not be chosen.
const DialogTemplate kXHStyleDialog = {
    L"标注键序号样式", 183, 71, L"宋体", 9, 0,
    {
        {IDOK, DialogControlKind::PushButton, L"确定", 31, 50, 50, 17, BS_OWNERDRAW},
        {IDCANCEL, DialogControlKind::PushButton, L"放弃", 101, 50, 50, 17, BS_OWNERDRAW},
        {IDC_XHSTYLE_SIDE, DialogControlKind::Picture, L"#346", 4, 4, 85, 39, SS_BITMAP | SS_NOTIFY},
        {IDC_XHSTYLE_BELOW, DialogControlKind::Picture, L"#347", 94, 4, 85, 39, SS_BITMAP | SS_NOTIFY},
    }};
// Must stay below the template: statics of one file are initialised in the order of their
// definition.
DialogTemplateRegistration registerXHStyleDialog(IDD_XHSTYLE_RB, kXHStyleDialog);

constexpr COLORREF kBlack = 0;
// A COLORREF holds red in its lowest byte, so 255 is pure red.
constexpr COLORREF kRed = 255;

// A 2-pixel frame one pixel outside the control's client area, on its own DC.
void FrameControl(CWnd* control, COLORREF colour) {
    if (control == nullptr) return;
    CClientDC dc(control);
    CRect r;
    control->GetClientRect(&r);
    r.InflateRect(1, 1);
    CPen pen(PS_SOLID, 2, colour);
    CPen* oldPen = dc.SelectObject(&pen);
    // The hollow brush keeps Rectangle from filling over the picture.
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&r);
    // The pen is destroyed before the DC on leaving, so it must be deselected by then.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

}  // namespace

CDLGXHStyle_RB::CDLGXHStyle_RB(CWnd* parent) : CDialog(IDD_XHSTYLE_RB, parent) {
    SetUpOkCancelButtons(m_okButton, m_cancelButton);
}

CDLGXHStyle_RB::~CDLGXHStyle_RB() {
    if (m_smallIcon) DestroyIcon(m_smallIcon);
}

BEGIN_MESSAGE_MAP(CDLGXHStyle_RB, CDialog)
    ON_WM_PAINT()
    ON_STN_CLICKED(IDC_XHSTYLE_SIDE, &CDLGXHStyle_RB::OnSideClicked)
    ON_STN_CLICKED(IDC_XHSTYLE_BELOW, &CDLGXHStyle_RB::OnBelowClicked)
END_MESSAGE_MAP()

void CDLGXHStyle_RB::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDOK, m_okButton);
}

BOOL CDLGXHStyle_RB::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches the two button members to their controls.
    CDialog::OnInitDialog();
    m_smallIcon = loadIconPicture(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_ANNOCORE_SMALL), 16, 16, false);
    SetIcon(m_smallIcon, FALSE);
    DrawFrames();
    return TRUE;
}

// The CPaintDC validates the window, without which WM_PAINT would keep coming. It is closed before
// the frames are drawn through the controls' own DCs.
void CDLGXHStyle_RB::OnPaint() {
    { CPaintDC validate(this); }
    DrawFrames();
}

void CDLGXHStyle_RB::OnSideClicked() {
    // Stored on the click itself, so the new style remains in m_style even after Cancel; only the
    // dialog's result tells the two apart.
    m_style = 6;
    DrawFrames();
}

void CDLGXHStyle_RB::OnBelowClicked() {
    m_style = 5;
    DrawFrames();
}

void CDLGXHStyle_RB::DrawFrames() {
    CWnd* side = GetDlgItem(IDC_XHSTYLE_SIDE);
    CWnd* below = GetDlgItem(IDC_XHSTYLE_BELOW);
    FrameControl(side, kBlack);
    FrameControl(below, kBlack);
    // Drawn last so that red covers black. A style other than 5, such as 3, frames the side
    // picture and keeps its value.
    FrameControl(m_style == 5 ? below : side, kRed);
}
