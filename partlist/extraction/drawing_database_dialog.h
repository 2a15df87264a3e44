// CDLGDispDoRevFromDwg (dialog 350): reads a chosen drawing into DoRevTableDwg.mdb and
// shows what the file holds: the frames by name (combo 390), the chosen frame's title
// fields (list 387), its balloon classes (combo 241) and a grid with one row per balloon
// number and one column per parts-list field. OK hands back the frame's name and the
// focus row's number and fields.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/grid_ctrl.h"
#include "mfc/list_ctrl.h"
#include "mfc/message_map.h"
#include "partlist/database/db_connection.h"
#include "widgets/img_button.h"

enum DrawingDatabaseResource : unsigned {
    IDD_DLG_DISP_DOREV_FROM_DWG = 350,
    IDC_DOREVDB_GRID = 101,
    IDC_DOREVDB_CLASS = 241,
    IDC_DOREVDB_GRID_PLACE = 246,
    IDC_DOREVDB_FIELDS = 387,
    IDC_DOREVDB_SELECT = 388,
    IDC_DOREVDB_FRAME = 390,
    IDI_DOREVDB_SELECT = 288,
};

class CDLGDispDoRevFromDwg : public CDialog {
public:
    explicit CDLGDispDoRevFromDwg(CWnd* parent = nullptr);
    ~CDLGDispDoRevFromDwg() override;

    // Reads the drawing into the database and shows it (button 388 after its file choice).
    void ReadDrawing(const CString& path);
    // "图纸<path>未能存入数据库<database>：<reason>。" in a warning box.
    void TellNotStored(const CString& path, const CString& reason);

    CString m_strCaption;
    CString m_strFileName;
    CString m_strResultNumber;
    CString m_strResultFields;
    CString m_strResultFrame;
    int m_nFrameId = -1;
    DbConnection m_connection;
    int m_nOpenStatus = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy();
    void OnSelectDwg();
    void OnSelChangeFrame();
    void OnSelChangeClass();
    DECLARE_MESSAGE_MAP()

private:
    void RefreshFromDatabase();
    void ShowFrameFields();
    void ShowFrameRows();

    CComboBox m_comboFrames, m_comboClasses;
    CListCtrl m_listFields;
    CGridCtrl* m_pGrid = nullptr;
    CImgButton m_btnOK, m_btnCancel, m_btnSelect;
};
