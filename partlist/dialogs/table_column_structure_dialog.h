// CDLGXHTableColumn ("设置明细表栏结构", dialog 245): whether a parts list is split into
// side-by-side columns of rows (radios 261 / 262), how many rows one column holds (edit
// 263 with up-down 247) and where further columns go (combo 264: 向左, 向右, 自定义).
// The settings are section "XHTableColumn" (Column, Rows, Side) of the ZRVKavel.ini in
// the module's own folder; OK writes them. Nothing else reads them yet.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum TableColumnStructureResource : unsigned {
    IDD_DLG_XH_TABLE_COLUMN = 245,
    IDC_XTC_SPLIT = 261,
    IDC_XTC_NO_SPLIT = 262,
    IDC_XTC_ROWS = 263,
    IDC_XTC_SIDE = 264,
    IDC_XTC_ROWS_LABEL = 265,
    IDC_XTC_SIDE_LABEL = 266,
    IDC_XTC_SPIN = 247,
};

class CDLGXHTableColumn : public CDialog {
public:
    enum { IDD = IDD_DLG_XH_TABLE_COLUMN };
    explicit CDLGXHTableColumn(CWnd* parent = nullptr);
    ~CDLGXHTableColumn() override;

    int m_iRows = 20;
    // Radio values: 0 chosen, -1 not.
    int m_iSplit = -1;
    int m_iNoSplit = 0;
    int m_iSide = 0;
    CString m_sIniFile;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSplit();
    afx_msg void OnNoSplit();
    afx_msg void OnRowsSpin(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

    // Protected for the tests that look at what the dialog shows.
    void EnableSplitControls();

    CComboBox m_sideList;
    CImgButton m_okButton, m_exitButton;
    HICON m_smallIcon = nullptr;
};
