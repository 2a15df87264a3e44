// CDLGTableStruct ("明细表设置", dialog 227): the structure of the parts-list tables. A list
// names "<标准>", the tables the drawing uses and the other table files; a grid holds one
// row per column of the table shown (title, width, the two alignments, field, shown);
// beside it the row sizes, colours, text style and empty-cell style. 保存 (and Enter)
// checks the columns, writes the table file when "保存为系统默认" is set, stores the
// definition in the drawing and ends with OK, m_strTableName naming the table. Tables
// are created and deleted as files at once; 从系统中读取 reloads a table's file.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "partlist/dialogs/cell_style_pictures.h"
#include "partlist/model/table_structure_form.h"
#include "widgets/combo_grid_ctrl.h"
#include "widgets/img_button.h"
#include "widgets/zrv_color_combo.h"

enum TableStructResource : unsigned {
    IDD_DLG_TABLE_STRUCT = 227,
    IDC_TS_NEW_TABLE = 252,
    IDC_TS_SAVE = 237,
    IDC_TS_DELETE_TABLE = 253,
    IDC_TS_ADD_COLUMN = 248,
    IDC_TS_DELETE_COLUMN = 249,
    IDC_TS_MOVE_UP = 256,
    IDC_TS_MOVE_DOWN = 257,
    IDC_TS_EXTRACT = 238,
    IDC_TS_TABLE_NAME = 241,
    IDC_TS_READ_SYSTEM = 366,
    IDC_TS_SAVE_DEFAULT = 373,
    IDC_TS_GRID_PLACE = 246,
    IDC_TS_SPIN = 247,
    IDC_TS_ROW_HEIGHT = 251,
    IDC_TS_TEXT_HEIGHT = 254,
    IDC_TS_BOTTOM = 203,
    IDC_TS_SIDE = 204,
    IDC_TS_HLINE_COLOUR = 1403,
    IDC_TS_SHOW_HLINES = 344,
    IDC_TS_VLINE_COLOUR = 1402,
    IDC_TS_SHOW_VLINES = 345,
    IDC_TS_FRAME_COLOUR = 1401,
    IDC_TS_SHOW_FRAME = 346,
    IDC_TS_TEXT_COLOUR = 1400,
    IDC_TS_TEXT_STYLE = 245,
    IDC_TS_DIAGONAL_COLOUR = 1405,
    IDC_TS_CELL_STYLE = 402,
    IDC_TS_SHOW_CLASS = 319,
    IDC_TS_WEIGHT_DECIMALS = 362,
    IDC_TS_IGNORE_BORDER = 403,
    IDC_TS_TITLE_COLOUR = 1404,
    IDC_TS_TITLE_STYLE = 255,
    IDC_TS_SAVE_TABLE = 250,
    IDC_TS_TITLE_COLOUR_LABEL = 1406,
    IDC_TS_TITLE_STYLE_LABEL = 1407,
    IDC_TS_GRID = 101,
    IDB_TS_ROW_PICTURE = 226,
    IDI_TS_ADD_COLUMN = 205,
    IDI_TS_DELETE_COLUMN = 206,
    IDI_TS_MOVE_UP = 312,
    IDI_TS_MOVE_DOWN = 313,
};

// A measured distance as a width cell shows it: four decimals, trailing zeros cut.
CString MeasuredWidthText(double distance);

class CDLGTableStruct : public CDialog {
public:
    enum { IDD = IDD_DLG_TABLE_STRUCT };
    explicit CDLGTableStruct(CWnd* parent = nullptr);
    ~CDLGTableStruct() override;

    double m_dBottom = 0, m_dSide = 0, m_dRowHeight = 0, m_dTextHeight = 0;
    int m_bShowClassName = 0, m_bShowFrame = 1, m_bShowHLines = 1, m_bShowVLines = 1;
    int m_bSaveAsDefault = 1, m_bIgnoreBorder = 0;
    CString m_strTableName;
    // Whether 保存 stored the definition in the drawing (the rows follow only a stored one).
    bool m_bStoredInDrawing = false;
    int m_bModified = 0;
    int m_nCurTable = -1;
    CStringArray m_arrTableNames;
    CStringArray m_arrUsedTables;
    CString m_strFilePath;
    CString m_strCaption;
    int m_nCellStyle = 0;
    CComboGridCtrl* m_pGrid = nullptr;

    CImgButton m_btnCancel, m_btnSaveTable, m_btnAddColumn, m_btnDeleteColumn, m_btnMoveUp, m_btnMoveDown;
    CComboBox m_comboTableName, m_comboTextStyle, m_comboTitleStyle, m_comboWeightDecimals;
    CZrvColorCombo m_comboHLine, m_comboVLine, m_comboFrame, m_comboText, m_comboTitleText, m_comboDiagonal;

    // The table-definition operations on the list entry (nothing for an index outside it).
    void LoadTableDefine(int index);
    void ReadTableFile(int index);
    void WriteTableFile();
    void SaveTableToDrawing();
    void CollectTableNames();
    void RenumberRows();
    void PaintCellStyleBitmap(UINT controlId, UINT bitmapId);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter runs the checks of 保存, which alone ends the dialog with OK.
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnSave();
    afx_msg void OnSaveTable();
    afx_msg void OnNewTable();
    afx_msg void OnDeleteTable();
    afx_msg void OnSelendokTableName();
    afx_msg void OnSelchangeTableName();
    afx_msg void OnAddColumn();
    afx_msg void OnDeleteColumn();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnSpinDeltaPos(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEditDblClick(NMHDR* header, LRESULT* result);
    afx_msg void OnShowHorizontalLines();
    afx_msg void OnShowVerticalLines();
    afx_msg void OnShowFrame();
    afx_msg void OnReadSystemDefault();
    afx_msg void OnExtractFromDrawing();
    afx_msg void OnCellStyleClicked();
    afx_msg void OnValueChanged();
    DECLARE_MESSAGE_MAP()

private:
    void CreateGrid();
    // The dialog's values without taking the controls' texts (the grid's rows included).
    TableStructForm CurrentForm() const;
    // Shows the form: members, combos, grid rows, enabled colour combos.
    void ShowForm(const TableStructForm& form);
    void AppendGridRow(const TableStructColumn& column);
    void SetListCell(int row, int column, const CString& text);
    void EnableLineColours();
    void TakeLineCheckBoxes();
    bool CheckColumns(bool forFile);
    void ExchangeRows(int row, int other);
    void HideForPick();
    void ShowAfterPick();
    CString SelectedTableName() const;
    HICON m_hSmallIcon = nullptr;
};
