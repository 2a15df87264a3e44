// CDlgShowSld (dialog 225 "放大显示"): a slide, a slide of a library or a picture shown
// enlarged; the mouse wheel grows or shrinks the window by 20 pixels a notch (not below
// 120 x 100) and the slide is drawn again at the new size; a left double-click or a right
// click on the picture closes it.
#pragma once

#include "cogsheet/controls/picture_ctrl.h"
#include "mfc/cdialog.h"
#include "mfc/message_map.h"

enum ShowSldResource : unsigned { IDD_DLG_SHOW_SLD = 225, IDC_SHOW_SLD_PICTURE = 241 };

class CDlgShowSld : public CDialog {
public:
    explicit CDlgShowSld(CWnd* parent = nullptr) : CDialog(IDD_DLG_SHOW_SLD, parent) {}
    ~CDlgShowSld() override;

    CPictureCtrl m_picture;
    CString m_strPath;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPictureClosing(NMHDR* header, LRESULT* result);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    HICON m_icon = nullptr;
};
