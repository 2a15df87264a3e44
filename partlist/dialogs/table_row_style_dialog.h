// CDLGTableRowStyle ("明细表样式", dialog 337): the style of parts-list rows. It shows the
// style of the first row of m_arRowIds (lengths at scale 1) and on OK writes the style
// into every row of the list, each at its own drawing scale; ids that are no rows are
// passed over. A click on the empty-cell picture cycles its mark.
#pragma once

#include "db/db_arrays.h"
#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "partlist/model/row_style.h"
#include "widgets/img_button.h"
#include "widgets/zrv_color_combo.h"

enum TableRowStyleResource : unsigned {
    IDD_DLG_TABLE_ROW_STYLE = 337,
    IDC_RS_ROW_HEIGHT = 251,
    IDC_RS_TEXT_HEIGHT = 254,
    IDC_RS_BOTTOM = 203,
    IDC_RS_SIDE = 204,
    IDC_RS_HLINE_COLOUR = 1403,
    IDC_RS_SHOW_HLINES = 344,
    IDC_RS_VLINE_COLOUR = 1402,
    IDC_RS_SHOW_VLINES = 345,
    IDC_RS_FRAME_COLOUR = 1401,
    IDC_RS_SHOW_FRAME = 346,
    IDC_RS_TEXT_COLOUR = 1400,
    IDC_RS_TEXT_STYLE = 245,
    IDC_RS_DIAGONAL_COLOUR = 1405,
    IDC_RS_CELL_MARK = 402,
};

class CDLGTableRowStyle : public CDialog {
public:
    enum { IDD = IDD_DLG_TABLE_ROW_STYLE };
    explicit CDLGTableRowStyle(CWnd* parent = nullptr);
    ~CDLGTableRowStyle() override;

    AcDbObjectIdArray m_arRowIds;
    double m_dRowHeight = 0, m_dTextHeight = 0, m_dBottom = 0, m_dSide = 0;
    int m_bShowHLines = 1, m_bShowVLines = 1, m_bShowFrame = 1;
    int m_nCellMark = 0;
    double m_dScale = 1.0;

    CZrvColorCombo m_comboHLine, m_comboVLine, m_comboFrame, m_comboText, m_comboDiagonal;
    CComboBox m_comboTextStyle;
    CImgButton m_btnOK, m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnPaint();
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnCellMarkClicked();
    DECLARE_MESSAGE_MAP()

private:
    void PaintCellMark();
    HICON m_hSmallIcon = nullptr;
};

// C:ZrvVHXGMXBYS: picks rows and restyles them through the dialog; RTNORM always.
int ZrvVHXGMXBYS();
