// The splitter bar: layout of the bar and its panes in the range, and the drag with its
// halftone feedback on the parent.
#include "widgets/hv_splitter_range.h"

#include <algorithm>
#include <cstdlib>

#include "mfc/cdc.h"
#include "mfc/window_classes.h"
#include "mfc/win_styles.h"
#include "win/system_metrics.h"

// Lays out two panes on either side of a draggable bar, all within one range given in the parent's
// client coordinates. The bar's own window holds the current position: whatever moves the bar
// calls RecalcLayout afterwards, which reads the position back and fits the panes to it. Create
// comes first, then SetPanes; until both panes are set no layout takes place. A drag only draws a
// frame on the parent, and the release moves the bar, lays out the panes and notifies the owner.
IMPLEMENT_DYNCREATE(CHVSplitterRange, CWnd)

BEGIN_MESSAGE_MAP(CHVSplitterRange, CWnd)
    ON_WM_PAINT()
    ON_WM_NCHITTEST()
    ON_WM_CREATE()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CHVSplitterRange::CHVSplitterRange() : m_nThickness(static_cast<int>(GetSystemMetrics(SM_CXFRAME) * 1.4)) {}

CHVSplitterRange::~CHVSplitterRange() = default;

BOOL CHVSplitterRange::Create(DWORD style, const RECT& range, CWnd* parent, UINT id, BOOL horizontal) {
    // Both are stored before the window is created, because OnCreate runs inside that call and
    // computes the limits from them.
    m_bHorizontal = horizontal;
    m_rcRange = range;
    return CWnd::Create(AfxRegisterWndClass(0), L"", style, range, parent, id);
}

CRect CHVSplitterRange::BarRectInParent() const {
    CRect bar;
    GetWindowRect(&bar);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&bar);
    return bar;
}

// The limits are for the bar's top or left edge, in parent coordinates. With a range from 0 to 300
// and a thickness of 6 they are 0 and 294, so the whole bar stays inside.
void CHVSplitterRange::SetLimits() {
    m_nLowest = m_bHorizontal ? m_rcRange.top : m_rcRange.left;
    m_nHighest = (m_bHorizontal ? m_rcRange.bottom : m_rcRange.right) - m_nThickness;
}

void CHVSplitterRange::SetPanes(CWnd* first, CWnd* second) {
    m_pFirstPane = first;
    m_pSecondPane = second;
    if (m_bHorizontal)
        MoveWindow(m_rcRange.left, m_rcRange.top + m_rcRange.Height() / 2, m_rcRange.Width(), m_nThickness);
    else
        MoveWindow(m_rcRange.left + m_rcRange.Width() / 2, m_rcRange.top, m_nThickness, m_rcRange.Height());
    RecalcLayout();
}

void CHVSplitterRange::SetShowPanes(BOOL showFirst, BOOL showSecond) {
    // At least one pane stays shown: asking to hide both shows both.
    m_bShowFirstPane = showFirst || !showSecond;
    m_bShowSecondPane = showSecond || !showFirst;
    RecalcLayout();
}

// The offset counts from the start of the range. With an extent of 300 and a thickness of 6, 294
// is the last one accepted; 295 or a negative one puts the bar at 150.
void CHVSplitterRange::SetBarPosition(int offset) {
    const int extent = m_bHorizontal ? m_rcRange.Height() : m_rcRange.Width();
    if (offset < 0 || offset > extent - m_nThickness) offset = extent / 2;
    if (m_bHorizontal) MoveWindow(m_rcRange.left, m_rcRange.top + offset, m_rcRange.Width(), m_nThickness);
    else MoveWindow(m_rcRange.left + offset, m_rcRange.top, m_nThickness, m_rcRange.Height());
    RecalcLayout();
}

// The bar keeps its place in the parent unless that lies past the new range's last position, when
// it goes to the middle. A bar of thickness 6 at 200 in a range cut to 0 to 150 is beyond 144 and
// moves to 75.
void CHVSplitterRange::SetRange(const RECT& range) {
    m_rcRange = range;
    CRect bar = BarRectInParent();
    if (m_bHorizontal) {
        int top = bar.top > m_rcRange.bottom - m_nThickness ? m_rcRange.top + m_rcRange.Height() / 2 : bar.top;
        bar = CRect(m_rcRange.left, top, m_rcRange.right, top + bar.Height());
    } else {
        int left = bar.left > m_rcRange.right - m_nThickness ? m_rcRange.left + m_rcRange.Width() / 2 : bar.left;
        bar = CRect(left, m_rcRange.top, left + bar.Width(), m_rcRange.bottom);
    }
    SetLimits();
    MoveWindow(&bar);
    RecalcLayout();
}

