// CDlgJkxcl (dialog 214 "渐开线圆柱齿轮参数表"): the basic data of an involute gear pair
// (module and series, numbers of teeth, shift, addendum and clearance coefficients,
// pressure and helix angles, hand of helix, decimals), the computed results in a list
// under three tabs, and the annotation-parameter grid 5555 that the user collects from
// them by double-clicks. OK checks the module and the table layout, turns the grid into
// the rows to draw and saves the settings; the command (gear_table_command.h) then draws
// the table.
#pragma once

#include <vector>

#include "cogsheet/controls/multi_column_combo.h"
#include "cogsheet/controls/report_edit.h"
#include "cogsheet/controls/static_picture.h"
#include "cogsheet/involute/gear_geometry.h"
#include "cogsheet/involute/jkxcl_settings.h"
#include "cogsheet/involute/parameter_table.h"
#include "cogsheet/involute/tolerance_tables.h"
#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/grid_ctrl.h"
#include "mfc/list_ctrl.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum GearTableResource : unsigned {
    IDD_DLG_JKXCL = 214,
    IDC_JK_MODULE = 1216,
    IDC_JK_SERIES1 = 1267,
    IDC_JK_SERIES2 = 1268,
    IDC_JK_Z1 = 1229,
    IDC_JK_Z1_SPIN = 1271,
    IDC_JK_Z2 = 1230,
    IDC_JK_Z2_SPIN = 1270,
    IDC_JK_SHIFT = 1232,
    IDC_JK_TOTAL_SHIFT = 1231,
    IDC_JK_ADDENDUM = 1235,
    IDC_JK_CLEARANCE = 1236,
    IDC_JK_PRESSURE_DEG = 1224,
    IDC_JK_PRESSURE_MIN = 1223,
    IDC_JK_PRESSURE_SEC = 1225,
    IDC_JK_HELIX_DEG = 1226,
    IDC_JK_HELIX_MIN = 1227,
    IDC_JK_HELIX_SEC = 1228,
    IDC_JK_HAND = 255,
    IDC_JK_DECIMALS = 5000,
    IDC_JK_DECIMALS_SPIN = 5001,
    IDC_JK_ACCURACY = 235,
    IDC_JK_MEASURING = 236,
    IDC_JK_CALC = 5026,
    IDC_JK_REPORT = 1004,
    IDC_JK_TABS = 237,
    IDC_JK_RESULTS = 200,
    IDC_JK_GRID_FRAME = 207,
    IDC_JK_GRID = 5555,
    IDC_JK_SETTINGS = 211,
    IDC_JK_ROW_SPIN = 208,
    IDC_JK_GRADES = 245,
    IDC_JK_PICTURE = 225,
    IDC_JK_REPORT_VIEW = 1017,
    IDC_JK_EXTRACT = 251,
    IDC_JK_WIDTH1 = 205,
    IDC_JK_WIDTH2 = 206,
    IDC_JK_CLEAR_GRID = 242,
    IDC_JK_SMALL_TABLE = 256,
    IDC_JK_LARGE_TABLE = 257,
    IDR_JK_ROW_MENU = 235,
    ID_JK_ADD_ROW = 32770,
    ID_JK_DELETE_ROW = 32768,
    ID_JK_CLEAR_ROWS = 32769,
};

class CDlgJkxcl : public CDialog {
public:
    explicit CDlgJkxcl(CWnd* parent = nullptr);
    ~CDlgJkxcl() override;

    // The members the dialog's fields exchange.
    CString m_strMs;
    int m_nRadio = -1, m_nZ1 = 0, m_nZ2 = 0, m_nXsw = 0, m_nXuanXiang = 0;
    double m_dBwxs = 0, m_dZbwxs = 0, m_dCdgxs = 0, m_dDxxs = 0;
    double m_dB1 = 0, m_dB2 = 0;  // the face widths of the hidden fields 205, 206
    // The fields are exchanged as values only: no object is kept for the edits m_editBwxs,
    // m_editZbwxs, m_editCdgxs, m_editDxxs, m_editB1, m_editB2.
    int m_bMeasureChosen = 0;
    int m_bZoomed = 0;          // the report view covers the dialog
    CString m_strPinDevText;    // the last report's deviations over balls (pins)
    // What the command places after the dialog closed with IDOK: the parameter table of
    // the grid, or a tolerance attribute table (its block and attribute values).
    struct ToleranceTable {
        CString block;  // empty: the parameter table
        CStringArray tags, values;
    } m_toleranceTable;

    CString m_strCfgFile;     // trev.cfg
    CString m_strDataFolder;  // the table's data folder (Inv.dat, symbol.dat, Jkxcl.sld)
    CString m_strTolFolder;   // the tolerance tables under the install folder
    int m_nDataSource = 0;    // where tolerances are looked up: 0 the text tables, 1 the database

