// The platform's GDI calls on device-context handles, over CDC (mfc/cdc.h): for the
// sources that draw with handles rather than the framework's classes. LoadImageW reads
// BMP files (LR_LOADFROMFILE) as bitmaps. CreateMappedBitmap loads a bitmap resource with
// some of its colours replaced (the colours of a button's picture turned into the
// system's button colours, say).
#pragma once

#include "mfc/cdc.h"

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2
#define LR_DEFAULTCOLOR 0x0000
#define LR_LOADFROMFILE 0x0010
#define LR_CREATEDIBSECTION 0x2000
#define LR_DEFAULTSIZE 0x0040

HOST_API HDC GetDC(HWND window);
HOST_API HDC GetWindowDC(HWND window);
HOST_API int ReleaseDC(HWND window, HDC dc);
HOST_API HDC CreateCompatibleDC(HDC dc);
HOST_API BOOL DeleteDC(HDC dc);
HOST_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HOST_API HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HOST_API HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                           DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                           DWORD quality, DWORD pitchAndFamily, LPCWSTR faceName);
HOST_API BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
HOST_API BOOL LineTo(HDC dc, int x, int y);
HOST_API BOOL Rectangle(HDC dc, int l, int t, int r, int b);
HOST_API BOOL Ellipse(HDC dc, int l, int t, int r, int b);
HOST_API BOOL Polyline(HDC dc, const POINT* points, int count);
HOST_API BOOL Polygon(HDC dc, const POINT* points, int count);
HOST_API int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
HOST_API int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
HOST_API BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
HOST_API COLORREF SetTextColor(HDC dc, COLORREF color);
HOST_API COLORREF GetTextColor(HDC dc);
HOST_API COLORREF SetBkColor(HDC dc, COLORREF color);
HOST_API COLORREF GetBkColor(HDC dc);
HOST_API int SetBkMode(HDC dc, int mode);
HOST_API UINT SetTextAlign(HDC dc, UINT align);
HOST_API BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
HOST_API BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const INT* widths);
HOST_API int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format);
HOST_API BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, LPSIZE size);
HOST_API BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop);
HOST_API BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, int srcWidth,
                         int srcHeight, DWORD rop);
HOST_API COLORREF GetPixel(HDC dc, int x, int y);
HOST_API COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
HOST_API int SetMapMode(HDC dc, int mode);
HOST_API BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
HOST_API int GetDeviceCaps(HDC dc, int index);
HOST_API HBRUSH GetSysColorBrush(int index);
HOST_API HANDLE LoadImageW(HINSTANCE module, LPCWSTR name, UINT type, int cx, int cy, UINT flags);

// One colour replaced by another.
struct COLORMAP {
    COLORREF from;
    COLORREF to;
};
using LPCOLORMAP = COLORMAP*;
#define CMB_MASKED 0x02
// The bitmap resource of the module with every pixel of exactly a `from` colour painted
// its `to` colour (the first pair that matches). Without a map (null) the platform's
// map: black, dark grey (128), light grey (192) and white become the system's button
// text, shadow, face and highlight colours; a map of no pairs replaces nothing. Null
// when the bitmap cannot be loaded.
HOST_API HBITMAP CreateMappedBitmap(HINSTANCE module, INT_PTR bitmapId, UINT flags, LPCOLORMAP colorMap, int mapCount);
// The names without W, as functions (macros would rename the classes' members).
inline BOOL TextOut(HDC dc, int x, int y, LPCWSTR text, int count) { return TextOutW(dc, x, y, text, count); }
inline BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const INT* widths) {
    return ExtTextOutW(dc, x, y, options, rect, text, count, widths);
}
inline int DrawText(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format) { return DrawTextW(dc, text, count, rect, format); }
inline BOOL GetTextExtentPoint32(HDC dc, LPCWSTR text, int count, LPSIZE size) { return GetTextExtentPoint32W(dc, text, count, size); }
inline HANDLE LoadImage(HINSTANCE module, LPCWSTR name, UINT type, int cx, int cy, UINT flags) {
    return LoadImageW(module, name, type, cx, cy, flags);
}
