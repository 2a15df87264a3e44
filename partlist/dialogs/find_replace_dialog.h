// CDLGFindReplace ("查找替换", dialog 355): the text to find (combo 393) and its
// replacement (combo 201), each offering the last 20 texts of section "FindAndReplace" of
// the user-data ZRVKavel.ini (keys Find0.. and Replace0..), whole-cell and case matching
// (checks 394, 204) and the scope (list 395: "全部内容", and "仅[title]列" when the
// caller gives the current column's title). OK refuses an empty text to find and keeps
// the histories; the editor applies the answer to its grid.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum FindReplaceResource : unsigned {
    IDD_DLG_FIND_REPLACE = 355,
    IDC_FR_FIND = 393,
    IDC_FR_REPLACE = 201,
    IDC_FR_SCOPE = 395,
    IDC_FR_WHOLE_CELL = 394,
    IDC_FR_MATCH_CASE = 204,
};

class CDLGFindReplace : public CDialog {
public:
    enum { IDD = IDD_DLG_FIND_REPLACE };
    explicit CDLGFindReplace(CWnd* parent = nullptr);
    ~CDLGFindReplace() override;

    // In: the title of the editor's current column (empty: no column scope).
    CString m_strColumn;
    // Out after IDOK.
    CString m_strFind, m_strReplace;
    int m_bMatchCase = 0;
    int m_bWholeCell = 0;
    int m_nScope = 0;  // 0 all content, 1 the current column only
    CString m_strIniFile;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

    // Protected for the tests that look at what the dialog shows.
    CString ChosenText(CComboBox& combo, CStringArray& history);
    void KeepHistory(CComboBox& combo, const wchar_t* prefix, CStringArray& history);

    CComboBox m_findCombo, m_replaceCombo, m_scopeList;
    CImgButton m_okButton, m_cancelButton;
    HICON m_smallIcon = nullptr;
};
