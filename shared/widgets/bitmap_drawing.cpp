// The bitmap and frame drawing helpers of the dialogs.
#include "widgets/bitmap_drawing.h"

#include "win/system_metrics.h"

namespace {

bool BitmapSize(CBitmap* bitmap, BITMAP& size) {
    return bitmap && bitmap->m_hObject && bitmap->GetBitmap(&size) != 0;
}

// The dialog's control window of that id, null when there is none.
CWnd* DialogItem(CWnd* dialog, UINT controlId) {
    CWnd* control = dialog ? dialog->GetDlgItem(static_cast<int>(controlId)) : nullptr;
    return control && control->m_hWnd ? control : nullptr;
}

}  // namespace

void DrawBitmapAt(CBitmap* bitmap, CDC* dc, CPoint at) { DrawBitmapAt(bitmap, dc, at.x, at.y); }

void DrawBitmapAt(CBitmap* bitmap, CDC* dc, int x, int y) {
    BITMAP size;
    if (dc == nullptr || !BitmapSize(bitmap, size)) return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(bitmap);
    dc->BitBlt(x, y, size.bmWidth, size.bmHeight, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
    memory.DeleteDC();
}

void DrawBitmapCentered(CBitmap* bitmap, CDC* dc, const CRect& rect) {
    BITMAP size;
    if (!BitmapSize(bitmap, size)) return;
    DrawBitmapAt(bitmap, dc, rect.left + rect.Width() / 2 - size.bmWidth / 2, rect.top + rect.Height() / 2 - size.bmHeight / 2);
}

void PaintDlgItemBitmap(CWnd* dialog, UINT controlId, UINT bitmapId) {
    CWnd* control = DialogItem(dialog, controlId);
    if (control == nullptr) return;
    CClientDC dc(control);
    CRect client;
    control->GetClientRect(&client);
    CBrush face(GetSysColor(COLOR_BTNFACE));
    dc.FillRect(&client, &face);
    CBitmap bitmap;
    if (bitmap.LoadBitmap(bitmapId)) {
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        CBitmap* old = memory.SelectObject(&bitmap);
        dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCAND);
        memory.SelectObject(old);
    }
}

void FrameDlgItem(CWnd* dialog, UINT controlId, COLORREF colour) {
    CWnd* control = DialogItem(dialog, controlId);
    if (control == nullptr) return;
    CClientDC dc(control);
    CRect client;
    control->GetClientRect(&client);
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(client.left - 1, client.top - 1);
    dc.LineTo(client.right, client.top - 1);
    dc.LineTo(client.right, client.bottom);
    dc.LineTo(client.left - 1, client.bottom);
    dc.LineTo(client.left - 1, client.top - 1);
    dc.SelectObject(old);
}
