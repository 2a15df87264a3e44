// CDLGShowTable ("表格数据", dialog 353): the rows of a table read from the drawing (cell
// texts joined by "|") in a grid, for checking and correcting before the editor takes
// them. The user chooses the order of the rows (check 390 "正序": last row first),
// whether the first row is a title row (392), whether the editor matches its columns by
// those titles (324, only with 392), replaces rows by number (radio 322) or appends them
// (323), and whether the recognised lines and texts are erased (391).
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/grid_ctrl.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum ShowTableResource : unsigned {
    IDD_DLG_SHOW_TABLE = 353,
    IDC_ST_FORWARD = 390,
    IDC_ST_TITLE_ROW = 392,
    IDC_ST_REPLACE = 322,
    IDC_ST_APPEND = 323,
    IDC_ST_BY_TITLES = 324,
    IDC_ST_ERASE = 391,
    IDC_ST_GRID_PLACE = 246,
    IDC_ST_GRID = 101,
};

class CDLGShowTable : public CDialog {
public:
    enum { IDD = IDD_DLG_SHOW_TABLE };
    explicit CDLGShowTable(CWnd* parent = nullptr);
    ~CDLGShowTable() override;

    // In: one text per table row.
    CStringArray m_rows;
    // Flags (0/1) and the mode radios (0 chosen, -1 not).
    int m_bErase = 1;
    int m_bForward = 1;
    int m_bTitleRow = 0;
    int m_bByTitles = 0;
    int m_nReplace = 0;
    int m_nAppend = -1;
    // Out after IDOK.
    int m_nDataRows = 0;
    int m_nColumns = 0;

    void GetTitles(CStringArray& titles) const;
    void GetCells(CStringArray& cells) const;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnForward();
    afx_msg void OnTitleRow();
    afx_msg void OnReplace();
    afx_msg void OnAppend();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void FillGrid();
    // Puts input row `row` into grid row `at` (-1 or past the last: a new row at the end).
    void PutRow(int row, int at);
    void EnableByTitles();

    CGridCtrl* m_pGrid = nullptr;
    int m_rowHeight = 0;
    CStringArray m_titles, m_cells;
    CImgButton m_okButton, m_cancelButton;
    HICON m_smallIcon = nullptr;
};