void CHVSplitterRange::SetOrientation(BOOL horizontal) {
    m_bHorizontal = horizontal;
    SetRange(m_rcRange);
}

// Measures the window itself, so a hidden pane still answers its last size; 0 means no pane or no
// window.
int CHVSplitterRange::GetFirstPaneExtent() const {
    if (m_pFirstPane == nullptr || m_pFirstPane->m_hWnd == nullptr) return 0;
    CRect pane;
    m_pFirstPane->GetWindowRect(&pane);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&pane);
    return m_bHorizontal ? pane.Height() : pane.Width();
}

void CHVSplitterRange::RecalcLayout() {
    if (m_pFirstPane == nullptr || m_pSecondPane == nullptr) return;
    if (m_bShowFirstPane && m_bShowSecondPane) {
        ShowWindow(SW_SHOW);
        // Read from the window each time, so callers must move the bar first. A bar from 150 to
        // 156 in a range of 0 to 300 gives panes of 150 and 144.
        CRect bar = BarRectInParent();
        m_pFirstPane->ShowWindow(SW_SHOW);
        m_pSecondPane->ShowWindow(SW_SHOW);
        if (m_bHorizontal) {
            m_pFirstPane->MoveWindow(m_rcRange.left, m_rcRange.top, m_rcRange.Width(), bar.top - m_rcRange.top, TRUE);
            m_pSecondPane->MoveWindow(m_rcRange.left, bar.bottom, m_rcRange.Width(), m_rcRange.bottom - bar.bottom, TRUE);
        } else {
            m_pFirstPane->MoveWindow(m_rcRange.left, m_rcRange.top, bar.left - m_rcRange.left, m_rcRange.Height(), TRUE);
            m_pSecondPane->MoveWindow(bar.right, m_rcRange.top, m_rcRange.right - bar.right, m_rcRange.Height(), TRUE);
        }
    } else {
        // Hiding does not move the bar, so its position is still there when both panes are shown
        // again.
        ShowWindow(SW_HIDE);
        for (auto [pane, shown] : {std::pair{m_pFirstPane, m_bShowFirstPane}, std::pair{m_pSecondPane, m_bShowSecondPane}}) {
            if (shown) {
                pane->ShowWindow(SW_SHOW);
                pane->MoveWindow(&m_rcRange, TRUE);
            } else {
                pane->ShowWindow(SW_HIDE);
            }
        }
    }
    if (CWnd* parent = GetParent()) parent->Invalidate(TRUE);
}

void CHVSplitterRange::DrawDragFeedback(CPoint point, bool first) {
    CWnd* parent = GetParent();
    if (parent == nullptr) return;
    ClientToScreen(&point);
    m_rcNew = m_rcDragStart;
    // The frame's leading edge follows the cursor: with the bar at screen x 400 and the cursor at
    // 420 it shifts by 20. It is not held to the limits; only the release is.
    if (m_bHorizontal) m_rcNew.OffsetRect(0, point.y - m_rcDragStart.top);
    else m_rcNew.OffsetRect(point.x - m_rcDragStart.left, 0);
    parent->ScreenToClient(&m_rcNew);
    CDC* dc = parent->GetDC();
    if (dc) {
        const CSize size(m_rcNew.Width(), m_rcNew.Height()), lastSize(m_rcLastDrag.Width(), m_rcLastDrag.Height());
        // The frame is drawn by inversion, so drawing the last one again erases it. The first call
        // of a drag has none to erase and passes null.
        dc->DrawDragRect(&m_rcNew, size, first ? nullptr : &m_rcLastDrag, lastSize);
        parent->ReleaseDC(dc);
    }
    m_rcLastDrag = m_rcNew;
}

