// CDialog: modal and modeless dialogs built from a registered template
// (mfc/dialog_template.h). DoModal creates the dialog and its controls, sends
// WM_INITDIALOG (OnInitDialog runs the data exchange to the controls), then applies the
// queued dialog actions (mfc/dialog_actions.h) until the dialog ends; an empty queue ends
// it as the user's Escape does (IDCANCEL through OnCancel) and is reported as a question
// left unanswered (ads/input_faults.h).
#pragma once

#include "mfc/cwnd.h"
#include "mfc/dialog_template.h"

class HOST_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDHelp(templateId), m_pParentWnd(parent) {}
    explicit CDialog(LPCTSTR, CWnd* parent = nullptr) : m_pParentWnd(parent) {}

    virtual INT_PTR DoModal();
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL Create(LPCTSTR, CWnd* parent = nullptr) { return Create(m_nIDHelp, parent); }
    void EndDialog(int result);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT rect) const;

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* msg) override;

    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;
    int m_fontPoints = 9;

protected:
    // Creates the window and its controls from the template and sends WM_INITDIALOG.
    BOOL createFromTemplate(UINT templateId, CWnd* parent, bool modal);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
    DECLARE_MESSAGE_MAP()
};

// The modeless dialog (made by Create) that a user's dialog action goes to while a prompt,
// jig or drag waits: the newest one that is visible and enabled; nullptr when none.
HOST_API CWnd* hostModelessDialogForInput();

class HOST_API CDialogEx : public CDialog {
public:
    using CDialog::CDialog;
    void SetBackgroundColor(COLORREF, BOOL = TRUE) {}
};
