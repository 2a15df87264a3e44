// CDLGDoRevDelOption (template 201): how a balloon is deleted: the whole balloon or one of
// its items, whether the other balloons are renumbered and whether its parts-list rows
// go too. The last two choices are kept in section "DoRevDelOption" of ZRVKavel.ini.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "widgets/img_button.h"

enum DoRevDelOptionId : unsigned {
    IDD_DOREV_DEL_OPTION = 201,
    IDC_DEL_TABLE_ROW = 200,
    IDC_UPDATE_DOREV = 201,
    IDC_DEL_SAME_DOREV = 202,
    IDC_DOREV_ITEMS = 203,
};

class CDLGDoRevDelOption : public CDialog {
public:
    explicit CDLGDoRevDelOption(CWnd* parent = nullptr);
    ~CDLGDoRevDelOption() override;

    // The item texts offered besides the whole balloon.
    void SetNumberList(const CStringArray& items);

    int m_deleteSame = 1;
    int m_deleteRows = 1;
    int m_updateOthers = 1;
    // 0 the whole balloon, n the n-th item text.
    int m_chosen = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_items;
    CImgButton m_okButton;
    CImgButton m_cancelButton;
    CString m_settingsFile;
    CStringArray m_itemTexts;
    HICON m_smallIcon = nullptr;
};
