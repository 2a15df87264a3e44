// CDLGHuiZongBiao ("生成汇总表", dialog 359): one summary table of an assembly project's
// summary file shown read-only in a grid, with how it is to go onto pages (direction,
// segment alignment, rows per segment, gap, empty rows, header drawings) kept per table
// in HuiZongBiao.ini; OK turns every grid row, and the empty rows asked for, into
// parts-list rows stacked downward from the origin.
#pragma once

#include "db/db_arrays.h"
#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/grid_ctrl.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum SummaryTableResource : unsigned {
    IDD_SUMMARY_TABLE = 359,
    IDC_ST_GRID = 101,
    IDC_ST_TABLES = 242,
    IDC_ST_GRID_PLACE = 246,
    IDC_ST_REFRESH = 265,
    IDC_ST_OPEN = 288,
    IDC_ST_SUMMATOR = 290,
    IDC_ST_CHOOSE_FIRST = 327,
    IDC_ST_CHOOSE_OTHER = 328,
    IDC_ST_BOTTOM_UP = 333,
    IDC_ST_TOP_DOWN = 334,
    IDC_ST_HORIZONTAL = 335,
    IDC_ST_VERTICAL = 336,
    IDC_ST_GAP = 339,
    IDC_ST_EMPTY_ROWS = 347,
    IDC_ST_FIRST_ROWS = 348,
    IDC_ST_OTHER_ROWS = 349,
    IDC_ST_OTHER_HEADER = 398,
    IDC_ST_FIRST_HEADER = 399,
};

class CDLGHuiZongBiao : public CDialog {
public:
    enum { IDD = IDD_SUMMARY_TABLE };
    explicit CDLGHuiZongBiao(CWnd* parent = nullptr);
    ~CDLGHuiZongBiao() override;

    CString m_folder;  // without a trailing backslash
    CStringArray m_columnNames, m_captions, m_options;
    AcDbObjectIdArray m_createdRows;
    // Radio pairs: 0 selected, -1 not.
    int m_bottomUp = 0, m_topDown = 0;
    int m_horizontal = 0, m_vertical = 0;
    int m_firstRows = 0, m_otherRows = 0, m_gap = 0;
    int m_addEmptyRows = 0;
    CString m_firstHeader, m_otherHeader;

    void FillTableList();
    void LoadTable();
    void LoadLayout();
    void SaveLayout();
    void CreateRows();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnTableChange();
    afx_msg void OnGridSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnBottomUp();
    afx_msg void OnTopDown();
    afx_msg void OnHorizontal();
    afx_msg void OnVertical();
    afx_msg void OnChooseFirstHeader();
    afx_msg void OnChooseOtherHeader();
    afx_msg void OnOpenFolder();
    afx_msg void OnRefresh();
    afx_msg void OnStartSummator();
    DECLARE_MESSAGE_MAP()

private:
    CString SelectedTable() const;
    void SelectFirstAndLoad();
    void ChooseHeader(const wchar_t* listKey, const wchar_t* indexKey, CString& header);
    void SetPair(int& on, int& off);

    CGridCtrl* m_pGrid = nullptr;
    int m_captionHeight = 0;
    CComboBox m_tables;
    CImgButton m_okButton, m_cancelButton;
};

// Starts the summary program (HuiZongBiao\Summator.exe under the support folder) with
// the parameter text when it exists; nothing otherwise.
void StartSummator(const CString& parameters);
