// CDLGChangeClass ("更改序号分类", dialog 241): the class that picked balloons move to and
// the first number to try in it. The classes offered are "<标准>", those of the
// drawing's balloons and those saved in [DoRevClassDefine] Class0..Class19; "新增" (252)
// adds one through the new-class dialog, "删除" (253) removes one from the list and the
// settings; the start number (edit 201) follows the chosen class in the frame box.
#pragma once

#include "ge/point3d.h"
#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "widgets/img_button.h"

enum ChangeClassResource : unsigned {
    IDD_DLG_CHANGE_CLASS = 241,
    IDC_CHANGE_START = 201,
    IDC_CHANGE_CLASSES = 241,
    IDC_CHANGE_NEW = 252,
    IDC_CHANGE_DELETE = 253,
};

class CDLGChangeClass : public CDialog {
public:
    explicit CDLGChangeClass(CWnd* parent = nullptr);

    // Set by the caller: the frame's corners (both at the origin: all of model space).
    AcGePoint3d m_frameMin, m_frameMax;
    // The offered classes and their tables, entry k for combo item k.
    CStringArray m_classNames, m_tableNames;
    // After OK.
    CString m_chosenClass, m_chosenTable;
    int m_startNumber = 1;

    void LoadClassLists();
    void UpdateStartNumber();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnNewClass();
    afx_msg void OnDeleteClass();
    afx_msg void OnClassChanged();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_classes;
    CImgButton m_okButton, m_cancelButton;
    CString m_settingsFile;
};
