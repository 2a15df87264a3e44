// CDLGXHNumExchange ("交换序号", dialog 326): whether the parts list's contents move with
// two exchanged balloon numbers (check box 317); 318 is kept but hidden.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum NumberSwapResource : unsigned {
    IDD_DLG_NUM_EXCHANGE = 326,
    IDC_NUM_EXCHANGE_DETAILS = 317,
    IDC_NUM_EXCHANGE_SAME_NAMES = 318,
};

class CDLGXHNumExchange : public CDialog {
public:
    explicit CDLGXHNumExchange(CWnd* parent = nullptr);

    int m_swapDetails = 1;
    int m_sameNames = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    CImgButton m_okButton, m_cancelButton;
};
