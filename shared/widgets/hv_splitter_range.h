// CHVSplitterRange: a thin child window that divides a rectangle of its parent (its
// range) between two other child windows (its panes) and lets the user drag the
// division. A horizontal bar lies across the range and moves up and down (first pane
// above); a vertical bar stands in it and moves left and right (first pane to its left).
// After a drag that moved the bar the panes fill the range on either side of it and the
// owner gets WM_NOTIFY with code kBarMoved.
#pragma once

#include "mfc/cwnd.h"
#include "mfc/message_map.h"

class CHVSplitterRange : public CWnd {
    DECLARE_DYNCREATE(CHVSplitterRange)

public:
    static constexpr UINT kBarMoved = 2024;

    CHVSplitterRange();
    ~CHVSplitterRange() override;

    BOOL Create(DWORD style, const RECT& range, CWnd* parent, UINT id, BOOL horizontal);
    // The panes (not owned); puts the bar in the middle of the range.
    void SetPanes(CWnd* first, CWnd* second);
    // Two FALSE values count as two TRUE values.
    void SetShowPanes(BOOL showFirst, BOOL showSecond);
    // Puts the bar's leading edge `offset` pixels from the range's leading edge, so that a
    // saved GetFirstPaneExtent brings the same first pane back; an offset below 0 or
    // beyond the range's extent less the thickness puts the bar in the middle.
    void SetBarPosition(int offset);
    void SetRange(const RECT& range);
    void SetOrientation(BOOL horizontal);
    RECT GetRange() const { return m_rcRange; }
    // The first pane's height (horizontal bar) or width (vertical bar).
    int GetFirstPaneExtent() const;
    void RecalcLayout();

    BOOL m_bHorizontal = FALSE;
    BOOL m_bShowFirstPane = TRUE;
    BOOL m_bShowSecondPane = TRUE;
    int m_nThickness;
    CRect m_rcRange;
    CRect m_rcDragStart;  // screen coordinates
    CRect m_rcLastDrag;   // the parent's client coordinates
    CRect m_rcNew;
    BOOL m_bDragging = FALSE;
    CWnd* m_pFirstPane = nullptr;
    CWnd* m_pSecondPane = nullptr;
    int m_nLowest = 0;   // limits of the bar's leading edge, the parent's client coordinates
    int m_nHighest = 0;
    CPoint m_ptPress;    // the bar's client coordinates
    CPoint m_ptCurrent;

protected:
    afx_msg void OnPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CRect BarRectInParent() const;
    void SetLimits();
    // Draws the drag feedback with its leading edge at the point (bar's client
    // coordinates), erasing the last one unless this is the first.
    void DrawDragFeedback(CPoint point, bool first);
};
