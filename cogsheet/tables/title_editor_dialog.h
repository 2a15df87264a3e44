// CDlgTitle (dialog 233): the title-block record editor behind QDN_KVDATA3. A grid lists the
// records of a title record file (a first line, then name and content lines in pairs);
// only the contents are edited, with the contents entered before in the same grid row
// offered newest first. Button 251 (shown by the call's flag) takes contents from another
// drawing's title block through the parts-list module. OK writes the file and hands its
// lines to LISP; the window keeps its place in trev.cfg.
#pragma once

#include <optional>
#include <vector>

#include "mfc/cdialog.h"
#include "mfc/cstring.h"
#include "mfc/message_map.h"
#include "widgets/combo_grid_ctrl.h"
#include "widgets/img_button.h"

enum TitleEditorResource : unsigned {
    IDD_DLG_TITLE = 233,
    IDC_TITLE_TAKE = 251,
    IDC_TITLE_GRID = 5555,
};

// Kept while the module is loaded: the record lines after the first line (name, content,
// ...), the first line of the file last read, the contents remembered for the row being
// edited (oldest first), and the flag of the last call that gave one.
extern std::vector<CString> g_arrTitleRecords;
extern CString g_strTitleFirstLine;
extern std::vector<CString> g_arrTitleHistory;
extern int g_nTitleTakeFlag;

class CDlgTitle : public CDialog {
public:
    explicit CDlgTitle(CWnd* parent = nullptr);
    ~CDlgTitle() override;

    CString m_strCaption;
    CString m_strRecordFile;
    CString m_strCfgFile;
    int m_nRecordCount = 5;
    CComboGridCtrl* m_pGrid = nullptr;
    CImgButton m_btnOK, m_btnCancel;
    // The lines OK wrote; nothing when the file could not be written.
    std::optional<std::vector<CString>> m_result;

    void LoadRecords();
    void CreateRecordGrid();
    void FillRecordGrid();
    void SaveRecords();
    // Sets the content of the first row whose name matches (case-blind); false for none.
    bool SetContentOfName(const CString& name, const CString& content);
    // The take-over's text "name=value|name=value..." put into the rows it names.
    void TakeFields(const CString& fields);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnTakeFromPartsList();
    afx_msg void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CString HistorySection() const;
};

// QDN_KVDATA3 (caption, record file [, flag]): the editor; the lines written after OK, nil
// after Cancel or when the file cannot be written.
int QdnKvdata3();
