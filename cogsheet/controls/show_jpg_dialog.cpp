// The picture zoom viewer: its template and start.
#include "cogsheet/controls/show_jpg_dialog.h"

#include "mfc/ddx.h"
#include "mfc/dialog_template.h"
#include "mfc/icons.h"
#include "mfc/resource_handle.h"
#include "mfc/win_styles.h"

namespace {

// SS_NOTIFY lets the static control receive mouse clicks; without it they would pass through to
// the dialog and the picture could not react to them.
const DialogTemplate kShowJpgDialog = {
    L"放大显示", 512, 320, L"宋体", 9, 0,
    {
        {IDC_SHOW_JPG_PICTURE, DialogControlKind::Picture, L"", 0, 0, 512, 320, SS_BLACKFRAME | SS_NOTIFY},
    }};
DialogTemplateRegistration registerShowJpgDialog(IDD_DLG_SHOW_JPG, kShowJpgDialog);

}  // namespace

CDlgShowJpg::~CDlgShowJpg() {
    if (m_icon) DestroyIcon(m_icon);
}

void CDlgShowJpg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SHOW_JPG_PICTURE, m_picture);
}

BOOL CDlgShowJpg::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches m_picture to its window, so it has to come
    // before the picture is loaded and given its tip.
    CDialog::OnInitDialog();
    if (m_icon == nullptr) m_icon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(IDI_COGSHEET_SMALL));
    SetIcon(m_icon, FALSE);
    m_picture.LoadPicture(m_strPath);
    m_picture.SetToolTipText(L"鼠标左键双击或右键单击退出。");
    // Only the value 1 narrows the window. The height is kept and the width cut to a whole number:
    // a window 600 high becomes 500 wide.
    if (m_bPortrait == 1) {
        CRect window;
        GetWindowRect(&window);
        SetWindowPos(nullptr, 0, 0, static_cast<int>(window.Height() / 1.2), window.Height(), SWP_NOMOVE | SWP_NOZORDER);
    }
    return TRUE;
}
