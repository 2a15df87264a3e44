// CDlgJddj (dialog 227 "确定齿轮精度等级"): the accuracy standard and its grades, one
// page per standard in a tab control (tab 0 GB/T 10095.1(2)-2008, tab 1 GB/T
// 10095-1988). OK saves the page in front, which decides the standard (g_nTabSel);
// Cancel saves nothing but still leaves g_nTabSel at the tab shown. g_nTabSel is -1
// while the dialog object lives and is open.
#pragma once

#include "cogsheet/involute/accuracy_pages.h"
#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum AccuracyDialogResource : unsigned { IDD_JDDJ = 227, IDC_JDDJ_TABS = 234 };

class CDlgJddj : public CDialog {
public:
    explicit CDlgJddj(CWnd* parent = nullptr);

    CDlgJd2001 m_page2008;
    CDlgJd1988 m_page1988;
    CTabCtrl m_tab;
    CImgButton m_btnOK, m_btnCancel;
    CString m_strCfgFile;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnTabChange(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void ShowPage(int tab);
    void LoadTabSel();
    void SaveTabSel(int tab);
};
