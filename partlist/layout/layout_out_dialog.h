// CDLGLayoutOut ("图纸外生成明细表", dialog 325): how a parts list goes onto pages
// outside the drawing: the rows' direction, how the segments line up, their gap, the rows
// of the first and of each further segment, empty rows in the last one and the two
// header drawings. Its only output is section "TableLayout" of ZRVKavel.ini, which the
// page layout reads after it.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "partlist/layout/page_choices.h"
#include "widgets/img_button.h"

enum LayoutOutResource : unsigned {
    IDD_LAYOUT_OUT = 325,
    IDC_LO_FIRST_HEADER = 325,
    IDC_LO_OTHER_HEADER = 326,
    IDC_LO_CHOOSE_FIRST = 327,
    IDC_LO_CHOOSE_OTHER = 328,
    IDC_LO_BOTTOM_UP = 333,
    IDC_LO_TOP_DOWN = 334,
    IDC_LO_HORIZONTAL = 335,
    IDC_LO_VERTICAL = 336,
    IDC_LO_GAP = 339,
    IDC_LO_DIRECTION_GROUP = 341,
    IDC_LO_ALIGN_GROUP = 342,
    IDC_LO_GAP_LABEL = 343,
    IDC_LO_ROWS_GROUP = 344,
    IDC_LO_EMPTY_ROWS = 347,
    IDC_LO_FIRST_ROWS = 348,
    IDC_LO_OTHER_ROWS = 349,
    IDC_LO_FIRST_ROWS_LABEL = 350,
    IDC_LO_OTHER_ROWS_LABEL = 351,
};

class CDLGLayoutOut : public CDialog {
public:
    enum { IDD = IDD_LAYOUT_OUT };
    explicit CDLGLayoutOut(CWnd* parent = nullptr);
    ~CDLGLayoutOut() override;

    PageChoices m_pages;
    CString m_firstHeaderFile, m_otherHeaderFile;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnChooseFirstHeader();
    afx_msg void OnChooseOtherHeader();
    afx_msg void OnBottomUp();
    afx_msg void OnTopDown();
    afx_msg void OnAlignHorizontal();
    afx_msg void OnAlignVertical();
    DECLARE_MESSAGE_MAP()

private:
    void LoadSettings();
    bool SaveSettings();
    void UpdateHeaderTips();
    void SetPair(int& on, int& off);

    CImgButton m_btnOK, m_btnCancel;
    CComboBox m_otherList, m_firstList;
    CToolTipCtrl* m_tooltip = nullptr;
    HICON m_smallIcon = nullptr;
};

// Runs the dialog with the module's resources and the host's main window as parent.
int RunLayoutOutDialog();
// Resolves the selected entry of a header combo to a file, or shows "未找到文件 %s"
// (titled with the dialog's caption) and answers false.
bool ResolveSelectedHeader(CWnd* dialog, CComboBox& combo, CString& file);
