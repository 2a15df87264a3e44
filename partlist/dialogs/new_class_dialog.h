// CDLGNewClass ("新建分类", dialog 327): a new balloon class's name (edit 201) and its
// parts-list table (drop-down 200: "<标准>", the tables of the drawing's balloons and
// rows, then the table files). OK refuses an empty name, a name with a character that
// cannot stand in a file name, an existing name (letter case ignored) and no table.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "widgets/img_button.h"

enum NewClassResource : unsigned {
    IDD_DLG_NEW_CLASS = 327,
    IDC_NEW_CLASS_TABLE = 200,
    IDC_NEW_CLASS_NAME = 201,
};

class CDLGNewClass : public CDialog {
public:
    explicit CDLGNewClass(CWnd* parent = nullptr);

    // Set by the caller: the names the new one must differ from.
    CStringArray m_existingClasses;
    // After OK.
    CString m_className;
    CString m_tableName;

    // "<标准>", then each table of the drawing's balloons and rows, then the table files.
    static void CollectTableNames(CStringArray& tables);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_tables;
    CImgButton m_okButton, m_cancelButton;
};
