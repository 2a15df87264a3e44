// CDLGXHSet ("序号标注设置", dialog 233): how balloons are drawn, kept in [DimDoRev] of
// ZRVKavel.ini: the sizes (bitmap 229 shows what they measure), the text height, the
// arrow style (picture 258, stepped by clicks) and size, the leader, line and text
// colours, the text style, the number format and whether the class name is drawn. It
// also shows the table definition chosen for the caller's class (list 242, with a
// read-only preview of its columns) and hands the chosen name back; the caller may
// forbid changing it.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/combo_grid_ctrl.h"
#include "widgets/img_button.h"
#include "widgets/zrv_color_combo.h"

enum BalloonSettingsResource : unsigned {
    IDD_DLG_XH_SET = 233,
    IDC_XHSET_GRID = 101,
    IDC_XHSET_DIST = 201,
    IDC_XHSET_HEIGHT_H = 202,
    IDC_XHSET_HEIGHT_M = 203,
    IDC_XHSET_WIDTH_N = 204,
    IDC_XHSET_TEXT_HEIGHT = 205,
    IDC_XHSET_FORMAT = 206,
    IDC_XHSET_SIZES_PICTURE = 207,
    IDC_XHSET_TABLES = 242,
    IDC_XHSET_TEXT_STYLE = 245,
    IDC_XHSET_GRID_PLACE = 246,
    IDC_XHSET_WIDTH_D = 255,
    IDC_XHSET_ARROW_SIZE = 257,
    IDC_XHSET_ARROW = 258,
    IDC_XHSET_SHOW_CLASS = 319,
    IDC_XHSET_HINT = 364,
    IDC_XHSET_TABLE_LABEL = 365,
    IDC_XHSET_TEXT_COLOR = 1400,
    IDC_XHSET_LEADER_COLOR = 1401,
    IDC_XHSET_LINE_COLOR = 1403,
    IDB_XHSET_SIZES = 229,
    IDB_XHSET_ARROW_DOT = 230,
    IDB_XHSET_ARROW_OPEN = 231,
    IDB_XHSET_ARROW_FILLED = 232,
    IDB_XHSET_ARROW_NONE = 264,
};

class CDLGXHSet : public CDialog {
public:
    explicit CDLGXHSet(CWnd* parent = nullptr);
    ~CDLGXHSet() override;

    CString m_sTextHeight = L"3.5";
    CString m_sDist = L"0.5";
    CString m_sWidthD = L"7";
    CString m_sHeightH = L"5";
    CString m_sHeightM = L"1.0";
    CString m_sWidthN = L"1.0";
    CString m_sArrowSize = L"0.5";
    int m_bShowClass = 0;
    CString m_sFormat;
    CString m_sIniFile;
    int m_iArrowStyle = 0;
    int m_iLeaderColor = 1;
    int m_iTextColor = 3;
    int m_iLineColor = 1;
    CString m_sTextStyle = L"standard";
    // Set by the caller; the table chosen after OK.
    CString m_sTableName = L"<标准>";
    int m_bCanChooseTable = 1;
    CString m_sCaption;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnTableSelChange();
    afx_msg void OnArrowStyleClick();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void ReadSettings();
    void ShowTableStructure(int index);
    void PaintArrowPicture();

    CComboBox m_tables;
    CZrvColorCombo m_lineColor;
    CImgButton m_okButton, m_cancelButton;
    CZrvColorCombo m_textColor;
    CComboBox m_textStyles;
    CZrvColorCombo m_leaderColor;
    CStringArray m_tablePaths;
    CComboGridCtrl* m_pGrid = nullptr;
    HICON m_hSmallIcon = nullptr;
};

// Paints the bitmap resource into the control: its client area filled with the button
// face first, the bitmap copied from its top-left corner.
void PaintControlBitmap(CWnd* dialog, UINT controlId, UINT bitmapId);
// The picture of an arrow style: 230 a dot, 231 an open head, 232 a filled head, 264 none.
UINT ArrowStyleBitmap(int style);
