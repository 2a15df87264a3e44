// CImgButton: the owner-drawn push button of the suite's dialogs: an icon or a bitmap
// beside the caption, a caption colour of its own while the mouse is over the button, an
// optional flat look, a small coloured corner mark, a default-button frame and a tooltip.
// A dialog binds it to a push-button control (DDX_Control), which makes the control
// owner-drawn.
#pragma once

#include "mfc/controls.h"
#include "mfc/message_map.h"

class CImgButton : public CButton {
public:
    CImgButton();
    ~CImgButton() override;

    // Loads the icon resource at that size as the image; FALSE (and no image) when it
    // cannot be loaded.
    BOOL SetIconFromResource(UINT iconId, int width, int height);
    BOOL SetIconFromFile(LPCTSTR path, int width, int height);
    // The bitmap resource twice at the size: as is (or with the mask colour mapped to the
    // button face) and for the disabled state (the mask colour mapped to white).
    BOOL SetBitmaps(UINT bitmapId, int width, int height);
    BOOL SetBitmaps(UINT bitmapId, int width, int height, COLORREF mask);
    // Automatic layout: the image's distance from the left edge and the gap between the
    // image and the caption's area; each returns the old value.
    int SetImageMargin(int margin);
    int SetTextGap(int gap);
    // Manual layout: fixed positions (a coordinate of -1 centres on that axis); each
    // returns the old position.
    POINT SetImagePosition(POINT position);
    POINT SetTextPosition(POINT position);
    void SetTextColor(COLORREF colour);
    void SetHoverTextColor(COLORREF colour);
    void SetCornerMark(COLORREF colour);
    BOOL SetFlat(BOOL flat);
    BOOL SetDefault(BOOL isDefault);
    void SetTooltipText(LPCTSTR text, BOOL activate = TRUE);
    void SetTooltipText(UINT stringId, BOOL activate = TRUE);
    void ActivateTooltip(BOOL activate);

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // What the last caption was drawn in and the last owner-draw request.
    COLORREF CurrentTextColor() const { return m_currentTextColour; }
    BOOL IsHovering() const { return m_hover; }
    HWND TooltipWindow() const { return m_tooltip.m_hWnd; }

protected:
    void PreSubclassWindow() override;
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void InitTooltip();
    BOOL UseIcon(HICON icon, int width, int height);
    // Sets a layout field, switches between automatic and manual layout, redraws and
    // returns the old value.
    template <class T>
    T ChangeLayout(T& field, T value, BOOL automatic) {
        T old = field;
        field = value;
        m_autoLayout = automatic;
        Redraw();
        return old;
    }
    // The bitmap for the enabled and the disabled state; the mask colour (when given)
    // mapped to the button face and to white.
    BOOL LoadBitmapPair(UINT bitmapId, int width, int height, const COLORREF* mask);
    void Redraw();
    void FreeImages();

    BOOL m_autoLayout = TRUE;
    POINT m_imagePosition{-1, -1};
    POINT m_textPosition{-1, -1};
    int m_imageMargin = 4;
    int m_textGap = 8;
    HICON m_icon = nullptr;
    HBITMAP m_bitmap = nullptr;
    HBITMAP m_disabledBitmap = nullptr;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    bool m_cornerMark = false;
    COLORREF m_cornerMarkColour = 0;
    BOOL m_defaultFrame = FALSE;
    UINT m_lastItemAction = 0;
    UINT m_lastItemState = 0;
    BOOL m_flat = FALSE;
    COLORREF m_currentTextColour = 0;
    COLORREF m_normalTextColour = 0;
    COLORREF m_hoverTextColour = 0;
    CToolTipCtrl m_tooltip;
    BOOL m_hover = FALSE;
};
