// CDLGTableImport ("从外部导入明细表内容", dialog 306): reads a parts-list file (.mxb),
// a delimited text file or a spreadsheet (.xls, .xlsx, through the exchange file) into a
// preview grid, lets the user re-split text lines at another separator and choose how
// the rows are taken over (append or replace by number, columns matched by the first
// row's titles), and hands back the titles and the cells. The caller sets m_strPath
// before the modal run.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "mfc/grid_ctrl.h"
#include "mfc/message_map.h"
#include "partlist/dialogs/table_import_lines.h"
#include "widgets/img_button.h"

enum TableImportResource : unsigned {
    IDD_DLG_TABLE_IMPORT = 306,
    IDC_IMPORT_GRID = 101,
    IDC_IMPORT_GRID_PLACE = 246,
    IDC_IMPORT_COMMA = 316,
    IDC_IMPORT_TAB = 317,
    IDC_IMPORT_BLANK = 318,
    IDC_IMPORT_REPLACE = 322,
    IDC_IMPORT_APPEND = 323,
    IDC_IMPORT_TITLES = 324,
};

class CDLGTableImport : public CDialog {
public:
    enum { IDD = IDD_DLG_TABLE_IMPORT };
    explicit CDLGTableImport(CWnd* parent = nullptr);
    ~CDLGTableImport() override;

    // In.
    CString m_strPath;
    // Out after OK: the data rows' cells row by row (m_nColumns each), the titles (the
    // first row's cells when m_bTitles is set).
    void GetTitles(CStringArray& titles) const;
    void GetCells(CStringArray& cells) const;
    int m_nDataRows = 0;
    int m_nColumns = 0;
    int m_bTitles = 1;
    int m_replace = -1;  // 0 chosen, -1 not
    int m_append = 0;
    bool Appends() const { return m_append == 0; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnComma();
    afx_msg void OnTab();
    afx_msg void OnBlank();
    afx_msg void OnReplace();
    afx_msg void OnAppend();
    DECLARE_MESSAGE_MAP()

private:
    void LoadFile();
    void FillGrid();
    void ChooseSeparator(ImportSeparator separator);
    ImportSeparator Separator() const;
    void SetSeparator(ImportSeparator separator);
    void EnableSeparators(BOOL enable);
    // "文件<path><reason>，未导入。" in a warning box; the import then hands back no row.
    void TellNotImported(const wchar_t* reason);

    CStringArray m_lines;
    bool m_told = false;  // a reason why nothing is imported was shown
    CStringArray m_cells, m_titles;
    int m_comma = -1, m_tab = -1, m_blank = -1;
    CGridCtrl* m_pGrid = nullptr;
    int m_rowHeight = 0;
    CImgButton m_okButton, m_cancelButton;
};
