// CDlgWorm (dialog 222 "普通圆柱蜗杆蜗轮(GB/T 10085-1988)-腹板式"): the worm drive's inputs,
// its computed values in the result list, and the parameter grid of the rows the drawn
// table shows (taken from the list by a double-click, edited in place, moved by the spin,
// deleted by a right-click or all at once). The report button shows the calculation report
// over the dialog. The inputs, layout and grid rows are saved to section "Worm" of trev.cfg
// 100 ms after every activation change and at OK; OK keeps the rows for the drawn table.
#pragma once

#include <vector>

#include "cogsheet/controls/num_edit.h"
#include "cogsheet/controls/report_edit.h"
#include "cogsheet/controls/static_picture.h"
#include "cogsheet/involute/result_rows.h"
#include "cogsheet/tables/worm_calculation.h"
#include "cogsheet/tables/worm_param_rows.h"
#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/grid_ctrl.h"
#include "mfc/list_ctrl.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum WormTableResource : unsigned {
    IDD_DLG_WORM = 222,
    IDC_WM_TYPE = 231,
    IDC_WM_MODULE = 1216,
    IDC_WM_D1 = 202,
    IDC_WM_Z1 = 1229,
    IDC_WM_Z2 = 1230,
    IDC_WM_X2 = 1232,
    IDC_WM_HA = 1235,
    IDC_WM_C = 1236,
    IDC_WM_B = 5006,
    IDC_WM_DECIMALS = 5000,
    IDC_WM_DECIMALS_SPIN = 5001,
    IDC_WM_CALC = 5026,
    IDC_WM_REPORT = 230,
    IDC_WM_RESULTS = 5024,
    IDC_WM_GRID = 5555,
    IDC_WM_GRID_FRAME = 226,
    IDC_WM_ROW_SPIN = 208,
    IDC_WM_PICTURE = 229,
    IDC_WM_REPORT_EDIT = 232,
    IDC_WM_SETTINGS = 211,
    IDC_WM_CLEAR = 242,
};

class CDlgWorm : public CDialog {
public:
    explicit CDlgWorm(CWnd* parent = nullptr);
    ~CDlgWorm() override;

    // The values the fields exchange.
    CString m_strMs, m_strD1;
    double m_dB = 0, m_dX2 = 0, m_dHa = 0, m_dC = 0;
    int m_nXsw = 0, m_nZ1 = 0, m_nZ2 = 0;

    CString m_strCfgFile;   // trev.cfg
    CString m_strBasePath;  // the data folder relative to the install folder
    BOOL m_bReportShown = FALSE;
    CGridCtrl* m_pParamGrid = nullptr;

    CComboDropWidth m_comboType;
    CComboBox m_comboMs, m_comboD1;
    CqimNumEdit m_editX2, m_editHa, m_editC, m_editB;
    CListCtrl m_listResult;
    CStaticPicture m_picture;
    CMyEdit m_editReport;
    CImgButton m_btnOK, m_btnCancel, m_btnCalc, m_btnSettings, m_btnReport;
    CToolTipCtrl m_toolTip;

    void LoadSettings();
    void SaveSettings();
    void SetupParamGrid();
    void RenumberRows();
    void ClearResultValues();
    // The fields' inputs; the results and the result list from them.
    WormInputs Inputs();
    void Calculate();
    void FillResultList();
    const std::vector<ResultRow>& ResultRows() const { return m_rows; }
    // The grid's data rows and its focused data row (-1 for none), and back.
    std::vector<WormParamRow> GridRows(int* focus = nullptr) const;
    void ShowGridRows(const std::vector<WormParamRow>& rows);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnBnClickedCalc();
    afx_msg void OnRclickParamGrid(NMHDR* header, LRESULT* result);
    afx_msg void OnDeltaposDecimals(NMHDR* header, LRESULT* result);
    afx_msg void OnInputChanged();
    afx_msg void OnDblclkResultList(NMHDR* header, LRESULT* result);
    afx_msg void OnRclickResultList(NMHDR* header, LRESULT* result);
    afx_msg void OnDestroy();
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnBnClickedSettings();
    afx_msg void OnDeltaposMoveRow(NMHDR* header, LRESULT* result);
    afx_msg void OnBnClickedReport();
    afx_msg void OnClose();
    afx_msg void OnBnClickedClear();
    afx_msg LRESULT OnKeepFocus(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void StyleRow(int row);

    WormInputs m_inputs;
    WormResults m_results;
    std::vector<ResultRow> m_rows;
    int m_nDriveType = 0;
    int m_nRowHeight = 0;
    bool m_ready = false;  // the fields are filled: their change notices may clear results
};

// C:ZRV_WLWG: the dialog, then on OK the table drawn and placed.
int ZrvWlwg();
