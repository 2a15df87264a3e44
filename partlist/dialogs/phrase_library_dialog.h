// The phrase library: ChoosePhrase opens CDlgPhraseLib ("词组库", dialog 329) on a
// caller's text. The phrase files are a tree on the left, the phrases of the current file
// a grid on the right, a splitter bar between them, and below an edit with the text being
// composed. A click on a phrase inserts it at the caret, a double-click returns that
// phrase alone, OK returns the composed text; "保存到词组库" writes the grid back into
// the current phrase file. The dialog's place and size, the splitter's position, the
// current file and the grid's column count are kept in section DimTxt of the support
// folder's ZRVKavel.ini.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/controls.h"
#include "mfc/grid_ctrl.h"
#include "mfc/message_map.h"
#include "mfc/tree_ctrl.h"
#include "widgets/hv_splitter_range.h"
#include "widgets/img_button.h"

enum PhraseLibraryResource : unsigned {
    IDD_DLG_PHRASE_LIB = 329,
    IDC_PHRASE_TREE = 370,
    IDC_PHRASE_TEXT = 371,
    IDC_PHRASE_LABEL = 372,
    IDC_PHRASE_CLEAR = 265,
    IDC_PHRASE_SAVE = 250,
    IDC_PHRASE_OK = 369,
    IDC_PHRASE_CANCEL = 368,
    IDC_PHRASE_GRID = 101,
    IDC_PHRASE_SPLITTER = 102,
};

// What the phrase library keeps while the module is loaded.
struct PhraseLibraryState {
    CString currentText;     // returned on OK
    CString searchText;      // the caller's text, trimmed
    CString supportFolder;
    CString phraseFolder;    // the base folder followed by "\2008\UsefulPart\Wzbz"
    CString currentFileName;
    CStringArray phrases;    // of the current file, in file order
    int captionHeight = 0;
    int columnCount = 0;
    int barPosition = 0;
};
PhraseLibraryState& PhraseLibrary();

// Runs the dialog on the text with the module's folders and resources: 5100 with the
// text replaced by the dialog's current text when the user closed it with OK, else 5000
// with the text unchanged.
int ChoosePhrase(CWnd* parent, CString& text);
// The same with the folders given (the support folder holds ZRVKavel.ini).
int ChoosePhraseIn(CWnd* parent, CString& text, const CString& supportFolder, const CString& phraseFolder);

class CDlgPhraseLib : public CDialog {
public:
    enum { IDD = IDD_DLG_PHRASE_LIB };
    explicit CDlgPhraseLib(CWnd* parent = nullptr);
    ~CDlgPhraseLib() override;

    CTreeCtrl m_treeFiles;
    CEdit m_editText;
    CString m_strText;
    CImgButton m_btnOK;
    CImgButton m_btnCancel;
    CString m_strSettingsFile;
    HTREEITEM m_hRoot = nullptr;
    CGridCtrl* m_pGrid = nullptr;
    HICON m_hSmallIcon = nullptr;
    CHVSplitterRange m_splitter;
    CRect m_rcSplitterRange;
    int m_nLeft = 0, m_nTop = 0, m_nWidth = 0, m_nHeight = 0;
    int m_nMinimizedWidth = 0, m_nMinimizedHeight = 0;

    void LoadPhraseDlgSettings();
    void SavePhraseDlgSettings();
    void FillPhraseFileTree();
    void FillPhraseGrid();
    // Inserts the phrase at the start of the edit's selection (appended at 0 or the end).
    void InsertPhrase(const CString& phrase);
    void SaveGridToLibrary();
    // The trimmed non-empty texts of every cell below the fixed row, column 0 included.
    void CollectGridPhrases(CStringArray& phrases) const;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnGridFocusChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnGridDblClick(NMHDR* header, LRESULT* result);
    afx_msg void OnTextChanged();
    afx_msg void OnClear();
    afx_msg void OnSave();
    afx_msg void OnConfirm();
    afx_msg void OnGiveUp();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void LayOut(int cx, int cy);
    void ConfirmWithCurrentText();
};
