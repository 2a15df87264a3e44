// CDLGXHTableSort ("重新编排序号", dialog 274): the first number with which a parts-list
// editor renumbers its rows; the choice of all or only the selected rows and whether
// balloons without rows and rows without balloons take part are kept, hidden, at their
// defaults. RenumberEditorRows is the editors' use of the answer.
#pragma once

#include <vector>

#include "mfc/cdialog.h"
#include "mfc/cstring.h"
#include "mfc/message_map.h"
#include "widgets/img_button.h"

enum RenumberResource : unsigned {
    IDD_DLG_TABLE_SORT = 274,
    IDC_SORT_ALL = 295,
    IDC_SORT_SELECTED = 296,
    IDC_SORT_WITH_BALLOONS = 297,
    IDC_SORT_WITH_ROWS = 298,
    IDC_SORT_START = 299,
};

class CDLGXHTableSort : public CDialog {
public:
    explicit CDLGXHTableSort(CWnd* parent = nullptr);

    int m_start = 1;
    int m_all = 0;           // 0 chosen, -1 not
    int m_selectedOnly = -1;  // 0 chosen, -1 not
    int m_withBalloons = 1;  // balloons that have no row yet
    int m_withRows = 1;      // rows that have no balloon

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnAll();
    void OnSelectedOnly();
    void OnStartChange();
    DECLARE_MESSAGE_MAP()

private:
    void EnableIncludes(BOOL enable);

    CImgButton m_okButton, m_cancelButton;
    bool m_ready = false;
};

// A row of a parts-list editor as renumbering sees it: its number text, its text colour
// (window text: linked; blue 0xFF0000: a balloon item without a row; green 0x008000: a
// row without a balloon) and its selection mark.
struct EditorRowMark {
    CString number;
    COLORREF colour = 0;
    bool selected = false;
};
// Numbers the rows that take part from the dialog's start number on, in order; the others
// keep their numbers and use none up. `windowText` is the editor's window-text colour.
void RenumberEditorRows(std::vector<EditorRowMark>& rows, const CDLGXHTableSort& options, COLORREF windowText);
