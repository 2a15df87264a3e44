// CDLGTableColumn ("明细表分段布局", dialog 307): how one parts list is broken into
// segments and where they go. In the drawing: a grid of segments whose points the user
// picks, a header flag per segment, or the frame's automatic layout; on OK the frame's
// layout record is written. Outside the drawing: the page layout's direction, alignment,
// gap and rows per page. Both modes choose the two header drawings and keep every choice
// in section "TableLayout" of ZRVKavel.ini.
#pragma once

#include "db/db_arrays.h"
#include "ge/ge_arrays.h"
#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/grid_ctrl.h"
#include "mfc/image_list.h"
#include "mfc/message_map.h"
#include "partlist/layout/page_choices.h"
#include "widgets/img_button.h"

enum TableColumnResource : unsigned {
    IDD_TABLE_COLUMN = 307,
    IDC_TC_GRID = 101,
    IDC_TC_DELETE_SEGMENT = 249,
    IDC_TC_GRID_PLACE = 246,
    IDC_TC_VIEW = 274,
    IDC_TC_FIRST_HEADER = 325,
    IDC_TC_OTHER_HEADER = 326,
    IDC_TC_IMPORT_FIRST = 327,
    IDC_TC_IMPORT_OTHER = 328,
    IDC_TC_FIRST_CHECK = 329,
    IDC_TC_OTHER_CHECK = 330,
    IDC_TC_REMOVE_FIRST = 331,
    IDC_TC_OUT_DRAWING = 332,
    IDC_TC_BOTTOM_UP = 333,
    IDC_TC_TOP_DOWN = 334,
    IDC_TC_HORIZONTAL = 335,
    IDC_TC_VERTICAL = 336,
    IDC_TC_REMOVE_OTHER = 337,
    IDC_TC_FIRST_PREVIEW = 338,
    IDC_TC_GAP = 339,
    IDC_TC_OTHER_PREVIEW = 340,
    IDC_TC_DIRECTION_GROUP = 341,
    IDC_TC_ALIGN_GROUP = 342,
    IDC_TC_GAP_LABEL = 343,
    IDC_TC_ROWS_GROUP = 344,
    IDC_TC_EMPTY_ROW = 347,
    IDC_TC_FIRST_ROWS = 348,
    IDC_TC_OTHER_ROWS = 349,
    IDC_TC_FIRST_ROWS_LABEL = 350,
    IDC_TC_OTHER_ROWS_LABEL = 351,
    IDC_TC_ADD_SEGMENT = 359,
    IDC_TC_AUTO = 360,
    IDI_TC_UNTICKED = 272,
    IDI_TC_TICKED = 271,
    IDI_TC_VIEW = 308,
};

class CDLGTableColumn : public CDialog {
public:
    enum { IDD = IDD_TABLE_COLUMN };
    explicit CDLGTableColumn(CWnd* parent = nullptr);
    ~CDLGTableColumn() override;

    // Bound to controls.
    int m_outDrawing = 0;
    int m_firstHeader = 1;
    int m_otherHeader = 1;
    PageChoices m_pages;
    int m_autoLayout = 0;
    // Set by the opener.
    AcDbObjectId m_frame;
    double m_tableWidth = 0.0, m_rowHeight = 0.0;
    AcGePoint3d m_firstSegmentPoint;
    AcDbObjectIdArray m_rows;
    AcGePoint3dArray m_starts, m_ends;
    CUIntArray m_headerFlags;
    int m_outOfDrawingOnly = 0;

    // The header drawing of a list's selection: position 0 is the standard header.
    CString HeaderFileOf(CComboBox& list) const;
    void EraseTempEntities();
    void SetRowsVisibility(int visibility);
    void DrawSegmentMarkers();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnImportFirstHeader();
    afx_msg void OnImportOtherHeader();
    afx_msg void OnSelchangeFirstHeader();
    afx_msg void OnSelchangeOtherHeader();
    afx_msg void OnBottomUp();
    afx_msg void OnTopDown();
    afx_msg void OnAlignHorizontal();
    afx_msg void OnAlignVertical();
    afx_msg void OnRemoveFirstHeader();
    afx_msg void OnRemoveOtherHeader();
    afx_msg void OnOutDrawing();
    afx_msg void OnGridSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnGridDblClk(NMHDR* header, LRESULT* result);
    afx_msg void OnViewLayout();
    afx_msg void OnFirstHeaderCheck();
    afx_msg void OnOtherHeaderCheck();
    afx_msg void OnAutoLayout();
    afx_msg void OnAddSegment();
    afx_msg void OnDeleteSegment();
    DECLARE_MESSAGE_MAP()

private:
    void LoadSettings();
    void SaveSettings();
    void ShowModeControls();
    void SelectStoredIndexes();
    void UpdateHeaderTooltips();
    void RefreshPreviews();
    void ImportHeader(CComboBox& list);
    void RemoveHeader(CComboBox& list, unsigned previewId);
    void ColourGridTexts();
    void SetPair(int& on, int& off);

    CImgButton m_btnOK, m_btnCancel, m_btnView, m_btnImportFirst, m_btnImportOther, m_btnRemoveFirst,
        m_btnRemoveOther;
    CComboBox m_firstList, m_otherList;
    CGridCtrl* m_grid = nullptr;
    CImageList m_images;
    CToolTipCtrl* m_tooltip = nullptr;
    CString m_supportFolder;
    AcDbObjectIdArray m_markers;
    HICON m_smallIcon = nullptr;
};

// The opener's values and what it reads back after OK.
struct TableColumnRun {
    AcDbObjectId frame;
    double tableWidth = 0, rowHeight = 0;
    AcGePoint3d firstSegmentPoint;
    AcDbObjectIdArray rows;
    AcGePoint3dArray starts, ends;
    CUIntArray headerFlags;
    int autoLayout = 0;
    int outOfDrawingOnly = 0;
    // Out after IDOK (the segments above edited).
    int outOfDrawing = 0;
};
// Runs the dialog with the host's main window as parent; its markers are erased and the
// rows shown again afterwards, whatever the answer.
int RunTableColumnDialog(TableColumnRun& run);
