// CDLGXHTableInput ("序号明细内容", dialog 235): the parts-list contents of one balloon
// (balloon mode: one grid row per item), of one parts-list row (row mode), or of a table
// handed in as text by LISP (LISP mode), typed in a grid whose columns are those of the
// table definition. OK writes the balloon's items (and those of the balloons of the same
// numbers), the row and its balloon, or the edited table back to the row list.
// The RB edition's twin (dialog 345) derives from it and changes the hooks below.
#pragma once

#include <functional>
#include <vector>

#include "db/db_object_id.h"
#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/grid_ctrl.h"
#include "mfc/message_map.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/table_define.h"
#include "partlist/model/table_row_record.h"
#include "widgets/img_button.h"

enum RowInputResource : unsigned {
    IDD_DLG_XH_TABLE_INPUT = 235,
    IDD_DLG_XH_TABLE_INPUT_RB = 345,
    IDC_ROWIN_GRID = 101,
    IDC_ROWIN_DELETE_ROW = 241,
    IDC_ROWIN_ADD_ROW = 240,
    IDC_ROWIN_STYLE = 242,
    IDC_ROWIN_GRID_PLACE = 246,
    IDC_ROWIN_CLASS = 258,
    IDC_ROWIN_TABLE = 259,
    IDC_ROWIN_STANDARD = 265,
    IDC_ROWIN_TITLE_BLOCK = 266,
    IDC_ROWIN_SECTION = 267,
    IDC_ROWIN_BORROWED = 268,
    IDC_ROWIN_AUTO_WEIGHT = 380,
    IDC_ROWIN_DRAWINGS = 381,
    IDC_ROWIN_CLASS_LABEL = 382,
    IDC_ROWIN_TABLE_LABEL = 383,
    IDC_ROWIN_AUTO_BORDER = 384,
};

// Icons of the row-input buttons.
enum RowInputIcon : unsigned {
    IDI_ROWIN_STANDARD = 247,
    IDI_ROWIN_BORROWED = 288,
    IDI_ROWIN_SECTION = 338,
};

// The column roles, in this order.
enum RowInputRole { kRoleName, kRoleCode, kRoleQuantity, kRoleUnitWeight, kRoleTotalWeight, kRoleRemark, kRoleCount };

class CDLGXHTableInput : public CDialog {
public:
    explicit CDLGXHTableInput(CWnd* parent = nullptr);
    ~CDLGXHTableInput() override;

    void SetRows(const CStringArray& rows) { m_rows.Copy(rows); }
    void GetRows(CStringArray& rows) const { rows.Copy(m_rows); }

    CString m_strClassName, m_strTableName;
    AcDbObjectId m_objectId;
    int m_bSameNumber = 1;
    int m_bRowTools = 0;
    int m_roles[kRoleCount] = {-1, -1, -1, -1, -1, -1};
    int m_nDataRows = 0;
    int m_nMode = -1;  // -1 LISP, 0 balloon, 1 row
    int m_bAutoWeight = 0, m_bAutoBorder = 0;

protected:
    CDLGXHTableInput(UINT templateId, CWnd* parent);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy();
    void OnGridSelChanged(NMHDR* header, LRESULT* result);
    void OnGridBeginEdit(NMHDR* header, LRESULT* result);
    void OnGridEndEdit(NMHDR* header, LRESULT* result);
    void OnGridPhrase(NMHDR* header, LRESULT* result);
    void OnPickStandardPartsClicked() { PickStandardParts(); }
    void OnChooseSectionClicked() { ChooseSection(); }
    void OnTakeFromTitleBlock();
    void OnDrawingSelChange();
    void OnAddRow();
    void OnDeleteRow();
    void OnChangeStyle();
    void OnAutoWeightClicked();
    DECLARE_MESSAGE_MAP()

    // The hooks of the RB twin.
    virtual CStringArray& ChosenDrawings();
    virtual bool HasAutoBoxes() const { return true; }
    virtual bool HasRemarkRole() const { return true; }
    virtual bool EmptiesNullCells() const { return false; }
    virtual void PickStandardParts();
    // The standard-part picks of both dialogs: the dialog hidden and the drawing window
    // enabled, one pick per data row with the row's number in the prompt, each picked
    // part handed to `take` (with the record of what was taken so far), the dialog back.
    void PickPartPerRow(const std::function<void(int row, const ads_name picked, CString& taken)>& take);
    virtual void ChooseSection();
    // The weight step after an edit ends or a section is chosen.
    virtual void UpdateRowWeight();

    void FillGridFromEntity();
    void FillGridFromRows();
    void WriteRowCells(int row);
    void TransferFromDrawing(const CString& path);
    // The focus row when it is a data row, else row 1.
    int TargetRow() const;
    void SetCellIfColumn(int row, int column, const CString& text);
    CString SettingsFile() const;
    void Repaint();

    CGridCtrl* m_pGrid = nullptr;
    int m_rowHeight = 0;
    int m_firstDeletableRow = 0;
    CStringArray m_rows;
    CStringArray m_placeholders;
    std::vector<UINT> m_widths;
    CKVDoRevTableDefine m_define;
    CKVDoRev m_record;
    CKVDoRevTableRow m_row;
    CString m_editedText;  // the cell's text when its edit began
    CComboBox m_comboDrawings;
    CImgButton m_btnSection, m_btnStyle, m_btnDelete, m_btnAdd, m_btnTitleBlock, m_btnStandard, m_btnOK, m_btnCancel;

private:
    void SaveBalloon();
};

// The drawings last chosen with button 266, kept while the module is loaded.
CStringArray& ChosenDrawingFiles();
