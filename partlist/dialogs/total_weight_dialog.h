// CDLGCal ("计算总重", dialog 304): shows a total weight in edit 201 and either writes it
// into the field "重量" of a frame's title block (button 321, disabled without a frame)
// or puts it on the clipboard as narrow text (button 322). The caller sets m_strWeight
// and m_frameName (null: no frame) before the modal run.
#pragma once

#include "ads/resbuf.h"
#include "mfc/cdialog.h"
#include "mfc/message_map.h"

enum TotalWeightResource : unsigned {
    IDD_DLG_CAL = 304,
    IDC_CAL_WEIGHT = 201,
    IDC_CAL_FILL_TITLE = 321,
    IDC_CAL_COPY = 322,
};

class CDLGCal : public CDialog {
public:
    enum { IDD = IDD_DLG_CAL };
    explicit CDLGCal(CWnd* parent = nullptr);

    CString m_strWeight;
    ads_name m_frameName = {0, 0};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnFillTitleBlock();
    afx_msg void OnCopyToClipboard();
    DECLARE_MESSAGE_MAP()
};
