// CDLGDimXHSingle ("序号标注", dialog 279): how the balloons the parts-list editor makes
// for rows without one look: the type (four pictures), the leader, and a prefix and
// suffix around the number. "生成序号" stores the choices in [DimDoRev] of ZRVKavel.ini,
// where the balloon placement takes them, and closes with OK; "标注设置" opens the
// balloon settings dialog.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum SingleBalloonResource : unsigned {
    IDD_DLG_DIMXH_SINGLE = 279,
    IDC_XHSINGLE_TYPE1 = 218,  // the type pictures 218..221
    IDC_XHSINGLE_LINE = 231,
    IDC_XHSINGLE_HEAD = 233,
    IDC_XHSINGLE_SETTINGS = 239,
    IDC_XHSINGLE_GENERATE = 240,
    IDC_XHSINGLE_PREFIX = 242,
    IDC_XHSINGLE_SUFFIX = 243,
    IDC_XHSINGLE_PREFIX_LABEL = 353,
    IDC_XHSINGLE_SUFFIX_LABEL = 354,
};

class CDLGDimXHSingle : public CDialog {
public:
    explicit CDLGDimXHSingle(CWnd* parent = nullptr);
    ~CDLGDimXHSingle() override;

    int m_iStyle = 1;
    int m_bLine = 0;
    int m_bCreateHead = 0;
    CString m_sDimHead, m_sDimLast;
    // Set by the caller.
    CString m_sClassName;
    // Carried through unchanged.
    CString m_sType5T;
    CString m_sIniFile;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg void OnType1() { ChooseType(1, true); }
    afx_msg void OnType2() { ChooseType(2, true); }
    afx_msg void OnType3() { ChooseType(3, true); }
    afx_msg void OnType4() { ChooseType(4, true); }
    afx_msg void OnCreateHead();
    afx_msg void OnSettings();
    afx_msg void OnGenerate();
    DECLARE_MESSAGE_MAP()

private:
    void ChooseType(int type, bool fromClick);
    void MarkPictures();

    CImgButton m_exitButton, m_settingsButton, m_generateButton;
    HICON m_hSmallIcon = nullptr;
};
