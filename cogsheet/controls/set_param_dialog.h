// CDlgSetParam (dialog 219 "设置参数表"): the layout of a drawn parameter table: line and
// text colours, the three column widths with their up-down arrows, the row spacing, the
// three text heights and the alignment of each column, beside the sketch SetParam.jpg of
// the calling table's data folder. The caller sets the members and m_strFolder, runs it
// and on IDOK takes the members back; nothing is written to a file here.
#pragma once

#include "cogsheet/controls/static_picture.h"
#include "cogsheet/controls/table_layout.h"
#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"
#include "widgets/zrv_color_combo.h"

enum SetParamResource : unsigned {
    IDD_DLG_SET_PARAM = 219,
    IDI_COGSHEET_OK = 211,
    IDI_COGSHEET_CANCEL = 212,
    IDC_SP_TABLE_COLOR = 201,
    IDC_SP_TEXT_COLOR = 202,
    IDC_SP_W1 = 212,
    IDC_SP_W2 = 213,
    IDC_SP_W3 = 214,
    IDC_SP_D = 215,
    IDC_SP_H1 = 216,
    IDC_SP_H2 = 217,
    IDC_SP_H3 = 218,
    IDC_SP_SPIN_FIRST = 220,  // 220-226 beside 212-218 in this order
    IDC_SP_SPIN_LAST = 226,
    IDC_SP_PICTURE = 238,
    IDC_SP_ALIGN1 = 248,
    IDC_SP_ALIGN2 = 249,
    IDC_SP_ALIGN3 = 1175,
};

class CDlgSetParam : public CDialog {
public:
    explicit CDlgSetParam(CWnd* parent = nullptr);
    ~CDlgSetParam() override;

    // The layout members in and out.
    void SetLayout(const TableLayout& layout);
    TableLayout Layout() const;

    int m_nTableColor = 0, m_nTxtColor = 0;
    double m_dW1 = 0, m_dW2 = 0, m_dW3 = 0, m_dD = 0, m_dH1 = 0, m_dH2 = 0, m_dH3 = 0;
    int m_nAlign1 = 0, m_nAlign2 = 0, m_nAlign3 = 0;
    CString m_strFolder;

    CImgButton m_btnOK, m_btnCancel;
    CZrvColorCombo m_comboTableColor, m_comboTxtColor;
    CComboBox m_comboAlign1, m_comboAlign2, m_comboAlign3;
    CStaticPicture m_picture;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDeltaposSpin(UINT id, NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnKeepFocus(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    HICON m_icon = nullptr;
};
