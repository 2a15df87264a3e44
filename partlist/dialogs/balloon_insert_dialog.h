// CDLGDimXHInsert ("序号标注选项", dialog 285): whether a new balloon whose numbers already
// exist in its class is inserted (button 305, option 0: the others move up) or repeats
// them (button 306, option 1). Closing the window cancels.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/message_map.h"

enum BalloonInsertResource : unsigned {
    IDD_DLG_DIMXH_INSERT = 285,
    IDC_INSERT_SHIFT = 305,
    IDC_INSERT_REPEAT = 306,
};

class CDLGDimXHInsert : public CDialog {
public:
    explicit CDLGDimXHInsert(CWnd* parent = nullptr);

    int m_option = 0;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnShift();
    afx_msg void OnRepeat();
    DECLARE_MESSAGE_MAP()
};
