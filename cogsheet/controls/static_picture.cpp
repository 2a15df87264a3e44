// Loading, painting and clicks of the image statics.
#include "cogsheet/controls/static_picture.h"

#include "cogsheet/controls/show_jpg_dialog.h"
#include "mfc/cdc.h"
#include "mfc/gdi_api.h"
#include "mfc/gdi_objects.h"

// Shows one image stretched over a static control, held either as a picture object or as a
// fallback bitmap. LoadPicture fills one of the two after Free has dropped both, and OnPaint draws
// whichever is set. The derived controls add only mouse handling: one opens a modal viewer, the
// other asks its parent to close.
BEGIN_MESSAGE_MAP(CPictureStaticBase, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CStaticPicture, CPictureStaticBase)
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CJpgPicture, CPictureStaticBase)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CPictureStaticBase::~CPictureStaticBase() { Free(); }

// Both handles are nulled after release, so the destructor and repeated loads can call this in any
// state.
void CPictureStaticBase::Free() {
    if (m_picture) m_picture->Release();
    m_picture = nullptr;
    if (m_bitmap) DeleteObject(m_bitmap);
    m_bitmap = nullptr;
}

void CPictureStaticBase::LoadPicture(const CString& path) {
    m_path = path;
    Free();
    void* picture = nullptr;
    if (OleLoadPicturePath(path, nullptr, 0, 0, IID_IPicture, &picture) == S_OK) {
        m_picture = static_cast<IPicture*>(picture);
    } else {
        const int dot = path.ReverseFind(L'.');
        const CString bitmapPath = (dot < 0 ? path : path.Left(dot)) + L".bmp";
        m_bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, bitmapPath, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        // The remembered path changes only when the bitmap loads; after a double failure it still
        // names the requested file while HasPicture is false.
        if (m_bitmap) m_path = bitmapPath;
    }
    // A load may come before the window exists; the first paint then shows the picture.
    if (m_hWnd) Invalidate();
}

void CPictureStaticBase::SetToolTipText(const CString& text) {
    if (!m_toolTip.m_hWnd) {
        m_toolTip.Create(this);
        m_toolTip.Activate(TRUE);
        if (m_maxTipWidth > 0) m_toolTip.SetMaxTipWidth(m_maxTipWidth);
        m_toolTip.AddTool(this, text);
        return;
    }
    m_toolTip.UpdateTipText(text, this);
}

BOOL CPictureStaticBase::PreTranslateMessage(MSG* msg) {
    // The tooltip sees the control's mouse messages through this relay; without it the tip would
    // not appear.
    if (m_toolTip.m_hWnd) m_toolTip.RelayEvent(msg);
    return CStatic::PreTranslateMessage(msg);
}

void CPictureStaticBase::OnPaint() {
    // Constructed even with nothing to draw, because it validates the update region; otherwise
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (m_picture) {
        OLE_XSIZE_HIMETRIC width = 0;
        OLE_YSIZE_HIMETRIC height = 0;
        m_picture->get_Width(&width);
        m_picture->get_Height(&height);
        // HIMETRIC heights run upwards, so the source starts at the full height and extends by its
        // negative; positive values would draw the picture upside down.
        m_picture->Render(dc.GetSafeHdc(), 0, 0, client.Width(), client.Height(), 0, height, width, -height, &client);
    } else if (m_bitmap) {
        BITMAP info = {};
        GetObjectW(m_bitmap, sizeof info, &info);
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        HGDIOBJ previous = memory.SelectObject(static_cast<HGDIOBJ>(m_bitmap));
        dc.StretchBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        // The bitmap must leave the memory DC before Free can delete it.
        memory.SelectObject(previous);
    }
}

void CStaticPicture::OnLButtonDblClk(UINT, CPoint) {
    CDlgShowJpg viewer;
    viewer.m_strPath = m_zoomPath.IsEmpty() ? PicturePath() : m_zoomPath;
    viewer.m_bPortrait = m_bPortrait;
    viewer.DoModal();
}

void CJpgPicture::OnLButtonDblClk(UINT, CPoint) {
    // Posted, not sent, so this handler returns before the parent starts closing and destroying
    // its children.
    if (CWnd* parent = GetParent()) parent->PostMessage(WM_CLOSE);
}

void CJpgPicture::OnRButtonDown(UINT, CPoint) {
    if (CWnd* parent = GetParent()) parent->PostMessage(WM_CLOSE);
}
