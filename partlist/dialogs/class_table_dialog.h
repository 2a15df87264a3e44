// CDLGXHClassTable ("重新指定表结构", dialog 328): the balloon class whose parts list gets
// another table definition (from the frame's balloons, or picked in the drawing with
// "..."), the table it uses now and the new table.
#pragma once

#include "ge/point3d.h"
#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum ClassTableResource : unsigned {
    IDD_DLG_CLASS_TABLE = 328,
    IDC_CT_CLASSES = 202,
    IDC_CT_PICK = 238,
    IDC_CT_TABLES = 242,
    IDC_CT_FORMER = 367,
};

class CDLGXHClassTable : public CDialog {
public:
    explicit CDLGXHClassTable(CWnd* parent = nullptr);

    // Set by the caller: the frame window (equal corners: the whole drawing).
    AcGePoint3d m_corner1, m_corner2;
    // After OK.
    CString m_className, m_formerTable, m_newTable;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPickClass();
    void OnClassSelChange();
    DECLARE_MESSAGE_MAP()

private:
    void Inform(const wchar_t* text, const wchar_t* title);

    CImgButton m_okButton, m_cancelButton;
    CComboBox m_tables, m_classes;
    CStringArray m_classNames, m_tableNames, m_classTables;
};
