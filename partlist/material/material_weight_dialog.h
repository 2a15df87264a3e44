// CDLGMatWeight ("MatWeight", dialog 333): runs the MatRule rules of the support
// folder's MatWeight.mdb for a typed material name and shows each rule's pattern, the
// fields found, the query and a line of "=" in a list, then the query that ran, its
// template and the weight ("Cal", button 240). The rule database is opened read-only.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "partlist/database/db_connection.h"

enum MaterialWeightResource : unsigned {
    IDD_DLG_MAT_WEIGHT = 333,
    IDC_MATW_STEPS = 375,
    IDC_MATW_NAME = 201,
    IDC_MATW_RESULT = 203,
    IDC_MATW_TEMPLATE = 377,
    IDC_MATW_QUERY = 378,
    IDC_MATW_CAL = 240,
};

class CDLGMatWeight : public CDialog {
public:
    enum { IDD = IDD_DLG_MAT_WEIGHT };
    explicit CDLGMatWeight(CWnd* parent = nullptr);

    CListBox m_listSteps;
    CString m_strName = L"扁钢3X20 L=1000";
    CString m_strResult;
    CString m_strTemplate;
    CString m_strQuery;
    DbConnection m_connection;
    int m_nOpenResult = -1;
    // The folder of MatWeight.mdb (the module's support folder at construction).
    CString m_strSupportFolder;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    afx_msg void OnCal();
    DECLARE_MESSAGE_MAP()
};
