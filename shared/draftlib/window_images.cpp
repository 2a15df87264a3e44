// Window images through the device-context calls, pixel by pixel.
#include "draftlib/window_images.h"

#include "mfc/cwnd.h"
#include "mfc/gdi_objects.h"
#include "mfc/resource_handle.h"

namespace {

struct Captured {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    int width = 0;
    int height = 0;
};
Captured g_captured;

void releaseCaptured() {
    if (g_captured.dc) {
        if (g_captured.previous) SelectObject(g_captured.dc, g_captured.previous);
        DeleteDC(g_captured.dc);
    }
    if (g_captured.bitmap) DeleteObject(g_captured.bitmap);
    g_captured = Captured();
}

// Where the pixel (i, j) of a w x h image goes for the angle.
POINT turned(int i, int j, int w, int h, int angle) {
    switch (angle) {
    case 90: return {j, h - i};
    case 180: return {w - i, h - j};
    case 270: return {h - j, h + i - w};
    default: return {i, j};
    }
}

void fillWith(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

}  // namespace

HDC CaptureViewBitmap(HWND window, RECT* rect) {
    RECT client = {0, 0, 0, 0};
    if (!window || !GetClientRect(window, &client)) return nullptr;
    if (rect) *rect = client;
    HDC windowDc = GetDC(window);
    if (!windowDc) return nullptr;
    releaseCaptured();
    int w = client.right - client.left, h = client.bottom - client.top;
    HDC memory = CreateCompatibleDC(windowDc);
    HBITMAP bitmap = memory && w > 0 && h > 0 ? CreateCompatibleBitmap(windowDc, w, h) : nullptr;
    ReleaseDC(window, windowDc);
    if (!bitmap) {
        if (memory) DeleteDC(memory);
        return nullptr;
    }
    g_captured.dc = memory;
    g_captured.bitmap = bitmap;
    g_captured.previous = SelectObject(memory, bitmap);
    g_captured.width = w;
    g_captured.height = h;
    return memory;
}

void PaintCapturedBitmapRotated(HWND window, int angle) {
    if (window && g_captured.dc && g_captured.bitmap) {
        HDC windowDc = GetDC(window);
        if (windowDc) {
            int w = g_captured.width, h = g_captured.height;
            RECT client = {0, 0, 0, 0};
            GetClientRect(window, &client);
            fillWith(windowDc, client, GetPixel(g_captured.dc, 0, 0));
            for (int i = 0; i < w; ++i)
                for (int j = 0; j < h; ++j) {
                    POINT to = turned(i, j, w, h, angle);
                    SetPixel(windowDc, to.x, to.y, GetPixel(g_captured.dc, i, j));
                }
            ReleaseDC(window, windowDc);
        }
    }
    releaseCaptured();
}

void RotateWindowImage(HWND window, int angle) {
    RECT client = {0, 0, 0, 0};
    if (!window || !GetClientRect(window, &client)) return;
    int w = client.right - client.left, h = client.bottom - client.top;
    if (w <= 0 || h <= 0) return;
    HDC windowDc = GetDC(window);
    if (!windowDc) return;
    HDC memory = CreateCompatibleDC(windowDc);
    HBITMAP bitmap = memory ? CreateCompatibleBitmap(windowDc, w, h) : nullptr;
    if (bitmap) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        fillWith(memory, RECT{0, 0, w, h}, GetPixel(windowDc, 0, 0));
        for (int i = 0; i < w; ++i)
            for (int j = 0; j < h; ++j) {
                POINT to = turned(i, j, w, h, angle);
                SetPixel(memory, to.x, to.y, GetPixel(windowDc, i, j));
            }
        BitBlt(windowDc, 0, 0, w, h, memory, 0, 0, SRCCOPY);
        SelectObject(memory, previous);
        DeleteObject(bitmap);
    }
    if (memory) DeleteDC(memory);
    ReleaseDC(window, windowDc);
}

int ShowBitmapResourceCentered(HWND window, UINT bitmapId) {
    RECT client = {0, 0, 0, 0};
    if (!window || !GetClientRect(window, &client)) return 0;
    HDC windowDc = GetDC(window);
    if (!windowDc) return 0;
    HBITMAP bitmap = LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCE(bitmapId));
    BITMAP info;
    if (!bitmap || !GetObjectW(bitmap, sizeof(info), &info)) {
        if (bitmap) DeleteObject(bitmap);
        ReleaseDC(window, windowDc);
        return 0;
    }
    int w = client.right - client.left, h = client.bottom - client.top;
    int bw = info.bmWidth, bh = info.bmHeight;
    // The bitmap's top-left corner in the window (negative: its middle part shows).
    int x = (w - bw) / 2, y = (h - bh) / 2;
    HDC memory = CreateCompatibleDC(windowDc);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    int dx = x > 0 ? x : 0, dy = y > 0 ? y : 0;
    int sx = x > 0 ? 0 : -x, sy = y > 0 ? 0 : -y;
    int cw = x > 0 ? bw : w, ch = y > 0 ? bh : h;
    BitBlt(windowDc, dx, dy, cw, ch, memory, sx, sy, SRCCOPY);
    COLORREF margin = GetPixel(windowDc, dx, dy);
    if (x > 0) {
        fillWith(windowDc, RECT{0, 0, x, h}, margin);
        fillWith(windowDc, RECT{x + bw, 0, w, h}, margin);
    }
    if (y > 0) {
        fillWith(windowDc, RECT{0, 0, w, y}, margin);
        fillWith(windowDc, RECT{0, y + bh, w, h}, margin);
    }
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(window, windowDc);
    return 1;
}
