// CPictureCtrl: a static that shows a slide (a path ending in SLD or SLB, any case; a
// slide of a library written "library(name)") drawn on black with a margin of 15 pixels
// and redrawn at the control's size on every paint, or an image file of the system
// picture loader at its own size in the top-left corner (squeezed into a smaller
// control). It reports clicks to its owner (NM_DBLCLK, NM_CLICK, NM_RCLICK) and carries a
// tooltip. Attached to a template static with an id, it first shows the "IMAGE" resource
// of that id when the current resources hold one.
#pragma once

#include "cogsheet/controls/acad_slide.h"
#include "cogsheet/controls/pic_holder.h"
#include "mfc/controls.h"
#include "mfc/cstring.h"
#include "mfc/message_map.h"

class CPictureCtrl : public CStatic {
public:
    explicit CPictureCtrl(BOOL resourcePicture = TRUE) : m_resourcePicture(resourcePicture) {}

    // 1 for a slide path (whatever its load gave), else whether the image loaded.
    int LoadPicture(const CString& path);
    void SetToolTipText(const CString& text);
    bool IsSlideMode() const { return m_slideMode == 1; }
    int SlideLoadResult() const { return m_slideResult; }
    const CAcadSlide& Slide() const { return m_slide; }

protected:
    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void Notify(UINT code);

    CToolTipCtrl m_toolTip;
    BOOL m_resourcePicture;
    int m_slideMode = 0;
    int m_slideResult = 0;
    CBitmap m_rendered;
    CString m_path;
    CAcadSlide m_slide;
    CPicHolder m_picture;
};
