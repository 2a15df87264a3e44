// CDLGAddTableRows ("插入行", dialog 284): where rows go into a parts list (combo 200:
// "表格末尾" and one label per existing row), how many (edit 201) and whether the new
// rows are numbered (radio 304 "重新编排序号") or stay empty (radio 305). The editors
// build the labels and apply the answer; RunAddTableRowsDialog is their seam's form.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

struct AddTableRowsRun;

enum AddTableRowsResource : unsigned {
    IDD_DLG_ADD_TABLE_ROWS = 284,
    IDC_ATR_PLACE = 200,
    IDC_ATR_COUNT = 201,
    IDC_ATR_RENUMBER = 304,
    IDC_ATR_KEEP_NUMBERS = 305,
};

class CDLGAddTableRows : public CDialog {
public:
    enum { IDD = IDD_DLG_ADD_TABLE_ROWS };
    explicit CDLGAddTableRows(CWnd* parent = nullptr);
    ~CDLGAddTableRows() override;

    void SetRowList(const CStringArray& rows);

    // In: the entry to select; out: the entry chosen (0 "表格末尾", k the k-th row label,
    // -1 none).
    int m_nInsertPos = 0;
    int m_nRowCount = 1;
    // Radio values: 0 chosen, -1 not; exactly one of them is 0.
    int m_nRenumber = 0;
    int m_nKeepNumbers = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnRenumber();
    afx_msg void OnKeepNumbers();
    afx_msg void OnChangeRowCount();
    DECLARE_MESSAGE_MAP()

    // Protected for the tests that look at what the dialog shows.
    void ShowMembers();

    CStringArray m_rows;
    CComboBox m_placeList;
    CImgButton m_okButton, m_cancelButton;
    HICON m_smallIcon = nullptr;
    bool m_ready = false;
    bool m_showing = false;
};

// The editors' seam: the places offered, the place preselected; after IDOK the place,
// count and numbering chosen.
int RunAddTableRowsDialog(AddTableRowsRun& run);
