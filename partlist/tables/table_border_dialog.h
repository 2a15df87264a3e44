// C:ZrvVHMXBBK and CDLGXHTableBorder ("明细表边框", dialog 356): the choice whether the
// top of each stack of parts-list rows is drawn as a border line (style 1) or as an
// ordinary row line (style 0), kept as BorderStyle of section DoRevTableSet and applied
// at once to every row of model space.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum TableBorderResource : unsigned {
    IDD_DLG_XH_TABLE_BORDER = 356,
    IDB_BORDER_OPEN_TOP = 357,
    IDB_BORDER_CLOSED_TOP = 358,
    IDC_BORDER_OPEN_TOP = 396,
    IDC_BORDER_CLOSED_TOP = 397,
};

// RTNORM after OK (the style stored and applied), RTNONE after a cancel.
int ZrvVHMXBBK();

class CDLGXHTableBorder : public CDialog {
public:
    explicit CDLGXHTableBorder(CWnd* parent = nullptr);
    ~CDLGXHTableBorder() override = default;

    int iBorderStyle = 0;

    // Wipes both marks, then frames the chosen picture red.
    void HighlightChoiceButtons();
    void DrawChoiceFrame(UINT controlId, COLORREF colour);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnPaint();
    afx_msg void OnOpenTop();
    afx_msg void OnClosedTop();
    DECLARE_MESSAGE_MAP()

private:
    CImgButton m_okButton, m_exitButton;
};
