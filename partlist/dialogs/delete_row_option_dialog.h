// CDLGDelRowOption ("删除行", dialog 278): the options of deleting parts-list rows:
// whether the balloons of rows already drawn go too (check 302) and whether the drawn
// table is brought up to date (check 303, kept on and disabled while 302 is on; hidden),
// with a note (static 361) that the caller may replace.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum DelRowOptionResource : unsigned {
    IDD_DLG_DEL_ROW_OPTION = 278,
    IDC_DRO_DELETE_BALLOONS = 302,
    IDC_DRO_UPDATE_TABLE = 303,
    IDC_DRO_MESSAGE = 361,
};

class CDLGDelRowOption : public CDialog {
public:
    enum { IDD = IDD_DLG_DEL_ROW_OPTION };
    explicit CDLGDelRowOption(CWnd* parent = nullptr);
    ~CDLGDelRowOption() override;

    int m_bDelDoRev = 0;
    int m_bUpdateTable = 1;
    CString m_strMessage;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnDelDoRev();
    afx_msg void OnUpdateTable();
    DECLARE_MESSAGE_MAP()

private:
    // Deleting the balloons implies updating the table.
    void ApplyDeleteRule();

    CImgButton m_okButton, m_cancelButton;
    HICON m_smallIcon = nullptr;
};
