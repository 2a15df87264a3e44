// A window's client image captured, drawn back turned by a quarter turn, and a bitmap
// resource shown centred in a window.
#pragma once

#include "base/platform_types.h"
#include "mfc/gdi_api.h"

// A memory device context holding a new bitmap of the window's client size (rect gets
// the client rectangle), for the caller to draw into; null on failure. The context and
// the bitmap are module-wide and are released by PaintCapturedBitmapRotated.
HDC CaptureViewBitmap(HWND window, RECT* rect);
// Paints the captured bitmap into the window turned by angle (0, 90, 180, 270).
void PaintCapturedBitmapRotated(HWND window, int angle);
// Turns the window's current client image by angle in place.
void RotateWindowImage(HWND window, int angle);
// Shows the bitmap resource centred in the client area; 1 when drawn.
int ShowBitmapResourceCentered(HWND window, UINT bitmapId);
