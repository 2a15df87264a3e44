// CDLGSelectTitleHead ("选择表头", dialog 322): edits one list of header drawings kept in
// section "TableLayout" of ZRVKavel.ini and its selected entry, with a large preview.
// The opener names the list key and the index key; imports and removals are written at
// once, the list and the selection again on OK; the opener then reloads its own list.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum SelectTitleHeadResource : unsigned {
    IDD_SELECT_TITLE_HEAD = 322,
    IDC_STH_LIST = 325,
    IDC_STH_IMPORT = 327,
    IDC_STH_REMOVE = 331,
    IDC_STH_PREVIEW = 338,
};

class CComboBox;

// Runs the chooser on the list and index keys; after OK the combo is filled again with
// the list's entries and the index key's entry selected. True after OK.
bool ChooseHeaderInto(CWnd* parent, CComboBox& combo, const wchar_t* listKey, const wchar_t* indexKey);

class CDLGSelectTitleHead : public CDialog {
public:
    enum { IDD = IDD_SELECT_TITLE_HEAD };
    explicit CDLGSelectTitleHead(CWnd* parent = nullptr);
    ~CDLGSelectTitleHead() override;
    BOOL DestroyWindow() override;

    CString m_listKey;
    CString m_indexKey;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnPaint();
    afx_msg void OnSelchangeHeader();
    afx_msg void OnImportHeader();
    afx_msg void OnRemoveHeader();
    DECLARE_MESSAGE_MAP()

private:
    void FillHeaderList();
    void PreviewSelection();
    void UpdateHeaderTooltip();
    void SaveHeaderList();

    CImgButton m_btnOK, m_btnCancel;
    CComboBox m_list;
    CToolTipCtrl* m_tooltip = nullptr;
    HICON m_smallIcon = nullptr;
};
