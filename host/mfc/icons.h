// Icons and the drawing helpers that take them: an icon is a picture with transparency
// (an ARGB image). LoadIconW and LoadImageW(IMAGE_ICON) read "<id>.png" from the icon
// subfolder of the module's resource folder, or from the folder itself (see
// gdi_objects.h); the platform's standard icons are
// blank 32x32 pictures. DrawIconEx/DrawState blend them over the DC's pixels;
// DrawFrameControl draws push buttons, check boxes and radio buttons in the flat look.
#pragma once

#include "mfc/cdc.h"

#define IDI_APPLICATION (reinterpret_cast<LPCWSTR>(32512))
#define IDI_ERROR (reinterpret_cast<LPCWSTR>(32513))
#define IDI_QUESTION (reinterpret_cast<LPCWSTR>(32514))
#define IDI_WARNING (reinterpret_cast<LPCWSTR>(32515))
#define IDI_INFORMATION (reinterpret_cast<LPCWSTR>(32516))
#define DI_MASK 0x0001
#define DI_IMAGE 0x0002
#define DI_NORMAL 0x0003
#define DST_COMPLEX 0x0000
#define DST_TEXT 0x0001
#define DST_PREFIXTEXT 0x0002
#define DST_ICON 0x0003
#define DST_BITMAP 0x0004
#define DSS_NORMAL 0x0000
#define DSS_DISABLED 0x0020
#define DFC_CAPTION 1
#define DFC_MENU 2
#define DFC_SCROLL 3
#define DFC_BUTTON 4
#define DFCS_BUTTONCHECK 0x0000
#define DFCS_BUTTONRADIO 0x0004
#define DFCS_BUTTONPUSH 0x0010
#define DFCS_SCROLLUP 0x0000
#define DFCS_SCROLLDOWN 0x0001
#define DFCS_INACTIVE 0x0100
#define DFCS_PUSHED 0x0200
#define DFCS_CHECKED 0x0400
#define DFCS_FLAT 0x4000

// A shared icon, as the platform hands it out: every load of one resource of one module
// gives the same handle, DestroyIcon leaves it, and it is freed when its module is
// unloaded. LoadImageW(IMAGE_ICON) and loadIconPicture give an icon of the caller's own.
HOST_API HICON LoadIconW(HINSTANCE module, LPCWSTR name);
// An icon at a given size (0: its own), from a module resource or, with
// LR_LOADFROMFILE, from a PNG file.
HOST_API HICON loadIconPicture(HINSTANCE module, LPCWSTR name, int cx, int cy, bool fromFile);
HOST_API BOOL DestroyIcon(HICON icon);
HOST_API BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT step, HBRUSH background, UINT flags);
HOST_API BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
HOST_API BOOL DrawStateW(HDC dc, HBRUSH brush, void* callback, LPARAM data, WPARAM textLength, int x, int y, int cx,
                         int cy, UINT flags);
HOST_API BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state);
inline HICON LoadIcon(HINSTANCE module, LPCWSTR name) { return LoadIconW(module, name); }
