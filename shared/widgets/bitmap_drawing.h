// Small drawing helpers of the dialogs: a bitmap copied to a point of a device context or
// centred in a rectangle, a resource bitmap painted into a dialog item over the button
// face, and a coloured frame drawn round a dialog item.
#pragma once

#include "mfc/cdc.h"
#include "mfc/cwnd.h"

// Nothing when the bitmap or its picture is missing.
void DrawBitmapAt(CBitmap* bitmap, CDC* dc, CPoint at);
void DrawBitmapAt(CBitmap* bitmap, CDC* dc, int x, int y);
void DrawBitmapCentered(CBitmap* bitmap, CDC* dc, const CRect& rect);
// The control's client area filled with the button face, then the bitmap resource
// copied over it with SRCAND (its dark pixels darken the face). Nothing when the dialog
// has no such control.
void PaintDlgItemBitmap(CWnd* dialog, UINT controlId, UINT bitmapId);
// A one-pixel line of the colour just outside the control's client area, on the
// control's own client device context. Nothing when the dialog has no such control.
void FrameDlgItem(CWnd* dialog, UINT controlId, COLORREF colour);
