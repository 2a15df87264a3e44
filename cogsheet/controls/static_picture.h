// The image statics of the module's dialogs: CStaticPicture shows a sketch (a JPEG or
// another file of the system picture loader, else the ".bmp" of the same name) stretched
// over the control, carries a tooltip and opens the zoom viewer on a left double-click;
// CJpgPicture is the image inside that viewer and closes its parent on a left double-click
// or a right press. Both attach to black-frame statics with notifications (style 0x107).
#pragma once

#include "mfc/controls.h"
#include "mfc/cstring.h"
#include "mfc/message_map.h"
#include "mfc/ole_picture.h"

// What both controls share: the picture (or the fallback bitmap), its painting and the
// tooltip relay.
class CPictureStaticBase : public CStatic {
public:
    ~CPictureStaticBase() override;
    // Releases the previous picture, loads the path with the system picture loader, else
    // its ".bmp" (path up to its last '.', the whole path when there is none), remembers
    // the path loaded and redraws. A file neither loads leaves the control empty.
    void LoadPicture(const CString& path);
    // Creates the tooltip (once) with the control as its tool and the text.
    void SetToolTipText(const CString& text);
    const CString& PicturePath() const { return m_path; }
    bool HasPicture() const { return m_picture != nullptr || m_bitmap != nullptr; }

protected:
    BOOL PreTranslateMessage(MSG* msg) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    CToolTipCtrl m_toolTip;
    int m_maxTipWidth = 0;  // 0: the tooltip's own

private:
    void Free();
    IPicture* m_picture = nullptr;
    HBITMAP m_bitmap = nullptr;
    CString m_path;
};

class CStaticPicture : public CPictureStaticBase {
public:
    // The picture the zoom viewer shows instead of the loaded one.
    void SetZoomPicture(const CString& path) { m_zoomPath = path; }
    int m_bPortrait = 0;  // handed to the zoom viewer

protected:
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CString m_zoomPath;
};

class CJpgPicture : public CPictureStaticBase {
public:
    CJpgPicture() { m_maxTipWidth = 200; }

protected:
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
