// The command-start settings dialog (template 203): a grid of the commands listed in
// CommandStart.xml with the layer, ortho mode and snap mode each switches to; OK writes
// the file from the grid. LISP C:ZrvCommandStart runs it and makes the editor reactor
// reload the file after OK.
#pragma once

#include "mfc/cdialog.h"
#include "widgets/combo_grid_ctrl.h"
#include "widgets/img_button.h"

class CDLGCommandStart : public CDialog {
public:
    explicit CDLGCommandStart(CWnd* parent = nullptr);
    ~CDLGCommandStart() override;

    // Fills the grid from the settings file.
    void LoadRows();
    // Writes the settings file from the grid: 1, or 0 (with a message box) when no
    // document could be made or the file could not be written.
    int SaveRows();
    // Rewrites the row numbers of column 0 and redraws the grid.
    void NumberRows();
    CComboGridCtrl* Grid() const { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnButtonAdd();
    afx_msg void OnButtonDelete();
    afx_msg void OnButtonSort();
    DECLARE_MESSAGE_MAP()

private:
    CImgButton m_okButton;
    CImgButton m_cancelButton;
    CComboGridCtrl* m_grid = nullptr;
    HICON m_smallIcon = nullptr;  // loaded for the dialog, freed with its window
};

// Mapping of the mode columns: "开" "1", "关" "0", anything else (不设置, empty) "-1";
// a file value other than "0" and "1" shows as an empty cell.
CString ModeTextToFileValue(const CString& text);
CString ModeFileValueToText(const CString& value);

// LISP C:ZrvCommandStart; RTNORM.
int ZrvCommandStart();
