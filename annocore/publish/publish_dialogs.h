// The two publishing dialogs. CDlgPublishAll (12345, "批量发布"): project folder, TIF and
// PDF switches, the image-PDF switch and the serial prefix; the callers write its caption
// and which boxes it shows to the settings first. CDLGPublishPlotSet (205, "发布设置"):
// the paper of the PDF plotter and the monochrome switch, kept in Pubish.ini.
#pragma once

#include "mfc/cdialog.h"
#include "mfc/collections.h"
#include "widgets/img_button.h"

enum PublishDialogId : unsigned {
    IDD_PUBLISH_ALL = 12345,
    IDC_PUBLISH_MAKE_TIF = 211,
    IDC_PUBLISH_MAKE_PDF = 212,
    IDC_PUBLISH_SERIAL = 213,
    IDC_PUBLISH_FOLDER = 214,
    IDC_PUBLISH_BROWSE = 215,
    IDC_PUBLISH_IMAGE_PDF = 216,
    IDC_PUBLISH_SERIAL_LABEL = 217,
    IDD_PUBLISH_PLOT_SET = 205,
    IDC_PLOT_SET_PAPER = 209,
    IDC_PLOT_SET_MONOCHROME = 210,
    IDI_PUBLISH_OK = 231,
    IDI_PUBLISH_CANCEL = 229,
};

class CDlgPublishAll : public CDialog {
public:
    explicit CDlgPublishAll(CWnd* parent = nullptr);

    CString m_projectPath;
    int m_makeTif = 0;
    CString m_serialPrefix;
    int m_makePdf = 0;
    int m_imagePdf = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnBrowse();
    DECLARE_MESSAGE_MAP()

private:
    CImgButton m_okButton;
    CImgButton m_cancelButton;
};

class CDLGPublishPlotSet : public CDialog {
public:
    explicit CDLGPublishPlotSet(CWnd* parent = nullptr);

    CString m_paperName;
    int m_monochrome = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_paperCombo;
    CImgButton m_okButton;
    CImgButton m_cancelButton;
};

// Clears the list and appends the localized paper names of the plot device, in the
// host's order (none for a device the host does not know).
void ListMediaNames(const CString& deviceName, CStringArray& names);

// C:testplotset: shows the plot-settings dialog; 5100 whatever closes it.
int testplotset();
