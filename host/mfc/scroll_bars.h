// A window's own scroll bars: the platform's scroll-information calls over the window's
// record. A shown bar (17 pixels, SM_CXVSCROLL / SM_CYHSCROLL) lies along the right or
// bottom edge inside the border and takes its room from the client area; it is painted
// with the window (arrow buttons, the track, the thumb sized to the page). Scrolling is
// the window's own work: it answers WM_VSCROLL / WM_HSCROLL, which a dialog action sends
// as a click on the bar does (mfc/dialog_actions.h, "scroll").
#pragma once

#include "base/platform_types.h"
#include "mfc/win_geometry.h"
#include "mfc/win_messages.h"

struct WindowRecord;

#define SIF_RANGE 0x0001
#define SIF_PAGE 0x0002
#define SIF_POS 0x0004
#define SIF_DISABLENOSCROLL 0x0008
#define SIF_TRACKPOS 0x0010
#define SIF_ALL (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)

struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
using LPSCROLLINFO = SCROLLINFO*;
using LPCSCROLLINFO = const SCROLLINFO*;

// The fields of the mask set; the position is kept within min .. max - page + 1. The
// position the bar has then.
HOST_API int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw);
HOST_API BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info);
HOST_API int SetScrollPos(HWND window, int bar, int pos, BOOL redraw);
HOST_API int GetScrollPos(HWND window, int bar);
// Shows or hides SB_HORZ, SB_VERT or SB_BOTH.
HOST_API BOOL ShowScrollBar(HWND window, int bar, BOOL show);

// The thickness of a scroll bar, pixels.
constexpr int kScrollBarSize = 17;

// Paints the window's shown scroll bars (the painting walk calls it after WM_PAINT).
void paintScrollBars(const WindowRecord& window);
