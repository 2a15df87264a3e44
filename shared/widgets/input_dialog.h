// CDLGInput: the module's one-line input box (dialog 244 "输入"): a caption chosen by
// the caller, one edit field and the OK and Cancel image buttons. With the number check
// on, OK refuses a text that is not a number ("请输入数字。") and the dialog stays open.
// Construct it while the module's resources are current (its buttons load their icons
// then).
#pragma once

#include "mfc/cdialog.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum InputDialogResource : unsigned {
    IDD_DLG_INPUT = 244,
    IDC_INPUT_TEXT = 201,
};

class CDLGInput : public CDialog {
public:
    enum { IDD = IDD_DLG_INPUT };
    explicit CDLGInput(CWnd* parent = nullptr);
    ~CDLGInput() override;

    CImgButton m_btnOK;
    CImgButton m_btnCancel;
    CString m_strText;       // in and out
    int m_bNumberOnly = 0;   // OK takes only a number
    CString m_strTitle;      // empty: the template's caption, which it then takes

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    DECLARE_MESSAGE_MAP()

private:
    HICON m_smallIcon = nullptr;
};
