// CDlgChcl (dialog 231 "齿厚测量参数选择"): the span teeth K1, K2 proposed from the
// computed values and taken as whole numbers, and the pin (ball) diameters dp1, dp2 as a
// factor of the list (1.68, 1.728, 1.732, 1.92) or a typed factor times the module, beside
// the slide Jkxcl.sld of the data folder. Edits take effect in the measuring choice at
// once; OK takes the boxes, Cancel only skips the recalculation OK starts.
#pragma once

#include "cogsheet/controls/picture_ctrl.h"
#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum MeasuringDialogResource : unsigned {
    IDD_DLG_CHCL = 231,
    IDC_CHCL_K1 = 5006,
    IDC_CHCL_K2 = 5011,
    IDC_CHCL_FACTOR1 = 5008,
    IDC_CHCL_FACTOR2 = 5009,
    IDC_CHCL_PRODUCT1 = 258,
    IDC_CHCL_PRODUCT2 = 259,
    IDC_CHCL_DP1 = 5010,
    IDC_CHCL_DP2 = 5002,
    IDC_CHCL_PICTURE = 241,
    IDC_CHCL_K1_COMPUTED = 226,
    IDC_CHCL_K2_COMPUTED = 5013,
};

class CDlgChcl : public CDialog {
public:
    explicit CDlgChcl(CWnd* parent = nullptr);
    ~CDlgChcl() override = default;

    double m_dModule = 0;   // the module of the calculation, taken when the dialog opens
    CString m_strSlide;     // the slide shown: Jkxcl.sld of the data folder

    CImgButton m_btnOK, m_btnCancel;
    CComboBox m_comboFactor1, m_comboFactor2;
    CPictureCtrl m_picture{FALSE};

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnFactorEdited(UINT id);
    afx_msg void OnFactorChosen(UINT id);
    afx_msg void OnTextChanged(UINT id);
    afx_msg void OnPictureDblClk(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CComboBox& FactorBox(int gear) { return gear == 0 ? m_comboFactor1 : m_comboFactor2; }
    bool m_ready = false;  // the boxes are filled: their change notices are the user's
};
