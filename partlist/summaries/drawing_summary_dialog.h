// CDLGTableStatis ("明细汇总", dialog 286): the parts-list rows of several drawing files in
// one grid, side by side (nothing is merged or added up). The files come from the drawing
// chooser or from a summary group file (".prj", one path a line); each is read when it
// enters the list and shown in a check-box tree with its classes and, when it has more
// than one, its borders beneath each class. 刷新 lists the rows of the ticked items in the
// columns of the standard table definition. CDLGSumSet (dialog 296) is the empty settings
// dialog of its 汇总设置 button. ShowTableStatisDialog opens the summary: the command
// C:ZrvVHMXHZ of the module's LISP table runs it.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/grid_ctrl.h"
#include "mfc/image_list.h"
#include "mfc/message_map.h"
#include "mfc/tree_ctrl.h"
#include "partlist/summaries/drawing_rows.h"
#include "widgets/hv_splitter_range.h"
#include "widgets/img_button.h"

enum DrawingSummaryResource : unsigned {
    IDD_TABLE_STATIS = 286,
    IDD_SUM_SET = 296,
    IDC_TS_GRID = 101,
    IDC_TS_SPLITTER = 102,
    IDC_TS_GRID_PLACE = 246,
    IDC_TS_DRAW = 260,
    IDC_TS_OUTPUT = 264,
    IDC_TS_REFRESH = 265,
    IDC_TS_TREE = 306,
    IDC_TS_SELECT_FILES = 307,
    IDC_TS_OPEN_GROUP = 308,
    IDC_TS_SAVE_GROUP = 309,
    IDC_TS_SETTINGS = 310,
    IDC_TS_PROGRESS = 311,
    IDC_TS_REMOVE_FILE = 312,
};

// Tree images: the root, a drawing, a border, a class, a drawing that cannot be read.
enum DrawingSummaryImage { kRootImage = 0, kDrawingImage = 1, kBorderImage = 2, kClassImage = 3, kUnreadImage = 4 };

class CDLGTableStatis : public CDialog {
public:
    enum { IDD = IDD_TABLE_STATIS };
    explicit CDLGTableStatis(CWnd* parent = nullptr);
    ~CDLGTableStatis() override;

    CString DefaultPath, DefaultPrj;
    CArray<CDwgTable, const CDwgTable&> m_drawings;
    CStringArray m_files;
    CUIntArray m_selFiles;
    CArray<int, int> m_selBorders;
    CStringArray m_selClasses;
    CStringArray m_columnKeys;

    void LoadGroup(const CString& path);
    void ReloadAllDrawings();
    void ReadDrawingIntoTree(const CString& path, HTREEITEM item);
    void CollectSelection();
    void FillGrid();
    void BuildGridColumns();
    // Gives every item beneath the item the check state.
    void TickBranch(HTREEITEM item, BOOL check);
    CTreeCtrl& Tree() { return m_tree; }
    CGridCtrl* Grid() { return m_pGrid; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override { return CDialog::PreTranslateMessage(message); }
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSelectFiles();
    afx_msg void OnOpenGroup();
    afx_msg void OnSaveGroup();
    afx_msg void OnRemoveFile();
    afx_msg void OnRefresh();
    afx_msg void OnSumSettings();
    afx_msg void OnTreeClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    HTREEITEM RootItem();
    void CollectFrom(HTREEITEM item);
    void SetGroupCaption(const CString& path);

    CImgButton m_refresh, m_remove, m_draw, m_exit, m_settings, m_selectFiles, m_saveGroup, m_openGroup, m_output;
    CProgressCtrl m_progress;
    CTreeCtrl m_tree;
    CGridCtrl* m_pGrid = nullptr;
    CImageList m_images;
    CDwgTable m_working;
    CString m_settingsFile;
    int m_captionHeight = 0;
    CHVSplitterRange m_splitter;
    CString m_tableName = L"<标准>";
};

class CDLGSumSet : public CDialog {
public:
    enum { IDD = IDD_SUM_SET };
    explicit CDLGSumSet(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    CImgButton m_ok, m_cancel;
};

// Runs the summary over the host's main window; RTNORM whatever it did.
int ShowTableStatisDialog();
