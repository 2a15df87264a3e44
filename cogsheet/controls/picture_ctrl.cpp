// Slides and images in a static, with click notifications.
#include "cogsheet/controls/picture_ctrl.h"

#include "mfc/cdc.h"
#include "mfc/gdi_objects.h"
#include "widgets/bitmap_drawing.h"
#include "win/file_api.h"
#include "win/system_metrics.h"

// Shows a slide or an image in a static, as m_slideMode says: 1 paints m_slide, 0 paints
// m_picture. LoadPicture sets the mode and the content and asks for a repaint if the window
// exists; OnPaint then draws from that state, and OnEraseBkgnd fills just the area an image leaves
// free. An image may also come from the resource numbered like the control, loaded when the window
// is attached. Mouse presses go to the owner as WM_NOTIFY before the base class handles them.
BEGIN_MESSAGE_MAP(CPictureCtrl, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

bool FileExists(const CString& path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

CString FolderOf(const CString& path) {
    const int slash = path.ReverseFind(L'\\');
    return slash < 0 ? CString() : path.Left(slash);
}

}  // namespace

void CPictureCtrl::PreSubclassWindow() {
    CStatic::PreSubclassWindow();
    const int id = GetDlgCtrlID();
    // A picture loaded before the window was attached is kept.
    if (m_resourcePicture && id > 0 && !m_picture.HasPicture()) {
        m_slideMode = 0;
        m_picture.LoadFromResource(static_cast<UINT>(id));
    }
}

int CPictureCtrl::LoadPicture(const CString& path) {
    m_slide.m_margin = 15;
    const CString ending = path.Right(3);
    if (ending.CompareNoCase(L"SLD") != 0 && ending.CompareNoCase(L"SLB") != 0) {
        m_slideMode = 0;
        // This only marks the window for painting, which comes with a later message, so the load
        // below is still in time.
        if (m_hWnd) Invalidate();
        return m_picture.LoadFromFile(path);
    }
    m_slideMode = 1;
    m_slideResult = 0;
    m_path = path;
    CString stem = path;
    // Stops at the last backslash, so a dot in a folder name is not taken for the extension's.
    for (int i = stem.GetLength() - 1; i >= 0 && stem[i] != L'\\'; --i)
        if (stem[i] == L'.') {
            stem = stem.Left(i);
            break;
        }
    // "C:\lib(gear).slb" names the slide "gear" of the library "C:\lib.slb"; if that library does
    // not exist, "C:\gear.sld" is loaded instead.
    const int open = stem.Find(L'(');
    if (open >= 1) {
        const CString library = stem.Left(open);
        CString name = stem.Mid(open + 1);
        name.Replace(L")", L"");
        if (FileExists(library + L".slb"))
            m_slideResult = m_slide.LoadFromLibrary(library + L".slb", name);
        else
            m_slideResult = m_slide.LoadSlide(FolderOf(library) + L"\\" + name + L".sld");
    } else if (FileExists(stem + L".sld")) {
        m_slideResult = m_slide.LoadSlide(stem + L".sld");
    }
    if (m_hWnd) {
        Invalidate();
        UpdateWindow();
    }
    // Returned whether or not a slide was loaded: m_slideResult holds the outcome, and OnPaint
    // draws no slide unless it is 1.
    return 1;
}

void CPictureCtrl::SetToolTipText(const CString& text) {
    if (!m_toolTip.m_hWnd) {
        m_toolTip.Create(this);
        m_toolTip.Activate(TRUE);
        m_toolTip.AddTool(this, text);
        return;
    }
    m_toolTip.UpdateTipText(text, this);
}

BOOL CPictureCtrl::PreTranslateMessage(MSG* msg) {
    // The tip window learns of mouse moves over the control only through this relay.
    if (m_toolTip.m_hWnd) m_toolTip.RelayEvent(msg);
    return CStatic::PreTranslateMessage(msg);
}

void CPictureCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (m_slideMode == 1) {
        // The slide is rendered anew to the client size at each paint, so the former bitmap has to
        // go first.
        m_rendered.DeleteObject();
        if (m_slideResult != 1) return;
        m_slide.m_background = RGB(0, 0, 0);
        m_slide.DrawToBitmap(m_rendered, client);
        DrawBitmapAt(&m_rendered, &dc, 0, 0);
        return;
    }
    if (!m_picture.HasPicture()) return;
    const CSize size = m_picture.GetImageSize(&dc);
    // Width and height are capped separately, and Render stretches: an image of 400 by 100 in a
    // client area of 200 by 150 is squeezed to 200 by 100.
    m_picture.Render(&dc, CRect(0, 0, size.cx < client.Width() ? size.cx : client.Width(),
                                size.cy < client.Height() ? size.cy : client.Height()));
}

BOOL CPictureCtrl::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    // The image's own area is left out to avoid flicker. For an image of 120 by 100 in a client
    // area of 200 by 150, the first fill covers x 120 to 200 at full height, the second x 0 to 120
    // from y 100 down. In slide mode the size is (0, 0) and the first fill covers everything.
    const CSize size = m_slideMode == 0 ? m_picture.GetImageSize(dc) : CSize(0, 0);
    CBrush background(GetSysColor(COLOR_BTNFACE));
    if (client.right > size.cx) dc->FillRect(CRect(size.cx, 0, client.right, client.bottom), &background);
    if (client.bottom > size.cy) dc->FillRect(CRect(0, size.cy, size.cx, client.bottom), &background);
    return TRUE;
}

void CPictureCtrl::Notify(UINT code) {
    CWnd* owner = GetOwner() ? GetOwner() : GetParent();
    if (!owner) return;
    NMHDR header;
    header.hwndFrom = m_hWnd;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    header.code = code;
    // Sent, not posted, since the header lives on this stack frame and must outlast the owner's
    // handling.
    owner->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void CPictureCtrl::OnLButtonDblClk(UINT flags, CPoint point) {
    Notify(NM_DBLCLK);
    CStatic::OnLButtonDblClk(flags, point);
}

void CPictureCtrl::OnLButtonDown(UINT flags, CPoint point) {
    Notify(NM_CLICK);
    CStatic::OnLButtonDown(flags, point);
}

void CPictureCtrl::OnRButtonDown(UINT flags, CPoint point) {
    Notify(NM_RCLICK);
    CStatic::OnRButtonDown(flags, point);
}
