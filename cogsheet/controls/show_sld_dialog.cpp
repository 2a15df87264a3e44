// The slide zoom viewer: template, start, closing clicks, wheel and resizing.
#include "cogsheet/controls/show_sld_dialog.h"

#include <algorithm>

#include "cogsheet/controls/show_jpg_dialog.h"
#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"

namespace {

// SS_NOTIFY is needed for the picture to get mouse clicks; the two closing notifications in the
// message map depend on them.
const DialogTemplate kShowSldDialog = {
    L"放大显示", 358, 228, L"宋体", 9, 0,
    {
        {IDC_SHOW_SLD_PICTURE, DialogControlKind::Picture, L"", 0, 0, 358, 228, SS_BLACKFRAME | SS_NOTIFY},
    }};
DialogTemplateRegistration registerShowSldDialog(IDD_DLG_SHOW_SLD, kShowSldDialog);

constexpr int kWheelStep = 20;
// The two limits apply separately, so one side can stop shrinking while the other goes on.
constexpr int kSmallestWidth = 120, kSmallestHeight = 100;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgShowSld, CDialog)
    ON_NOTIFY(NM_DBLCLK, IDC_SHOW_SLD_PICTURE, &CDlgShowSld::OnPictureClosing)
    ON_NOTIFY(NM_RCLICK, IDC_SHOW_SLD_PICTURE, &CDlgShowSld::OnPictureClosing)
    ON_WM_MOUSEWHEEL()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CDlgShowSld::~CDlgShowSld() {
    if (m_icon) DestroyIcon(m_icon);
}

void CDlgShowSld::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SHOW_SLD_PICTURE, m_picture);
}

BOOL CDlgShowSld::OnInitDialog() {
    // DoDataExchange runs inside the base call and attaches m_picture; loading the slide has to
    // wait for that.
    CDialog::OnInitDialog();
    if (m_icon == nullptr) m_icon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_COGSHEET_SMALL));
    SetIcon(m_icon, FALSE);
    m_picture.LoadPicture(m_strPath);
    m_picture.SetToolTipText(L"鼠标左键双击或右键单击返回");
    return TRUE;
}

void CDlgShowSld::OnPictureClosing(NMHDR*, LRESULT* result) {
    *result = 0;
    EndDialog(IDCANCEL);
}

BOOL CDlgShowSld::OnMouseWheel(UINT flags, short delta, CPoint point) {
    CRect window;
    GetWindowRect(&window);
    // Only the sign of delta counts, so one message with a delta of 240 still moves by 20 pixels,
    // not 40.
    const int step = delta > 0 ? kWheelStep : -kWheelStep;
    // A window of 130 x 110 turned down once would be 110 x 90 and is held at 120 x 100.
    const int width = std::max(kSmallestWidth, window.Width() + step);
    const int height = std::max(kSmallestHeight, window.Height() + step);
    // Changing the size sends WM_SIZE, and OnSize then fits the picture to the new client area, so
    // nothing is resized here directly.
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    return CDialog::OnMouseWheel(flags, delta, point);
}

void CDlgShowSld::OnSize(UINT type, int cx, int cy) {
    // The first size messages come before DoDataExchange has attached the picture, so there may be
    // no window to move yet.
    if (m_picture.m_hWnd) {
        m_picture.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
        // The whole picture is marked for repainting, because the slide is scaled to the window
        // and its old pixels no longer fit.
        m_picture.Invalidate();
    }
    CDialog::OnSize(type, cx, cy);
}
