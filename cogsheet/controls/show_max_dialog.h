// CDlgShowMax (dialog 218 "放大显示"): the rows of a result list shown enlarged in a
// resizable list; a double-click picks a row (IDOK, m_nSelected), a right click closes it
// (IDCANCEL). The caller fills g_arrZoomRows with five texts a row (name, symbol, value,
// unit, remark) and empties it before filling it again.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/list_ctrl.h"
#include "mfc/message_map.h"

enum ShowMaxResource : unsigned { IDD_DLG_SHOW_MAX = 218, IDC_SHOW_MAX_LIST = 206 };

extern CStringArray g_arrZoomRows;

class CDlgShowMax : public CDialog {
public:
    explicit CDlgShowMax(CWnd* parent = nullptr) : CDialog(IDD_DLG_SHOW_MAX, parent) {}
    ~CDlgShowMax() override;

    CListCtrl m_list;
    int m_nSelected = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    afx_msg void OnListDblClk(NMHDR* header, LRESULT* result);
    afx_msg void OnListRClick(NMHDR* header, LRESULT* result);
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CToolTipCtrl m_toolTip;
    HICON m_icon = nullptr;
};
