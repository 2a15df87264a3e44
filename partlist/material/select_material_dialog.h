// CDLGSelectMat ("选择材料", dialog 335): the user picks a material kind from the list,
// a size from the kind's table (size grid 101) and types the length (and, for plates,
// the width) into the parameter grid 247; the dialog composes the material name from the
// kind's name pattern and computes the weight of the piece. On OK the name, weight,
// standard code, length and width are the results, and the chosen kind is kept in
// "LastMatKind" of section "SelectMat" of the user-data ZRVKavel.ini for the next time.
// Construct it while the module's resources are current.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/grid_ctrl.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum SelectMaterialResource : unsigned {
    IDD_DLG_SELECT_MAT = 335,
    IDC_MAT_KIND_LIST = 378,
    IDC_MAT_NAME = 379,
    IDC_MAT_WEIGHT = 380,
    IDC_MAT_SIZE_PLACE = 246,
    IDC_MAT_PARAM_PLACE = 247,
    IDC_MAT_SIZE_GRID = 101,
    IDC_MAT_PARAM_GRID = 247,
};

class CDLGSelectMat : public CDialog {
public:
    enum { IDD = IDD_DLG_SELECT_MAT };
    explicit CDLGSelectMat(CWnd* parent = nullptr);
    ~CDLGSelectMat() override;

    CListBox m_listKinds;
    CImgButton m_btnCancel;
    CImgButton m_btnOK;
    CString m_strName;          // result: the composed material name
    CString m_strWeight;        // result: the weight of the piece, "%.3f"
    int m_nTargetColumn = -1;   // never changed here; callers read it as a grid column
    CString m_strLength;        // result: the length cell's text
    CString m_strWidth;         // result: the width cell's text (plates only)
    CString m_strNamePattern;
    CString m_strWeightExpression;
    CString m_strStandardCode;  // result: the kind's standard code
    CStringArray m_arrKinds;    // the kind of each list line
    int m_nRowHeight;
    CGridCtrl* m_pSizeGrid = nullptr;
    CGridCtrl* m_pParamGrid = nullptr;
    // The base data folder whose MatWeight folder holds the kind files (GetBaseFolder()
    // at construction).
    CString m_strBaseFolder;

    // Fills both grids for the selected kind and reads its description.
    void ShowMaterialKind();
    // Composes the name and the weight from the size row, length and width.
    void UpdateMaterialWeight();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelchangeKindList();
    afx_msg void OnSizeGridSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnParamGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // A grid over the placeholder static, which is destroyed.
    CGridCtrl* CreateGridOver(UINT placeholderId, UINT gridId, BOOL editable);
    CString SelectedKind() const;
    HICON m_smallIcon = nullptr;
};
