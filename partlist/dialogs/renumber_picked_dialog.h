// CDLGDimXHNum ("更新序号", dialog 266): the first number and the order mode with which
// the renumber command numbers the balloons picked in the drawing: modes 0 and 1 count
// up from the left (bottom) or the right (top) end of their spread, modes 2 and 3 count
// down from those ends. A downward run may not pass 1: its start must be at least the
// count of numbers it hands out.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum RenumberPickedResource : unsigned {
    IDD_DLG_DIMXH_NUM = 266,
    IDC_XHNUM_START = 201,
    IDC_XHNUM_MODE0 = 292,  // the modes' radios 292..295
    IDC_XHNUM_MODE1 = 293,
    IDC_XHNUM_MODE2 = 294,
    IDC_XHNUM_MODE3 = 295,
};

class CDLGDimXHNum : public CDialog {
public:
    explicit CDLGDimXHNum(CWnd* parent = nullptr);
    ~CDLGDimXHNum() override;

    int m_iStart = 1;
    int m_iMode = 0;
    // The numbers the run hands out (read only).
    int m_iCount = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnMode0() { ChooseMode(0); }
    afx_msg void OnMode1() { ChooseMode(1); }
    afx_msg void OnMode2() { ChooseMode(2); }
    afx_msg void OnMode3() { ChooseMode(3); }
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    DECLARE_MESSAGE_MAP()

private:
    void ChooseMode(int mode);
    void ShowMode();
    void FocusStart();

    CImgButton m_okButton, m_cancelButton;
    HICON m_hSmallIcon = nullptr;
};