    CComboBox m_comboMs, m_comboHand;
    CMultiColumnComboBox m_comboGrade;
    CStaticPicture m_picture;
    CMyEdit m_editZoom;
    // The angle lists by degrees, minutes, seconds: m_comboYljd, m_comboYljf, m_comboYljm
    // (pressure angle) and m_comboLxjd, m_comboLxjf, m_comboLxjm (helix angle).
    CComboBox m_comboPressure[3], m_comboHelix[3];
    CTabCtrl m_tab;
    CListCtrl m_listResult;
    CImgButton m_btnOK, m_btnCancel, m_btnCalc, m_btnReport, m_btnSettings;
    CGridCtrl* m_pParamGrid = nullptr;

    // The grid's data rows as the table model (focus included), and back; TableToGrid also
    // numbers the rows (NumberTableRows, RenumberParamRows).
    ParameterTable TableFromGrid() const;
    void TableToGrid(const ParameterTable& table);
    // The rows the result list shows.
    const std::vector<ResultRow>& ResultRows() const { return m_rows; }
    // Computes the pair from the fields into the calculation state.
    void CalculateGearGeometry();
    // Recomputes and refills the result list for the tab in front.
    void FillResultList();
    // Look the tolerances of the standard up for the grades in effect and the computed pair
    // (LookUpTolerances2008, LookUpTolerances1988).
    void UpdateTolerances2008();
    void UpdateTolerances1988();
    // The summary of the grades in effect in list 245, by the standard (FillGradeSummary).
    void FillGradeCombo();
    // The calculation report of one standard into the report view.
    void WriteReport2008() { WriteReport(false); }
    void WriteReport1988() { WriteReport(true); }
    // The report of the standard in effect (none when the standard is neither).
    void WriteReportOfStandard();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    afx_msg void OnSeriesRadio();
    afx_msg void OnSelChangeModule();
    afx_msg void OnDeltaPosTeeth1(NMHDR* header, LRESULT* result);
    afx_msg void OnDeltaPosTeeth2(NMHDR* header, LRESULT* result);
    afx_msg void OnDeltaPosDecimals(NMHDR* header, LRESULT* result);
    afx_msg void OnChangeDecimals();
    afx_msg void OnInputChanged();
    afx_msg void OnEnChangeTeeth();
    afx_msg void OnInputChangedRange(UINT id) { OnInputChanged(); }
    // The buttons: 计算 (OnBnClickedCalc), 齿厚测量参数选择 (OnBnClickedMeasuring), 精度等级参数选择
    // (OnBnClickedAccuracy), 计算报告 (OnBnClickedReport), 提取数据 (OnBnClickedExtract),
    // 清空参数 (OnClearTable).
    afx_msg void OnCalculate();
    afx_msg void OnToothThicknessParams();
    afx_msg void OnAccuracyGrades();
    afx_msg void OnCalcReport();
    afx_msg void OnTakeGearData();
    afx_msg void ClearParamGrid();
    afx_msg void OnSmallWheelTable() { OnToleranceTable(1); }
    afx_msg void OnLargeWheelTable() { OnToleranceTable(2); }
    afx_msg void OnClose();
    afx_msg void OnTableSettings();  // 参数设置 (OnBnClickedSetParam)
    // A tab chosen: its rows shown (ShowTabRows).
    afx_msg void OnSelChangeResultTab(NMHDR* header, LRESULT* result);
    // A result row taken into the grid (PickResultRow).
    afx_msg void OnDblClkResultList(NMHDR* header, LRESULT* result);
    afx_msg void OnRClickParamTable(NMHDR* header, LRESULT* result);  // OnNMRClickParamGrid
    afx_msg void OnRClickResultList(NMHDR* header, LRESULT* result);  // OnNMRClickResultList
    afx_msg void OnAddRow();
    afx_msg void OnDeleteRow();
    afx_msg void OnClearRows();
    afx_msg void OnDeltaposMoveRow(NMHDR* header, LRESULT* result);  // spin 208 (OnDeltaPosRowSpin)
    DECLARE_MESSAGE_MAP()

private:
    void FillModuleList();  // the module combo of the series (FillModuleCombo)
    // One step of a tooth-count spin: up on a negative delta, never below 1.
    void StepTeeth(int& teeth, NMHDR* header, LRESULT* result);
    void WriteReport(bool standard1988);
    void ShowRows(const std::vector<ResultRow>& rows);
    void ClearResults();   // the result column emptied (ClearResultColumn)
    void InitParamGrid();  // the grid set up, its row height measured (SetUpParameterTable)
    // The grid's rows refilled from the result rows they were taken from (after a calculation).
    void RefreshGridFromResults();
    void OnToleranceTable(int gear);
    JkxclInputs Inputs();
    void LoadSettings();
    void SaveSettings(const std::vector<TableRow>& rows);
    // The pair's basic data from the fields (the module text loses its parentheses).
    GearPairInputs ReadGearInputs();
    // Whether the fields give a real pair; when not and `tell`, the message naming the field.
    bool AcceptGearInputs(bool tell);
    // The angles of the pressure-angle and helix-angle boxes, radians.
    double PressureAngle();
    double HelixAngle();
    std::vector<ResultRow> m_rows;
    bool m_ready = false;
    // A look-up failure is told once while the dialog runs (the backlash table is not
    // installed, and every look-up would name it again).
    ToleranceDialogRun m_toleranceMessages;
    CToolTipCtrl m_toolTip;
};