void CHVSplitterRange::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.Draw3dRect(&client, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

// Makes the whole bar client area, so that presses arrive as the client mouse messages handled
// below.
LRESULT CHVSplitterRange::OnNcHitTest(CPoint) { return HTCLIENT; }

int CHVSplitterRange::OnCreate(LPCREATESTRUCT create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    GetWindowRect(&m_rcDragStart);
    // A null insert-after window without SWP_NOZORDER means the top of the Z order, so this raises
    // the bar above its siblings.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetLimits();
    return 0;
}

BOOL CHVSplitterRange::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    CPoint cursor;
    GetCursorPos(&cursor);
    CRect bar;
    GetWindowRect(&bar);
    if (!bar.PtInRect(cursor)) return CWnd::OnSetCursor(window, hitTest, message);
    LPCWSTR cursorId = MAKEINTRESOURCE(m_bHorizontal ? AFX_IDC_HSPLITBAR : AFX_IDC_VSPLITBAR);
    SetCursor(LoadCursorW(AfxFindResourceHandle(cursorId, RT_GROUP_CURSOR), cursorId));
    // TRUE ends the handling of the message, so the cursor just set is kept.
    return TRUE;
}

void CHVSplitterRange::OnMouseMove(UINT flags, CPoint point) {
    m_ptCurrent = point;
    // Both conditions count: a button pressed elsewhere and moved over the bar does not start a
    // drag.
    if ((flags & MK_LBUTTON) && m_bDragging) DrawDragFeedback(point, false);
    else CWnd::OnMouseMove(flags, point);
}

void CHVSplitterRange::OnLButtonDown(UINT flags, CPoint point) {
    m_ptPress = m_ptCurrent = point;
    CPoint screen = point;
    ClientToScreen(&screen);
    CRect bar;
    GetWindowRect(&bar);
    if (!bar.PtInRect(screen)) {
        CWnd::OnLButtonDown(flags, point);
        return;
    }
    // The bar is thin and the cursor soon leaves it; capture keeps the moves and the release
    // coming here.
    SetCapture();
    m_bDragging = TRUE;
    // In screen coordinates, as DrawDragFeedback and OnLButtonUp expect.
    m_rcDragStart = bar;
    DrawDragFeedback(point, true);
}

void CHVSplitterRange::OnLButtonUp(UINT flags, CPoint point) {
    bool moved = false;
    if (m_bDragging) {
        m_ptCurrent = point;
        DrawDragFeedback(point, false);
        const int travel = m_bHorizontal ? point.y - m_ptPress.y : point.x - m_ptPress.x;
        CWnd* parent = GetParent();
        // A travel of one pixel still counts as a click and leaves the bar where it is.
        if (std::abs(travel) > 1 && parent) {
            CPoint screen = point;
            ClientToScreen(&screen);
            CPoint low(m_nLowest, m_nLowest), high(m_nHighest, m_nHighest);
            parent->ClientToScreen(&low);
            parent->ClientToScreen(&high);
            CRect bar = m_rcDragStart;
            // std::clamp needs its lower bound not above the upper one; std::max ensures that when
            // the range is smaller than the bar, which then goes to the lower limit. With screen
            // limits 100 and 394 a release at 450 puts the edge at 394.
            if (m_bHorizontal) bar.OffsetRect(0, std::clamp<int>(screen.y, low.y, std::max(low.y, high.y)) - bar.top);
            else bar.OffsetRect(std::clamp<int>(screen.x, low.x, std::max(low.x, high.x)) - bar.left, 0);
            parent->ScreenToClient(&bar);
            MoveWindow(&bar, TRUE);
            moved = true;
        }
        Invalidate();
        ReleaseCapture();
        m_bDragging = FALSE;
        if (moved) RecalcLayout();
        else RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    CWnd::OnLButtonUp(flags, point);
    // The owner hears only of a real move, and after RecalcLayout, so GetFirstPaneExtent already
    // gives it the new size.
    if (!moved) return;
    CWnd* owner = GetOwner();
    if (owner == nullptr) owner = GetParent();
    if (owner == nullptr || owner->m_hWnd == nullptr) return;
    // The header lives on the stack, which is enough because SendMessage returns only after the
    // owner has handled it.
    NMHDR header{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), kBarMoved};
    owner->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&header));
}
