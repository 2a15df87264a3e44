// CDLGDoRevDelOption ("删除序号", dialog 280): how balloons are deleted: the whole balloon
// or one of its numbers (drop-down 203), whether the remaining numbers close up (201),
// whether balloons carrying the same number go too (202; off and disabled with several
// balloons), and the stored but unused delete-rows choice (200, hidden). The check
// boxes are kept in section "DoRevDelOption" of ZRVKavel.ini.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "widgets/img_button.h"

enum BalloonDeleteResource : unsigned {
    IDD_DLG_DOREV_DEL = 280,
    IDC_DEL_ROWS = 200,
    IDC_DEL_UPDATE_OTHERS = 201,
    IDC_DEL_SAME = 202,
    IDC_DEL_NUMBERS = 203,
};

class CDLGDoRevDelOption : public CDialog {
public:
    explicit CDLGDoRevDelOption(CWnd* parent = nullptr);

    // The numbers offered after "整个序号" (the list cleared first).
    void SetNumberList(const CStringArray& numbers);

    int m_deleteSame = 1;
    int m_deleteRows = 1;
    int m_updateOthers = 1;
    // Set by the caller: more than one balloon is deleted.
    int m_severalBalloons = 0;
    // After OK: 0 the whole balloon, k the k-th number.
    int m_chosen = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_numbers;
    CImgButton m_okButton, m_cancelButton;
    CStringArray m_numberTexts;
    CString m_settingsFile;
};
