// Cursor tests against the drawing view and cursor nudges.
#include "draftlib/cursor_view.h"

#include "ed/virtual_view.h"
#include "mfc/cwnd.h"
#include "win/hooks.h"

namespace {

int g_nudgeDirection = 1;

}  // namespace

int IsCursorOverDrawingView() {
    POINT cursor;
    if (!GetCursorPos(&cursor)) return 0;
    HWND under = WindowFromPoint(cursor);
    return under && under == acedGetAcadDwgView() ? 1 : 0;
}

int IsCursorInDrawingView() {
    if (GetActiveWindow() != adsw_acadMainWnd()) return 0;
    return IsCursorOverDrawingView();
}

int IsDrawingViewEnabled() {
    HWND view = acedGetAcadDwgView();
    return !view || IsWindowEnabled(view) ? 1 : 0;
}

int WorldToPixelAtCursor(const ads_point world, POINT& pixel) {
    POINT cursor;
    if (!GetCursorPos(&cursor)) return 0;
    int viewport = acedGetWinNum(cursor.x, cursor.y);
    CPoint found;
    if (!acedCoordFromWorldToPixel(viewport, world, found)) return 0;
    pixel = found;
    return 1;
}

void NudgeCursor() {
    POINT cursor;
    if (!GetCursorPos(&cursor)) return;
    SetCursorPos(cursor.x + g_nudgeDirection, cursor.y);
    g_nudgeDirection = -g_nudgeDirection;
}
