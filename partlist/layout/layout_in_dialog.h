// CDLGLayoutIn ("图纸内布局", dialog 321): where a parts list's rows go inside the
// drawing frame: the frame's own parts-list position (automatic layout) or segments the
// user picks, each with or without a header drawing. OK writes the frame's layout record
// and the choices in section "TableLayout" of ZRVKavel.ini and hands back the header
// files, the segments and their header flags.
#pragma once

#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/grid_ctrl.h"
#include "mfc/image_list.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

struct LayoutInRun;

enum LayoutInResource : unsigned {
    IDD_LAYOUT_IN = 321,
    IDC_LI_GRID = 101,
    IDC_LI_GRID_PLACE = 246,
    IDC_LI_DELETE_SEGMENT = 249,
    IDC_LI_VIEW = 274,
    IDC_LI_FIRST_HEADER = 325,
    IDC_LI_OTHER_HEADER = 326,
    IDC_LI_CHOOSE_FIRST = 327,
    IDC_LI_CHOOSE_OTHER = 328,
    IDC_LI_FIRST_CHECK = 329,
    IDC_LI_OTHER_CHECK = 330,
    IDC_LI_ADD_SEGMENT = 359,
    IDC_LI_AUTO = 360,
    IDC_LI_NO_AUTO_HINT = 363,
    IDC_LI_TOP_DOWN = 401,
};

class CDLGLayoutIn : public CDialog {
public:
    enum { IDD = IDD_LAYOUT_IN };
    explicit CDLGLayoutIn(CWnd* parent = nullptr);
    ~CDLGLayoutIn() override;

    int m_firstHeader = 1, m_otherHeader = 1, m_autoLayout = 0, m_topDown = 0;
    CString m_firstHeaderFile, m_otherHeaderFile;
    AcDbObjectId m_frame;
    double m_rowWidth = 0.0, m_rowHeight = 0.0;
    AcGePoint3d m_defaultStart;
    AcDbObjectIdArray m_rows;
    AcGePoint3dArray m_starts, m_ends;
    CUIntArray m_headerFlags;

    void SetRowsVisibility(int visibility);
    void EraseTempEntities();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnGridSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnGridDblClick(NMHDR* header, LRESULT* result);
    afx_msg void OnAddSegment();
    afx_msg void OnDeleteSegment();
    afx_msg void OnViewLayout();
    afx_msg void OnChooseFirstHeader();
    afx_msg void OnChooseOtherHeader();
    afx_msg void OnFirstHeaderCheck();
    afx_msg void OnOtherHeaderCheck();
    afx_msg void OnAutoLayoutCheck();
    DECLARE_MESSAGE_MAP()

private:
    void LoadSettings();
    void SaveSettings();
    void UpdateHeaderTips();
    void DrawSegmentMarkers();
    CString SegmentText(int k) const;

    CImgButton m_btnOK, m_btnCancel, m_btnView;
    CComboBox m_otherList, m_firstList;
    CGridCtrl* m_grid = nullptr;
    CImageList m_images;
    CToolTipCtrl* m_tooltip = nullptr;
    AcDbObjectIdArray m_markers;
    HICON m_smallIcon = nullptr;
};

// Runs the dialog for the run's rows, segments and frame with the module's resources
// and the host's main window as parent; after OK the run holds the header files, the
// segments and the header flags. The markers are erased afterwards.
int RunLayoutInDialog(LayoutInRun& run);
