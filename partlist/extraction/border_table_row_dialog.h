// CDLGBorderTableRow (dialog 330): the values of another drawing's title block (title-block
// mode, the default) or of one of its parts-list rows (detail-row mode), picked in a grid
// and handed back through the name mapping as "name=value|..."; while the LISP symbol
// Zrv_ElecCountAll_Data has a value the grid shows that count list instead.
// CDLGBorderTableRowSet (dialog 331, "标题栏，序号明细对应"): the mapping edited in a grid.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/grid_ctrl.h"
#include "mfc/message_map.h"
#include "partlist/extraction/drawing_title_blocks.h"
#include "widgets/img_button.h"

enum BorderTableRowResource : unsigned {
    IDD_DLG_BORDER_TABLE_ROW = 330,
    IDD_DLG_BORDER_TABLE_ROW_SET = 331,
    IDC_BORDER_GRID = 101,
    IDC_BORDER_CLASS = 241,
    IDC_BORDER_GRID_PLACE = 246,
    IDC_BORDER_CLASS_LABEL = 258,
    IDC_BORDER_SET = 239,
};

class CDLGBorderTableRow : public CDialog {
public:
    explicit CDLGBorderTableRow(CWnd* parent = nullptr);
    ~CDLGBorderTableRow() override;

    CString m_strDwgPath;
    int m_bTitleBlock = 1;
    CString m_strResult;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy();
    void OnClassChange();
    void OnGridSelChanged(NMHDR* header, LRESULT* result);
    void OnSetMapping();
    DECLARE_MESSAGE_MAP()

private:
    void FillFromDrawing();
    void FillDetailGrid();
    void FillTitleGrid();
    void FillElecCountGrid();
    void ResetGrid(int columns);

    CGridCtrl* m_pGrid = nullptr;
    int m_rowHeight = 0;
    TitleBlocksAndRows m_found;
    CImgButton m_okButton, m_cancelButton;
};

class CDLGBorderTableRowSet : public CDialog {
public:
    explicit CDLGBorderTableRowSet(CWnd* parent = nullptr);
    ~CDLGBorderTableRowSet() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy();
    void OnGridSelChanged(NMHDR* header, LRESULT* result);
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void AppendBlankRow();

    CGridCtrl* m_pGrid = nullptr;
    int m_rowHeight = 0;
    CImgButton m_okButton, m_cancelButton;
};

// The count list of Zrv_ElecCountAll_Data: its items of type 1000 in order; `set` false
// when the symbol has no value.
CStringArray ReadElecCountList(bool& set);
