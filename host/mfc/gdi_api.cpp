// Handle-level GDI calls over the framework's device contexts.
#include "mfc/gdi_api.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

#include "mfc/bmp_reader.h"
#include "mfc/cwnd.h"
#include "mfc/icons.h"
#include "win/code_pages.h"
#include "win/file_system.h"
#include "win/system_metrics.h"

namespace {
// Offers drawing by handle: a call finds the CDC behind its HDC and passes the work to the
// matching method. Contexts created here are heap objects held in the windowDcs table until
// ReleaseDC or DeleteDC deletes them. Brushes, fonts and bitmaps are handles too, with their
// records found through gdiData. The drawing calls use the CDC they get from the handle without
// testing it, so the handle must belong to a live context.
CDC* dcOf(HDC dc) { return CDC::FromHandle(dc); }
// Window DCs handed out by GetDC, released by ReleaseDC.
std::map<HDC, CDC*>& windowDcs() {
    // Memory contexts from CreateCompatibleDC are kept here too, which lets one lookup serve both
    // ways of giving a context back.
    static std::map<HDC, CDC*> table;
    return table;
}
}  // namespace

HDC GetDC(HWND window) {
    CDC* dc = new CClientDC(CWnd::FromHandle(window));
    // Keyed by handle because the handle is all ReleaseDC receives when it has to find the CDC to
    // delete.
    windowDcs()[dc->GetSafeHdc()] = dc;
    return dc->GetSafeHdc();
}

HDC GetWindowDC(HWND window) {
    // CWindowDC covers the whole window with its frame, where the CClientDC of GetDC covers the
    // client area only.
    CDC* dc = new CWindowDC(CWnd::FromHandle(window));
    windowDcs()[dc->GetSafeHdc()] = dc;
    return dc->GetSafeHdc();
}

int ReleaseDC(HWND, HDC dc) {
    auto it = windowDcs().find(dc);
    // A handle that is not in the table gives 0 and nothing is deleted, so a context owned by
    // someone else is left alone.
    if (it == windowDcs().end()) return 0;
    delete it->second;
    windowDcs().erase(it);
    return 1;
}

HDC CreateCompatibleDC(HDC) {
    CDC* dc = new CDC;
    // The caller's context plays no part: the new one is made compatible with the screen, which is
    // what null asks for.
    dc->CreateCompatibleDC(nullptr);
    windowDcs()[dc->GetSafeHdc()] = dc;
    return dc->GetSafeHdc();
}

// Contexts from the three creating functions share one table, so ReleaseDC's lookup and deletion
// do for memory contexts too.
BOOL DeleteDC(HDC dc) { return ReleaseDC(nullptr, dc); }

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) { return dc ? dcOf(dc)->SelectObject(object) : nullptr; }

// The format does not depend on the context: the bitmap is 32-bit, and with null bits it starts
// out black. A width or height below 1 gives null.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) { return CreateBitmap(width, height, 1, 32, nullptr); }

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCWSTR faceName) {
    LOGFONTW lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = static_cast<BYTE>(italic);
    lf.lfUnderline = static_cast<BYTE>(underline);
    lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
    lf.lfCharSet = static_cast<BYTE>(charSet);
    lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    lf.lfQuality = static_cast<BYTE>(quality);
    lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    // One element less than the array holds, so a longer face name is cut instead of running past
    // the end.
    if (faceName) wcsncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&lf);
}

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
    CPoint old = dcOf(dc)->MoveTo(x, y);
    if (previous) *previous = old;
    return TRUE;
}
BOOL LineTo(HDC dc, int x, int y) { return dcOf(dc)->LineTo(x, y); }
BOOL Rectangle(HDC dc, int l, int t, int r, int b) { return dcOf(dc)->Rectangle(l, t, r, b); }
BOOL Ellipse(HDC dc, int l, int t, int r, int b) { return dcOf(dc)->Ellipse(l, t, r, b); }
BOOL Polyline(HDC dc, const POINT* points, int count) { return dcOf(dc)->Polyline(points, count); }
BOOL Polygon(HDC dc, const POINT* points, int count) { return dcOf(dc)->Polygon(points, count); }

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    // A brush may also be a system colour index plus one, as the platform allows.
    if (reinterpret_cast<uintptr_t>(brush) <= 31) {
        // Real brush handles are addresses of heap records, so a value this small can only be an
        // index. COLOR_WINDOW + 1 arrives as 6 and is turned back into index 5.
        dcOf(dc)->FillSolidRect(rect, GetSysColor(static_cast<int>(reinterpret_cast<uintptr_t>(brush)) - 1));
        return 1;
    }
    dcOf(dc)->FillRect(rect, CBrush::FromHandle(brush));
    return 1;
}
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    dcOf(dc)->FrameRect(rect, CBrush::FromHandle(brush));
    return 1;
}
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) { return dcOf(dc)->FillRgn(CRgn::FromHandle(region), CBrush::FromHandle(brush)); }
COLORREF SetTextColor(HDC dc, COLORREF color) { return dcOf(dc)->SetTextColor(color); }
COLORREF GetTextColor(HDC dc) { return dcOf(dc)->GetTextColor(); }
COLORREF SetBkColor(HDC dc, COLORREF color) { return dcOf(dc)->SetBkColor(color); }
COLORREF GetBkColor(HDC dc) { return dcOf(dc)->GetBkColor(); }
int SetBkMode(HDC dc, int mode) { return dcOf(dc)->SetBkMode(mode); }
UINT SetTextAlign(HDC dc, UINT align) { return dcOf(dc)->SetTextAlign(align); }
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count) { return dcOf(dc)->TextOut(x, y, text, count); }
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const INT*) {
    // The array of character spacings is not passed on, so the advances come from the CDC.
    return dcOf(dc)->ExtTextOut(x, y, options, rect, text, count);
}
int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format) { return dcOf(dc)->DrawText(text, count, rect, format); }
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, LPSIZE size) {
    if (size == nullptr) return FALSE;
    *size = dcOf(dc)->GetTextExtent(text, count);
    return TRUE;
}
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop) {
    return dcOf(dc)->BitBlt(x, y, width, height, dcOf(source), xSrc, ySrc, rop);
}
BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, int srcWidth, int srcHeight,
                DWORD rop) {
    return dcOf(dc)->StretchBlt(x, y, width, height, dcOf(source), xSrc, ySrc, srcWidth, srcHeight, rop);
}
COLORREF GetPixel(HDC dc, int x, int y) { return dcOf(dc)->GetPixel(x, y); }
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) { return dcOf(dc)->SetPixel(x, y, color); }
int SetMapMode(HDC dc, int mode) { return dcOf(dc)->SetMapMode(mode); }
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous) {
    // The old origin is taken from the call that sets the new one; it is handed out only if the
    // caller gave a place for it.
    CPoint old = dcOf(dc)->SetViewportOrg(x, y);
    if (previous) *previous = old;
    return TRUE;
}
int GetDeviceCaps(HDC dc, int index) { return dcOf(dc)->GetDeviceCaps(index); }

