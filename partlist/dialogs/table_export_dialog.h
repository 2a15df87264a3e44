// CDLGTableExport ("明细表输出", dialog 290): the format in which a parts-list editor
// exports its grid — parts-list file (the default), delimited text or spreadsheet; the
// database choice is always disabled — and, for text, the separator.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/cstring.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum TableExportResource : unsigned {
    IDD_DLG_TABLE_EXPORT = 290,
    IDC_EXPORT_TEXT = 312,
    IDC_EXPORT_EXCEL = 313,
    IDC_EXPORT_ACCESS = 314,
    IDC_EXPORT_MXB = 315,
    IDC_EXPORT_COMMA = 316,
    IDC_EXPORT_BLANK = 317,
    IDC_EXPORT_TAB = 318,
};

class CDLGTableExport : public CDialog {
public:
    enum { IDD = IDD_DLG_TABLE_EXPORT };
    explicit CDLGTableExport(CWnd* parent = nullptr);

    // The formats: exactly one is 1 after OK.
    int m_mxb = 1;
    int m_text = 0;
    int m_excel = 0;
    int m_access = 0;
    // The separator radios (0 chosen, -1 not) and the separator of the text format.
    int m_comma = 0;
    int m_blank = -1;
    int m_tab = -1;
    CString m_separator = L",";

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    afx_msg void OnMxb();
    afx_msg void OnText();
    afx_msg void OnExcel();
    afx_msg void OnAccess();
    afx_msg void OnComma();
    afx_msg void OnBlank();
    afx_msg void OnTab();
    DECLARE_MESSAGE_MAP()

private:
    void ChooseFormat(int& format);
    void ChooseSeparator(int& radio, const wchar_t* separator);
    void EnableSeparators();

    CImgButton m_okButton, m_cancelButton;
};
