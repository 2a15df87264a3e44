// Scroll information of windows and the painting of their scroll bars.
#include "mfc/scroll_bars.h"

#include <algorithm>

#include "mfc/arrow_glyph.h"
#include "mfc/cdc.h"
#include "mfc/cwnd.h"
#include "mfc/window_system.h"

namespace {

// Keeps range, page and position for a window's two bars and paints them from that state. The
// calls reach a bar through this lookup, which gives null for an unknown window or another bar
// code, and they then return 0 or FALSE. Setters clamp the position and invalidate the window;
// paintScrollBars later places the bars beside the client area and paintBar draws each.
ScrollBarState* barOf(HWND window, int bar) {
    WindowRecord* w = findWindowRecord(window);
    if (w == nullptr || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
    return &w->scrollBars[bar];
}

// The highest position: the last page starts there.
int lastPosition(const ScrollBarState& s) {
    // The maximum is itself a position, hence the + 1: a range of 0 to 99 with a page of 10 ends
    // at 90. A page of 0 counts as 1, which makes 99 reachable.
    const int last = s.max - std::max(static_cast<int>(s.page), 1) + 1;
    // A page larger than the range would put the end below the minimum; the only position left is
    // then the minimum.
    return std::max(s.min, last);
}

int clampPosition(const ScrollBarState& s, int pos) { return std::clamp(pos, s.min, lastPosition(s)); }

// One bar in its rectangle (window coordinates): two arrow buttons, the track between
// them and the thumb, as long as the page is of the range and placed as the position is.
void paintBar(CDC& dc, const CRect& r, const ScrollBarState& s, bool vertical) {
    const COLORREF track = RGB(233, 233, 233), face = RGB(240, 240, 240), thumb = RGB(193, 193, 193),
                   arrows = RGB(96, 96, 96), light = RGB(255, 255, 255), shadow = RGB(160, 160, 160);
    dc.FillSolidRect(&r, track);
    const int length = vertical ? r.Height() : r.Width();
    // A bar shorter than two full buttons is split evenly between them, so they never overlap.
    const int button = std::min(kScrollBarSize, length / 2);
    CRect first = vertical ? CRect(r.left, r.top, r.right, r.top + button) : CRect(r.left, r.top, r.left + button, r.bottom);
    CRect second = vertical ? CRect(r.left, r.bottom - button, r.right, r.bottom)
                            : CRect(r.right - button, r.top, r.right, r.bottom);
    for (const CRect& b : {first, second}) {
        dc.FillSolidRect(&b, face);
        dc.Draw3dRect(&b, light, shadow);
    }
    paintArrowGlyph(dc, first, vertical ? ArrowPointing::Up : ArrowPointing::Left, arrows);
    paintArrowGlyph(dc, second, vertical ? ArrowPointing::Down : ArrowPointing::Right, arrows);

    const int trackLength = length - 2 * button;
    const long range = static_cast<long>(s.max) - s.min + 1;
    // Without a page, or with one that covers the whole range, there is nothing to scroll: the
    // buttons and the track stay, without a thumb.
    if (trackLength <= 0 || range <= 0 || s.page == 0 || static_cast<long>(s.page) >= range) return;
    constexpr int kShortestThumb = 8;
    // For a bar 234 pixels long the track is 234 - 2 * 17 = 200; a page of 10 in a range of 100
    // gives a thumb of 20. The minimum keeps it visible in very long ranges, and the wider type
    // keeps the product from overflowing.
    const int thumbLength =
        std::max(kShortestThumb, static_cast<int>(static_cast<long long>(trackLength) * s.page / range));
    const int travel = trackLength - thumbLength;
    const int steps = lastPosition(s) - s.min;
    // Scaled over the reachable positions and not the whole range, so that the last one puts the
    // thumb against the second button: with a travel of 180 and 90 steps, position 45 lies 90
    // pixels in.
    const int offset = steps > 0 ? static_cast<int>(static_cast<long long>(travel) * (s.pos - s.min) / steps) : 0;
    const int start = (vertical ? first.bottom : first.right) + offset;
    CRect knob = vertical ? CRect(r.left + 1, start, r.right - 1, start + thumbLength)
                          : CRect(start, r.top + 1, start + thumbLength, r.bottom - 1);
    dc.FillSolidRect(&knob, thumb);
}

}  // namespace

int SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw) {
    ScrollBarState* s = barOf(window, bar);
    if (s == nullptr || info == nullptr) return 0;
    if (info->fMask & SIF_RANGE) {
        s->min = info->nMin;
        // A maximum below the minimum is raised to it, since std::clamp needs its bounds in order.
        s->max = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE) s->page = info->nPage;
    if (info->fMask & SIF_POS) s->pos = info->nPos;
    // Done after all the fields are in, so a new position is held against the new range and page.
    // It also runs when no position was given: at 90 in 0 to 99, a page growing to 20 moves the
    // position to 80.
    s->pos = clampPosition(*s, s->pos);
    if (redraw) InvalidateRect(window, nullptr, TRUE);
    return s->pos;
}