HBRUSH GetSysColorBrush(int index) {
    // One brush is kept per index, with the colour in force at the first request. Callers share
    // the handle, and the stock mark makes DeleteObject refuse it, so the cached value stays
    // valid.
    static std::map<int, HBRUSH> brushes;
    auto it = brushes.find(index);
    if (it != brushes.end()) return it->second;
    HBRUSH brush = CreateSolidBrush(GetSysColor(index));
    gdiData(brush)->stock = true;  // never freed, as the platform's system brushes
    brushes[index] = brush;
    return brush;
}

HBITMAP CreateMappedBitmap(HINSTANCE module, INT_PTR bitmapId, UINT, LPCOLORMAP colorMap, int mapCount) {
    HBITMAP bitmap = LoadBitmapW(module, MAKEINTRESOURCE(bitmapId));
    GdiObjectData* data = gdiData(bitmap);
    // Covers a failed load, where the null handle is returned as it is, and a record without
    // pixels to recolour.
    if (data == nullptr || data->surface == nullptr) return bitmap;
    const COLORMAP platformMap[] = {{RGB(0, 0, 0), GetSysColor(COLOR_BTNTEXT)},
                                    {RGB(128, 128, 128), GetSysColor(COLOR_BTNSHADOW)},
                                    {RGB(192, 192, 192), GetSysColor(COLOR_BTNFACE)},
                                    {RGB(255, 255, 255), GetSysColor(COLOR_BTNHIGHLIGHT)}};
    const COLORMAP* map = colorMap ? colorMap : platformMap;
    // A negative count from the caller is taken as zero, and a map of no pairs returns the bitmap
    // as loaded.
    const int count = colorMap ? std::max(mapCount, 0) : 4;
    if (count == 0) return bitmap;
    cairo_surface_t* surface = data->surface;
    // cairo requires a flush before its pixel memory is touched directly, so that pending drawing
    // has reached it.
    cairo_surface_flush(surface);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by stride, because cairo decides how many bytes a row takes.
        auto* row = reinterpret_cast<uint32_t*>(pixels + y * stride);
        for (int x = 0; x < width; ++x) {
            // The surface holds 0x00RRGGBB; a colour reference is 0x00BBGGRR.
            const uint32_t p = row[x] & 0xFFFFFF;
            const COLORREF colour = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
            for (int i = 0; i < count; ++i) {
                // The comparison uses the colour read before this loop, and the first match ends
                // it, so pairs do not chain: with red to blue and blue to green, a red pixel ends
                // up blue.
                if (map[i].from != colour) continue;
                const COLORREF to = map[i].to;
                row[x] = (row[x] & 0xFF000000) | (static_cast<uint32_t>(GetRValue(to)) << 16) |
                         (static_cast<uint32_t>(GetGValue(to)) << 8) | GetBValue(to);
                break;
            }
        }
    }
    // Tells cairo that the pixels changed behind its back; otherwise it may go on drawing from a
    // cached copy.
    cairo_surface_mark_dirty(surface);
    return bitmap;
}

HANDLE LoadImageW(HINSTANCE module, LPCWSTR name, UINT type, int cx, int cy, UINT flags) {
    if (type == IMAGE_ICON) return loadIconPicture(module, name, cx, cy, flags & LR_LOADFROMFILE);
    // Cursors and other types have no loader here and give null.
    if (type != IMAGE_BITMAP) return nullptr;
    if (!(flags & LR_LOADFROMFILE)) return LoadBitmapW(module, name);
    // A value up to 0xFFFF is a resource number packed into the pointer, not text, and reading it
    // as a file name would follow a bad address.
    if (name == nullptr || reinterpret_cast<ULONG_PTR>(name) <= 0xFFFF) return nullptr;
    // The requested size is not applied to bitmaps. The new handle owns the surface that was read,
    // and a null surface gives a null handle.
    return bitmapFromSurface(readBmpFile(winNativePath(name)));
}
