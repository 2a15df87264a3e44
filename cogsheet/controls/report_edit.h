// CMyEdit: the read-only report edit of the calculation reports, blue on light green,
// with a context menu (select all, copy, paste, save to a text file). A double-click
// grows it over its whole dialog, hiding the other controls, or puts it back: which of
// the two is decided by the zoom request flag at that moment, which the click then
// inverts. The owner sets the flag to 1 and sends a double-click to show a report whole.
#pragma once

#include <vector>

#include "mfc/controls.h"
#include "mfc/cstring.h"
#include "mfc/gdi_objects.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"

enum ReportEditCommand : UINT {
    ID_REPORT_SELECT_ALL = 57642,
    ID_REPORT_COPY = 57634,
    ID_REPORT_PASTE = 57637,
    ID_REPORT_SAVE = 57603,
};

class CMyEdit : public CEdit {
public:
    CMyEdit();

    int m_bZoom = 0;  // the zoom request flag

    void ToggleZoom();
    // The menu's item states for the edit's text, selection and the clipboard.
    CMenu& ContextMenu() { return m_menu; }

protected:
    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg HBRUSH CtlColor(CDC* dc, UINT control);
    afx_msg void OnContextMenu(CWnd* window, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateMenuStates();
    void SaveToTextFile();

    HCURSOR m_clickCursor = nullptr;
    COLORREF m_textColour = RGB(0, 0, 255);
    COLORREF m_backColour = RGB(200, 255, 160);
    CBrush m_backBrush;
    CMenu m_menu;
    CRect m_restoreRect;
    std::vector<HWND> m_hiddenSiblings;
};
