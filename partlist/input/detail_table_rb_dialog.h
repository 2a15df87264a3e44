// CDLGXHTableDetailRB ("序号明细", dialog 351): the RB edition's balloon-detail table. For
// the balloon class chosen in combo 241, every item of every balloon handed in is one grid
// row and every column of the class's table definition one grid column; saving rewrites
// each item's detail from its row, keeps the balloons of the same class and number in the
// frame in step and refreshes the balloons' rows. Resizable; its window is kept in
// WinPos.ini and the column widths in ZRVKavel.ini [DoRevTableWidth].
#pragma once

#include <vector>

#include "db/db_arrays.h"
#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/grid_ctrl.h"
#include "mfc/message_map.h"
#include "partlist/model/balloon_record.h"
#include "partlist/model/table_define.h"
#include "widgets/img_button.h"

enum DetailTableRbResource : unsigned {
    IDD_DLG_XH_TABLE_DETAIL_RB = 351,
    IDC_DETAILRB_GRID = 101,
    IDC_DETAILRB_CLASS = 241,
    IDC_DETAILRB_GRID_PLACE = 246,
    IDC_DETAILRB_SAVE = 250,
};

class CDLGXHTableDetailRB : public CDialog {
public:
    explicit CDLGXHTableDetailRB(CWnd* parent = nullptr);
    ~CDLGXHTableDetailRB() override;

    void FillGrid();
    void SaveAll();
    void SaveBalloonRows(int balloon, int firstRow, int lastRow);

    CString m_strTitle;
    AcDbObjectIdArray m_balloonIds;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnClassChange();
    void OnSave();
    DECLARE_MESSAGE_MAP()

private:
    CString SettingsFile() const;
    CString WindowFile() const;
    void PlaceWindow();

    CGridCtrl* m_pGrid = nullptr;
    int m_headerHeight = 0;
    std::vector<UINT> m_widths;
    CKVDoRevTableDefine m_define;
    CStringArray m_classNames, m_tableNames;
    CString m_strClass, m_strTable;
    CUIntArray m_rowBalloons;
    CStringArray m_columnKeys;
    CComboBox m_comboClass;
    CImgButton m_btnOK, m_btnCancel, m_btnSave;
};
