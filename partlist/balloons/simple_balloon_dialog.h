// CDLGSimXH ("标注序号", dialog 249): the small modeless panel beside the drawing while the
// simple balloon commands ask for points. The user picks the layout of the next group by
// a picture (one balloon, a row, a column), its quantity, the next number (or none), the
// colours and the text style. There is no OK button: each time the pointer leaves the
// panel it commits its controls into the module's balloon style and the style file, then
// gives the focus back to the drawing.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/zrv_color_combo.h"

enum SimpleBalloonDialogResource : unsigned {
    IDD_DLG_SIM_XH = 249,
    IDC_SIMXH_TEXT_COLOR = 1400,
    IDC_SIMXH_LEADER_COLOR = 1401,
    IDC_SIMXH_LINE_COLOR = 1403,
    IDC_SIMXH_TEXT_STYLE = 245,
    IDC_SIMXH_QUANTITY = 244,
    IDC_SIMXH_QUANTITY_LABEL = 274,
    IDC_SIMXH_NUMBER_ON = 268,
    IDC_SIMXH_LAYER = 269,
    IDC_SIMXH_NUMBER = 205,
    IDC_SIMXH_NUMBER_SPIN = 247,
    IDC_SIMXH_STYLE_FRAME = 287,
    IDC_SIMXH_CHOOSE_STYLE0 = 281,  // the style column: 281, 282, 283
    IDC_SIMXH_CURRENT_STYLE0 = 284, // the current style's picture: 284, 285, 286
    IDC_SIMXH_MAKE_LIST = 234,
    IDB_SIMXH_STYLE0 = 250,         // the style pictures: 250, 251, 252
};

constexpr UINT_PTR kSimXHCommitTimer = 67;

class CDLGSimXH : public CDialog {
public:
    enum { IDD = IDD_DLG_SIM_XH };
    explicit CDLGSimXH(CWnd* parent = nullptr);
    ~CDLGSimXH() override;

    // Fills the controls from the drawing (layer, next number) and the style file.
    void LoadStyleSettings();
    // Writes the five keys of the style file from the controls.
    void SaveStyleSettings();
    void ShowStylePicture();
    void HighlightStyleButton();
    // Enables the number field and its arrows after the check box.
    void EnableNumberField();
    bool IsNumberOnTicked() const;
    // Reads the controls and commits them into the balloon style and the preview copy.
    void CommitControls();

    CZrvColorCombo m_comboLineColor;
    CZrvColorCombo m_comboTextColor;
    CZrvColorCombo m_comboLeaderColor;
    CComboBox m_comboTextStyle;
    CComboBox m_comboQuantity;
    int m_numberOn = 1;
    CString m_strLayer;
    CString m_strNumber;
    int m_style = 0;
    int m_expanded = 0;
    CRect m_fullRect;
    CRect m_collapsedRect;
    HICON m_hSmallIcon = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg void OnChooseStyle0();
    afx_msg void OnChooseStyle1();
    afx_msg void OnChooseStyle2();
    afx_msg void OnToggleStylePanel();
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnListDropDown();
    afx_msg void OnListCloseUp();
    afx_msg void OnNumberSpin(NMHDR* header, LRESULT* result);
    afx_msg void OnNumberCheck();
    afx_msg LRESULT OnKeepFocus(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void OnChooseStyle(int style);
    void Collapse();
    void Expand();
};

// Moves the window's right edge from one rectangle to the other in steps.
void AnimateWindowWidth(CWnd* window, const CRect& from, const CRect& to, int steps);
// Frames the control in the colour, one pixel outside its client rectangle.
void DrawControlFrame(CWnd* dialog, UINT controlId, COLORREF colour);
