// CDrawLineDlg ("绘制线段", dialog 200): a modal dialog that stays open while the user
// draws any number of segment lines. The user sets the pattern, its spacings, the line
// colour and an optional text and presses "绘制线段"; the dialog hides, the user picks
// the start and end points, the line is drawn and the dialog comes back, until the user
// cancels. The typed spacings, text, height, offset and text position are remembered
// while the module is loaded; the pattern and the colours start afresh at each opening.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "partlist/dialogs/segment_line_drawing.h"
#include "widgets/img_button.h"
#include "widgets/img_combo.h"
#include "widgets/zrv_color_combo.h"

enum SegmentLineResource : unsigned {
    IDD_DLG_DRAW_LINE = 200,
    IDC_LINE_PATTERN = 200,
    IDC_LINE_SPACING_D = 201,
    IDC_LINE_SPACING_L = 202,
    IDC_LINE_ADD_TEXT = 203,
    IDC_LINE_TEXT = 205,
    IDC_LINE_TEXT_HEIGHT = 206,
    IDC_LINE_OFFSET = 207,
    IDC_LINE_TEXT_POSITION = 210,
    IDC_LINE_DRAW_SECOND = 211,
    IDC_LINE_CANCEL_SECOND = 212,
    IDC_LINE_SPACING_L_LABEL = 213,
    IDC_LINE_TEXT_COLOUR = 216,
    IDC_LINE_COLOUR = 217,
    IDB_LINE_UNDERLINE = 203,
    IDB_LINE_DOT_DASH = 204,
};

// What the dialog remembers while the module is loaded, and the drawing it sets up.
struct SegmentLineMemory {
    CString d, l, text, height, offset;  // empty until the matching edit changes
    int textPosition = 0;
    SegmentLineState drawing;
};
SegmentLineMemory& SegmentLineModuleState();

// Runs the dialog with the module's resources and the host's main window as parent;
// 5100 whatever the dialog's result.
int RunDrawLineDlg();

class CDrawLineDlg : public CDialog {
public:
    enum { IDD = IDD_DLG_DRAW_LINE };
    explicit CDrawLineDlg(CWnd* parent = nullptr);
    ~CDrawLineDlg() override;

    CZrvColorCombo m_comboLineColour;
    CZrvColorCombo m_comboTextColour;
    CImgButton m_btnCancelSecond;
    CImgButton m_btnDrawSecond;
    CButton m_checkAddText;
    CComboBox m_comboTextPosition;
    CEdit m_editSpacing;
    CImgCombo m_comboPattern;
    CImgButton m_btnOK;
    CImgButton m_btnCancel;
    CString m_strSpacingD = L"5";
    CString m_strSpacingL = L"10";
    CString m_strText;
    CString m_strTextHeight = L"5";
    CString m_strOffset = L"10";
    HICON m_hSmallIcon = nullptr;

    // Reads the dialog, asks for the two points with the dialog hidden and draws.
    void PickAndDrawSegmentLine();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter starts a drawing; it never closes the dialog.
    void OnOK() override;
    afx_msg void OnSpacingDChanged();
    afx_msg void OnSpacingLChanged();
    afx_msg void OnTextHeightChanged();
    afx_msg void OnOffsetChanged();
    afx_msg void SwitchTextFields();
    afx_msg void OnPatternCloseUp();
    afx_msg void OnTextPositionCloseUp();
    afx_msg void OnDraw();
    afx_msg void OnCancelSecond();
    DECLARE_MESSAGE_MAP()

private:
    void RememberEdit(UINT id, CString& shown, CString& remembered);
    void EnableTextFields(BOOL enable);
    void ShowAgain(CWnd* parent);
};
