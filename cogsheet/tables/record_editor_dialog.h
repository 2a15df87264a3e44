// CDlgInit (dialog 234): the record-text editor behind QDN_KVDATA1. A grid lists the records
// of a small data file (name, value; a slide and a flag behind each) under the file's
// headings; only the values are edited, with the values entered before for that record
// offered in a drop-down list (picked from the list only when the record's flag says so).
// The selected record's slide shows beside the grid; a double-click on a cell measures a
// distance in the drawing into it. OK writes the file and hands its lines to LISP.
#pragma once

#include <optional>
#include <vector>

#include "cogsheet/controls/picture_ctrl.h"
#include "mfc/cdialog.h"
#include "mfc/cstring.h"
#include "mfc/message_map.h"
#include "widgets/combo_grid_ctrl.h"
#include "widgets/img_button.h"

enum RecordEditorResource : unsigned {
    IDD_DLG_INIT = 234,
    IDC_INIT_PICTURE = 241,
    IDC_INIT_GRID = 5555,
};

// The editor's lists, kept while the module is loaded (one editor at a time): the data
// file's lines without the header, a slide and a flag per record, and the history of the
// record being edited (oldest first).
extern std::vector<CString> g_recordLines, g_recordSlides, g_recordFlags, g_recordHistory;

class CDlgInit : public CDialog {
public:
    explicit CDlgInit(CWnd* parent = nullptr);
    ~CDlgInit() override;

    CString m_strCaption;
    CString m_strDataFile;  // module folder \ data file name
    CString m_strSlide;     // the slide shown; the default slide at the start
    CString m_strDefaultSlide;
    CString m_strInitFolder;  // base\2008\UsefulPart\Init
    CString m_strHeading1, m_strHeading2;
    CString m_strCfgFile;
    int m_nRecordCount = 3;
    CComboGridCtrl* m_pGrid = nullptr;
    CPictureCtrl m_picture;
    CImgButton m_btnOK, m_btnCancel;
    // The lines OK wrote (header first); nothing when the file could not be written.
    std::optional<std::vector<CString>> m_result;

    void LoadRecords();
    void CreateGrid();
    void FillGrid();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    afx_msg void OnGridSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnGridBeginEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridDblClk(NMHDR* header, LRESULT* result);
    afx_msg void OnPictureDblClk(NMHDR* header, LRESULT* result);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void MeasureIntoFocusCell();
    CString HistorySection() const;
};

// QDN_KVDATA1 (caption, data file, slide name): the editor; the list of the lines written
// after OK, nil after Cancel, when the file cannot be written or when its name leads
// outside the module folder (then no dialog opens).
int QdnKvdata1();
