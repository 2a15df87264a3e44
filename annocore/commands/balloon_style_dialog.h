// CDLGXHStyle_RB (template 348): the style of a balloon hung on another balloon, chosen
// by clicking one of two pictures: style 6 (bitmap 346, the shelf beside the circle) or
// style 5 (bitmap 347, the shelf below it). The chosen picture is framed in red.
#pragma once

#include "mfc/cdialog.h"
#include "widgets/img_button.h"

enum XHStyleDialogId : unsigned {
    IDD_XHSTYLE_RB = 348,
    IDB_XHSTYLE_SIDE = 346,
    IDB_XHSTYLE_BELOW = 347,
    IDC_XHSTYLE_SIDE = 385,
    IDC_XHSTYLE_BELOW = 386,
};

class CDLGXHStyle_RB : public CDialog {
public:
    explicit CDLGXHStyle_RB(CWnd* parent = nullptr);
    ~CDLGXHStyle_RB() override;

    // Set before the dialog runs, read after: 6 beside, 5 below.
    int m_style = 6;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnPaint();
    void OnSideClicked();
    void OnBelowClicked();
    DECLARE_MESSAGE_MAP()

private:
    // Black frames around both pictures, then a red one around the chosen one.
    void DrawFrames();

    CImgButton m_okButton;
    CImgButton m_cancelButton;
    HICON m_smallIcon = nullptr;
};
