// Backing pictures of top-level windows and the painting walk over a window tree.
#include "mfc/window_painter.h"

#include <cairo.h>

#include <cerrno>
#include <map>
#include <string>

#include "mfc/cdc.h"
#include "mfc/gdi_objects.h"
#include "mfc/cwnd.h"
#include "mfc/scroll_bars.h"
#include "mfc/window_system.h"
#include "win/file_replace.h"
#include "win/last_error.h"

namespace {
// Keeps one cairo picture per top-level window, keyed by handle, and fills it by sending paint
// messages down the window tree. Rendering to a file makes the window visible for the walk, paints
// parents before children, then encodes the picture in memory and hands the bytes to the file
// writer. Bitmaps skip the walk and go straight to the encoder.
std::map<HWND, cairo_surface_t*>& surfaces() {
    static std::map<HWND, cairo_surface_t*> table;
    return table;
}

cairo_status_t appendToBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The picture's PNG file, written whole through the safe writer: a file that cannot be
// written is left as it was, with the last error and the system's reason set.
BOOL writePng(cairo_surface_t* surface, const std::string& path) {
    cairo_surface_flush(surface);
    std::string bytes;
    if (cairo_surface_write_to_png_stream(surface, appendToBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
        winNoteSystemError(ENOMEM);
        return FALSE;
    }
    return winReplaceNativeFileBytes(path, bytes, WinFileFlush::kToSystem) ? TRUE : FALSE;
}
}  // namespace

cairo_surface_t* backingSurfaceOf(HWND topLevel) {
    WindowRecord* w = findWindowRecord(topLevel);
    if (w == nullptr) return nullptr;
    int width = std::max(w->rect.Width(), 1), height = std::max(w->rect.Height(), 1);
    cairo_surface_t*& s = surfaces()[topLevel];
    // A changed size discards the old picture with its pixels, so a pointer from an earlier call
    // must not be kept across a resize.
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
    // A hidden window ends the walk here, so its children are not painted even if they are visible
    // themselves.
    if (w == nullptr || !(w->style & WS_VISIBLE)) return;
    {
        CClientDC dc(CWnd::FromHandle(window));
        deliverWindowMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    }
    deliverWindowMessage(window, WM_PAINT, 0, 0);
    // The handlers just run may have destroyed the window, so the earlier record pointer cannot be
    // reused.
    w = findWindowRecord(window);
    if (w == nullptr) return;
    paintScrollBars(*w);
    // Iterates over a copy, because a child's paint handler may create or destroy siblings and
    // change the list.
    std::vector<HWND> children = w->children;
    for (HWND c : children) paintWindowTree(c);
}

BOOL renderWindowToPng(HWND window, const std::string& path) {
    HWND top = topLevelWindowOf(window);
    if (top == nullptr) return FALSE;
    WindowRecord* t = findWindowRecord(top);
    bool wasVisible = t->style & WS_VISIBLE;
    // Without the flag the walk would return at once for a hidden window. Only the top-level
    // window is forced visible; hidden controls stay out of the picture.
    t->style |= WS_VISIBLE;
    paintWindowTree(top);
    if (!wasVisible) t->style &= ~static_cast<DWORD>(WS_VISIBLE);
    return writePng(backingSurfaceOf(top), path);
}

BOOL renderBitmapToPng(HBITMAP bitmap, const std::string& path) {
    GdiObjectData* data = gdiData(bitmap);
    if (data == nullptr || data->kind != GdiObjectData::Kind::Bitmap || data->surface == nullptr) return FALSE;
    return writePng(data->surface, path);
}
