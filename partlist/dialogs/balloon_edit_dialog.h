// CDLGXHEdit ("序号编辑", dialog 237): one balloon of several items. A grid lists the items
// (the number in column 1, the detail text in the detail column: prefix, suffix, a further
// value and a name with an integer, joined by "|"); around it the balloon type (five
// pictures), the arrangement and direction of several numbers, the selected item's prefix
// and suffix (upper and lower index A and B for the fifth type), the leader and whether
// numbers are shown. Rows are added, deleted (after a question) and moved; "参数设置" opens
// the balloon settings dialog and "更新序号" closes with OK. Nothing opens it yet: the
// opener sets the members and the item lists and reads them back after OK.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/grid_ctrl.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum BalloonEditResource : unsigned {
    IDD_DLG_XH_EDIT = 237,
    IDC_XHEDIT_GRID = 101,
    IDC_XHEDIT_UPPER = 203,
    IDC_XHEDIT_LOWER = 204,
    IDC_XHEDIT_NUMBER = 205,
    IDC_XHEDIT_TYPE1 = 218,  // the type pictures 218..222
    IDC_XHEDIT_SIDE_PICTURE = 225,
    IDC_XHEDIT_STACK_PICTURE = 226,
    IDC_XHEDIT_SIDE = 227,
    IDC_XHEDIT_STACK = 228,
    IDC_XHEDIT_ORDER_UP = 229,
    IDC_XHEDIT_ORDER_DOWN = 230,
    IDC_XHEDIT_LINE = 231,
    IDC_XHEDIT_UPDATE = 237,
    IDC_XHEDIT_SETTINGS = 239,
    IDC_XHEDIT_ADD = 240,
    IDC_XHEDIT_DELETE = 241,
    IDC_XHEDIT_PREFIX = 242,
    IDC_XHEDIT_SUFFIX = 243,
    IDC_XHEDIT_GRID_PLACE = 246,
    IDC_XHEDIT_MOVE = 247,
    IDC_XHEDIT_CLASS = 260,
    IDC_XHEDIT_SHOW = 276,
    IDB_XHEDIT_STACKED = 225,
};

// What a parsed item row gives (ParseItemRow).
struct BalloonEditItem {
    int integer = 0;
    int number = 0;
    CString prefix, suffix, cells, third, name;
};

class CDLGXHEdit : public CDialog {
public:
    explicit CDLGXHEdit(CWnd* parent = nullptr);
    ~CDLGXHEdit() override;

    CString m_sCaption;
    CString m_sClassName;
    int m_iNumber = 0;
    CString m_sDimHead, m_sDimLast, m_sDimUp, m_sDimDown;
    int m_iOrderDown = -1;
    int m_iArray = -1;
    int m_iArrayV = -1;
    int m_iOrder = -1;
    int m_bLine = 0;
    int m_bShowXH = 0;
    int m_iStyle = 1;
    // The items: set by the opener, read back after OK (column 1 and the detail column).
    int m_iDetailColumn = 2;
    CStringArray m_itemNumbers, m_itemDetails;

    // 5100 with the outputs when the row's detail is four parts whose last holds "_"
    // after its first character; else 5000 (outputs empty).
    int ParseItemRow(int row, BalloonEditItem& item) const;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnType1() { OnChooseType(1); }
    afx_msg void OnType2() { OnChooseType(2); }
    afx_msg void OnType3() { OnChooseType(3); }
    afx_msg void OnType4() { OnChooseType(4); }
    afx_msg void OnType5() { OnChooseType(5); }
    afx_msg void OnChooseHorizontal();
    afx_msg void OnChooseVertical();
    afx_msg void OnOrderUpward();
    afx_msg void OnOrderDownward();
    afx_msg void OnNumberChange();
    afx_msg void OnPrefixChange() { OnDetailChange(0, m_sDimHead); }
    afx_msg void OnSuffixChange() { OnDetailChange(1, m_sDimLast); }
    afx_msg void OnUpperChange() { OnDetailChange(0, m_sDimUp); }
    afx_msg void OnLowerChange() { OnDetailChange(1, m_sDimDown); }
    afx_msg void OnGridSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnSettings();
    afx_msg void OnMoveRow(NMHDR* header, LRESULT* result);
    afx_msg void OnAddRow();
    afx_msg void OnDeleteRow();
    DECLARE_MESSAGE_MAP()

private:
    void OnChooseType(int type);
    // Reads the controls, then the part of the focused row's detail (only when the user
    // typed: a change sent while the members are shown is ignored).
    void OnDetailChange(int part, const CString& value);
    void HighlightStyleButtons();
    void ShowRowInFields(int row);
    bool Reading() const { return m_ready && !m_showing; }
    void ShowMembers();

    CGridCtrl* m_pGrid = nullptr;
    CImgButton m_cancelButton, m_updateButton, m_settingsButton, m_addButton, m_deleteButton;
    HICON m_hSmallIcon = nullptr;
    bool m_ready = false;
    bool m_showing = false;
};
