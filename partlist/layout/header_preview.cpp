// Painting a header drawing's preview into a dialog's frame.
#include "partlist/layout/header_preview.h"

#include "mfc/cdc.h"
#include "mfc/cwnd.h"
#include "mfc/dwg_preview.h"
#include "mfc/gdi_objects.h"
#include "win/file_api.h"

// Paints a background first and lets the host draw the preview over it, falling back to a note
// when the host reports failure.
void DrawHeaderPreview(CWnd* dialog, unsigned controlId, const CString& path) {
    CWnd* frame = dialog ? dialog->GetDlgItem(controlId) : nullptr;
    if (!frame) return;
    CClientDC dc(frame);
    CRect client;
    frame->GetClientRect(&client);
    CBrush white(RGB(255, 255, 255)), grey(RGB(0xE6, 0xE6, 0xE6));
    if (path.IsEmpty()) {
        dc.FillRect(&client, &grey);
        return;
    }
    dc.FillRect(&client, &white);
    if (acdbDisplayPreviewFromDwg(path.GetString(), frame->m_hWnd, nullptr)) return;
    // Covers the white background before the note is written; the text background gets the same
    // grey so that no box shows around the letters.
    dc.FillRect(&client, &grey);
    dc.SetBkColor(RGB(0xE6, 0xE6, 0xE6));
    const COLORREF old = dc.SetTextColor(RGB(255, 0, 0));
    dc.TextOut(60, 40, PathFileExistsW(path.GetString()) ? CString(L"不能成功预览图形") : CString(L"指定的图形不存在"));
    dc.SetTextColor(old);
}
