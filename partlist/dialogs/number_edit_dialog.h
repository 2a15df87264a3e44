// CDLGXUNumEdit ("修改序号", dialog 276): a grid of the balloon's items with the current
// number (read-only), the new number, and the prefix and suffix (superscript and
// subscript for balloon style 5), and the check box that lets the class's other numbers
// close up. OK checks the new numbers and hands the changed ones back.
#pragma once

#include "db/db_object_id.h"
#include "ge/point3d.h"
#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/grid_ctrl.h"
#include "mfc/message_map.h"
#include "partlist/model/balloon_record.h"
#include "widgets/img_button.h"

enum NumberEditResource : unsigned {
    IDD_DLG_NUM_EDIT = 276,
    IDC_NUM_EDIT_GRID = 101,
    IDC_NUM_EDIT_GRID_PLACE = 246,
    IDC_NUM_EDIT_ADJUST = 301,
    IDC_NUM_EDIT_SWAP_DETAILS = 317,
    IDC_NUM_EDIT_SAME_NAMES = 318,
    IDC_NUM_EDIT_SWAP_NUMBERS = 319,
};

class CDLGXUNumEdit : public CDialog {
public:
    explicit CDLGXUNumEdit(CWnd* parent = nullptr);
    ~CDLGXUNumEdit() override;

    // The changed numbers: old and new texts and the item index of each.
    void GetNumberLists(CStringArray& oldNumbers, CStringArray& newNumbers, CUIntArray& items) const;
    // One prefix and suffix per item.
    void GetPrefixSuffixLists(CStringArray& prefixes, CStringArray& suffixes) const;

    AcDbObjectId m_balloon;        // set by the caller
    AcGePoint3d m_position;        // the balloon's position, after OK
    int m_autoAdjust = 1;
    int m_sameNames = 1, m_swapDetails = 0, m_swapNumbers = 0;  // hidden, not used

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy();
    void OnSwapNumbersClicked();
    DECLARE_MESSAGE_MAP()

private:
    void FillGrid();
    bool Refuse(const wchar_t* text);

    CKVDoRev m_record;
    CGridCtrl* m_pGrid = nullptr;
    int m_rowHeight = 0;
    CStringArray m_oldNumbers, m_newNumbers, m_prefixes, m_suffixes;
    CUIntArray m_items;
    CImgButton m_okButton, m_cancelButton;
};
