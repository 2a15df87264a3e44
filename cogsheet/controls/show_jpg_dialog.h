// CDlgShowJpg (dialog 221 "放大显示"): a picture enlarged over the whole client area; a
// portrait picture makes the window as wide as its height / 1.2. The picture closes it on
// a left double-click or a right press.
#pragma once

#include "cogsheet/controls/static_picture.h"
#include "mfc/cdialog.h"

enum ShowJpgResource : unsigned { IDD_DLG_SHOW_JPG = 221, IDC_SHOW_JPG_PICTURE = 225, IDI_COGSHEET_SMALL = 213 };

class CDlgShowJpg : public CDialog {
public:
    explicit CDlgShowJpg(CWnd* parent = nullptr) : CDialog(IDD_DLG_SHOW_JPG, parent) {}
    ~CDlgShowJpg() override;

    CJpgPicture m_picture;
    CString m_strPath;
    int m_bPortrait = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    HICON m_icon = nullptr;
};
