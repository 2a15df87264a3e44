// CDLGSelectDwg ("选择图形文件", dialog 291): the user picks drawing files of one folder,
// a folder tree of the local drives on the left and, on the right, the folder's drawing
// files with check boxes, their size and time of last change. The caller sets the start
// folder, runs the dialog and on IDOK takes the ticked files (GetSelectedFiles) and the
// folder shown last (m_strStartFolder). Construct it while the module's resources are
// current.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/image_list.h"
#include "mfc/list_ctrl.h"
#include "mfc/message_map.h"
#include "widgets/folder_tree_ctrl.h"
#include "widgets/img_button.h"

enum SelectDrawingResource : unsigned {
    IDD_DLG_SELECT_DWG = 291,
    IDC_DWG_FOLDER_TREE = 306,
    IDC_DWG_FOLDER_LABEL = 323,
    IDC_DWG_FILE_LIST = 324,
    IDC_DWG_TICK_ALL = 325,
    IDC_DWG_TICK_NONE = 326,
    IDB_FOLDER_TREE_IMAGES = 271,
};

class CDLGSelectDwg : public CDialog {
public:
    enum { IDD = IDD_DLG_SELECT_DWG };
    explicit CDLGSelectDwg(CWnd* parent = nullptr);
    ~CDLGSelectDwg() override;

    // Empties the list, copies the chosen files into it in list order, and returns their
    // number.
    int GetSelectedFiles(CStringArray& files) const;
    // Lists the drawing files of the folder of the label.
    void FillDrawingList();

    CImgButton m_btnOK;
    CImgButton m_btnCancel;
    CFolderTreeCtrl m_treeFolders;
    CListCtrl m_listFiles;
    CString m_strExtension = L".dwg";
    CString m_strStartFolder;  // in: the folder shown at opening; out: the folder of the last listing
    CString m_strCaption = L"选择图形文件";
    CImageList m_treeImages;
    HICON m_hSmallIcon = nullptr;
    CStringArray m_arrChosenFiles;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnListClick(NMHDR* header, LRESULT* result);
    afx_msg void OnTickAll();
    afx_msg void OnTickNone();
    DECLARE_MESSAGE_MAP()

private:
    void TickAll(BOOL tick);
};
