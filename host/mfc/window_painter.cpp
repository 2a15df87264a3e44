// Backing pictures of top-level windows and the painting walk over a window tree.
#include "mfc/window_painter.h"

#include <cairo.h>

#include <map>

#include "mfc/cdc.h"
#include "mfc/gdi_objects.h"
#include "mfc/cwnd.h"
#include "mfc/scroll_bars.h"
#include "mfc/window_system.h"

namespace {
std::map<HWND, cairo_surface_t*>& surfaces() {
    static std::map<HWND, cairo_surface_t*> table;
    return table;
}
}  // namespace

cairo_surface_t* backingSurfaceOf(HWND topLevel) {
    WindowRecord* w = findWindowRecord(topLevel);
    if (w == nullptr) return nullptr;
    int width = std::max(w->rect.Width(), 1), height = std::max(w->rect.Height(), 1);
    cairo_surface_t*& s = surfaces()[topLevel];
    if (s && (cairo_image_surface_get_width(s) != width || cairo_image_surface_get_height(s) != height)) {
        cairo_surface_destroy(s);
        s = nullptr;
    }
    if (s == nullptr) {
        s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 240 / 255.0, 240 / 255.0, 240 / 255.0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    return s;
}

void releaseBackingSurface(HWND topLevel) {
    auto it = surfaces().find(topLevel);
    if (it == surfaces().end()) return;
    if (it->second) cairo_surface_destroy(it->second);
    surfaces().erase(it);
}

void paintWindowTree(HWND window) {
    WindowRecord* w = findWindowRecord(window);
    if (w == nullptr || !(w->style & WS_VISIBLE)) return;
    {
        CClientDC dc(CWnd::FromHandle(window));
        deliverWindowMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    }
    deliverWindowMessage(window, WM_PAINT, 0, 0);
    w = findWindowRecord(window);
    if (w == nullptr) return;
    paintScrollBars(*w);
    std::vector<HWND> children = w->children;
    for (HWND c : children) paintWindowTree(c);
}

BOOL renderWindowToPng(HWND window, const std::string& path) {
    HWND top = topLevelWindowOf(window);
    if (top == nullptr) return FALSE;
    WindowRecord* t = findWindowRecord(top);
    bool wasVisible = t->style & WS_VISIBLE;
    t->style |= WS_VISIBLE;
    paintWindowTree(top);
    if (!wasVisible) t->style &= ~static_cast<DWORD>(WS_VISIBLE);
    cairo_surface_t* s = backingSurfaceOf(top);
    cairo_surface_flush(s);
    return cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

BOOL renderBitmapToPng(HBITMAP bitmap, const std::string& path) {
    GdiObjectData* data = gdiData(bitmap);
    if (data == nullptr || data->kind != GdiObjectData::Kind::Bitmap || data->surface == nullptr) return FALSE;
    cairo_surface_flush(data->surface);
    return cairo_surface_write_to_png(data->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}
