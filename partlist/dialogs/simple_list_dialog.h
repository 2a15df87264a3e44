// CDLGSimXHTable ("明细表", dialog 254): the simple parts list in a grid, its columns
// named by the structure file and its rows read from the drawing's data block, with a
// row-number column in front. Cells can be edited, a row appended, several rows added or
// removed through CDLGSimXHTableRow ("增加或删除多行", dialog 262) and a row moved up or
// down with the arrows. Nothing is written back: OK and exit both only close it. The
// other toolbar buttons carry their icons and tooltips and do nothing.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/grid_ctrl.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum SimpleListDialogResource : unsigned {
    IDD_DLG_SIM_XH_TABLE = 254,
    IDD_DLG_SIM_XH_TABLE_ROW = 262,
    IDC_SIMLIST_OPEN = 288,
    IDC_SIMLIST_SAVE = 250,
    IDC_SIMLIST_EXPORT = 264,
    IDC_SIMLIST_CLEAR = 265,
    IDC_SIMLIST_APPEND = 266,
    IDC_SIMLIST_ROWS = 267,
    IDC_SIMLIST_STANDARD = 269,
    IDC_SIMLIST_WEIGHT = 240,
    IDC_SIMLIST_DRAWING = 241,
    IDC_SIMLIST_GRID_PLACE = 246,
    IDC_SIMLIST_SPIN = 247,
    IDC_SIMLIST_GRID = 101,
    IDC_SIMROW_DELETE = 262,
    IDC_SIMROW_START = 289,
    IDC_SIMROW_COUNT = 244,
};

// Shows the simple parts-list dialog with the module's resources and the host's main
// window as parent; 5100 whatever the user did.
int RunSimplePartsListDialog();

class CDLGSimXHTable : public CDialog {
public:
    enum { IDD = IDD_DLG_SIM_XH_TABLE };
    explicit CDLGSimXHTable(CWnd* parent = nullptr);
    ~CDLGSimXHTable() override;

    // Columns from the structure file, rows from the drawing.
    void FillGrid();
    // Column 0 of every data row shows its number.
    void NumberRows();

    CString m_strTitle;
    CGridCtrl* m_pGrid = nullptr;
    CImgButton m_buttons[11];
    HICON m_hSmallIcon = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnAppendRow();
    afx_msg void OnRowOperations();
    afx_msg void OnMoveRow(NMHDR* header, LRESULT* result);
    afx_msg void OnGridRightClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // An empty row before the given one (-1: after the last), as high as the header.
    void InsertEmptyRow(int before);
};

class CDLGSimXHTableRow : public CDialog {
public:
    enum { IDD = IDD_DLG_SIM_XH_TABLE_ROW };
    explicit CDLGSimXHTableRow(CWnd* parent = nullptr);
    ~CDLGSimXHTableRow() override;

    int m_nStart = 1;    // a data row number, -1 for the last row
    int m_nCount = 1;    // -1 for all rows
    int m_nAction = -1;  // 0 add, 1 delete

    CComboBox m_comboStart;
    CComboBox m_comboCount;
    CImgButton m_btnAdd;
    CImgButton m_btnDelete;
    CImgButton m_btnCancel;
    HICON m_hSmallIcon = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnAdd();
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    // The number a combo box shows, truncated; false (after the message) when it is none.
    bool ComboNumber(CComboBox& combo, const wchar_t* notANumber, int& value);
    void Tell(const wchar_t* message);
};
