// CDLGXHClass ("序号标注分类", dialog 263): lists, creates, edits and deletes the balloon
// class definition files (".cls") of the table-standard folder: each class's table
// definition and default prefix and suffix, with a read-only preview of the chosen
// table's columns. Only files change; the drawing is left alone.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/combo_grid_ctrl.h"
#include "widgets/img_button.h"

enum ClassDefineResource : unsigned {
    IDD_DLG_XH_CLASS = 263,
    IDC_XHCLASS_GRID = 101,
    IDC_XHCLASS_CLASSES = 241,
    IDC_XHCLASS_TABLES = 242,
    IDC_XHCLASS_PREFIX = 243,
    IDC_XHCLASS_SUFFIX = 244,
    IDC_XHCLASS_GRID_PLACE = 246,
    IDC_XHCLASS_SAVE = 250,
    IDC_XHCLASS_NEW = 252,
    IDC_XHCLASS_DELETE = 253,
};

class CDLGXHClass : public CDialog {
public:
    explicit CDLGXHClass(CWnd* parent = nullptr);
    ~CDLGXHClass() override;

    void SelectClass(int index);
    void ShowTableStructure(int index);

    CString m_prefix, m_suffix;
    CString m_caption;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnClassSelChange();
    void OnTableSelChange();
    void OnNewClass();
    void OnSave();
    void OnDeleteClass();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void Warn(const CString& text, const CString& title);

    CImgButton m_saveButton, m_exitButton;
    CComboBox m_tables, m_classes;
    CStringArray m_classPaths, m_tablePaths;
    CString m_currentFile;
    CComboGridCtrl* m_pGrid = nullptr;
};

// C:ZrvDYXHFL: runs the dialog with the module's resources; RTNORM whatever it did.
int ZrvDYXHFL();