// Fills just the fields named in the mask; the others keep what the caller had in them.
BOOL GetScrollInfo(HWND window, int bar, LPSCROLLINFO info) {
    const ScrollBarState* s = barOf(window, bar);
    if (s == nullptr || info == nullptr) return FALSE;
    if (info->fMask & SIF_RANGE) {
        info->nMin = s->min;
        info->nMax = s->max;
    }
    if (info->fMask & SIF_PAGE) info->nPage = s->page;
    if (info->fMask & SIF_POS) info->nPos = s->pos;
    // No separate drag position is kept, so the tracking position is the current one.
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s->pos;
    return TRUE;
}

// Returns the position before the change, unlike SetScrollInfo, which returns the new one.
int SetScrollPos(HWND window, int bar, int pos, BOOL redraw) {
    ScrollBarState* s = barOf(window, bar);
    if (s == nullptr) return 0;
    const int before = s->pos;
    s->pos = clampPosition(*s, pos);
    if (redraw) InvalidateRect(window, nullptr, TRUE);
    return before;
}

int GetScrollPos(HWND window, int bar) {
    const ScrollBarState* s = barOf(window, bar);
    return s ? s->pos : 0;
}

BOOL ShowScrollBar(HWND window, int bar, BOOL show) {
    WindowRecord* w = findWindowRecord(window);
    // SB_CTL lies between SB_VERT and SB_BOTH, so the range check alone would let it through.
    if (w == nullptr || bar < SB_HORZ || bar > SB_BOTH || bar == SB_CTL) return FALSE;
    for (int b : {SB_HORZ, SB_VERT}) {
        if (bar != b && bar != SB_BOTH) continue;
        // The shown flag and the window's style bit are changed together, so code reading either
        // sees the same state.
        w->scrollBars[b].shown = show != FALSE;
        const DWORD style = b == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
        if (show) w->style |= style;
        else w->style &= ~style;
    }
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}

void paintScrollBars(const WindowRecord& w) {
    const bool horizontal = w.scrollBars[SB_HORZ].shown, vertical = w.scrollBars[SB_VERT].shown;
    if (!horizontal && !vertical) return;
    CWnd* wnd = CWnd::FromHandle(w.handle);
    // A window device context has its origin at the window's corner and reaches outside the client
    // area, where the bars lie.
    CWindowDC dc(wnd);
    // The client area in window coordinates: the bars lie right of and below it.
    CRect client = clientRectOf(w);
    CPoint inset = clientOriginOnScreen(w.handle);
    RECT windowRect;
    ::GetWindowRect(w.handle, &windowRect);
    // Both origins are on the screen, so their difference is the room the frame takes at the left
    // and top.
    client.OffsetRect(inset.x - windowRect.left, inset.y - windowRect.top);
    if (vertical) paintBar(dc, CRect(client.right, client.top, client.right + kScrollBarSize, client.bottom), w.scrollBars[SB_VERT], true);
    if (horizontal)
        paintBar(dc, CRect(client.left, client.bottom, client.right, client.bottom + kScrollBarSize), w.scrollBars[SB_HORZ], false);
    if (horizontal && vertical) {
        // Each bar ends where the client area does, which leaves a square between them that
        // neither paints.
        CRect corner(client.right, client.bottom, client.right + kScrollBarSize, client.bottom + kScrollBarSize);
        dc.FillSolidRect(&corner, RGB(240, 240, 240));
    }
}
